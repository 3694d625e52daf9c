// Contrast and brightness steps of the console's displays, keys and lamp, the
// limit tests of the ganged steps, and the GUI's shutdown hook.
#include "wvdatamanager.h"

#include <QMetaObject>
#include <algorithm>
#include <initializer_list>

#include "did/didaddress.h"
#include "did/wvdid.h"
#include "settings/kvpreferencessetting.h"
#include "surface/kvrtareceiver.h"
#include "surface/wvrtadatamanager.h"

namespace {
using DidAddress::address;

constexpr int kContrastMax = 60;
// The display controller takes the contrast with this offset.
constexpr int kContrastWireOffset = 97;
constexpr int kBrightnessMax = 7;

enum ContrastDisplay { DisplayLeft = 0, DisplayCentre = 1, DisplayRight = 2 };
enum BrightnessElement { ElementLcd = 0, ElementCh = 1, ElementLed = 2, ElementLamp = 3 };

// Negative steps stop at 0, positive ones at the maximum.
bool anyAtLimit(int delta, int max, std::initializer_list<int> values)
{
    return std::any_of(values.begin(), values.end(), [&](int v) { return delta < 0 ? v == 0 : v >= max; });
}

using Getter = int (KvPreferencesSetting::*)() const;
using Setter = void (KvPreferencesSetting::*)(int);

// Steps one panel value; stores it and returns the new value when it changed, -1 otherwise.
int stepPanelValue(KvPreferencesSetting* prefs, Getter get, Setter set, int delta, int max)
{
    if (!prefs)
        return -1;
    const int old = (prefs->*get)();
    const int stepped = int(std::clamp<qint64>(qint64(old) + delta, 0, max));
    if (stepped == old)
        return -1;
    (prefs->*set)(stepped);
    return stepped;
}
} // namespace

void WvDataManager::setChLContrast(int delta)
{
    const int v = stepPanelValue(m_preferences, &KvPreferencesSetting::chLContrast, &KvPreferencesSetting::setChLContrast, delta,
                                 kContrastMax);
    if (v >= 0)
        sendUInt8(address(WvDid::KDID_ChDispContrast, DisplayLeft), v + kContrastWireOffset);
}

void WvDataManager::setChCContrast(int delta)
{
    const int v = stepPanelValue(m_preferences, &KvPreferencesSetting::chCContrast, &KvPreferencesSetting::setChCContrast, delta,
                                 kContrastMax);
    if (v >= 0)
        sendUInt8(address(WvDid::KDID_ChDispContrast, DisplayCentre), v + kContrastWireOffset);
}

void WvDataManager::setChRContrast(int delta)
{
    const int v = stepPanelValue(m_preferences, &KvPreferencesSetting::chRContrast, &KvPreferencesSetting::setChRContrast,
                                 delta, kContrastMax);
    if (v < 0)
        return;
    // The 16-fader model has two displays: its right one sits on the centre index.
    const int display = m_numScreens == 2 ? DisplayCentre : DisplayRight;
    sendUInt8(address(WvDid::KDID_ChDispContrast, display), v + kContrastWireOffset);
}

bool WvDataManager::reachLimitContrastGang(int delta)
{
    if (!m_preferences)
        return false;
    return anyAtLimit(delta, kContrastMax,
                      {m_preferences->chLContrast(), m_preferences->chCContrast(), m_preferences->chRContrast()});
}

void WvDataManager::setLcdBrightness(int delta)
{
    const int v = stepPanelValue(m_preferences, &KvPreferencesSetting::lcdBrightness, &KvPreferencesSetting::setLcdBrightness, delta,
                                 kBrightnessMax);
    if (v >= 0)
        sendUInt8(address(WvDid::KDID_Brightness, ElementLcd), v);
}

void WvDataManager::setChBrightness(int delta)
{
    const int v = stepPanelValue(m_preferences, &KvPreferencesSetting::chBrightness, &KvPreferencesSetting::setChBrightness, delta,
                                 kBrightnessMax);
    if (v >= 0)
        sendUInt8(address(WvDid::KDID_Brightness, ElementCh), v);
}

void WvDataManager::setLedBrightness(int delta)
{
    const int v = stepPanelValue(m_preferences, &KvPreferencesSetting::ledBrightness, &KvPreferencesSetting::setLedBrightness, delta,
                                 kBrightnessMax);
    if (v >= 0)
        sendUInt8(address(WvDid::KDID_Brightness, ElementLed), v);
}

void WvDataManager::setLampBrightness(int delta)
{
    const int v = stepPanelValue(m_preferences, &KvPreferencesSetting::lampBrightness, &KvPreferencesSetting::setLampBrightness, delta,
                                 kBrightnessMax);
    if (v >= 0)
        sendUInt8(address(WvDid::KDID_Brightness, ElementLamp), v);
}

bool WvDataManager::reachLimitBrightnessGang(int delta)
{
    if (!m_preferences)
        return false;
    return anyAtLimit(delta, kBrightnessMax,
                      {m_preferences->chBrightness(), m_preferences->lcdBrightness(),
                       m_preferences->ledBrightness(), m_preferences->lampBrightness()});
}

bool WvDataManager::reachLimitBrightnessLcdCh(int delta)
{
    if (!m_preferences)
        return false;
    return anyAtLimit(delta, kBrightnessMax, {m_preferences->chBrightness(), m_preferences->lcdBrightness()});
}

void WvDataManager::quitGui()
{
    m_application.stop();
    if (m_rta)
        m_rta->stopReceiverTimer();
}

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

// Returns the stepped value when it differs from old, -1 otherwise.
int steppedValue(int old, int delta, int max)
{
    const int stepped = std::clamp(old + delta, 0, max);
    return stepped == old ? -1 : stepped;
}
} // namespace

void WvDataManager::setChLContrast(int delta)
{
    if (!m_preferences)
        return;
    const int v = steppedValue(m_preferences->chLContrast(), delta, kContrastMax);
    if (v < 0)
        return;
    m_preferences->setChLContrast(v);
    sendUInt8(address(WvDid::KDID_ChDispContrast, DisplayLeft), v + kContrastWireOffset);
}

void WvDataManager::setChCContrast(int delta)
{
    if (!m_preferences)
        return;
    const int v = steppedValue(m_preferences->chCContrast(), delta, kContrastMax);
    if (v < 0)
        return;
    m_preferences->setChCContrast(v);
    sendUInt8(address(WvDid::KDID_ChDispContrast, DisplayCentre), v + kContrastWireOffset);
}

void WvDataManager::setChRContrast(int delta)
{
    if (!m_preferences)
        return;
    const int v = steppedValue(m_preferences->chRContrast(), delta, kContrastMax);
    if (v < 0)
        return;
    m_preferences->setChRContrast(v);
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
    if (!m_preferences)
        return;
    const int v = steppedValue(m_preferences->lcdBrightness(), delta, kBrightnessMax);
    if (v < 0)
        return;
    m_preferences->setLcdBrightness(v);
    sendUInt8(address(WvDid::KDID_Brightness, ElementLcd), v);
}

void WvDataManager::setChBrightness(int delta)
{
    if (!m_preferences)
        return;
    const int v = steppedValue(m_preferences->chBrightness(), delta, kBrightnessMax);
    if (v < 0)
        return;
    m_preferences->setChBrightness(v);
    sendUInt8(address(WvDid::KDID_Brightness, ElementCh), v);
}

void WvDataManager::setLedBrightness(int delta)
{
    if (!m_preferences)
        return;
    const int v = steppedValue(m_preferences->ledBrightness(), delta, kBrightnessMax);
    if (v < 0)
        return;
    m_preferences->setLedBrightness(v);
    sendUInt8(address(WvDid::KDID_Brightness, ElementLed), v);
}

void WvDataManager::setLampBrightness(int delta)
{
    if (!m_preferences)
        return;
    const int v = steppedValue(m_preferences->lampBrightness(), delta, kBrightnessMax);
    if (v < 0)
        return;
    m_preferences->setLampBrightness(v);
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
    if (m_rta && m_rta->receiver()) {
        KvRtaReceiver* receiver = m_rta->receiver();
        QMetaObject::invokeMethod(receiver, [receiver] { receiver->stopUpdateTimerIfActive(); }, Qt::QueuedConnection);
    }
}

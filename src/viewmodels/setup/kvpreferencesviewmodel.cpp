#include "kvpreferencesviewmodel.h"

#include <algorithm>

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "settings/kvpreferencessetting.h"
#include "view/wvviewmanager.h"

KvPreferencesViewModel::KvPreferencesViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KKvPreferencesView, dataManager, parent)
{
}

KvPreferencesViewModel::~KvPreferencesViewModel() = default;

namespace {
enum Contrast { Left, Centre, Right };
enum Brightness { Lcd, Ch, Led, Lamp };
} // namespace

void KvPreferencesViewModel::moveContrasts(int delta, int own)
{
    WvDataManager* data = dataManager();
    KvPreferencesSetting* prefs = data ? data->preferencesObject() : nullptr;
    if (!prefs || delta == 0)
        return;
    const bool gang = prefs->contrastGang();
    const bool three = data->numScreens() != 2;
    if (own == Left || gang)
        data->setChLContrast(delta);
    if ((own == Centre || gang) && three)
        data->setChCContrast(delta);
    if (own == Right || gang)
        data->setChRContrast(delta);
}

void KvPreferencesViewModel::setChLContrast_public(int value)
{
    if (KvPreferencesSetting* prefs = dataManager() ? dataManager()->preferencesObject() : nullptr)
        moveContrasts(value - prefs->chLContrast(), Left);
}

void KvPreferencesViewModel::setChCContrast_public(int value)
{
    if (KvPreferencesSetting* prefs = dataManager() ? dataManager()->preferencesObject() : nullptr)
        moveContrasts(value - prefs->chCContrast(), Centre);
}

void KvPreferencesViewModel::setChRContrast_public(int value)
{
    if (KvPreferencesSetting* prefs = dataManager() ? dataManager()->preferencesObject() : nullptr)
        moveContrasts(value - prefs->chRContrast(), Right);
}

void KvPreferencesViewModel::moveBrightnesses(int delta, int own)
{
    WvDataManager* data = dataManager();
    KvPreferencesSetting* prefs = data ? data->preferencesObject() : nullptr;
    if (!prefs || delta == 0)
        return;
    const bool gang = prefs->brightnessGang();
    if (own == Lcd || gang)
        data->setLcdBrightness(delta);
    if (own == Ch || gang)
        data->setChBrightness(delta);
    if (own == Led || gang)
        data->setLedBrightness(delta);
    if (own == Lamp || gang)
        data->setLampBrightness(delta);
}

void KvPreferencesViewModel::setLcdBrightness_public(int value)
{
    if (KvPreferencesSetting* prefs = dataManager() ? dataManager()->preferencesObject() : nullptr)
        moveBrightnesses(value - prefs->lcdBrightness(), Lcd);
}

void KvPreferencesViewModel::setChBrightness_public(int value)
{
    if (KvPreferencesSetting* prefs = dataManager() ? dataManager()->preferencesObject() : nullptr)
        moveBrightnesses(value - prefs->chBrightness(), Ch);
}

void KvPreferencesViewModel::setLedBrightness_public(int value)
{
    if (KvPreferencesSetting* prefs = dataManager() ? dataManager()->preferencesObject() : nullptr)
        moveBrightnesses(value - prefs->ledBrightness(), Led);
}

void KvPreferencesViewModel::setLampBrightness_public(int value)
{
    if (KvPreferencesSetting* prefs = dataManager() ? dataManager()->preferencesObject() : nullptr)
        moveBrightnesses(value - prefs->lampBrightness(), Lamp);
}

void KvPreferencesViewModel::setLcdFanSpeed_public(int value)
{
    WvDataManager* data = dataManager();
    KvPreferencesSetting* prefs = data ? data->preferencesObject() : nullptr;
    if (!prefs)
        return;
    const int current = prefs->fanSpeed();
    const int speed = std::clamp(current + 2 * ((value - current) / 2), 30, 100);
    if (speed == current)
        return;
    prefs->setFanSpeed(speed);
    data->sendUInt8(DidAddress::address(WvDid::KDID_FanDuty, 0), speed);
}

void KvPreferencesViewModel::handleEncoderEvent(int index, bool fine, int value)
{
    WvDataManager* data = dataManager();
    KvPreferencesSetting* prefs = data ? data->preferencesObject() : nullptr;
    if (!prefs || value == 0)
        return;
    if (index <= 2) {
        const int delta = fine ? value : 4 * value;
        const bool three = data->numScreens() != 2;
        if (index == 2 && !three)
            return;
        if (prefs->contrastGang()) {
            if (!data->reachLimitContrastGang(delta))
                moveContrasts(delta, -1);
            return;
        }
        moveContrasts(delta, index == 0 ? Left : index == 2 || !three ? Right : Centre);
    } else if (index == 3) {
        if (!prefs->fanControl())
            setLcdFanSpeed_public(prefs->fanSpeed() + 2 * value);
    } else if (index <= 7) {
        if (prefs->brightnessGang()) {
            if (!data->reachLimitBrightnessGang(value))
                moveBrightnesses(value, -1);
            return;
        }
        moveBrightnesses(value, index - 4);
    }
}

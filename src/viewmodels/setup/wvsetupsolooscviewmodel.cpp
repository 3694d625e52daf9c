#include "wvsetupsolooscviewmodel.h"

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include <algorithm>
#include "settings/wvoscillatorsetting.h"
#include "settings/wvsolosetting.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/kvcheditfxviewmodel.h"

WvSetupSoloOscViewModel::WvSetupSoloOscViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KSetupSoloOscView, dataManager, parent)
{
}

WvSetupSoloOscViewModel::~WvSetupSoloOscViewModel() = default;

void WvSetupSoloOscViewModel::onActivated()
{
    if (WvViewManager* views = viewManager())
        views->setLastTalkbackMonitorSoloOsc(viewType());
    lightViewUserKeyLeds();
}

void WvSetupSoloOscViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}

void WvSetupSoloOscViewModel::setSoloType(int type)
{
    WvDataManager* data = dataManager();
    WvSoloSetting* solo = data ? data->soloObject() : nullptr;
    if (!solo || type < 0 || type > 1)
        return;
    solo->setType(type);
    data->sendUInt8(DidAddress::address(WvDid::KDID_SoloType, 0), type);
}

int WvSetupSoloOscViewModel::setOscSwitch(bool sw)
{
    WvDataManager* data = dataManager();
    if (!data)
        return 0;
    if (WvOscillatorSetting* oscillator = data->oscillatorObject())
        oscillator->setSw(sw);
    data->sendUInt8(DidAddress::address(WvDid::KDID_OSCSw, 0), sw ? 1 : 0);
    return 0;
}

void WvSetupSoloOscViewModel::setSoloLevel_public(int value)
{
    WvSoloSetting* solo = dataManager() ? dataManager()->soloObject() : nullptr;
    const int v = std::clamp(value, 0, 1023);
    if (!solo || solo->level() == v)
        return;
    solo->setLevel(v);
    dataManager()->sendInt32(DidAddress::address(WvDid::KDID_SoloLevel, 0), v);
}

void WvSetupSoloOscViewModel::setOscLevel_public(int value)
{
    WvOscillatorSetting* osc = dataManager() ? dataManager()->oscillatorObject() : nullptr;
    const int v = std::clamp(value, -36, 0);
    if (!osc || osc->level() == v)
        return;
    osc->setLevel(v);
    dataManager()->sendInt8(DidAddress::address(WvDid::KDID_OSCLevel, 0), v);
}

void WvSetupSoloOscViewModel::handleEncoderEvent(int index, bool fine, int value)
{
    WvDataManager* data = dataManager();
    WvSoloSetting* solo = data ? data->soloObject() : nullptr;
    WvOscillatorSetting* osc = data ? data->oscillatorObject() : nullptr;
    if (!solo || !osc || value == 0)
        return;
    if (index == 2) {
        setSoloLevel_public(solo->level() + KvChEditFxViewModel::levelStepDelta(solo->level(), fine, value));
    } else if (index == 5) {
        setOscLevel_public(osc->level() + (fine ? value : 2 * value));
    } else if (index == 7 && osc->signalType() == 0) {
        const int freq = std::clamp(osc->freq() + (value > 0 ? 1 : -1), 0, 3);
        if (freq != osc->freq()) {
            osc->setFreq(freq);
            data->sendUInt8(DidAddress::address(WvDid::KDID_OSCFreq, 0), freq);
        }
    }
}

#include "wvsetupsolooscviewmodel.h"

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "settings/wvoscillatorsetting.h"
#include "settings/wvsolosetting.h"
#include "view/wvviewmanager.h"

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
    if (!data)
        return;
    if (WvSoloSetting* solo = data->soloObject())
        solo->setMode(type);
    data->sendUInt8(DidAddress::address(WvDid::KDID_SoloMode, 0), type);
}

void WvSetupSoloOscViewModel::setOscSwitch(bool on)
{
    WvDataManager* data = dataManager();
    if (!data)
        return;
    if (WvOscillatorSetting* oscillator = data->oscillatorObject())
        oscillator->setSw(on);
    data->sendUInt8(DidAddress::address(WvDid::KDID_OSCSw, 0), on ? 1 : 0);
}

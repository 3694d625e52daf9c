#include "wvsetuptalkbackviewmodel.h"

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "settings/wvtalkbacksetting.h"
#include "view/wvviewmanager.h"

WvSetupTalkbackViewModel::WvSetupTalkbackViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KSetupTalkbackView, dataManager, parent)
{
}

WvSetupTalkbackViewModel::~WvSetupTalkbackViewModel() = default;

void WvSetupTalkbackViewModel::onActivated()
{
    if (WvViewManager* views = viewManager())
        views->setLastTalkbackMonitorSoloOsc(viewType());
    lightViewUserKeyLeds();
}

void WvSetupTalkbackViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}

void WvSetupTalkbackViewModel::setTalkBackSwitch(bool on)
{
    WvDataManager* data = dataManager();
    if (!data)
        return;
    if (WvTalkBackSetting* talkBack = data->talkBackObject())
        talkBack->setSw(on);
    data->sendUInt8(DidAddress::address(WvDid::KDID_TBSw, 0), on ? 1 : 0);
}

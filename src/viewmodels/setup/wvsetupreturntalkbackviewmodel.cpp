#include "wvsetupreturntalkbackviewmodel.h"

#include <QDebug>

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "settings/wvtalkbacksetting.h"
#include "view/wvviewmanager.h"

WvSetupReturnTalkbackViewModel::WvSetupReturnTalkbackViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KSetupReturnTalkbackView, dataManager, parent)
{
}

WvSetupReturnTalkbackViewModel::~WvSetupReturnTalkbackViewModel() = default;

void WvSetupReturnTalkbackViewModel::onActivated()
{
    if (WvViewManager* views = viewManager())
        views->setLastTalkbackMonitorSoloOsc(viewType());
    lightViewUserKeyLeds();
}

void WvSetupReturnTalkbackViewModel::onDeactivated()
{
    clearViewUserKeyLeds();
}

int WvSetupReturnTalkbackViewModel::setReturnTalkBackSwitch(bool sw)
{
    WvDataManager* data = dataManager();
    if (!data)
        return 0;
    if (WvTalkBackSetting* talkBack = data->talkBackObject())
        talkBack->setRtbSelected(sw);
    data->sendUInt8(DidAddress::address(WvDid::KDID_TBTargetAsgn, 0x1F00), sw ? 1 : 0);
    return 0;
}

int WvSetupReturnTalkbackViewModel::setTargetAssign(ushort chId, bool assign)
{
    WvDataManager* data = dataManager();
    WvTalkBackSetting* talkBack = data ? data->talkBackObject() : nullptr;
    if (!talkBack)
        return -1;
    switch (chId) {
    case 0x1F10: talkBack->setRtbMon1(assign); break;
    case 0x1F11: talkBack->setRtbMon2(assign); break;
    case 0x1F20: talkBack->setRtbExt(assign); break;
    case 0x1F30: talkBack->setRtbSolo(assign); break;
    default:
        qDebug() << "setTargetAssign - Invalid chId -" << chId;
        return -1;
    }
    data->sendUInt8(DidAddress::address(WvDid::KDID_TBTargetAsgn, chId), assign ? 1 : 0);
    return 0;
}

#include "wvsetuptalkbackviewmodel.h"

#include <QDebug>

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

int WvSetupTalkbackViewModel::setTalkBackSwitch(bool sw)
{
    WvDataManager* data = dataManager();
    if (!data)
        return 0;
    if (WvTalkBackSetting* talkBack = data->talkBackObject())
        talkBack->setSw(sw);
    data->sendUInt8(DidAddress::address(WvDid::KDID_TBSw, 0), sw ? 1 : 0);
    return 0;
}

int WvSetupTalkbackViewModel::setTargetAssign(int index, ushort chId, bool assign)
{
    WvDataManager* data = dataManager();
    WvTalkBackSetting* talkBack = data ? data->talkBackObject() : nullptr;
    if (!talkBack)
        return -1;
    if (index == -1) {
        switch (chId) {
        case 0x0F00: talkBack->setSelected(assign); break;
        case 0x0F10: talkBack->setMon1(assign); break;
        case 0x0F11: talkBack->setMon2(assign); break;
        case 0x0F20: talkBack->setExt1(assign); break;
        case 0x0F21: talkBack->setExt2(assign); break;
        default:
            qDebug() << "setTargetAssign - Invalid chId -" << chId;
            return -1;
        }
    } else {
        const int result = talkBack->setAssignAt(index, assign);
        qDebug() << index << chId << (assign ? "true" : "false");
        if (result < 0) {
            qDebug() << "setTargetAssign - setAssign Error -" << index;
            return -1;
        }
    }
    data->sendUInt8(DidAddress::address(WvDid::KDID_TBTargetAsgn, chId), assign ? 1 : 0);
    return 0;
}

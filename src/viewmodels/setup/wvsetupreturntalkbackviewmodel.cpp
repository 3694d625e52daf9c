#include "wvsetupreturntalkbackviewmodel.h"

#include <QDebug>

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "did/wvdataset.h"
#include "model/wvinputsource.h"
#include "settings/wvtalkbacksetting.h"
#include <algorithm>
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

void WvSetupReturnTalkbackViewModel::handleEncoderEvent_public(int index, int value)
{
    handleEncoderEvent(index, true, value);
}

void WvSetupReturnTalkbackViewModel::handleEncoderEvent(int index, bool fine, int value)
{
    WvDataManager* data = dataManager();
    WvTalkBackSetting* tb = data ? data->talkBackObject() : nullptr;
    if (!tb || value == 0)
        return;
    const int d = fine ? value : 2 * value;
    auto dimmer = [&](int current, void (WvTalkBackSetting::*set)(int), quint32 to) {
        const int v = std::clamp(current + d, -40, 0);
        if (v == current)
            return;
        (tb->*set)(v);
        data->sendInt8(to, v);
    };
    switch (index) {
    case 0: {
        WvInputSource* source = tb->tb2InputSrc();
        WvDataSet* values = source ? qobject_cast<WvDataSet*>(source->data()) : nullptr;
        if (values && source->routerIn() >= 1 && source->routerIn() <= 24 && values->value(WvDid::KDID_AnalogGain) != 0)
            setInputSourceParam(source, WvDid::KDID_PreAmpGain,
                                std::clamp(values->value(WvDid::KDID_PreAmpGain) + d, 12, 66));
        break;
    }
    case 1: {
        const int v = std::clamp(tb->digitalTrim_RTB() + d, -20, 20);
        if (v != tb->digitalTrim_RTB()) {
            tb->setDigitalTrim_RTB(v);
            data->sendInt8(DidAddress::address(WvDid::KDID_TB2DTrimLvl, 0), v);
        }
        break;
    }
    case 3:
        dimmer(tb->dimmerLevel_tgt(), &WvTalkBackSetting::setDimmerLevel_tgt, DidAddress::address(WvDid::KDID_Bus_TB_Dimmer_Level, 0));
        break;
    case 4:
        dimmer(tb->dimmerLevel_mon1(), &WvTalkBackSetting::setDimmerLevel_mon1, DidAddress::address(WvDid::KDID_Bus_Mon_Dimmer_Level, 0));
        break;
    case 5:
        dimmer(tb->dimmerLevel_mon2(), &WvTalkBackSetting::setDimmerLevel_mon2, DidAddress::address(WvDid::KDID_Bus_Mon_Dimmer_Level, 1));
        break;
    default:
        break;
    }
}

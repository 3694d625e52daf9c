#include "wvsetuptalkbackviewmodel.h"

#include <QDebug>
#include <algorithm>

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "did/wvdataset.h"
#include "model/wvinputsource.h"
#include "settings/wvtalkbacksetting.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/kvcheditfxviewmodel.h"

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

namespace {
using DidAddress::address;

// Stores value (kept within lo-hi) through the setting's getter and setter and
// writes it when it changed.
template <typename Get, typename Set>
void setTalkback(WvDataManager* data, Get get, Set set, int value, int lo, int hi, quint32 to, bool wide)
{
    WvTalkBackSetting* tb = data ? data->talkBackObject() : nullptr;
    const int v = std::clamp(value, lo, hi);
    if (!tb || (tb->*get)() == v)
        return;
    (tb->*set)(v);
    if (wide)
        data->sendInt32(to, v);
    else
        data->sendInt8(to, v);
}
} // namespace

void WvSetupTalkbackViewModel::setTalkBackDigitalTrim_public(int value)
{
    setTalkback(dataManager(), &WvTalkBackSetting::digitalTrim, &WvTalkBackSetting::setDigitalTrim, value, -20, 20,
                address(WvDid::KDID_TBDTrimLvl, 0), false);
}

void WvSetupTalkbackViewModel::setTargetDimmerLevel_public(int value)
{
    setTalkback(dataManager(), &WvTalkBackSetting::dimmerLevel_tgt, &WvTalkBackSetting::setDimmerLevel_tgt, value, -40, 0,
                address(WvDid::KDID_Bus_TB_Dimmer_Level, 0), false);
}

void WvSetupTalkbackViewModel::setMonitor1DimmerLevel_public(int value)
{
    setTalkback(dataManager(), &WvTalkBackSetting::dimmerLevel_mon1, &WvTalkBackSetting::setDimmerLevel_mon1, value, -40, 0,
                address(WvDid::KDID_Bus_Mon_Dimmer_Level, 0), false);
}

void WvSetupTalkbackViewModel::setMonitor2DimmerLevel_public(int value)
{
    setTalkback(dataManager(), &WvTalkBackSetting::dimmerLevel_mon2, &WvTalkBackSetting::setDimmerLevel_mon2, value, -40, 0,
                address(WvDid::KDID_Bus_Mon_Dimmer_Level, 1), false);
}

void WvSetupTalkbackViewModel::setVolumeExt1_public(int value)
{
    setTalkback(dataManager(), &WvTalkBackSetting::volumeExt1, &WvTalkBackSetting::setVolumeExt1, value, 0, 1023,
                address(WvDid::KDID_TBExtOutLevel, 0), true);
}

void WvSetupTalkbackViewModel::setVolumeExt2_public(int value)
{
    setTalkback(dataManager(), &WvTalkBackSetting::volumeExt2, &WvTalkBackSetting::setVolumeExt2, value, 0, 1023,
                address(WvDid::KDID_TBExtOutLevel, 1), true);
}

void WvSetupTalkbackViewModel::setAnalogGain_public_delta(int delta)
{
    WvTalkBackSetting* tb = dataManager() ? dataManager()->talkBackObject() : nullptr;
    WvInputSource* source = tb ? tb->inputSrc() : nullptr;
    WvDataSet* values = source ? qobject_cast<WvDataSet*>(source->data()) : nullptr;
    if (!values || source->routerIn() < 1 || source->routerIn() > 24 || values->value(WvDid::KDID_AnalogGain) == 0) {
        qDebug() << "setAnalogGain_public_delta: no local analog input";
        return;
    }
    setInputSourceParam(source, WvDid::KDID_PreAmpGain,
                        std::clamp(values->value(WvDid::KDID_PreAmpGain) + delta, 12, 66));
}

void WvSetupTalkbackViewModel::handleEncoderEvent(int index, bool fine, int value)
{
    WvTalkBackSetting* tb = dataManager() ? dataManager()->talkBackObject() : nullptr;
    if (!tb || value == 0)
        return;
    // A fine turn moves one step, a coarse one two.
    const int d = fine ? value : 2 * value;
    switch (index) {
    case 0:
        setAnalogGain_public_delta(d);
        break;
    case 1:
        setTalkBackDigitalTrim_public(tb->digitalTrim() + d);
        break;
    case 3:
        setTargetDimmerLevel_public(tb->dimmerLevel_tgt() + d);
        break;
    case 4:
        setMonitor1DimmerLevel_public(tb->dimmerLevel_mon1() + d);
        break;
    case 5:
        setMonitor2DimmerLevel_public(tb->dimmerLevel_mon2() + d);
        break;
    case 6:
        setVolumeExt1_public(tb->volumeExt1() + KvChEditFxViewModel::levelStepDelta(tb->volumeExt1(), fine, value));
        break;
    case 7:
        setVolumeExt2_public(tb->volumeExt2() + KvChEditFxViewModel::levelStepDelta(tb->volumeExt2(), fine, value));
        break;
    default:
        break;
    }
}

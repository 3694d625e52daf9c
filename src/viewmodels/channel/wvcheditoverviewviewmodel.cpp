#include "wvcheditoverviewviewmodel.h"

#include <QDebug>
#include <QtQml/qqml.h>

#include <algorithm>
#include <cmath>

#include "dante/kvexdantedevice.h"
#include "dante/kvexternaldante.h"
#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "library/wvsettings.h"
#include "model/wvchannels.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/stageboxchannel.h"

namespace {
using DidAddress::address;

constexpr int kGainMin = 12;
constexpr int kGainMax = 66;
constexpr int kMaxDelay = 341322;
constexpr double kMaxDelayMs = 341.322;
constexpr double kSoundMPerMs = 0.3436;
constexpr double kFootM = 0.3048;
// Marks a forced line-level request.
constexpr qint32 kForcedLineLevel = 983246;
// Values typed in a unit lose no step to binary fractions (0.58 ms stays 0.58).
constexpr double kTruncTolerance = 1e-6;
constexpr int kChEditMeterOverview = 5;

int truncated(double v)
{
    return int(std::floor(v + kTruncTolerance));
}

int analogGainOf(WvInputSource* source)
{
    auto* set = source ? qobject_cast<WvDataSet*>(source->data()) : nullptr;
    if (!set || set->value(WvDid::KDID_AnalogGain) == 0)
        return -1;
    return set->value(WvDid::KDID_PreAmpGain);
}
} // namespace

WvChEditOverviewViewModel::WvChEditOverviewViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KEditOverviewView, dataManager, parent)
{
    qmlRegisterType<WvChEditOverviewViewModel>("WvChEditOverviewViewModel", 1, 0, "WvChEditOverviewViewModel");
}

WvChEditOverviewViewModel::~WvChEditOverviewViewModel() = default;

// ---------------------------------------------------------------------------
// Properties

void WvChEditOverviewViewModel::setLcdKnobPosition(const QList<int>& position)
{
    if (position == m_lcdKnobPosition)
        return;
    m_lcdKnobPosition = position;
    if (isActive())
        updateLedEncoder(false);
    Q_EMIT lcdKnobPositionChanged(m_lcdKnobPosition);
}

void WvChEditOverviewViewModel::setAnalogGainVisible(bool visible)
{
    if (visible == m_analogGainVisible)
        return;
    m_analogGainVisible = visible;
    if (isActive())
        updateLedEncoder(false);
    Q_EMIT analogGainVisibleChanged(visible);
}

void WvChEditOverviewViewModel::setShowReturnGainPopup(bool show)
{
    if (show == m_showReturnGainPopup)
        return;
    m_showReturnGainPopup = show;
    if (isActive())
        updateLedEncoder(false);
    Q_EMIT showReturnGainPopupChanged(show);
}

// ---------------------------------------------------------------------------
// Lookups

WvModule* WvChEditOverviewViewModel::module() const
{
    WvDataManager* manager = dataManager();
    WvModule* m = manager ? manager->moduleByChid(channelId()) : nullptr;
    return (m && m->chid() == channelId()) ? m : nullptr;
}

int WvChEditOverviewViewModel::channelType() const
{
    return channelId() >> 8;
}

int WvChEditOverviewViewModel::rightChid() const
{
    if (channelId() == WvChannels::KCHID_STIN1)
        return WvChannels::KCHID_STIN1R;
    if (channelId() == WvChannels::KCHID_STIN2)
        return WvChannels::KCHID_STIN2R;
    return channelId() + 1;
}

WvInputSource* WvChEditOverviewViewModel::leftSource() const
{
    WvModule* m = module();
    return m ? qobject_cast<WvInputSource*>(m->inputSrc()) : nullptr;
}

WvInputSource* WvChEditOverviewViewModel::rightSource() const
{
    WvModule* m = module();
    if (!m)
        return nullptr;
    if (channelType() == WvChannels::KTYPE_STIN)
        return qobject_cast<WvInputSource*>(m->inputSrcR());
    WvModule* next = dataManager()->moduleByChid(channelId() + 1);
    return next ? qobject_cast<WvInputSource*>(next->inputSrc()) : nullptr;
}

int WvChEditOverviewViewModel::insertReturnOutput(bool right) const
{
    const int chid = channelId();
    switch (channelType()) {
    case WvChannels::KTYPE_CH:
        return chid + (right ? 2 : 1);
    case WvChannels::KTYPE_MIX:
        return chid - (right ? 702 : 703);
    case WvChannels::KTYPE_MainLR:
        return right ? 88 : 87;
    default:
        return -1;
    }
}

// ---------------------------------------------------------------------------
// Switches, metering points, assigns

int WvChEditOverviewViewModel::meteringPoint(int point, int maximum, int (WvDataManager::*store)(int), int did)
{
    if (point < 0 || point > maximum || !dataManager())
        return -1;
    (dataManager()->*store)(point);
    dataManager()->sendUInt8(address(did, 0), point);
    return 1;
}

int WvChEditOverviewViewModel::setMeteringPointCh(int point)
{
    return meteringPoint(point, 5, &WvDataManager::setMeterPointCh, WvDid::KDID_MeteringPoint_CHINP);
}

int WvChEditOverviewViewModel::setMeteringPointSt(int point)
{
    return meteringPoint(point, 3, &WvDataManager::setMeterPointSt, WvDid::KDID_MeteringPoint_STIN);
}

int WvChEditOverviewViewModel::setMeteringPointFxRtn(int point)
{
    return meteringPoint(point, 3, &WvDataManager::setMeterPointFxRtn, WvDid::KDID_MeteringPoint_FXRTN);
}

int WvChEditOverviewViewModel::setMeteringPointMixAux(int point)
{
    return meteringPoint(point, 5, &WvDataManager::setMeterPointMixAux, WvDid::KDID_MeteringPoint_MIX_AuxMode);
}

int WvChEditOverviewViewModel::setMeteringPointMixGroup(int point)
{
    return meteringPoint(point, 5, &WvDataManager::setMeterPointMixGroup,
                         WvDid::KDID_MeteringPoint_MIX_GroupMode);
}

int WvChEditOverviewViewModel::setDcaAssign(int dcaNumber, bool status)
{
    WvDataManager* manager = dataManager();
    if (!manager)
        return 0;
    const auto assign = [&](int chid) {
        if (manager->setDcaAssign(dcaNumber, chid, status) != 0)
            return false;
        manager->sendUInt8(address(WvDid::dcaAssign(dcaNumber - 1), chid), status ? 1 : 0);
        return true;
    };
    if (!assign(channelId()))
        return 0;
    int type = -1;
    int link = 0;
    manager->getModuleValue(channelId(), WvDid::KDID_ChannelType, type);
    manager->getModuleValue(channelId(), WvDid::KDID_Link, link);
    if ((type == WvChannels::KTYPE_CH || type == WvChannels::KTYPE_MIX) && link != 0)
        assign(channelId() + 1);
    return 0;
}

int WvChEditOverviewViewModel::setMuteGroupAssign(int muteGroupNumber, bool status)
{
    if (muteGroupNumber < 1 || muteGroupNumber > WvDid::muteGrpAssignDids.size())
        return -1;
    const int result = setParamClampedU8(WvDid::muteGrpAssignDids.at(muteGroupNumber - 1), status ? 1 : 0, 0, 1);
    if (module())
        dataManager()->setMuteModuleUpdate(!dataManager()->muteModuleUpdate());
    return result;
}

int WvChEditOverviewViewModel::setPhantomOf(WvInputSource* source, int stageChid, bool enable)
{
    if (!source)
        return 0;
    const int r = source->routerIn();
    if (isLocalInput(r)) {
        if (auto* set = qobject_cast<WvDataSet*>(source->data()))
            set->setValue(WvDid::KDID_PhantomSw, enable ? 1 : 0);
        Q_EMIT source->dataChanged(source->data());
        dataManager()->sendUInt8(address(WvDid::KDID_PhantomSw, r - 1), enable ? 1 : 0);
    } else if (isStageBoxRange(r) && StageBoxChannel::ofChid(dataManager(), stageChid).hasControl()) {
        dataManager()->ql16api_setPhantomByChid(stageChid, enable);
    }
    return 0;
}

int WvChEditOverviewViewModel::setPhantomPower(bool enable)
{
    return setPhantomOf(leftSource(), channelId(), enable);
}

int WvChEditOverviewViewModel::setPhantomPowerR(bool enable)
{
    return setPhantomOf(rightSource(), rightChid(), enable);
}

int WvChEditOverviewViewModel::setPadOf(WvInputSource* source, int stageChid, bool enable)
{
    if (!source)
        return 0;
    WvDataManager* manager = dataManager();
    const int r = source->routerIn();
    if (isLocalInput(r)) {
        manager->setInputSourcePad(source, enable ? 1 : 0);
        return 0;
    }
    const StageBoxChannel box = StageBoxChannel::ofChid(manager, stageChid);
    if (!isStageBoxRange(r) || !box.hasControl())
        return 0;
    manager->ql16api_setPadByChid(stageChid, enable);
    KvExternalDante* dante = manager->externalDante();
    const int mount = dante ? dante->mountIndexOfDanteIndex(box.deviceIndex) : -1;
    informGainToAppOrXAGUI(box.deviceIndex, mount < 0 ? 255 : mount, box.channel,
                           box.device->gain().value(box.channel), box.device->pad().value(box.channel));
    return 0;
}

int WvChEditOverviewViewModel::setPad(bool enable)
{
    return setPadOf(leftSource(), channelId(), enable);
}

int WvChEditOverviewViewModel::setPadR(bool enable)
{
    return setPadOf(rightSource(), rightChid(), enable);
}

int WvChEditOverviewViewModel::setInstSw(bool enable)
{
    WvDataManager* manager = dataManager();
    int r = 0;
    if (!manager || manager->getModuleRouterIn(channelId(), r) != 0)
        return -1;
    static const QList<int> instInputs = {15, 16, 23, 24};
    const int index = instInputs.indexOf(r);
    if (index < 0)
        return -1;
    manager->setModuleInputSourceValue(channelId(), WvDid::KDID_InstSw, enable ? 1 : 0);
    manager->sendUInt8(address(WvDid::KDID_InstSw, index), enable ? 1 : 0);
    return 0;
}

int WvChEditOverviewViewModel::setPhaseSw(bool left, bool enable)
{
    return dataManager() ? dataManager()->setPhaseSwitch(channelId(), left, enable ? 1 : 0) : -1;
}

int WvChEditOverviewViewModel::setDirectOut(bool status)
{
    return setParamClampedU8(WvDid::KDID_DirOutAsgn, status, 0, 1);
}

int WvChEditOverviewViewModel::setHpfSw(bool status)
{
    return setParamClampedU8(WvDid::KDID_HPF_OnOff, status, 0, 1);
}

int WvChEditOverviewViewModel::setDelaySw(bool status)
{
    return setParamClampedU8(WvDid::KDID_DelaySw, status, 0, 1);
}

int WvChEditOverviewViewModel::setMuteSw(bool status)
{
    return setParamClampedU8(WvDid::KDID_MuteSw, status, 0, 1);
}

int WvChEditOverviewViewModel::setInsertSw(bool status)
{
    return setParamClampedU8(WvDid::KDID_InsertSw, status, 0, 1);
}

int WvChEditOverviewViewModel::setInsertPoint(int type)
{
    return setParamClampedU8(WvDid::KDID_InsertPoint, type, 0, 1);
}

int WvChEditOverviewViewModel::setSnapshotRecallSafe(bool status)
{
    const int result = setParamClampedU8(WvDid::KDID_ModuleRecallSafeStatus, status, 0, 1);
    if (dataManager() && dataManager()->settingsObject())
        dataManager()->settingsObject()->updateModuleSafeEnable();
    return result;
}

int WvChEditOverviewViewModel::setDelayUnit(int unit)
{
    if (unit < 0 || unit > 2 || !dataManager())
        return -1;
    dataManager()->setDelayUnit(unit);
    dataManager()->sendUInt8(address(WvDid::KDID_DelayEditUnit, 0), unit);
    return 0;
}

void WvChEditOverviewViewModel::setToLine()
{
    WvDataManager* manager = dataManager();
    const int left = insertReturnOutput(false);
    if (!manager || left < 0)
        return;
    qDebug() << "WvChEditOverviewViewModel::setToLine - L";
    manager->setToLineLevel(manager->routerAssign(left), kForcedLineLevel);
    if (linked(channelId())) {
        qDebug() << "WvChEditOverviewViewModel::setToLine - R";
        manager->setToLineLevel(manager->routerAssign(insertReturnOutput(true)), kForcedLineLevel);
    }
}

int WvChEditOverviewViewModel::setAfvModuleEnable(bool onOff)
{
    qDebug() << "int WvChEditOverviewViewModel::setAfvModuleEnable(bool)" << channelId() << (onOff ? "true" : "false");
    WvDataManager* manager = dataManager();
    const auto enable = [&](int chid) {
        WvModule* m = manager ? manager->moduleByChid(chid) : nullptr;
        if (!m || m->chid() != chid) {
            qDebug() << "[Seg]" << "int WvChEditOverviewViewModel::setAfvModuleEnable(bool)" << "module is nullptr"
                     << chid;
            return false;
        }
        m->setParam(WvDid::KDID_AFVModuleEnable, onOff ? 1 : 0);
        manager->sendUInt8(address(WvDid::KDID_AFVModuleEnable, chid), onOff ? 1 : 0);
        return true;
    };
    if (!enable(channelId()))
        return -1;
    const int type = channelType();
    if (linked(channelId()) && (type == WvChannels::KTYPE_CH || type == WvChannels::KTYPE_MIX))
        return enable(channelId() + 1) ? 0 : -1;
    return 0;
}

// ---------------------------------------------------------------------------
// Gains

int WvChEditOverviewViewModel::limitPairGainDelta(int delta, int gain1, int gain2)
{
    if (delta <= 0)
        return std::max({delta, kGainMin - gain1, kGainMin - gain2});
    return std::min({delta, kGainMax - gain1, kGainMax - gain2});
}

void WvChEditOverviewViewModel::stepLocalAnalogGain(int routerIn, int delta)
{
    WvDataManager* manager = dataManager();
    WvInputSource* source = manager->getInputSource(routerIn);
    if (!source)
        source = manager->getInputSource(0);
    const int gain = analogGainOf(source);
    if (gain < 0)
        return;
    const int next = qBound(kGainMin, gain + delta, kGainMax);
    if (next == gain)
        return;
    qobject_cast<WvDataSet*>(source->data())->setValue(WvDid::KDID_PreAmpGain, next);
    Q_EMIT source->dataChanged(source->data());
    manager->sendInt32(address(WvDid::KDID_PreAmpGain, routerIn - 1), next);
}

void WvChEditOverviewViewModel::stepInputGain(int delta)
{
    WvDataManager* manager = dataManager();
    WvInputSource* left = leftSource();
    if (!manager || !left)
        return;
    const int chid = channelId();
    const int r = left->routerIn();
    if (!linked(chid)) {
        if (isStageBoxRange(r) && StageBoxChannel::ofChid(manager, chid).hasControl())
            manager->ql16api_setGainDelta(quint16(chid), delta);
        else if (isLocalInput(r))
            stepLocalAnalogGain(r, delta);
        return;
    }
    // One side of a linked pair: its gain, or -1 when this console cannot turn it.
    struct Side {
        int chid;
        int routerIn;
        bool stage;
        int gain;
    };
    const auto sideOf = [&](WvInputSource* source, int sideChid) {
        Side s{sideChid, source ? source->routerIn() : 0, false, -1};
        if (!source)
            return s;
        if (isLocalInput(s.routerIn)) {
            s.gain = analogGainOf(source);
        } else if (isStageBoxRange(s.routerIn) && StageBoxChannel::ofChid(manager, sideChid).hasControl()) {
            int g = 0;
            if (manager->ql16api_getGainByChid(sideChid, g)) {
                s.stage = true;
                s.gain = g;
            }
        }
        return s;
    };
    const auto apply = [&](const Side& s, int step) {
        if (s.stage)
            manager->ql16api_setGainDelta(quint16(s.chid), step);
        else
            stepLocalAnalogGain(s.routerIn, step);
    };
    const Side l = sideOf(left, chid);
    const Side rr = sideOf(rightSource(), rightChid());
    if (l.gain >= 0 && rr.gain >= 0) {
        const int step = limitPairGainDelta(delta, l.gain, rr.gain);
        if (delta == 0 || step == 0)
            return;
        apply(l, step);
        apply(rr, step);
    } else if (l.gain >= 0) {
        apply(l, delta);
    } else if (rr.gain >= 0) {
        apply(rr, delta);
    }
}

void WvChEditOverviewViewModel::stepRouterInGain(int routerIn, int delta)
{
    WvDataManager* manager = dataManager();
    if (isLocalInput(routerIn)) {
        stepLocalAnalogGain(routerIn, delta);
        return;
    }
    if (!isStageBoxRange(routerIn))
        return;
    WvInputSource* source = manager->getInputSource(routerIn);
    const StageBoxChannel box = StageBoxChannel::ofSource(manager, source);
    if (!box.loggedIn() || !box.hasControl())
        return;
    int current = 0;
    if (manager->ql16api_getGain(source, current))
        manager->ql16api_setGain(source, current + delta);
}

bool WvChEditOverviewViewModel::returnAdjustable(bool right)
{
    if (right && !linked(channelId()))
        return false;
    const int output = insertReturnOutput(right);
    if (output < 0)
        return false;
    const int r = dataManager()->routerAssign(output);
    if (isLocalInput(r))
        return true;
    if (!isStageBoxRange(r))
        return false;
    const StageBoxChannel box = StageBoxChannel::ofSource(dataManager(), dataManager()->getInputSource(r));
    return box.loggedIn() && box.hasControl();
}

bool WvChEditOverviewViewModel::gainAdjustable()
{
    WvInputSource* left = leftSource();
    const int r = left ? left->routerIn() : 0;
    if (isLocalInput(r))
        return true;
    if (isStageBoxRange(r) && StageBoxChannel::ofChid(dataManager(), channelId()).hasControl())
        return true;
    if (!linked(channelId()))
        return false;
    WvInputSource* right = rightSource();
    return right && isStageBoxRange(right->routerIn())
        && StageBoxChannel::ofChid(dataManager(), rightChid()).hasControl();
}

void WvChEditOverviewViewModel::setAnalogGain_public_Delta(int arg_delta)
{
    stepInputGain(arg_delta);
}

void WvChEditOverviewViewModel::setAnalogGain_return_public(int arg_delta, bool arg_R)
{
    const int output = insertReturnOutput(arg_R);
    if (output < 0 || !dataManager())
        return;
    stepRouterInGain(dataManager()->routerAssign(output), arg_delta);
}

// ---------------------------------------------------------------------------
// Parameter-entry panel

void WvChEditOverviewViewModel::setDirectOutTrim_public(int arg_value)
{
    if (channelType() == WvChannels::KTYPE_CH)
        setParam32(WvDid::KDID_DirOutLevel, arg_value, -200, 200);
}

void WvChEditOverviewViewModel::setHpfFreq_public(int arg_value)
{
    if (channelType() == WvChannels::KTYPE_CH)
        setParamClampedU8(WvDid::KDID_InputCHHPF, arg_value, 0, 68);
}

void WvChEditOverviewViewModel::setFaderLevel_public(int arg_value)
{
    setParam32(WvDid::KDID_FaderLvl, arg_value, 0, 1023);
}

void WvChEditOverviewViewModel::setPanBal_public(int arg_value)
{
    // The dictionary gives the pan one byte.
    if (setChannelParamU8(WvDid::KDID_PanBal, arg_value, 0, 200, channelId()) == 0)
        dataManager()->propagatePanLink(channelId(), WvDid::KDID_PanBal, arg_value, false);
}

void WvChEditOverviewViewModel::setFxOutLevel_public(int arg_value)
{
    WvDataManager* manager = dataManager();
    if (!manager || channelType() != WvChannels::KTYPE_FXRTN)
        return;
    int old = 0;
    if (manager->getModuleValue(channelId(), WvDid::KDID_FxOutLevel, old) != 0)
        return;
    const int value = qBound(0, arg_value, 1023);
    if (value == old)
        return;
    manager->setModuleValue(channelId(), WvDid::KDID_FxOutLevel, value);
    manager->sendUInt32(address(WvDid::KDID_FxOutLevel, channelId() - 512), uint(value));
}

// ---------------------------------------------------------------------------
// Delay

double WvChEditOverviewViewModel::msecToMeter(double msec) const
{
    return std::round(msec * 343.6 * 10 / 1000) / 10;
}

double WvChEditOverviewViewModel::msecToFeet(double msec) const
{
    return std::round(msec * 343.6 * 10 / 1000 / kFootM) / 10;
}

void WvChEditOverviewViewModel::setDelayTimeMsec(double msec)
{
    WvModule* m = module();
    if (!m)
        return;
    int v = 0;
    if (msec > kMaxDelayMs)
        v = kMaxDelay;
    else if (msec >= 0)
        v = std::min(kMaxDelay, truncated(msec * 1000));
    if (v == m->param(WvDid::KDID_SmpDelay))
        return;
    m->setParam(WvDid::KDID_SmpDelay, v);
    dataManager()->sendInt32(address(WvDid::KDID_SmpDelay, channelId()), v);
}

void WvChEditOverviewViewModel::stepDelayMeters(double d)
{
    WvModule* m = module();
    if (!m)
        return;
    const double n = msecToMeter(m->param(WvDid::KDID_SmpDelay) / 1000.0) + d;
    if (n < 0)
        setDelayTimeMsec(0);
    else if (n >= 117.27498)
        setDelayTimeMsec(kMaxDelayMs);
    else
        setDelayTimeMsec(n * 1000 / 343.6);
}

void WvChEditOverviewViewModel::stepDelayFeet(double d)
{
    WvModule* m = module();
    if (!m)
        return;
    const double n = msecToFeet(m->param(WvDid::KDID_SmpDelay) / 1000.0) + d;
    if (n < 0)
        setDelayTimeMsec(0);
    else if (n >= 384.7604)
        setDelayTimeMsec(kMaxDelayMs);
    else
        setDelayTimeMsec(n * kFootM * 1000 / 343.6);
}

void WvChEditOverviewViewModel::stepDelayMsec(double d)
{
    WvModule* m = module();
    if (!m)
        return;
    double t = m->param(WvDid::KDID_SmpDelay) / 1000.0 + d;
    const long h = std::lround(t * 100);
    // Times stay on even hundredths, one hundredth back towards where they came from.
    if (h > 0 && h % 2 != 0)
        t = (d < 0 ? h + 1 : h - 1) / 100.0;
    setDelayTimeMsec(t);
}

void WvChEditOverviewViewModel::setDelayUnitMeter_public(double value)
{
    setDelayTimeMsec(value * 1000 / 343.6);
}

void WvChEditOverviewViewModel::setDelayUnitFeet_public(double value)
{
    setDelayTimeMsec(value * kFootM * 1000 / 343.6);
}

void WvChEditOverviewViewModel::setDelayUnitMsec_public(double value)
{
    const int a = truncated(value * 100);
    setDelayTimeMsec((a - a % 2) / 100.0);
}

void WvChEditOverviewViewModel::setSmpDelay_public(double arg_value)
{
    switch (dataManager() ? dataManager()->delayUnit() : -1) {
    case 0:
        setDelayUnitMeter_public(arg_value);
        break;
    case 1:
        setDelayUnitFeet_public(arg_value);
        break;
    case 2:
        setDelayUnitMsec_public(arg_value);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Encoders

int WvChEditOverviewViewModel::returnGainSideOf(int index)
{
    if (!m_showReturnGainPopup || index < 0 || index > 7)
        return -1;
    const bool pair = linked(channelId());
    switch (channelType()) {
    case WvChannels::KTYPE_CH: {
        const int insert = m_lcdKnobPosition.indexOf(KInsertSendReturn);
        if (insert < 0)
            return -1;
        if (pair)
            return index == insert - 2 ? 0 : index == insert - 1 ? 1 : -1;
        return index == insert - 1 ? 0 : -1;
    }
    case WvChannels::KTYPE_MIX:
        return index == 2 ? 0 : (pair && index == 3) ? 1 : -1;
    case WvChannels::KTYPE_MainLR:
        return index == 2 ? 0 : index == 3 ? 1 : -1;
    default:
        return -1;
    }
}

void WvChEditOverviewViewModel::stepDigitalTrim(int delta)
{
    if (channelId() >= 512)
        return;
    if (linked(channelId()))
        stepLinkedDigitalTrim(delta, channelId());
    else
        stepParamU8(WvDid::KDID_DTrimLvl, delta, 0, 140);
}

void WvChEditOverviewViewModel::stepFaderLevel(bool fine, int delta)
{
    WvModule* m = module();
    if (!m)
        return;
    const int level = m->param(WvDid::KDID_FaderLvl);
    int direct = -1;
    if (level <= 10 && delta >= 1)
        direct = fine ? 11 : 50;
    else if (level >= 1018 && delta < 0)
        direct = fine ? 1016 : 977;
    else if (level >= 815 && level <= 817)
        direct = delta > 0 ? (fine ? 818 : 857) : (fine ? 814 : 775);
    if (direct < 0) {
        stepLevel(WvDid::KDID_FaderLvl, fine ? delta : 40 * delta, 0, 1023);
        return;
    }
    m->setParam(WvDid::KDID_FaderLvl, direct);
    dataManager()->sendInt32(address(WvDid::KDID_FaderLvl, m->chid()), direct);
}

void WvChEditOverviewViewModel::stepPan(int delta)
{
    WvDataManager* manager = dataManager();
    manager->stepPanValue(channelId(), WvDid::KDID_PanBal, delta, false, false);
    manager->sendCollectiveSetPanBal(channelId());
}

void WvChEditOverviewViewModel::handleEncoderEvent_public(int arg_index, int arg_value)
{
    handleEncoderEvent(arg_index, true, arg_value);
}

void WvChEditOverviewViewModel::handleEncoderEvent(int index, bool fine, int delta)
{
    WvDataManager* manager = dataManager();
    // The overview has eight encoder positions; -1 stands for an absent target.
    if (!manager || index < 0 || index > 7)
        return;
    const int g = fine ? delta : 2 * delta;
    const int t = fine ? delta : 4 * delta;
    const int side = returnGainSideOf(index);
    if (side >= 0) {
        const int output = insertReturnOutput(side == 1);
        if (output >= 0)
            stepRouterInGain(manager->routerAssign(output), g);
        return;
    }
    const int type = channelType();
    switch (m_lcdKnobPosition.value(index, KNone)) {
    case KInputGain:
        stepInputGain(g);
        break;
    case KDirectOutTrim:
        if (type == WvChannels::KTYPE_CH)
            stepParam(WvDid::KDID_DirOutLevel, fine ? delta : 20 * delta, -200, 200);
        break;
    case KDigitalTrim:
        stepDigitalTrim(t);
        break;
    case KHpfFreq:
        if (type == WvChannels::KTYPE_CH)
            stepParamU8(WvDid::KDID_InputCHHPF, t, 0, 68);
        break;
    case KDelayTime:
        switch (manager->delayUnit()) {
        case 0:
            stepDelayMeters(delta * (fine ? 0.1 : 2.0));
            break;
        case 1:
            stepDelayFeet(delta * (fine ? 0.1 : 5.0));
            break;
        case 2:
            stepDelayMsec(delta * (fine ? 0.02 : 5.0));
            break;
        default:
            break;
        }
        break;
    case KFaderLevel:
        stepFaderLevel(fine, delta);
        break;
    case KPanBalance:
        stepPan(fine ? delta : 10 * delta);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// LEDs

QPair<int, int> WvChEditOverviewViewModel::ledOf(int target)
{
    switch (target) {
    case KInputGain:
        return (m_analogGainVisible && gainAdjustable()) ? qMakePair(1, 7) : qMakePair(0, 0);
    case KDirectOutTrim:
        return {1, 1};
    case KDigitalTrim:
        return {1, 7};
    case KHpfFreq:
        return {1, 2};
    case KDelayTime:
        return {1, 3};
    case KFaderLevel:
        return {1, 1};
    case KPanBalance:
        return {1, 5};
    default:
        return {0, 0};
    }
}

void WvChEditOverviewViewModel::updateLedEncoder(bool force)
{
    if (!isActive() || !dataManager())
        return;
    QList<QPair<int, int>> leds;
    for (int i = 0; i < 8; ++i)
        leds.append(ledOf(m_lcdKnobPosition.value(i, KNone)));
    const int insert = m_lcdKnobPosition.indexOf(KInsertSendReturn);
    if (m_showReturnGainPopup && insert >= 0) {
        const bool pair = linked(channelId());
        const auto returnLed = [this](bool right) {
            return returnAdjustable(right) ? qMakePair(1, 7) : qMakePair(0, 0);
        };
        const auto put = [&leds](int i, QPair<int, int> led) {
            if (i >= 0 && i < 8)
                leds[i] = led;
        };
        put(insert, {0, 0});
        switch (channelType()) {
        case WvChannels::KTYPE_CH:
            if (pair) {
                put(insert - 2, returnLed(false));
                put(insert - 1, returnLed(true));
            } else {
                put(insert - 1, returnLed(false));
            }
            break;
        case WvChannels::KTYPE_MIX:
        case WvChannels::KTYPE_MainLR:
            put(insert + 1, returnLed(false));
            if (pair) {
                put(insert + 2, returnLed(true));
                put(insert + 3, {0, 0});
            } else {
                put(insert + 2, {0, 0});
            }
            break;
        default:
            break;
        }
    }
    setLedEncoderBlock(leds, force);
}

// ---------------------------------------------------------------------------
// View hooks

void WvChEditOverviewViewModel::setChannelId(int chid)
{
    WvViewModelBase::setChannelId(chid);
    setChEditMeterSel(kChEditMeterOverview);
}

void WvChEditOverviewViewModel::onActivated()
{
    updateLedEncoder(false);
}

void WvChEditOverviewViewModel::refreshLedEncoder()
{
    updateLedEncoder(true);
}

bool WvChEditOverviewViewModel::isSupportedChannelType(int channelType)
{
    return channelType >= 0 && channelType <= 4;
}

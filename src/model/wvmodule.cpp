#include "model/wvmodule.h"

#include "data/wvdatamanagerflags.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvchannels.h"

#include <QSet>

#include <cstdlib>
#include <utility>

namespace {

// Member DIDs lie in this window; anything outside it is a data-set DID.
constexpr int kFirstMemberDid = 0xE110;
constexpr int kLastMemberDid = 0xE42B;

constexpr int kSendTargets = 26;
constexpr int kSendPans = 25;
constexpr int kMuteGroups = 8;

// Start values drawn here are placeholders that the console's data replace.
int randomIn(int low, int high)
{
    return low + std::rand() % (high - low + 1);
}

// Modules whose announcement waits for the end of the open batch, in first-change order.
int s_batchDepth = 0;
QList<WvModule*> s_pending;

bool randomBit()
{
    return (std::rand() & 1) != 0;
}

// DIDs are 16-bit; the mask keeps every key inside the enum's range.
WvDid::DID didOf(int did)
{
    return WvDid::DID(did & 0xFFFF);
}

QString numberedPair(const QString& prefix, int n, bool linked)
{
    QString text = prefix + QString::number(n);
    if (linked)
        text += QLatin1Char('-') + QString::number(n + 1);
    return text;
}

} // namespace

#include "model/wvmodule_impl_gen.inc"

WvModule::WvModule(QObject* parent)
    : QObject(parent)
{
    auto* set = new WvDataSet(this);
    set->setValue(WvDid::KDID_Visible, 1);
    set->setValue(WvDid::KDID_AnalogGain, 0);
    set->setValue(WvDid::KDID_AnalogGain, randomIn(0, 1));
    set->setValue(WvDid::KDID_Link, 0);
    set->setValue(WvDid::KDID_DirOutAsgn, randomIn(0, 1));
    set->setValue(WvDid::KDID_DirOutLevel, randomIn(-200, 199));
    set->setValue(WvDid::KDID_SmpDelay, randomIn(0, 170656));
    set->setValue(WvDid::KDID_DelaySw, randomIn(0, 1));
    set->setValue(WvDid::KDID_MuteSw, randomIn(0, 3));
    set->setValue(WvDid::KDID_ChIcon, randomIn(0, 67));
    set->setValue(WvDid::KDID_EQSwitch, 0);
    set->setValue(WvDid::KDID_PanBal, randomIn(50, 149));
    set->setValue(WvDid::KDID_PhantomSw, 1);
    set->setValue(WvDid::KDID_PreAmpGain, randomIn(12, 61));
    set->setValue(WvDid::KDID_EqRTAsw, randomIn(0, 1));
    set->setValue(WvDid::KDID_DTrimLvl, randomIn(0, 119));
    set->setValue(WvDid::KDID_InputCHHPF, 0);
    set->setValue(WvDid::KDID_HPF_OnOff, randomIn(0, 1));
    set->setValue(WvDid::KDID_ChColor, randomIn(0, 10));
    set->setValue(WvDid::KDID_Image, randomIn(0, 100));
    set->setValue(WvDid::KDID_MonoSw, randomIn(0, 2));
    set->setValue(WvDid::KDID_StAsgn, randomIn(0, 1));
    set->setValue(WvDid::KDID_Mix2StPan, randomIn(0, 1023));
    set->setValue(WvDid::KDID_CH_OSC_INPUT_ON_OFF, randomIn(0, 1));
    set->setValue(WvDid::KDID_Analog_Gain_GANG_ON_OFF, randomIn(0, 1));
    set->setValue(WvDid::KDID_PhaseSw, randomIn(0, 1));
    set->setValue(WvDid::KDID_PhaseSw2, randomIn(0, 1));
    set->setValue(WvDid::KDID_FxType, randomIn(0, 1));
    set->setValue(WvDid::KDID_FxInLevel, randomIn(0, 1));
    set->setValue(WvDid::KDID_FxOutLevel, randomIn(0, 1));
    set->setValue(WvDid::KDID_FxMixLevel, randomIn(0, 1));
    set->setValue(WvDid::KDID_FxBypassSw, randomIn(0, 1));
    for (int i = 0; i < 8; ++i)
        set->setDouble(didOf(WvDid::KDID_FxParam1 + i), i / 10.0);
    set->setValue(WvDid::KDID_GEQSwitch, 0);
    set->setValue(WvDid::KDID_GEQRTASw, 0);
    set->setValue(WvDid::KDID_ModuleRecallSafeStatus, 0);
    set->setString(WvDid::KDID_ChName, QString());
    for (int k = 0; k < kMuteGroups; ++k)
        set->setValue(didOf(WvDid::KDID_MuteGrpAsgn01 + k), 0);
    for (int n = 0; n < kSendTargets; ++n) {
        set->setValue(didOf(WvDid::KDID_SendLvl01 + n), 0);
        if (n < kSendPans)
            set->setValue(didOf(WvDid::KDID_SendPanMix0102 + n), 0);
        set->setValue(didOf(WvDid::KDID_SendPreMix01 + n), 0);
        set->setValue(didOf(WvDid::KDID_SendSwMix01 + n), 0);
    }
    m_set = set;
    setModule(set);

    setParam(WvDid::KDID_FaderLvl, randomIn(0, 1023));
    setParam(WvDid::KDID_EQSwitch, randomIn(0, 1));
    setParam(WvDid::KDID_EqGainHI, randomIn(-180, 179));
    setParam(WvDid::KDID_EqGainHM, randomIn(-180, 179));
    setParam(WvDid::KDID_EqGainLM, randomIn(-180, 179));
    setParam(WvDid::KDID_EqGainLO, randomIn(-180, 179));
    setParam(WvDid::KDID_EqFreqHI, randomIn(0, 109));
    setParam(WvDid::KDID_EqFreqHM, randomIn(0, 109));
    setParam(WvDid::KDID_EqFreqLM, randomIn(0, 109));
    setParam(WvDid::KDID_EqFreqLO, randomIn(0, 109));
    setParam(WvDid::KDID_EqQHI, randomIn(0, 54));
    setParam(WvDid::KDID_EqQHM, randomIn(0, 54));
    setParam(WvDid::KDID_EqQLM, randomIn(0, 54));
    setParam(WvDid::KDID_EqQLO, randomIn(0, 54));
    setParam(WvDid::KDID_EQBandSwHI, 1);
    setParam(WvDid::KDID_EQBandSwHM, 1);
    setParam(WvDid::KDID_EQBandSwLM, 1);
    setParam(WvDid::KDID_EQBandSwLO, 1);
    setParam(WvDid::KDID_EqTypeLO, randomIn(0, 1));
    setParam(WvDid::KDID_EqTypeHI, randomIn(0, 2));
    setParam(WvDid::KDID_Dyn1Sw, randomIn(0, 1));
    setParam(WvDid::KDID_Dyn1TriggerSel, randomIn(0, 39));
    setParam(WvDid::KDID_Dyn1Type, randomIn(0, 2));
    setParam(WvDid::KDID_GateThreshold, randomIn(0, 79));
    setParam(WvDid::KDID_GateRange, randomIn(0, 23));
    setParam(WvDid::KDID_GateAttack, randomIn(0, 124));
    setParam(WvDid::KDID_GateHold, randomIn(0, 98));
    setParam(WvDid::KDID_GateDecay, randomIn(0, 99));
    setParam(WvDid::KDID_ExpanderThreshold, randomIn(0, 60));
    setParam(WvDid::KDID_ExpanderRatio, (std::rand() & 1) ? 64 : 1);
    setParam(WvDid::KDID_ExpanderAttack, randomIn(0, 125));
    setParam(WvDid::KDID_ExpanderReleaseTime, randomIn(0, 99));
    setParam(WvDid::KDID_ExpanderKnee, randomIn(0, 2));
    setParam(WvDid::KDID_DeesserThreshold, randomIn(0, 40));
    setParam(WvDid::KDID_DeesserKnee, randomIn(0, 2));
    setParam(WvDid::KDID_DeesserCenterFreq, randomIn(0, 90));
    setParam(WvDid::KDID_Dyn2Sw, randomIn(0, 1));
    setParam(WvDid::KDID_Dyn2Type, randomIn(0, 1));
    setParam(WvDid::KDID_Dyn2TriggerSel, randomIn(0, 39));
    setParam(WvDid::KDID_KeyInFilterSw, randomIn(0, 1));
    setParam(WvDid::KDID_KeyInFilterType, randomIn(0, 2));
    setParam(WvDid::KDID_KeyInFilterFreq, randomIn(0, 120));
    setParam(WvDid::KDID_KeyInFilterQ, randomIn(0, 54));
    setParam(WvDid::KDID_CompThresh, randomIn(0, 47));
    setParam(WvDid::KDID_CompRatio, randomIn(0, 19));
    setParam(WvDid::KDID_CompAttack, randomIn(0, 133));
    setParam(WvDid::KDID_CompRelease, randomIn(0, 98));
    setParam(WvDid::KDID_CompAutomake, randomIn(0, 1));
    setParam(WvDid::KDID_CompGain, randomIn(0, 19));
    setParam(WvDid::KDID_CompKnee, randomIn(0, 5));
    setParam(WvDid::KDID_DuckerThreshold, randomIn(0, 4));
    setParam(WvDid::KDID_DuckerAttenuation, randomIn(0, 6));
    setParam(WvDid::KDID_DuckerHoldTime, randomIn(0, 11));
    setParam(WvDid::KDID_AFVModuleEnable, randomIn(0, 1));
    setParam(WvDid::KDID_AFVPortNum, 255);
    setParam(WvDid::KDID_AFVWaitTime, randomIn(0, 100));
    setParam(WvDid::KDID_AFVRiseTime, randomIn(0, 100));
    setParam(WvDid::KDID_AFVMaxTime, 0);
    setParam(WvDid::KDID_AFVHoldTime, randomIn(0, 100));
    setParam(WvDid::KDID_AFVFallTime, randomIn(0, 100));
    setParam(WvDid::KDID_AFVOnLevel, randomIn(500, 999));
    setParam(WvDid::KDID_AFVOffLevel, randomIn(0, 449));

    for (int n = 0; n < kSendTargets; ++n)
        writeMember(WvDid::KDID_SendSwMix01 + n, randomBit() ? 1 : 0);
}

WvModule::~WvModule()
{
    if (m_pending)
        s_pending.removeOne(this);
}

int WvModule::chColor() const
{
    WvDataSet* set = m_set;
    return set ? set->value(WvDid::KDID_ChColor) : 0;
}

void WvModule::emitModuleChanged(QObject* module)
{
    Q_EMIT moduleChanged(module);
    const int color = chColor();
    if (color != m_announcedColor) {
        m_announcedColor = color;
        Q_EMIT chColorChanged(color);
    }
}

void WvModule::announceChange()
{
    if (s_batchDepth == 0) {
        emitModuleChanged(m_module);
        return;
    }
    if (!m_pending) {
        m_pending = true;
        s_pending.append(this);
    }
}

void WvModule::beginBatch()
{
    ++s_batchDepth;
}

void WvModule::endBatch(bool announce)
{
    if (s_batchDepth == 0 || --s_batchDepth > 0)
        return;
    // A receiver may change modules again; those announce at once now.
    const QList<WvModule*> pending = std::exchange(s_pending, {});
    for (WvModule* module : pending)
        module->m_pending = false;
    if (!announce)
        return;
    QList<QPointer<WvModule>> alive;
    alive.reserve(pending.size());
    for (WvModule* module : pending)
        alive.append(module);
    for (const QPointer<WvModule>& module : std::as_const(alive)) {
        if (module)
            module->emitModuleChanged(module->m_module);
    }
}

bool WvModule::batchOpen()
{
    return s_batchDepth > 0;
}

bool WvModule::isMemberDid(int did)
{
    if (did < kFirstMemberDid || did > kLastMemberDid)
        return false;
    static const QSet<int> members(memberDids().cbegin(), memberDids().cend());
    return members.contains(did);
}

WvDataSet* WvModule::dataSet() const
{
    return m_set;
}

// ---- identity ----

void WvModule::setModule(QObject* module)
{
    if (m_module == module)
        return;
    m_module = module;
    m_set = qobject_cast<WvDataSet*>(module);
    emitModuleChanged(module);
}

void WvModule::setInputSrc(QObject* src)
{
    if (m_inputSrc == src)
        return;
    m_inputSrc = src;
    Q_EMIT inputSrcChanged(src);
}

void WvModule::setInputSrcR(QObject* src)
{
    if (m_inputSrcR == src)
        return;
    m_inputSrcR = src;
    Q_EMIT inputSrcRChanged(src);
}

void WvModule::setRouterIn(int routerIn)
{
    if (m_routerIn == routerIn)
        return;
    m_routerIn = routerIn;
    const QString text = inputSource();
    if (m_set)
        m_set->setString(WvDid::KDID_InputSource, text);
    emitModuleChanged(m_module);
    Q_EMIT routerInChanged(routerIn);
}

bool WvModule::setChid(int chid)
{
    if (m_chid == chid)
        return false;
    m_chid = chid;
    if (m_set)
        m_set->setValue(WvDid::KDID_ChannelId, chid);
    Q_EMIT chidChanged(chid);
    if ((chid >> 8) != 0)
        setParam(WvDid::KDID_HPF_OnOff, 0);
    else
        drawPreFlags();
    return true;
}

void WvModule::drawPreFlags()
{
    for (int n = 0; n < kSendTargets; ++n)
        writeMember(WvDid::KDID_SendPreMix01 + n, randomBit() ? 1 : 0);
}

bool WvModule::setMeter(bool meter)
{
    if (m_meter == meter)
        return false;
    m_meter = meter;
    Q_EMIT meterChanged(meter);
    return true;
}

void WvModule::updateModule()
{
    emitModuleChanged(m_module);
}

// ---- DID access ----

int WvModule::writeDataSet(int did, int value)
{
    WvDataSet* set = m_set;
    if (!set)
        return 0;
    const WvDid::DID key = didOf(did);
    if (set->hasValue(key) && set->value(key) == value)
        return 0;
    set->setValue(key, value);
    announceChange();
    return 1;
}

int WvModule::setParam(int did, int value)
{
    if (did >= kFirstMemberDid && did <= kLastMemberDid && writeMember(did, value))
        return 1;
    return writeDataSet(did, value);
}

int WvModule::setParamQuiet(int did, int value)
{
    if (did >= kFirstMemberDid && did <= kLastMemberDid && writeMember(did, value))
        return 1;
    if (WvDataSet* set = m_set)
        set->setValue(didOf(did), value);
    return 1;
}

int WvModule::param(int did) const
{
    return paramWithDefault(did, 0);
}

int WvModule::paramWithDefault(int did, int defaultValue) const
{
    int value = 0;
    if (did >= kFirstMemberDid && did <= kLastMemberDid && readMember(did, value))
        return value;
    WvDataSet* set = m_set;
    return set ? set->valueWithDefault(didOf(did), defaultValue) : defaultValue;
}

void WvModule::setDoubleValue(int did, double value)
{
    WvDataSet* set = m_set;
    if (!set)
        return;
    const WvDid::DID key = didOf(did);
    if (set->hasDouble(key) && set->doubleValue(key) == value)
        return;
    set->setDouble(key, value);
    if (!WvDataManagerFlags::initializingScreen)
        announceChange();
}

void WvModule::setStringValue(int did, const QString& value)
{
    WvDataSet* set = m_set;
    if (!set)
        return;
    QString text = value;
    text.remove(QChar(0));
    const WvDid::DID key = didOf(did);
    if (set->hasString(key) && set->string(key) == text)
        return;
    set->setString(key, text);
    if (!WvDataManagerFlags::initializingScreen)
        announceChange();
}

// ---- send lists and texts ----

int WvModule::sendLevelCh(int index)
{
    return m_set ? m_set->value(WvDid::sendLevelCh(index)) : 0;
}

int WvModule::sendPanMixCh(int index)
{
    return m_set ? m_set->value(WvDid::sendPanMixCh(index)) : 0;
}

int WvModule::sendPreMixCh(int index)
{
    return m_set ? m_set->value(WvDid::sendPreMixCh(index)) : 0;
}

int WvModule::sendSwMixCh(int index)
{
    return m_set ? m_set->value(WvDid::sendSwMixCh(index)) : 0;
}

QString WvModule::inputSource()
{
    setParam(WvDid::KDID_AnalogGain, 0);
    const int t = m_routerIn;
    const bool linked = param(WvDid::KDID_Link) != 0;
    if (t >= 1 && t <= 24) {
        setParam(WvDid::KDID_AnalogGain, 1);
        return numberedPair(QStringLiteral("ANALOG "), t, linked);
    }
    if (t >= 25 && t <= 32) {
        static const char* const single[] = {"ST IN 1L", "ST IN 1R", "ST IN 2L", "ST IN 2R",
                                             "PLAYER L", "PLAYER R", "Bluetooth L", "Bluetooth R"};
        static const char* const pair[] = {"ST IN 1", "ST IN 1", "ST IN 2", "ST IN 2",
                                           "PLAYER", "PLAYER", "Bluetooth", "Bluetooth"};
        return QString::fromLatin1((linked ? pair : single)[t - 25]);
    }
    if (t >= 33 && t <= 64)
        return numberedPair(QStringLiteral("USB "), t - 32, linked);
    if (t >= 65 && t <= 128)
        return numberedPair(QStringLiteral("Dante "), t - 64, linked);
    if (t >= 129 && t <= 192)
        return numberedPair(QStringLiteral("SLOT1 "), t - 128, linked);
    if (t >= 193 && t <= 256)
        return numberedPair(QStringLiteral("SLOT2 "), t - 192, linked);
    return QString();
}

QString WvModule::muteModule()
{
    QString text;
    int assigned = 0;
    for (int k = 1; k <= kMuteGroups; ++k) {
        if (!m_set || m_set->value(didOf(WvDid::KDID_MuteGrpAsgn01 + k - 1)) != 1)
            continue;
        ++assigned;
        if (assigned == 1)
            text = QStringLiteral("M:") + QString::number(k);
        else if (assigned <= 3)
            text += QLatin1Char(',') + QString::number(k);
        else if (assigned == 4)
            text += QStringLiteral("...");
    }
    return text;
}

int WvModule::channelType()
{
    return m_set ? m_set->value(WvDid::KDID_ChannelType) : 0;
}

QString WvModule::defaultName(int chid, bool linked, bool linkedWithPrev)
{
    if (uint(chid) > 2047u)
        return QString();
    const int kind = chid >> 8;
    const int n = (chid & 0xFF) + 1;
    if (kind == WvChannels::KTYPE_MainLR)
        return QStringLiteral("MAIN L/R");
    if (kind == WvChannels::KTYPE_FXSend)
        return QString();
    const QString label = WvChannels::channelTypeLabel(kind) + QLatin1Char(' ');
    if (kind == WvChannels::KTYPE_CH || kind == WvChannels::KTYPE_MIX) {
        if (linked)
            return label + QString::number(n) + QLatin1Char('-') + QString::number(n + 1);
        if (linkedWithPrev)
            return label + QString::number(n - 1) + QLatin1Char('-') + QString::number(n);
    }
    return label + QString::number(n);
}

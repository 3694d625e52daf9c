// setData: input pre-amps, GEQ, delay, fader level, solo, pan link, stereo link, bus
// mode, DCA assignment, FX units, routing, direct out, recorder trim, names
// (0xE100-0xE2F6). Every other DID of the range is a module parameter.
#include "wvdatamanager.h"

#include <QDebug>

#include "data/didreadings.h"
#include "did/wvdataset.h"
#include "model/wvchannelname.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "names/kvnames.h"
#include "names/kvporttoport.h"
#include "recorder/kvrecplay.h"
#include "settings/wvsolosetting.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/kvcheditfxviewmodel.h"

namespace {
constexpr int kMixFirst = 768;
constexpr int kMixes = 22;
constexpr int kFxReturnFirst = 512;
constexpr int kFxReturns = 4;
constexpr int kMain = 1024;
constexpr int kPanLinkFxFirst = 22;
constexpr int kStereoInFirst = 256;
constexpr int kStereoHalfFirst = 3840;
constexpr int kInputSwitchEntries = 44;
constexpr int kChannelInputs = 40;
constexpr int kNameSize = 9;

// Router outputs and what else they feed.
constexpr int kChannelOutFirst = 89;
constexpr int kChannelOutLast = 152;
constexpr int kStereoOutFirst = 153;
constexpr int kStereoOutLast = 156;
constexpr int kTieLineOutFirst = 403;
constexpr int kTieLineOutLast = 426;

bool isMix(int chid)
{
    return chid >= kMixFirst && chid < kMixFirst + kMixes;
}

bool isFxReturn(int chid)
{
    return chid >= kFxReturnFirst && chid < kFxReturnFirst + kFxReturns;
}
} // namespace

bool WvDataManager::setDataChannel(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    using namespace DidReading;
    const int index = exdid.index;
    const int did = exdid.did;
    if (did >= WvDid::KDID_GEQMix01 && did <= WvDid::KDID_GEQLR) {
        const int chid = did == WvDid::KDID_GEQLR ? kMain : kMixFirst + did - WvDid::KDID_GEQMix01;
        setGEqGain(chid, index, value, true);
        return true;
    }
    if (did >= WvDid::KDID_DcaAsgn01 && did <= WvDid::KDID_DcaAsgn08) {
        setDcaAssign(did - WvDid::KDID_DcaAsgn01 + 1, index, asBool(value));
        return true;
    }
    if (did >= WvDid::KDID_FxParam1 && did <= WvDid::KDID_FxParam8) {
        applyFxParam(exdid, value);
        return true;
    }
    switch (did) {
    case WvDid::KDID_PreAmpGain:
    case WvDid::KDID_PhantomSw:
        if (WvInputSource* source = getInputSource(index + 1))
            source->setParam(did, value);
        return true;
    case WvDid::KDID_InstSw:
        applyInstSwitch(index, asBool(value));
        return true;
    case WvDid::KDID_PhaseSw:
        applyPhaseSwitch(index, asBool(value));
        return true;
    case WvDid::KDID_PAD_ON_OFF:
        if (WvInputSource* source = getInputSource(index + 1)) {
            const auto* set = qobject_cast<WvDataSet*>(source->data());
            const int old = set ? set->value(WvDid::KDID_PAD_ON_OFF) : 0;
            source->setParam(did, value);
            adjustGainForPad(source, old != 0, value != 0);
        }
        return true;
    case WvDid::KDID_DelayStatus:
        setDelayStatus(value);
        return true;
    case WvDid::KDID_DelayEditUnit:
        setDelayUnit(value);
        return true;
    case WvDid::KDID_FaderLvl:
        if (WvModule* module = moduleByChid(index))
            module->setFaderLevel(value);
        return true;
    case WvDid::KDID_SoloStat:
        if (m_solo)
            m_solo->setChannelSolo(index, asBool(value));
        setLinkedPartnerSolo(index, 0);
        setModuleValue(index, did, value);
        return true;
    case WvDid::KDID_PanLink:
        if (isMix(index))
            setPanLinkLocal(index - kMixFirst, asBool(value));
        else if (isFxReturn(index))
            setPanLinkLocal(kPanLinkFxFirst + index - kFxReturnFirst, asBool(value));
        return true;
    case WvDid::KDID_Link:
        setStereoLink(index, asBool(value), true);
        return true;
    case WvDid::KDID_BussFixed:
        setBussMode(index - kMixFirst, asBool(value));
        return true;
    case WvDid::KDID_FxType:
        if (auto* fx = m_viewManager ? qobject_cast<KvChEditFxViewModel*>(
                           m_viewManager->getViewModel(WvViewManager::KKvEditFxView, 0))
                                     : nullptr;
            fx && fx->channelId() == kFxReturnFirst + index)
            fx->setFxType(value);
        if (WvModule* module = moduleByChid(kFxReturnFirst + index))
            module->setParam(did, value);
        return true;
    case WvDid::KDID_FxBypassSw:
    case WvDid::KDID_FxInLevel:
    case WvDid::KDID_FxOutLevel:
    case WvDid::KDID_FxMixLevel:
        if (WvModule* module = moduleByChid(kFxReturnFirst + index))
            module->setParam(did, value);
        return true;
    case WvDid::KDID_RouterAsgn:
        applyRouterAssignment(index, value);
        return true;
    case WvDid::KDID_RouterAsgnLock:
        applyRouterAssignLock(index, value);
        return true;
    case WvDid::KDID_InputRouter_B:
        applyInputRouterB(index, value);
        applyModuleInputSource(index, value, false);
        return true;
    case WvDid::KDID_InputRoutingSwitchingSw: {
        // Entries 40-43 are the halves of the two stereo inputs; nothing lies beyond.
        if (!indexIn(index, kInputSwitchEntries))
            return true;
        const int chid = index < kChannelInputs ? index : kStereoInFirst + (index - kChannelInputs) / 2;
        setInputAB(chid, value == 0);
        return true;
    }
    case WvDid::KDID_DirOutPoint:
        setDirOutPoint(value);
        return true;
    case WvDid::KDID_RecOutLevel:
        if (m_recPlay)
            m_recPlay->setRecorderInputTrim(tenths(value));
        return true;
    case WvDid::KDID_ChName:
        if (data)
            applyChannelName(index, utf8Text(data, kNameSize));
        return true;
    case WvDid::KDID_NameDisplay_Module:
        if (m_names && index == 0)
            m_names->setModuleNameSelect(value);
        else if (m_names)
            m_names->setModuleNameUpperSelect(value);
        return true;
    case WvDid::KDID_NameDisplay_Port:
        if (m_names)
            m_names->setPortNameSelect(value);
        return true;
    case WvDid::KDID_PortName_IN:
        if (m_names && data)
            m_names->setInputPortName(index, utf8Text(data, kNameSize));
        return true;
    case WvDid::KDID_PortName_OUT:
        if (m_names && data)
            m_names->setOutputPortName(index, utf8Text(data, kNameSize));
        return true;
    default:
        return false;
    }
}

// A normalised 0-1 effect parameter; the console can send values just outside.
void WvDataManager::applyFxParam(WvDid::sEXDID exdid, int32_t value)
{
    double parameter = DidReading::asFloat(value);
    if (parameter < 0.0 || parameter > 1.0) {
        qDebug() << "FxParam out of range" << Qt::hex << exdid.did << exdid.index << quint32(value) << Qt::dec
                 << parameter << QByteArray(reinterpret_cast<const char*>(&value), 4).toHex(' ');
        parameter = parameter < 0.0 ? 0.0 : 1.0;
    }
    if (WvModule* module = moduleByChid(kFxReturnFirst + exdid.index))
        module->setDoubleValue(exdid.did, parameter);
}

void WvDataManager::applyRouterAssignment(int routerOut, int routerIn)
{
    applyRouterAssign(routerOut, routerIn);
    if (routerOut >= kChannelOutFirst && routerOut <= kChannelOutLast)
        applyModuleInputSource(routerOut - kChannelOutFirst, routerIn, true);
    else if (routerOut >= kStereoOutFirst && routerOut <= kStereoOutLast)
        applyModuleInputSource(kStereoHalfFirst + routerOut - kStereoOutFirst, routerIn, true);
    else if (routerOut >= kTieLineOutFirst && routerOut <= kTieLineOutLast && m_portToPort)
        m_portToPort->setSource(routerOut - kTieLineOutFirst, getInputSource(routerIn));
}

void WvDataManager::applyChannelName(int chid, const QString& text)
{
    if (WvModule* module = moduleByChid(chid)) {
        module->setStringValue(WvDid::KDID_ChName, text);
        if (!m_appInitializingScreen && !m_appRebuildLayer)
            Q_EMIT dcaChanged(m_dcaList);
    }
    if (text.isEmpty() || !m_channelName)
        return;
    if (isMix(chid))
        m_channelName->setName(chid - kMixFirst, text);
    else if (isFxReturn(chid))
        m_channelName->setFxName(chid - kFxReturnFirst, text);
}

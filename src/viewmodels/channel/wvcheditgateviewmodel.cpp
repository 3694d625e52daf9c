#include "wvcheditgateviewmodel.h"

#include <algorithm>
#include <iterator>

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "view/wvviewmanager.h"

namespace {
constexpr int kGate = 0;
constexpr int kExpander = 1;
constexpr int kDeEsser = 2;
constexpr int kRatios[] = {1, 2, 4, 8, 16, 32, 64};
constexpr int kRatioCount = int(std::size(kRatios));

// One encoder of the table: the DID it steps, its range, the sign of a
// clockwise turn (thresholds and the range count downward) and the factor
// while the encoder is held pressed. did 0: the encoder does nothing.
struct EncoderStep {
    int did;
    int max;
    int sign;
    int pressedFactor;
};

constexpr EncoderStep kNone{0, 0, 0, 0};
constexpr int kRatioEncoder = -1; // expander ratio: stepped through the ratio table

constexpr EncoderStep kEncoders[3][5] = {
    {{WvDid::KDID_GateThreshold, 80, -1, 4},
     {WvDid::KDID_GateRange, 60, -1, 3},
     {WvDid::KDID_GateAttack, 125, 1, 5},
     {WvDid::KDID_GateHold, 99, 1, 5},
     {WvDid::KDID_GateDecay, 99, 1, 5}},
    {{WvDid::KDID_ExpanderThreshold, 60, -1, 3},
     {kRatioEncoder, 0, 1, 1},
     {WvDid::KDID_ExpanderKnee, 2, 1, 1},
     {WvDid::KDID_ExpanderAttack, 125, 1, 5},
     {WvDid::KDID_ExpanderReleaseTime, 99, 1, 5}},
    {{WvDid::KDID_DeesserThreshold, 40, -1, 2},
     {WvDid::KDID_DeesserKnee, 2, 1, 1},
     {WvDid::KDID_DeesserCenterFreq, 90, 1, 5},
     {WvDid::KDID_DeesserCenterQ, 27, 1, 1},
     kNone},
};

// Encoders 6 and 7 while the key-in filter is selected.
constexpr EncoderStep kKeyInEncoders[2] = {
    {WvDid::KDID_Dyn1KeyInFilterFreq, 120, 1, 5},
    {WvDid::KDID_Dyn1KeyInFilterQ, 54, 1, 2},
};

struct Threshold {
    int did;
    int max;
};
constexpr Threshold kThresholds[3] = {
    {WvDid::KDID_GateThreshold, 80},
    {WvDid::KDID_ExpanderThreshold, 60},
    {WvDid::KDID_DeesserThreshold, 40},
};
} // namespace

WvChEditGateViewModel::WvChEditGateViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KEditGateView, dataManager, parent)
{
}

WvChEditGateViewModel::~WvChEditGateViewModel() = default;

bool WvChEditGateViewModel::isSupportedChannelType(int channelType)
{
    return channelType == 0;
}

void WvChEditGateViewModel::setKeyInFilterSelected(bool selected)
{
    if (m_keyInFilterSelected == selected)
        return;
    m_keyInFilterSelected = selected;
    if (isActive())
        updateLedEncoder(false);
    Q_EMIT keyInFilterSelectedChanged(selected);
}

void WvChEditGateViewModel::setQFilterVisible(bool visible)
{
    if (m_qFilterVisible == visible)
        return;
    m_qFilterVisible = visible;
    if (isActive())
        updateLedEncoder(false);
    Q_EMIT qFilterVisibleChanged(visible);
}

void WvChEditGateViewModel::readDynType()
{
    int type = 0;
    if (dataManager() && dataManager()->getModuleValue(channelId(), WvDid::KDID_Dyn1Type, type) == 0)
        m_dynType = type;
}

void WvChEditGateViewModel::setChannelId(int chid)
{
    WvViewModelBase::setChannelId(chid);
    readDynType();
    updateLedEncoder(false);
    setChEditMeterSel(1);
}

void WvChEditGateViewModel::onActivated()
{
    if (!dataManager() || dataManager()->disableOperation())
        return;
    readDynType();
    updateLedEncoder(false);
}

void WvChEditGateViewModel::refreshLedEncoder()
{
    updateLedEncoder(true);
}

void WvChEditGateViewModel::updateLedEncoder(bool force)
{
    if (m_dynType < 0 || m_dynType > kDeEsser)
        return;
    if (m_keyInFilterSelected) {
        const int q = m_qFilterVisible ? 1 : 0;
        setLedEncoderBytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, q, q * 2}, force);
        return;
    }
    static const QList<int> blocks[3] = {
        {1, 3, 1, 2, 1, 5, 1, 5, 1, 5, 0, 0, 0, 0, 0, 0},
        {1, 3, 1, 2, 1, 3, 1, 5, 1, 5, 0, 0, 0, 0, 0, 0},
        {1, 3, 1, 2, 1, 5, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    setLedEncoderBytes(blocks[m_dynType], force);
}

void WvChEditGateViewModel::handleEncoderEvent(int index, bool fine, int delta)
{
    EncoderStep step = kNone;
    if (m_keyInFilterSelected) {
        if (index == 6 || index == 7)
            step = kKeyInEncoders[index - 6];
    } else if (m_dynType >= kGate && m_dynType <= kDeEsser && index >= 0 && index < 5) {
        step = kEncoders[m_dynType][index];
    }
    if (step.did == kRatioEncoder) {
        stepExpanderRatio(delta);
        return;
    }
    if (step.did == 0)
        return;
    const int factor = fine ? 1 : step.pressedFactor;
    stepParamU8(step.did, step.sign * factor * delta, 0, step.max);
}

void WvChEditGateViewModel::stepThreshold(int type, int delta)
{
    if (type < kGate || type > kDeEsser)
        return;
    stepParamU8(kThresholds[type].did, delta, 0, kThresholds[type].max);
}

void WvChEditGateViewModel::stepExpanderRatio(int delta)
{
    int ratio = 0;
    if (!dataManager() || dataManager()->getModuleValue(channelId(), WvDid::KDID_ExpanderRatio, ratio) != 0)
        return;
    // A ratio off the table moves onto its grid with the first step.
    int index = kRatioCount - 1;
    for (int i = 0; i < kRatioCount; ++i) {
        if (kRatios[i] >= ratio) {
            index = i;
            break;
        }
    }
    const int next = kRatios[std::clamp(index + delta, 0, kRatioCount - 1)];
    if (next != ratio)
        setParamIfChangedU8(WvDid::KDID_ExpanderRatio, next, 0, 255);
}

void WvChEditGateViewModel::setDyn1Sw(bool sw)
{
    if (!dataManager())
        return;
    dataManager()->setModuleValue(channelId(), WvDid::KDID_Dyn1Sw, sw ? 1 : 0);
    dataManager()->sendUInt8(DidAddress::address(WvDid::KDID_Dyn1Sw, channelId()), sw ? 1 : 0);
}

int WvChEditGateViewModel::setDyn1Type(int type)
{
    if (type < kGate || type > kDeEsser)
        return -1;
    m_dynType = type;
    if (dataManager()) {
        dataManager()->setModuleValue(channelId(), WvDid::KDID_Dyn1Type, type);
        dataManager()->sendUInt8(DidAddress::address(WvDid::KDID_Dyn1Type, channelId()), type);
    }
    updateLedEncoder(false);
    return 0;
}

void WvChEditGateViewModel::onDynTypeChanged(int dynType)
{
    m_dynType = dynType;
    updateLedEncoder(false);
}

int WvChEditGateViewModel::changeThreshold(int type, int delta)
{
    if (type < kGate || type > kDeEsser)
        return -1;
    stepThreshold(type, delta);
    return 0;
}

void WvChEditGateViewModel::changeGateRange(int range)
{
    stepParamU8(WvDid::KDID_GateRange, range, 0, 60);
}

void WvChEditGateViewModel::setExpanderRatioIndex(int index)
{
    setParamIfChangedU8(WvDid::KDID_ExpanderRatio, kRatios[std::clamp(index, 0, kRatioCount - 1)], 0, 255);
}

void WvChEditGateViewModel::setKeyInFilterType(int type)
{
    setParamClampedU8(WvDid::KDID_Dyn1KeyInFilterType, type, 0, 2);
}

void WvChEditGateViewModel::setKeyInFilterSw(bool sw)
{
    setParamClampedU8(WvDid::KDID_Dyn1KeyInFilterSw, sw ? 1 : 0, 0, 1);
}

void WvChEditGateViewModel::setDeEsserCenterFreqAbsolute(int value)
{
    setParamIfChangedU8(WvDid::KDID_DeesserCenterFreq, value, 0, 90);
}

void WvChEditGateViewModel::setDeEsserThresholdAbsolute(int value)
{
    setParamIfChangedU8(WvDid::KDID_DeesserThreshold, value, 0, 40);
}

void WvChEditGateViewModel::setDeEsserCenterQ(int delta)
{
    stepParamU8(WvDid::KDID_DeesserCenterQ, delta, 0, 27);
}

void WvChEditGateViewModel::setThreshold_public(int type, int value)
{
    if (type < kGate || type > kDeEsser)
        return;
    setParamClampedU8(kThresholds[type].did, value, 0, kThresholds[type].max);
}

void WvChEditGateViewModel::setGateRange_public(int arg_value)
{
    setParamIfChangedU8(WvDid::KDID_GateRange, arg_value, 0, 60);
}

void WvChEditGateViewModel::setExpanderRatio_public(int arg_value)
{
    setExpanderRatioIndex(arg_value);
}

void WvChEditGateViewModel::setAttackTime_public(int type, int value)
{
    const int did = type == kExpander ? WvDid::KDID_ExpanderAttack : WvDid::KDID_GateAttack;
    setParamIfChangedU8(did, value, 0, 125);
}

void WvChEditGateViewModel::setGateHoldTime_public(int arg_value)
{
    setParamIfChangedU8(WvDid::KDID_GateHold, arg_value, 0, 99);
}

void WvChEditGateViewModel::setGateDecayTime_public(int arg_value)
{
    setParamIfChangedU8(WvDid::KDID_GateDecay, arg_value, 0, 99);
}

void WvChEditGateViewModel::setExpanderReleaseTime_public(int arg_value)
{
    setParamIfChangedU8(WvDid::KDID_ExpanderReleaseTime, arg_value, 0, 99);
}

void WvChEditGateViewModel::setDeEsserCenterFreq_public(int arg_value)
{
    setParamIfChangedU8(WvDid::KDID_DeesserCenterFreq, arg_value, 0, 90);
}

void WvChEditGateViewModel::setDeEsserCenterQ_public(int arg_value)
{
    setParamIfChangedU8(WvDid::KDID_DeesserCenterQ, arg_value, 0, 27);
}

void WvChEditGateViewModel::handleEncoderEvent_public(int index, int value)
{
    handleEncoderEvent(index, true, value);
}

#include "wvcheditcompviewmodel.h"

#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "view/wvviewmanager.h"

namespace {
constexpr int kCompressor = 0;
constexpr int kDucker = 1;

// One row of the parameter table: DID and range 0..max, the sign of a
// clockwise turn (thresholds and the attenuation count downward) and the
// factor while the encoder is held pressed.
struct Param {
    int did;
    int max;
    int sign;
    int pressedFactor;
};

constexpr Param kCompParams[6] = {
    {WvDid::KDID_CompThresh, 49, -1, 2},  {WvDid::KDID_CompRatio, 20, 1, 1},
    {WvDid::KDID_CompKnee, 5, 1, 1},      {WvDid::KDID_CompAttack, 134, 1, 5},
    {WvDid::KDID_CompRelease, 99, 1, 5},  {WvDid::KDID_CompGain, 20, 1, 1},
};
// The ducker's turns ignore the pressed state.
constexpr Param kDuckerParams[4] = {
    {WvDid::KDID_DuckerThreshold, 9, -1, 1},
    {WvDid::KDID_DuckerAttenuation, 6, -1, 1},
    {WvDid::KDID_DuckerHoldTime, 49, 1, 1},
    {WvDid::KDID_DuckerRelease, 49, 1, 1},
};
constexpr Param kKeyInParams[2] = {
    {WvDid::KDID_KeyInFilterFreq, 120, 1, 5},
    {WvDid::KDID_KeyInFilterQ, 54, 1, 2},
};
} // namespace

WvChEditCompViewModel::WvChEditCompViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KEditCompView, dataManager, parent)
{
}

WvChEditCompViewModel::~WvChEditCompViewModel() = default;

bool WvChEditCompViewModel::isSupportedChannelType(int channelType)
{
    return channelType == 0 || channelType == 3 || channelType == 4;
}

void WvChEditCompViewModel::setFlag(bool& flag, bool value)
{
    flag = value;
    if (isActive())
        updateLedEncoder(false);
}

void WvChEditCompViewModel::setKeyInFilterSelected(bool selected)
{
    if (m_keyInFilterSelected == selected)
        return;
    setFlag(m_keyInFilterSelected, selected);
    Q_EMIT keyInFilterSelectedChanged(selected);
}

void WvChEditCompViewModel::setQFilterVisible(bool visible)
{
    if (m_qFilterVisible == visible)
        return;
    setFlag(m_qFilterVisible, visible);
    Q_EMIT qFilterVisibleChanged(visible);
}

void WvChEditCompViewModel::setOutputGainVisible(bool visible)
{
    if (m_outputGainVisible == visible)
        return;
    setFlag(m_outputGainVisible, visible);
    Q_EMIT outputGainVisibleChanged(visible);
}

void WvChEditCompViewModel::setSelectedSection(int section)
{
    if (section < 0 || section > m_selectedSectionMax || section == m_selectedSection)
        return;
    m_selectedSection = section;
    Q_EMIT selectedSectionChanged(section);
}

bool WvChEditCompViewModel::readDynType()
{
    int type = 0;
    if (!dataManager() || dataManager()->getModuleValue(channelId(), WvDid::KDID_Dyn2Type, type) != 0)
        return false;
    m_dynType = type;
    return true;
}

void WvChEditCompViewModel::setChannelId(int chid)
{
    WvViewModelBase::setChannelId(chid);
    if (readDynType() && isActive())
        updateLedEncoder(false);
    setChEditMeterSel(4);
}

void WvChEditCompViewModel::onActivated()
{
    updateLedEncoder(false);
}

void WvChEditCompViewModel::refreshLedEncoder()
{
    updateLedEncoder(true);
}

void WvChEditCompViewModel::updateLedEncoder(bool force)
{
    readDynType();
    if (m_keyInFilterSelected) {
        const int q = m_qFilterVisible ? 1 : 0;
        setLedEncoderBytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, q, q * 2}, force);
    } else if (m_dynType == kCompressor) {
        const int gain = m_outputGainVisible ? 1 : 0;
        setLedEncoderBytes({1, 3, 1, 2, 1, 3, 1, 5, 1, 5, gain, gain * 7, 0, 0, 0, 0}, force);
    } else if (m_dynType == kDucker) {
        setLedEncoderBytes({1, 3, 1, 2, 1, 5, 1, 5, 0, 0, 0, 0, 0, 0, 0, 0}, force);
    }
}

void WvChEditCompViewModel::handleEncoderEvent(int index, bool fine, int delta)
{
    readDynType();
    const Param* param = nullptr;
    if (m_keyInFilterSelected) {
        if (index == 6 || index == 7)
            param = &kKeyInParams[index - 6];
    } else if (m_dynType == kCompressor && index >= 0 && index < 6) {
        param = &kCompParams[index];
    } else if (m_dynType == kDucker && index >= 0 && index < 4) {
        param = &kDuckerParams[index];
    }
    if (!param)
        return;
    stepParamU8(param->did, param->sign * (fine ? 1 : param->pressedFactor) * delta, 0, param->max);
}

void WvChEditCompViewModel::setDyn2Sw(bool sw)
{
    setParamClampedU8(WvDid::KDID_Dyn2Sw, sw ? 1 : 0, 0, 1);
}

void WvChEditCompViewModel::setDyn2Type(int type)
{
    setParamClampedU8(WvDid::KDID_Dyn2Type, type, 0, 1);
    m_dynType = type;
    if (isActive())
        updateLedEncoder(false);
}

void WvChEditCompViewModel::onDynTypeChanged(int dynType)
{
    m_dynType = dynType;
    updateLedEncoder(false);
}

void WvChEditCompViewModel::setKeyInFilterType(int type)
{
    setParamClampedU8(WvDid::KDID_KeyInFilterType, type, 0, 2);
}

void WvChEditCompViewModel::setKeyInFilterSw(bool sw)
{
    setParamClampedU8(WvDid::KDID_KeyInFilterSw, sw ? 1 : 0, 0, 1);
}

void WvChEditCompViewModel::setAutoMakeup(bool sw)
{
    setParamClampedU8(WvDid::KDID_CompAutomake, sw ? 1 : 0, 0, 1);
}

int WvChEditCompViewModel::changeThreshold(int type, int delta)
{
    if (type == kCompressor)
        return stepParamU8(WvDid::KDID_CompThresh, delta, 0, 49);
    // The ducker's threshold arrives as an absolute index.
    if (type == kDucker)
        return setParamClampedU8(WvDid::KDID_DuckerThreshold, delta, 0, 9);
    return -1;
}

int WvChEditCompViewModel::changeCompGain(int delta)
{
    return stepParamU8(WvDid::KDID_CompGain, delta, 0, 20);
}

int WvChEditCompViewModel::changeDuckerAttenuation(int step)
{
    return setParamClampedU8(WvDid::KDID_DuckerAttenuation, step, 0, 6);
}

int WvChEditCompViewModel::changeCompRatio(int delta)
{
    return stepParamU8(WvDid::KDID_CompRatio, delta, 0, 20);
}

void WvChEditCompViewModel::setFilterFreq_public(int arg_value)
{
    setParamClampedU8(WvDid::KDID_KeyInFilterFreq, arg_value, 0, 120);
}

void WvChEditCompViewModel::setFilterQ_public(int arg_value)
{
    setParamClampedU8(WvDid::KDID_KeyInFilterQ, arg_value, 0, 54);
}

void WvChEditCompViewModel::setCompEncoderEvent_public(int index, int value)
{
    if (index < 0 || index >= 6)
        return;
    setParamClampedU8(kCompParams[index].did, value, 0, kCompParams[index].max);
}

void WvChEditCompViewModel::setDuckerEncoderEvent_public(int index, int value)
{
    if (index < 0 || index >= 4)
        return;
    setParamClampedU8(kDuckerParams[index].did, value, 0, kDuckerParams[index].max);
}

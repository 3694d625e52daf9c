#include "wvchediteqviewmodel.h"

#include <QDebug>
#include <QtQml/qqml.h>
#include <algorithm>

#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "settings/kvpreferencessetting.h"
#include "view/wvviewmanager.h"
#include "wvchedit_rta.h"

namespace {
constexpr int kGainMin = -180;
constexpr int kGainMax = 180;
constexpr int kFreqMax = 120;
constexpr int kHpfMax = 68;
constexpr int kQMax = 54;
constexpr int kOrders = 3;
constexpr int kPositions = 16;

using E = WvChEditEqViewModel;
struct Entry {
    int band;
    int param;
};
constexpr Entry kNone{E::BandIndexNone, E::BandParamNone};

// The 16 encoder positions (two rows of eight) of each parameter order.
constexpr Entry kLayouts[kOrders][kPositions] = {
    {{E::LO, E::Q}, {E::LO, E::Type}, {E::LM, E::Q}, {E::RTA, E::BandParamNone},
     {E::HM, E::Q}, kNone, {E::HI, E::Q}, {E::HI, E::Type},
     {E::LO, E::Freq}, {E::LO, E::Gain}, {E::LM, E::Freq}, {E::LM, E::Gain},
     {E::HM, E::Freq}, {E::HM, E::Gain}, {E::HI, E::Freq}, {E::HI, E::Gain}},
    {{E::HM, E::Freq}, {E::HM, E::Gain}, {E::HM, E::Q}, {E::RTA, E::BandParamNone},
     {E::HI, E::Freq}, {E::HI, E::Gain}, {E::HI, E::Q}, {E::HI, E::BandParamNone},
     {E::LO, E::Freq}, {E::LO, E::Gain}, {E::LO, E::Q}, {E::LO, E::Type},
     {E::LM, E::Freq}, {E::LM, E::Gain}, {E::LM, E::Q}, {E::BandIndexNone, E::Type}},
    {{E::LM, E::Freq}, {E::LM, E::Gain}, {E::LM, E::Q}, {E::RTA, E::BandParamNone},
     {E::HM, E::Freq}, {E::HM, E::Gain}, {E::HM, E::Q}, kNone,
     {E::LO, E::Freq}, {E::LO, E::Gain}, {E::LO, E::Q}, {E::LO, E::Type},
     {E::HI, E::Freq}, {E::HI, E::Gain}, {E::HI, E::Q}, {E::HI, E::Type}},
};

// Screen position of each (band, parameter), [order][band * 4 + parameter]; the
// RTA button (band 4) is at position 3 whatever the parameter.
constexpr int kPositionTable[kOrders][20] = {
    {8, 9, 0, 1, 10, 11, 2, 3, 12, 13, 4, 5, 14, 15, 6, 7, 3, 3, 3, 3},
    {8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7, 3, 3, 3, 3},
    {8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 3, 3, 3, 3},
};

// Encoder LED colour of each band; RTA and none are dark.
constexpr int kBandColour[] = {7, 5, 3, 2};

constexpr int kHpfEncoder = 1;
} // namespace

WvChEditEqViewModel::WvChEditEqViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KEditEqView, dataManager, parent)
{
    // The screen and the parameter-entry panel name bands and parameters by these enums.
    static const bool registered = [] {
        qmlRegisterUncreatableType<WvChEditEqViewModel>("WvChEditEqViewModel", 1, 0, "WvChEditEqViewModel",
                                                        QStringLiteral("one per screen, from the view manager"));
        return true;
    }();
    Q_UNUSED(registered)
}

WvChEditEqViewModel::~WvChEditEqViewModel() = default;

bool WvChEditEqViewModel::isSupportedChannelType(int channelType)
{
    return channelType >= 0 && channelType <= 4;
}

QPair<int, int> WvChEditEqViewModel::layoutEntry(int order, int position)
{
    if (order < 0 || order >= kOrders || position < 0 || position >= kPositions)
        return {BandIndexNone, BandParamNone};
    return {kLayouts[order][position].band, kLayouts[order][position].param};
}

int WvChEditEqViewModel::getPositionIndexFromBand(uint bandIndex, uint bandParam, uint eqParamsOrder) const
{
    if (bandIndex > 4 || bandParam > 3 || eqParamsOrder > 2)
        return kPositions;
    return kPositionTable[eqParamsOrder][bandIndex * 4 + bandParam];
}

int WvChEditEqViewModel::eqParamsOrder() const
{
    const KvPreferencesSetting* prefs = dataManager() ? dataManager()->preferencesObject() : nullptr;
    return prefs ? prefs->eqParamsOrder() : 0;
}

int WvChEditEqViewModel::moduleValue(int did, bool* ok) const
{
    int value = 0;
    const bool read = dataManager() && dataManager()->getModuleValue(channelId(), did, value) == 0;
    if (ok)
        *ok = read;
    return read ? value : 0;
}

// ---------------------------------------------------------------------------
// Hooks

void WvChEditEqViewModel::setChannelId(int chid)
{
    WvViewModelBase::setChannelId(chid);
    setChEditMeterSel(2);
    updateRtaRef();
}

void WvChEditEqViewModel::onActivated()
{
    if (!dataManager() || dataManager()->disableOperation())
        return;
    updateLedEncoder(false);
    updateRtaRef();
    if (KvPreferencesSetting* prefs = dataManager()->preferencesObject())
        m_orderConnection = connect(prefs, &KvPreferencesSetting::eqParamsOrderChanged, this,
                                    &WvChEditEqViewModel::slotUpdateLedEncoder, Qt::UniqueConnection);
}

void WvChEditEqViewModel::onDeactivated()
{
    WvChEditRta::stopRta(dataManager(), screenId());
    if (KvPreferencesSetting* prefs = dataManager() ? dataManager()->preferencesObject() : nullptr)
        disconnect(prefs, &KvPreferencesSetting::eqParamsOrderChanged, this,
                   &WvChEditEqViewModel::slotUpdateLedEncoder);
}

void WvChEditEqViewModel::refreshLedEncoder()
{
    updateLedEncoder(true);
}

void WvChEditEqViewModel::slotUpdateLedEncoder()
{
    updateLedEncoder(false);
}

void WvChEditEqViewModel::setSelectedSection(int section)
{
    if (section < 0 || section > 2 || section == m_selectedSection)
        return;
    m_selectedSection = section;
    Q_EMIT selectedSectionChanged(section);
    updateLedEncoder(false);
}

// ---------------------------------------------------------------------------
// Encoders and LEDs

void WvChEditEqViewModel::handleEncoderEvent(int index, bool fine, int delta)
{
    if (m_selectedSection == 0) {
        if (index == kHpfEncoder)
            stepParamU8(WvDid::KDID_InputCHHPF, fine ? delta : 3 * delta, 0, kHpfMax);
        return;
    }
    if (m_selectedSection != 1 && m_selectedSection != 2)
        return;
    const int order = eqParamsOrder();
    if (order < 0 || order >= kOrders)
        return;
    const int position = m_selectedSection == 1 ? index : index + 8;
    if (position < 0 || position >= kPositions)
        return;
    const Entry entry = kLayouts[order][position];
    const int band = entry.band;
    switch (entry.param) {
    case Freq:
        stepParamU8(WvDid::KDID_EqFreqLO + band, fine ? delta : 6 * delta, 0, kFreqMax);
        break;
    case Gain: {
        if (band == HI) {
            bool ok = false;
            // No gain on a low-pass filter.
            if (moduleValue(WvDid::KDID_EqTypeHI, &ok) == 2 || !ok)
                return;
        }
        stepParam(WvDid::KDID_EqGainLO + band, fine ? delta : 10 * delta, kGainMin, kGainMax);
        break;
    }
    case Q: {
        if (band == LO || band == HI) {
            bool ok = false;
            // Shelves and the low-pass filter have no Q.
            if (moduleValue(WvDid::KDID_EqTypeLO + band, &ok) != 0 || !ok)
                return;
        }
        stepParamU8(WvDid::KDID_EqQLO + band, fine ? delta : 3 * delta, 0, kQMax);
        break;
    }
    default:
        break;
    }
}

int WvChEditEqViewModel::handleEncoderEvent_public(int index, int value)
{
    handleEncoderEvent(index, true, value);
    return 0;
}

int WvChEditEqViewModel::updateLedEncoder(bool force)
{
    if (m_selectedSection > 2 || m_selectedSection < 0)
        return -1;
    QList<QPair<int, int>> leds(8, qMakePair(0, 0));
    if (m_selectedSection == 0) {
        leds[kHpfEncoder] = qMakePair(1, 2);
        return setLedEncoderBlock(leds, force);
    }
    const int order = eqParamsOrder();
    if (order >= 0 && order < kOrders) {
        const int loType = moduleValue(WvDid::KDID_EqTypeLO);
        const int hiType = moduleValue(WvDid::KDID_EqTypeHI);
        for (int i = 0; i < 8; ++i) {
            const Entry entry = kLayouts[order][m_selectedSection == 1 ? i : i + 8];
            const int colour = entry.band <= HI ? kBandColour[entry.band] : 0;
            int status = 0;
            switch (entry.param) {
            case Freq:
                status = 1;
                break;
            case Gain:
                status = (entry.band == HI && hiType == 2) ? 0 : 1;
                break;
            case Q:
                if (entry.band == LO)
                    status = loType == 0 ? 1 : 0;
                else if (entry.band == HI)
                    status = hiType == 0 ? 1 : 0;
                else
                    status = 1;
                break;
            default:
                break;
            }
            leds[i] = qMakePair(status, colour);
        }
    }
    return setLedEncoderBlock(leds, force);
}

// ---------------------------------------------------------------------------
// Setters

int WvChEditEqViewModel::setEqSw(bool sw)
{
    return setParamClampedU8(WvDid::KDID_EQSwitch, sw, 0, 1);
}

int WvChEditEqViewModel::setLoBandSw(bool sw)
{
    return setParamClampedU8(WvDid::KDID_EQBandSwLO + LO, sw, 0, 1);
}

int WvChEditEqViewModel::setLoMidBandSw(bool sw)
{
    return setParamClampedU8(WvDid::KDID_EQBandSwLO + LM, sw, 0, 1);
}

int WvChEditEqViewModel::setHiMidBandSw(bool sw)
{
    return setParamClampedU8(WvDid::KDID_EQBandSwLO + HM, sw, 0, 1);
}

int WvChEditEqViewModel::setHiBandSw(bool sw)
{
    return setParamClampedU8(WvDid::KDID_EQBandSwLO + HI, sw, 0, 1);
}

int WvChEditEqViewModel::setHpfSw(bool sw)
{
    return setParamClampedU8(WvDid::KDID_HPF_OnOff, sw, 0, 1);
}

int WvChEditEqViewModel::setLoEqType(int type)
{
    const int result = setParamClampedU8(WvDid::KDID_EqTypeLO, type, 0, 2);
    if (result == 0)
        updateLedEncoder(false);
    return result;
}

int WvChEditEqViewModel::setHiEqType(int type)
{
    const int result = setParamClampedU8(WvDid::KDID_EqTypeHI, type, 0, 2);
    if (result == 0)
        updateLedEncoder(false);
    return result;
}

int WvChEditEqViewModel::setGain(int band, int gain)
{
    return setParam32(WvDid::KDID_EqGainLO + band, std::clamp(gain, kGainMin, kGainMax), kGainMin, kGainMax);
}

int WvChEditEqViewModel::setLoGain(int gain)
{
    return setGain(LO, gain);
}

int WvChEditEqViewModel::setLoMidGain(int gain)
{
    return setGain(LM, gain);
}

int WvChEditEqViewModel::setHiMidGain(int gain)
{
    return setGain(HM, gain);
}

int WvChEditEqViewModel::setHiGain(int gain)
{
    return setGain(HI, gain);
}

int WvChEditEqViewModel::flatGain()
{
    int result = 0;
    for (int band = LO; band <= HI; ++band)
        result |= setGain(band, 0);
    return result;
}

int WvChEditEqViewModel::setGainToZero(int did)
{
    return setParam32(did, 0, kGainMin, kGainMax);
}

int WvChEditEqViewModel::setHpfFreq(int value)
{
    return setParamClampedU8(WvDid::KDID_InputCHHPF, value, 0, kHpfMax);
}

int WvChEditEqViewModel::setFreq(int band, int value)
{
    return setParamClampedU8(WvDid::KDID_EqFreqLO + band, value, 0, kFreqMax);
}

int WvChEditEqViewModel::setLoFreq(int value)
{
    return setFreq(LO, value);
}

int WvChEditEqViewModel::setLoMidFreq(int value)
{
    return setFreq(LM, value);
}

int WvChEditEqViewModel::setHiMidFreq(int value)
{
    return setFreq(HM, value);
}

int WvChEditEqViewModel::setHiFreq(int value)
{
    return setFreq(HI, value);
}

int WvChEditEqViewModel::setLoQDelta(int delta)
{
    return stepParamU8(WvDid::KDID_EqQLO + LO, delta, 0, kQMax);
}

int WvChEditEqViewModel::setLoMidQDelta(int delta)
{
    return stepParamU8(WvDid::KDID_EqQLO + LM, delta, 0, kQMax);
}

int WvChEditEqViewModel::setHiMidQDelta(int delta)
{
    return stepParamU8(WvDid::KDID_EqQLO + HM, delta, 0, kQMax);
}

int WvChEditEqViewModel::setHiQDelta(int delta)
{
    return stepParamU8(WvDid::KDID_EqQLO + HI, delta, 0, kQMax);
}

int WvChEditEqViewModel::setHpfFreq_public(int arg_value)
{
    return setHpfFreq(arg_value);
}

// ---------------------------------------------------------------------------
// Analyser

int WvChEditEqViewModel::setRtaSw(bool sw)
{
    qDebug() << "RTA-ON-OFF" << "int WvChEditEqViewModel::setRtaSw(bool)" << (sw ? "true" : "false");
    WvChEditRta::setAppRtaSw(dataManager(), sw);
    WvChEditRta::setAppRtaSelect(dataManager(), channelId());
    return 0;
}

void WvChEditEqViewModel::updateRtaRef() const
{
    const bool on = WvChEditRta::appRtaSw(dataManager());
    qDebug() << "RTA-ON-OFF" << "void WvChEditEqViewModel::updateRtaRef() const" << on;
    WvChEditRta::setAppRtaSw(dataManager(), on);
    WvChEditRta::setAppRtaSelect(dataManager(), channelId());
}

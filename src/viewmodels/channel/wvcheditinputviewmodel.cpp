#include "wvcheditinputviewmodel.h"

#include <QDebug>
#include <algorithm>

#include "dante/kvexdantedevice.h"
#include "dante/kvexternaldante.h"
#include "data/datadebugcategory.h"
#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvchannels.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "view/wvviewmanager.h"

using DidAddress::address;

namespace {
constexpr int kGainMin = 12;
constexpr int kGainMax = 66;
constexpr int kTrimMax = 140;
constexpr int kHpfMax = 68;
constexpr int kLastLocalInput = 24;
constexpr int kFirstStageBoxInput = 65;
constexpr int kLastStageBoxInput = 256;
constexpr int kChannels = 40;
constexpr int kStIn1 = WvChannels::KCHID_STIN1;
constexpr int kStIn2 = WvChannels::KCHID_STIN1 + 1;
constexpr int kStIn1Left = WvChannels::KCHID_STIN1L;
// Input-B list entries of the stereo inputs.
constexpr int kStIn1InputB = 40;
constexpr int kStIn2InputB = 42;

using Led = QPair<int, int>;
const Led kOff{1, 0};
const Led kRed{1, 7};
const Led kSky{1, 2};
const Led kYellow{1, 5};
const Led kGreen{1, 3};
} // namespace

WvChEditInputViewModel::WvChEditInputViewModel(WvDataManager* dataManager, QObject* parent)
    : WvChEditBatchPopupViewModel(WvViewManager::KEditInputView, dataManager, parent)
{
}

WvChEditInputViewModel::~WvChEditInputViewModel() = default;

bool WvChEditInputViewModel::isSupportedChannelType(int channelType)
{
    switch (channelType) {
    case 0:
    case 1:
        return true;
    default:
        return false;
    }
}

void WvChEditInputViewModel::onActivated()
{
    if (dataManager() && !dataManager()->disableOperation())
        updateLedEncoder(false);
}

void WvChEditInputViewModel::onDeactivated()
{
    WvChEditBatchPopupViewModel::onDeactivated();
    m_showDigitalTrimBatchPopup = false;
    m_showDigitalTrimBatchConfirmPopup = false;
}

// ---------------------------------------------------------------------------
// Properties

void WvChEditInputViewModel::setShowDigitalTrimBatchPopup(bool show)
{
    if (m_showDigitalTrimBatchPopup == show)
        return;
    m_showDigitalTrimBatchPopup = show;
    if (isActive())
        updateLedEncoder(false);
    // A closed batch popup starts at 0 dB again next time.
    if (!show && m_digitalTrimBatchValue != 100) {
        m_digitalTrimBatchValue = 100;
        Q_EMIT digitalTrimBatchValueChanged(100);
    }
    Q_EMIT showDigitalTrimBatchPopupChanged(show);
}

void WvChEditInputViewModel::setShowDigitalTrimBatchConfirmPopup(bool show)
{
    if (m_showDigitalTrimBatchConfirmPopup == show)
        return;
    m_showDigitalTrimBatchConfirmPopup = show;
    Q_EMIT showDigitalTrimBatchConfirmPopupChanged(show);
}

void WvChEditInputViewModel::setDigitalTrimBatchValue(int value)
{
    if (m_digitalTrimBatchValue == value)
        return;
    m_digitalTrimBatchValue = value;
    Q_EMIT digitalTrimBatchValueChanged(value);
}

void WvChEditInputViewModel::setAnalogGainLVisible(bool visible)
{
    setFlag(m_analogGainLVisible, visible, &WvChEditInputViewModel::analogGainLVisibleChanged);
}

void WvChEditInputViewModel::setAnalogGainRVisible(bool visible)
{
    setFlag(m_analogGainRVisible, visible, &WvChEditInputViewModel::analogGainRVisibleChanged);
}

void WvChEditInputViewModel::setHpfFreqVisible(bool visible)
{
    setFlag(m_hpfFreqVisible, visible, &WvChEditInputViewModel::hpfFreqVisibleChanged);
}

// ---------------------------------------------------------------------------
// Sides and stage boxes

bool WvChEditInputViewModel::isStIn() const
{
    return (channelId() >> 8) == WvChannels::KTYPE_STIN;
}

bool WvChEditInputViewModel::isCh() const
{
    return (channelId() >> 8) == WvChannels::KTYPE_CH;
}

WvChEditInputViewModel::Side WvChEditInputViewModel::leftSide() const
{
    Side side;
    side.id = channelId();
    if (WvModule* module = dataManager() ? dataManager()->moduleByChid(channelId()) : nullptr)
        side.source = qobject_cast<WvInputSource*>(module->inputSrc());
    return side;
}

WvChEditInputViewModel::Side WvChEditInputViewModel::rightSide() const
{
    Side side;
    if (!dataManager())
        return side;
    if (isStIn()) {
        side.id = kStIn1Left + 2 * (channelId() - kStIn1) + 1;
        if (WvModule* module = dataManager()->moduleByChid(channelId()))
            side.source = qobject_cast<WvInputSource*>(module->inputSrcR());
    } else {
        side.id = channelId() + 1;
        if (WvModule* module = dataManager()->moduleByChid(channelId() + 1))
            side.source = qobject_cast<WvInputSource*>(module->inputSrc());
    }
    return side;
}

WvChEditInputViewModel::Kind WvChEditInputViewModel::kindOf(const WvInputSource* source)
{
    if (!source)
        return Kind::Other;
    const int r = source->routerIn();
    if (r >= 1 && r <= kLastLocalInput)
        return Kind::Local;
    if (r >= kFirstStageBoxInput && r <= kLastStageBoxInput)
        return Kind::StageBox;
    return Kind::Other;
}

namespace {
KvExDanteDevice* stageBoxOf(WvDataManager* data, const WvInputSource* source, int* deviceIndex = nullptr,
                            int* channel = nullptr)
{
    int routing = -1;
    int index = -1;
    int ch = -1;
    bool valid = false;
    bool validCopy = false;
    KvExDanteDevice* device = nullptr;
    if (!data || !data->ql16api_getInfo(true, source, routing, index, valid, validCopy, ch, device))
        return nullptr;
    if (deviceIndex)
        *deviceIndex = index;
    if (channel)
        *channel = ch;
    return device;
}
} // namespace

bool WvChEditInputViewModel::stageBoxControllable(const WvInputSource* source) const
{
    if (kindOf(source) != Kind::StageBox)
        return false;
    const KvExDanteDevice* device = stageBoxOf(dataManager(), source);
    return device && (device->preampControl() == 0 || device->preampControl() == 1);
}

bool WvChEditInputViewModel::stageBoxWithoutControl(const WvInputSource* source) const
{
    if (kindOf(source) != Kind::StageBox)
        return false;
    const KvExDanteDevice* device = stageBoxOf(dataManager(), source);
    return device && device->preampControl() > 1;
}

bool WvChEditInputViewModel::gangOn() const
{
    int gang = 0;
    return dataManager() && dataManager()->getModuleValue(channelId(), WvDid::KDID_Analog_Gain_GANG_ON_OFF, gang) == 0
           && gang != 0;
}

// ---------------------------------------------------------------------------
// Analog gain

bool WvChEditInputViewModel::sideGain(const Side& side, int& gain) const
{
    switch (kindOf(side.source)) {
    case Kind::Local: {
        const auto* values = qobject_cast<WvDataSet*>(side.source->data());
        if (!values || values->value(WvDid::KDID_AnalogGain) == 0)
            return false;
        gain = values->value(WvDid::KDID_PreAmpGain);
        return true;
    }
    case Kind::StageBox:
        return stageBoxControllable(side.source) && dataManager()->ql16api_getGainByChid(side.id, gain);
    case Kind::Other:
        break;
    }
    return false;
}

void WvChEditInputViewModel::stepSideGain(const Side& side, int delta)
{
    switch (kindOf(side.source)) {
    case Kind::Local: {
        auto* values = qobject_cast<WvDataSet*>(side.source->data());
        if (!values || values->value(WvDid::KDID_AnalogGain) == 0)
            return;
        const int old = values->value(WvDid::KDID_PreAmpGain);
        const int next = std::clamp(old + delta, kGainMin, kGainMax);
        if (next == old)
            return;
        values->setValue(WvDid::KDID_PreAmpGain, next);
        Q_EMIT side.source->dataChanged(side.source->data());
        dataManager()->sendInt32(address(WvDid::KDID_PreAmpGain, side.source->routerIn() - 1), next);
        return;
    }
    case Kind::StageBox:
        if (stageBoxControllable(side.source))
            dataManager()->ql16api_setGainDelta(quint16(side.id), delta);
        return;
    case Kind::Other:
        return;
    }
}

// rightFirst: the right encoder was turned; the gang flag is always the left channel's.
void WvChEditInputViewModel::stepAnalogGain(bool rightFirst, int delta)
{
    if (!dataManager())
        return;
    const Side left = leftSide();
    const Side right = rightSide();
    const Side& first = rightFirst ? right : left;
    const Side& second = rightFirst ? left : right;
    const bool pair = linked(channelId()) && gangOn();
    if (!pair) {
        stepSideGain(first, delta);
        return;
    }
    int firstGain = 0;
    int secondGain = 0;
    if (!sideGain(first, firstGain))
        return;
    if (!sideGain(second, secondGain)) {
        stepSideGain(first, delta);
        return;
    }
    if (delta == 0)
        return;
    // One common step that keeps both sides inside the preamp range.
    const int step = delta > 0 ? std::min({delta, kGainMax - firstGain, kGainMax - secondGain})
                               : std::max({delta, kGainMin - firstGain, kGainMin - secondGain});
    if (step == 0)
        return;
    stepSideGain(left, step);
    stepSideGain(right, step);
}

int WvChEditInputViewModel::setAnalogGain_public_Delta(int delta)
{
    stepAnalogGain(false, delta);
    return 0;
}

int WvChEditInputViewModel::setAnalogGainR_public_Delta(int delta)
{
    if (linked(channelId()))
        stepAnalogGain(true, delta);
    return 0;
}

// ---------------------------------------------------------------------------
// Trim, HPF and encoders

void WvChEditInputViewModel::stepTrim(bool right, int step)
{
    const int chid = channelId();
    if (gangOn()) {
        stepLinkedDigitalTrim(step, chid);
        return;
    }
    if (!right)
        stepChannelParamU8(WvDid::KDID_DTrimLvl, step, 0, kTrimMax, chid);
    else if (isStIn())
        stepChannelParamU8(WvDid::KDID_DTrimLvl_StInR, step, 0, kTrimMax, chid);
    else
        stepChannelParamU8(WvDid::KDID_DTrimLvl, step, 0, kTrimMax, chid + 1);
}

void WvChEditInputViewModel::handleEncoderEvent(int index, bool fine, int value)
{
    const int gainStep = fine ? value : 2 * value;
    const int step = fine ? value : 4 * value;
    if (m_showDigitalTrimBatchPopup) {
        if (index == 2) {
            if (!m_showDigitalTrimBatchConfirmPopup)
                setDigitalTrimBatchValue(std::clamp(m_digitalTrimBatchValue + step, 0, kTrimMax));
        } else if (index >= 3 && index <= 5) {
            Q_EMIT moveTumbler(index, fine, value);
        } else if (index == 6) {
            stepTrim(false, step);
        }
        return;
    }
    if (m_showBatchPopup) {
        if (index >= 1 && index <= 5)
            Q_EMIT moveTumbler(index, fine, value);
        return;
    }
    switch (index) {
    case 0:
        stepAnalogGain(false, gainStep);
        break;
    case 1:
        if (linked(channelId()))
            stepAnalogGain(true, gainStep);
        break;
    case 2:
        if (m_show8chBlockPopup)
            Q_EMIT moveTumbler(index, fine, value);
        else
            stepTrim(false, step);
        break;
    case 3:
        if (m_show16chBlockPopup)
            Q_EMIT moveTumbler(index, fine, value);
        else if (linked(channelId()))
            stepTrim(true, step);
        break;
    case 7:
        if (isCh())
            stepParamU8(WvDid::KDID_InputCHHPF, step, 0, kHpfMax);
        break;
    default:
        break;
    }
}

int WvChEditInputViewModel::handleEncoderEvent_public(int index, int value)
{
    handleEncoderEvent(index, true, value);
    return 0;
}

int WvChEditInputViewModel::setBatchDigitalTrim_public(int value)
{
    setDigitalTrimBatchValue(std::clamp(value, 0, kTrimMax));
    return 0;
}

int WvChEditInputViewModel::setHpfFreq_public(int value)
{
    if (!isCh())
        return 0;
    return setParamClampedU8(WvDid::KDID_InputCHHPF, value, 0, kHpfMax);
}

int WvChEditInputViewModel::updateLedEncoder(bool force)
{
    QList<Led> leds;
    if (m_showDigitalTrimBatchPopup) {
        leds = {kOff, kOff, kRed, kSky, kYellow, kGreen, kRed, kOff};
    } else if (m_showBatchPopup) {
        leds = {kOff, kSky, kYellow, kGreen, kSky, kYellow, kOff, kOff};
    } else {
        const bool isLinked = linked(channelId());
        const Led gl = m_analogGainLVisible && !stageBoxWithoutControl(leftSide().source) ? kRed : kOff;
        const Led gr = m_analogGainRVisible && !(isLinked && stageBoxWithoutControl(rightSide().source)) ? kRed : kOff;
        const Led hpf = m_hpfFreqVisible ? kSky : kOff;
        if (m_show16chBlockPopup)
            leds = {gl, gr, kOff, kSky, kOff, kOff, kRed, hpf};
        else if (m_show8chBlockPopup)
            leds = {gl, gr, kSky, kOff, kOff, kOff, kRed, hpf};
        else
            leds = {gl, gr, kRed, isLinked ? kRed : kOff, kOff, kOff, kOff, hpf};
    }
    return setLedEncoderBlock(leds, force);
}

// ---------------------------------------------------------------------------
// Sources

int WvChEditInputViewModel::setInputSource(int inputSource)
{
    WvDataManager* data = dataManager();
    if (!data || !data->moduleByChid(channelId()))
        return 0;
    const int chid = channelId();
    const int leftId = isStIn() ? kStIn1Left + 2 * (chid - kStIn1) : chid;
    const int result = data->setInputSourceA(leftId, inputSource);
    if (!linked(chid))
        return result;
    const int partner = isStIn() ? leftId + 1 : chid + 1;
    if (inputSource == 0)
        return data->setInputSourceA(partner, 0);
    const int partnerResult = data->setInputSourceA(partner, inputSource + 1);
    if (inputSource >= 1 && inputSource <= kLastLocalInput) {
        // A local pair shares pad and phantom.
        WvInputSource* first = data->getInputSource(inputSource);
        WvInputSource* second = data->getInputSource(inputSource + 1);
        if (!first || !second)
            return partnerResult;
        const auto* values = qobject_cast<WvDataSet*>(first->data());
        const int copy = data->setInputSourcePad(second, values ? values->value(WvDid::KDID_PAD_ON_OFF) : 0);
        if (copy == 0)
            return setInputSourceParam(second, WvDid::KDID_PhantomSw, values ? values->value(WvDid::KDID_PhantomSw) : 0);
        return copy;
    }
    if (inputSource >= kFirstStageBoxInput && inputSource <= 128) {
        WvInputSource* first = data->getInputSource(inputSource);
        WvInputSource* second = data->getInputSource(inputSource + 1);
        if (first && second && stageBoxOf(data, first) && stageBoxOf(data, second)) {
            uchar pad = 0;
            if (data->ql16api_getPad(first, pad)) {
                data->ql16api_setPad(second, pad != 0);
                informStageBox(second);
            }
            uchar phantom = 0;
            if (data->ql16api_getPhantom(first, phantom))
                data->ql16api_setPhantom(second, phantom != 0);
        }
    }
    return partnerResult;
}

int WvChEditInputViewModel::setBatchInputSource(int chid, int chCount, int inputSource, int inputSourceCount,
                                                bool isInputA)
{
    qDebug() << Q_FUNC_INFO << chid << chCount << inputSource << inputSourceCount << "isInputA" << isInputA;
    WvDataManager* data = dataManager();
    const int n = std::min(chCount, inputSourceCount);
    if (!data || n <= 0)
        return 0;
    const auto assignB = [data](int index, int source) {
        const int result = data->setInputSourceB(index, source);
        data->sendUInt32(address(WvDid::KDID_InputRouter_B, index), uint(source));
        return result;
    };
    if ((chid >> 8) != WvChannels::KTYPE_STIN) {
        for (int i = 0; i < n; ++i) {
            const int result = isInputA ? data->setInputSourceA(chid + i, inputSource + i)
                                        : assignB(chid + i, inputSource + i);
            if (result != 0)
                qCDebug(dataDebugCategory) << "Err! setInputSource:" << result << QString::number(chid + i, 16)
                                           << QString::number(inputSource + i, 16);
        }
        return 0;
    }
    int first = 0;
    int halves = 0;
    if (chid == kStIn1) {
        first = 0;
        halves = 4;
    } else if (chid == kStIn2) {
        first = 2;
        halves = 2;
    } else {
        return 0;
    }
    static const char* const names[] = {"KCHID_STIN1L", "KCHID_STIN1R", "KCHID_STIN2L", "KCHID_STIN2R"};
    for (int i = 0; i < std::min(n, halves); ++i) {
        const int half = first + i;
        const int source = inputSource + i;
        const int result = isInputA ? data->setInputSourceA(kStIn1Left + half, source)
                                    : assignB(kStIn1InputB + half, source);
        if (result != 0)
            qCDebug(dataDebugCategory) << "Err! setInputSource :" << result << names[half]
                                       << QString::number(source, 16);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Phantom, pad, instrument switch

void WvChEditInputViewModel::setPhantomOf(const Side& side, bool enable)
{
    switch (kindOf(side.source)) {
    case Kind::Local:
        side.source->setParam(WvDid::KDID_PhantomSw, enable ? 1 : 0);
        dataManager()->sendUInt8(address(WvDid::KDID_PhantomSw, side.source->routerIn() - 1), enable ? 1 : 0);
        break;
    case Kind::StageBox:
        if (stageBoxControllable(side.source))
            dataManager()->ql16api_setPhantomByChid(side.id, enable);
        break;
    case Kind::Other:
        break;
    }
}

void WvChEditInputViewModel::informStageBox(const WvInputSource* source)
{
    int deviceIndex = -1;
    int channel = -1;
    KvExDanteDevice* device = stageBoxOf(dataManager(), source, &deviceIndex, &channel);
    if (!device || channel < 0 || channel >= device->gain().size() || channel >= device->pad().size())
        return;
    int mount = -1;
    if (KvExternalDante* dante = dataManager()->externalDante())
        mount = dante->mountIndexOfDanteIndex(deviceIndex);
    informGainToAppOrXAGUI(deviceIndex, mount < 0 ? 255 : mount, channel, device->gain().at(channel),
                           device->pad().at(channel));
}

void WvChEditInputViewModel::setPadOf(const Side& side, bool enable)
{
    switch (kindOf(side.source)) {
    case Kind::Local:
        dataManager()->setInputSourcePad(side.source, enable ? 1 : 0);
        break;
    case Kind::StageBox:
        if (stageBoxControllable(side.source)) {
            dataManager()->ql16api_setPadByChid(side.id, enable);
            informStageBox(side.source);
        }
        break;
    case Kind::Other:
        break;
    }
}

int WvChEditInputViewModel::setPhantomPower(bool enable)
{
    if (!dataManager())
        return 0;
    setPhantomOf(leftSide(), enable);
    if (linked(channelId()))
        setPhantomOf(rightSide(), enable);
    return 0;
}

int WvChEditInputViewModel::setPhantomPowerL(bool enable)
{
    if (dataManager())
        setPhantomOf(leftSide(), enable);
    return 0;
}

int WvChEditInputViewModel::setPhantomPowerR(bool enable)
{
    if (dataManager())
        setPhantomOf(rightSide(), enable);
    return 0;
}

int WvChEditInputViewModel::setPad(bool enable)
{
    if (!dataManager())
        return 0;
    setPadOf(leftSide(), enable);
    if (linked(channelId()))
        setPadOf(rightSide(), enable);
    return 0;
}

int WvChEditInputViewModel::setPadL(bool enable)
{
    if (dataManager())
        setPadOf(leftSide(), enable);
    return 0;
}

int WvChEditInputViewModel::setPadR(bool enable)
{
    if (dataManager())
        setPadOf(rightSide(), enable);
    return 0;
}

int WvChEditInputViewModel::setInstSw(bool enable)
{
    WvDataManager* data = dataManager();
    int routerIn = 0;
    if (!data || data->getModuleRouterIn(channelId(), routerIn) != 0)
        return -1;
    int index = -1;
    switch (routerIn) {
    case 15:
        index = 0;
        break;
    case 16:
        index = 1;
        break;
    case 23:
        index = 2;
        break;
    case 24:
        index = 3;
        break;
    default:
        return -1;
    }
    data->setModuleInputSourceValue(channelId(), WvDid::KDID_InstSw, enable ? 1 : 0);
    data->sendUInt8(address(WvDid::KDID_InstSw, index), enable ? 1 : 0);
    return 0;
}

int WvChEditInputViewModel::setPhaseSw(bool left, bool enable)
{
    return dataManager() ? dataManager()->setPhaseSwitch(channelId(), left, enable ? 1 : 0) : -1;
}

// ---------------------------------------------------------------------------
// Module values

int WvChEditInputViewModel::setAndSend8(int chid, int did, int value, bool isSigned)
{
    WvDataManager* data = dataManager();
    if (!data)
        return -1;
    data->setModuleValue(chid, did, value);
    if (isSigned)
        data->sendInt8(address(did, chid), value);
    else
        data->sendUInt8(address(did, chid), value);
    return 0;
}

int WvChEditInputViewModel::setDid(int did, int value)
{
    return setDid(channelId(), did, value);
}

int WvChEditInputViewModel::setDid(int chid, int did, int value)
{
    WvDataManager* data = dataManager();
    if (!data)
        return -1;
    data->setModuleValue(chid, did, value);
    // DIDs up to 0xDFFF are the application's own and stay local.
    if (did > 0xDFFF)
        data->sendUInt8(address(did, chid), value);
    return 0;
}

int WvChEditInputViewModel::setOscInput(bool enable)
{
    return setAndSend8(channelId(), WvDid::KDID_CH_OSC_INPUT_ON_OFF, enable ? 1 : 0, true);
}

int WvChEditInputViewModel::setOscInputR(bool enable)
{
    if (isStIn())
        return setAndSend8(channelId(), WvDid::KDID_ChOscInOnOff_StInR, enable ? 1 : 0, true);
    return setAndSend8(channelId() + 1, WvDid::KDID_CH_OSC_INPUT_ON_OFF, enable ? 1 : 0, true);
}

int WvChEditInputViewModel::setGang(bool enable, ushort chid)
{
    const int target = chid == 0xFFFF ? channelId() : chid;
    return setAndSend8(target, WvDid::KDID_Analog_Gain_GANG_ON_OFF, enable ? 1 : 0, true);
}

int WvChEditInputViewModel::setBatchDigitalTrim(ushort chid, ushort chCount, int gain)
{
    if (gain < 0 || gain > kTrimMax)
        return -1;
    for (int i = 0; i < chCount; ++i)
        setAndSend8(quint16(chid + i), WvDid::KDID_DTrimLvl, gain, false);
    return 0;
}

int WvChEditInputViewModel::setAllDigitalTrim(int gain)
{
    if (gain < 0 || gain > kTrimMax)
        return -1;
    for (int chid = 0; chid < kChannels; ++chid)
        setAndSend8(chid, WvDid::KDID_DTrimLvl, gain, false);
    setAndSend8(kStIn1, WvDid::KDID_DTrimLvl, gain, false);
    setAndSend8(kStIn2, WvDid::KDID_DTrimLvl, gain, false);
    return 0;
}

int WvChEditInputViewModel::setStereoLink(ushort chid, bool link)
{
    qDebug() << Q_FUNC_INFO << chid << link;
    if (!dataManager())
        return -1;
    const ushort target = chid == 0xFFFF ? ushort(channelId()) : chid;
    // A new pair starts ganged.
    if (link)
        setGang(true, target);
    return dataManager()->setStereoLink(target, link, false);
}

int WvChEditInputViewModel::setInputAB(ushort chid, bool isA)
{
    WvDataManager* data = dataManager();
    if (!data)
        return -1;
    data->setInputAB(chid, isA);
    int index = chid;
    if (chid == kStIn1)
        index = kStIn1InputB;
    else if (chid == kStIn2)
        index = kStIn2InputB;
    data->sendUInt8(address(WvDid::KDID_InputRoutingSwitchingSw, index), isA ? 0 : 1);
    return 0;
}

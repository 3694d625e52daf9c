#include "wvcheditsendpanviewmodel.h"

#include <QDebug>
#include <algorithm>

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "kvcheditfxviewmodel.h"
#include "model/wvchannels.h"
#include "view/wvviewmanager.h"

using DidAddress::address;

namespace {
constexpr int kRows = 4;
constexpr int kMixes = 22;
constexpr int kLastMixPairLeft = 20;
constexpr int kMixLinkFirst = 39;
constexpr int kRow3 = 3;
constexpr int kLevelMax = 1023;
constexpr int kZeroDb = 816;
constexpr int kPanMax = 200;
constexpr int kPanCentre = 100;
constexpr int kNoNumber = 0xFFFF;
constexpr int kMainLR = 1024;
} // namespace

WvChEditSendPanViewModel::WvChEditSendPanViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KEditSendPanView, dataManager, parent)
    , m_encoder(kPositions, false)
{
}

WvChEditSendPanViewModel::~WvChEditSendPanViewModel() = default;

bool WvChEditSendPanViewModel::isSupportedChannelType(int channelType)
{
    return channelType >= 0 && channelType <= 4;
}

// ---------------------------------------------------------------------------
// Properties

void WvChEditSendPanViewModel::setSelectedSection(int section)
{
    if (section < 0 || section >= kRows || section == m_selectedSection)
        return;
    m_selectedSection = section;
    Q_EMIT selectedSectionChanged(section);
    if (isActive())
        updateLedEncoder(false);
}

void WvChEditSendPanViewModel::setSelectedItemIndex(int index)
{
    if (index < -1 || index > 7 || index == m_selectedItemIndex)
        return;
    m_selectedItemIndex = index;
    Q_EMIT selectedItemIndexChanged(index);
}

void WvChEditSendPanViewModel::setEncoder(const QList<bool>& encoder)
{
    if (encoder == m_encoder)
        return;
    m_encoder = encoder;
    if (isActive())
        updateLedEncoder(false);
    Q_EMIT encoderChanged(encoder);
}

void WvChEditSendPanViewModel::setPrePostSetting(bool prepost)
{
    m_prePostSetting = prepost;
    Q_EMIT prePostSettingChanged(prepost);
}

// ---------------------------------------------------------------------------
// Hooks

void WvChEditSendPanViewModel::setChannelId(int chid)
{
    WvViewModelBase::setChannelId(chid);
    updateLedEncoder(false);
}

void WvChEditSendPanViewModel::onActivated()
{
    updateLedEncoder(false);
}

void WvChEditSendPanViewModel::refreshLedEncoder()
{
    updateLedEncoder(true);
}

void WvChEditSendPanViewModel::applyViewParams(QList<QVariant> param)
{
    if (param.size() == 1)
        selectItem(param.first().toInt());
}

void WvChEditSendPanViewModel::onViewChanging(int nextViewType)
{
    if (nextViewType != WvViewManager::KMainView)
        return;
    setSelectedSection(0);
    setSelectedItemIndex(-1);
}

void WvChEditSendPanViewModel::selectItem(int n)
{
    if (n == -1) {
        setSelectedItemIndex(-1);
        setSelectedSection(0);
    } else if (n >= 0 && n < kMixes) {
        setSelectedSection(n / 8);
        setSelectedItemIndex(n % 8);
    } else if (n >= kMixes && n < 30) {
        setSelectedItemIndex(n - kMixes);
        setSelectedSection(kRow3);
    } else if (n >= 30) {
        setSelectedSection(kRow3);
    }
}

// ---------------------------------------------------------------------------
// Helpers

int WvChEditSendPanViewModel::channelType() const
{
    int type = -1;
    if (!dataManager() || dataManager()->getModuleValue(channelId(), WvDid::KDID_ChannelType, type) != 0)
        return -1;
    return type;
}

bool WvChEditSendPanViewModel::isLeftOfMixPair(int mix) const
{
    return dataManager() && mix >= 0 && mix <= kLastMixPairLeft
        && dataManager()->linkFlags().value(kMixLinkFirst + mix, false);
}

bool WvChEditSendPanViewModel::isRightOfMixPair(int mix) const
{
    return mix > 0 && isLeftOfMixPair(mix - 1);
}

bool WvChEditSendPanViewModel::panFollowsChannel(int mix) const
{
    return dataManager() && dataManager()->panLink().value(mix, false);
}

void WvChEditSendPanViewModel::updateLedEncoder(bool force)
{
    if (m_selectedSection < 0 || m_selectedSection >= kRows)
        return;
    const int type = channelType();
    QList<QPair<int, int>> leds;
    if (m_selectedSection < kRow3) {
        for (int i = 0; i < 8; ++i) {
            const int p = 8 * m_selectedSection + i;
            if (!m_encoder.value(p, false))
                leds.append({0, 0});
            else if (isLeftOfMixPair(p))
                leds.append({1, panFollowsChannel(p) && type != WvChannels::KTYPE_MainLR ? 0 : 5});
            else
                leds.append({1, 6});
        }
    } else {
        if (type < 0 || type > WvChannels::KTYPE_MainLR)
            return;
        QList<QPair<int, int>> row;
        if (type == WvChannels::KTYPE_MainLR) {
            row = QList<QPair<int, int>>(8, {0, 0});
        } else {
            const int image = type == WvChannels::KTYPE_MIX ? 2 : 3;
            row = {{1, 3}, {1, 3}, {1, 3}, {1, 3}, {0, 0}, {0, 0}, {1, image}, {1, 5}};
        }
        for (int i = 0; i < 8; ++i)
            leds.append(m_encoder.value(8 * kRow3 + i, false) ? row.at(i) : QPair<int, int>(0, 0));
    }
    setLedEncoderBlock(leds, force);
}

// ---------------------------------------------------------------------------
// Screen

int WvChEditSendPanViewModel::setSendSw(int did, bool send)
{
    if (!dataManager())
        return -1;
    if (send) {
        const int type = channelType();
        if (type < 0)
            return -1;
        if (type == WvChannels::KTYPE_MainLR) {
            // MAIN L/R must not feed a mix that is assigned to MAIN L/R.
            int assigned = 0;
            const int mix = WvChannels::KCHID_MIX01 + did - WvDid::KDID_SendSwMix01;
            if (dataManager()->getModuleValue(mix, WvDid::KDID_StAsgn, assigned) != 0)
                return -1;
            if (assigned)
                return -2;
        }
    }
    dataManager()->setModuleValue(channelId(), did, send ? 1 : 0);
    dataManager()->sendInt8(address(WvDid::fxReturnSendDid(uint16_t(did), channelId()), channelId()), send ? 1 : 0);
    return 0;
}

void WvChEditSendPanViewModel::setPrePost(int did, bool pre)
{
    if (!dataManager())
        return;
    dataManager()->setModuleValue(channelId(), did, pre ? 1 : 0);
    dataManager()->sendInt8(address(WvDid::fxReturnSendDid(uint16_t(did), channelId()), channelId()), pre ? 1 : 0);
}

void WvChEditSendPanViewModel::setMonoSw(int monoSw)
{
    if (!dataManager())
        return;
    dataManager()->setModuleValue(channelId(), WvDid::KDID_MonoSw, monoSw);
    dataManager()->sendUInt8(address(WvDid::KDID_MonoSw, channelId()), monoSw);
}

int WvChEditSendPanViewModel::setMainLRAssign(int on)
{
    if (!dataManager())
        return -1;
    if (on) {
        const int type = channelType();
        if (type < 0)
            return -1;
        if (type == WvChannels::KTYPE_MIX) {
            // A mix that MAIN L/R sends to must not be assigned to MAIN L/R.
            const int did = WvDid::sendSwMixCh(channelId() - WvChannels::KCHID_MIX01);
            int sends = 0;
            if (did == kNoNumber || dataManager()->getModuleValue(kMainLR, did, sends) != 0)
                return -1;
            if (sends)
                return -2;
        }
    }
    dataManager()->setModuleValue(channelId(), WvDid::KDID_StAsgn, on);
    dataManager()->sendUInt8(address(WvDid::KDID_StAsgn, channelId()), on);
    return 0;
}

void WvChEditSendPanViewModel::setSendLevelToZero(int chid, int index)
{
    // Past the send table the DID would belong to another parameter.
    const int did = WvDid::sendLevelCh(index);
    int level = 0;
    if (!dataManager() || did == kNoNumber || dataManager()->getModuleValue(chid, did, level) != 0
        || level == kZeroDb)
        return;
    dataManager()->setModuleValue(chid, did, kZeroDb);
    dataManager()->sendInt32(address(WvDid::fxReturnSendDid(uint16_t(did), chid), chid), kZeroDb);
}

void WvChEditSendPanViewModel::setSendPanToCenter(int chid, int index)
{
    const int did = WvDid::sendPanMixCh(index);
    int pan = 0;
    if (!dataManager() || did == kNoNumber || dataManager()->getModuleValue(chid, did, pan) != 0
        || pan == kPanCentre)
        return;
    dataManager()->setModuleValue(chid, did, kPanCentre);
    // Pans are one-byte values.
    dataManager()->sendUInt8(address(did, chid), kPanCentre);
}

// ---------------------------------------------------------------------------
// Parameter-entry panel

void WvChEditSendPanViewModel::handleSection0Send_public(int index, int arg_value)
{
    int mix = index + 8 * m_selectedSection;
    if (mix < 0 || mix >= kMixes || !dataManager())
        return;
    if (isRightOfMixPair(mix))
        mix -= 1;
    const int did = WvDid::sendLevelCh(mix);
    const int v = std::clamp(arg_value, 0, kLevelMax);
    int current = 0;
    if (dataManager()->getModuleValue(channelId(), did, current) != 0)
        current = 0;
    const quint32 to = address(WvDid::fxReturnSendDid(uint16_t(did), channelId()), channelId());
    // A value one step off first, so that the console announces the entered
    // value even when it equals what it holds; never outside the level range.
    const int before = v < current ? v + 1 : v - 1;
    if (before >= 0 && before <= kLevelMax)
        dataManager()->sendInt32(to, before);
    dataManager()->setModuleValue(channelId(), did, v);
    dataManager()->sendInt32(to, v);
    qDebug() << "handleSection0Send_public" << QString::number(to, 16) << v;
    setSelectedItemIndex(index);
}

void WvChEditSendPanViewModel::handleSection0Pan_public(int index, int arg_value)
{
    const int mix = index + 8 * m_selectedSection;
    if (mix < 0 || mix >= kMixes || !dataManager())
        return;
    const int did = WvDid::sendPanMixCh(mix);
    if (did == kNoNumber)
        return;
    int old = 0;
    dataManager()->getModuleValue(channelId(), did, old);
    const int v = std::clamp(arg_value, 0, kPanMax);
    dataManager()->setModuleValue(channelId(), did, v);
    dataManager()->sendUInt8(address(did, channelId()), v);
    if (channelType() != WvChannels::KTYPE_MainLR)
        dataManager()->propagatePanLink(channelId(), did, v - old, false);
    setSelectedItemIndex(index);
}

void WvChEditSendPanViewModel::handleSection3EncoderEvent_public(int index, int arg_value)
{
    if (index < -1 || index > 7 || !dataManager())
        return;
    const int chid = channelId();
    if (index >= 0 && index <= 3) {
        const int did = WvDid::KDID_SendLvlFX1 + index;
        dataManager()->setModuleValue(chid, did, arg_value);
        dataManager()->sendInt32(address(did, chid), arg_value);
    } else if (index == 6) {
        const int type = channelType();
        if (type == WvChannels::KTYPE_CH || type == WvChannels::KTYPE_STIN || type == WvChannels::KTYPE_FXRTN) {
            dataManager()->setModuleValue(chid, WvDid::KDID_Image, arg_value);
            dataManager()->sendInt8(address(WvDid::KDID_Image, chid), arg_value);
        } else if (type == WvChannels::KTYPE_MIX) {
            int current = 0;
            if (dataManager()->getModuleValue(chid, WvDid::KDID_Mix2StLvl, current) == 0)
                stepLevel(WvDid::KDID_Mix2StLvl, arg_value - current, 0, kLevelMax);
        }
    } else if (index == 7) {
        int old = 0;
        dataManager()->getModuleValue(chid, WvDid::KDID_PanBal, old);
        dataManager()->setModuleValue(chid, WvDid::KDID_PanBal, arg_value);
        dataManager()->sendUInt8(address(WvDid::KDID_PanBal, chid), arg_value);
        dataManager()->propagatePanLink(chid, WvDid::KDID_PanBal, arg_value - old, true);
    }
    setSelectedItemIndex(index);
}

// ---------------------------------------------------------------------------
// Encoders

void WvChEditSendPanViewModel::handleEncoderEvent(int index, bool fine, int delta)
{
    if (index < 0 || index > 7)
        return;
    const int p = index + 8 * m_selectedSection;
    if (!m_encoder.value(p, false))
        return;
    if (m_selectedSection < kRow3)
        mixSendEncoder(index, p, fine, delta);
    else
        row3Encoder(index, fine, delta);
}

void WvChEditSendPanViewModel::mixSendEncoder(int index, int e, bool fine, int delta)
{
    if (e >= kMixes)
        return;
    if (isLeftOfMixPair(e)) {
        const int did = WvDid::sendPanMixCh(e);
        const int s = fine ? delta : 10 * delta;
        if (channelType() == WvChannels::KTYPE_MainLR) {
            stepSendPan(did, s);
        } else if (!panFollowsChannel(e)) {
            stepSendPan(did, s);
            dataManager()->propagatePanLink(channelId(), did, s, false);
        }
    } else {
        const int mix = isRightOfMixPair(e) ? e - 1 : e;
        stepSendLevel(WvDid::sendLevelCh(mix), fine, delta);
    }
    setSelectedItemIndex(index);
}

void WvChEditSendPanViewModel::row3Encoder(int index, bool fine, int delta)
{
    if (index >= 0 && index <= 3) {
        if (channelId() == WvChannels::KCHID_FXRTN1 + index)
            return;
        stepSendLevel(WvDid::KDID_SendLvlFX1 + index, fine, delta);
        setSelectedItemIndex(index);
    } else if (index == 6) {
        const int type = channelType();
        if (type < 0)
            return;
        if (type == WvChannels::KTYPE_CH || type == WvChannels::KTYPE_STIN || type == WvChannels::KTYPE_FXRTN)
            stepParamS8(WvDid::KDID_Image, qint8((fine ? -2 : -10) * delta), -100, 100);
        setSelectedItemIndex(6);
    } else if (index == 7) {
        if (!dataManager())
            return;
        dataManager()->stepPanValue(channelId(), WvDid::KDID_PanBal, fine ? delta : 10 * delta, false, false);
        dataManager()->sendCollectiveSetPanBal(channelId());
        setSelectedItemIndex(7);
    }
}

void WvChEditSendPanViewModel::stepSendLevel(int did, bool fine, int delta)
{
    int v = 0;
    if (!dataManager() || did == kNoNumber || dataManager()->getModuleValue(channelId(), did, v) != 0)
        return;
    const int n = v + KvChEditFxViewModel::levelStepDelta(v, fine, delta);
    if (n == v)
        return;
    dataManager()->setModuleValue(channelId(), did, n);
    dataManager()->sendInt32(address(WvDid::fxReturnSendDid(uint16_t(did), channelId()), channelId()), n);
}

void WvChEditSendPanViewModel::stepSendPan(int did, int delta)
{
    int v = 0;
    if (!dataManager() || did == kNoNumber || dataManager()->getModuleValue(channelId(), did, v) != 0)
        return;
    int n = std::clamp(v + delta, 0, kPanMax);
    // The centre is a detent from either side.
    if ((v < kPanCentre && v + delta > kPanCentre) || (v > kPanCentre && n < kPanCentre))
        n = kPanCentre;
    if (n == v)
        return;
    dataManager()->setModuleValue(channelId(), did, n);
    dataManager()->sendUInt8(address(did, channelId()), n);
}

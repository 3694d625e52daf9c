#include "wvmainviewmodel.h"

#include <QDebug>

#include <algorithm>

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "names/kvautomixer.h"
#include "names/kvfxparams.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/stageboxchannel.h"

namespace {
using DidAddress::address;

constexpr int kNoChannel = 0xFFFF;
constexpr int kGainMin = 12;
constexpr int kGainMax = 66;
constexpr int kTrimMax = 140;
constexpr int kZeroDb = 816;
constexpr int kFxDelayLcr = 7;
constexpr int kAfvWaitRow = 41;
constexpr int kAfvRiseRow = 82;
constexpr int kAfvFallRow = 123;
constexpr int kAutoMixerChannels = 16;

// The parameter a home strip shows for each effect type; -1: none.
constexpr int kHomeFxParam[12] = {3, 2, 3, 3, 1, 1, 1, -1, 0, 1, 1, 1};

void segDebug(const char* function, const char* message, int value)
{
    qDebug() << "[Seg]" << function << message << value;
}

int partnerOf(int chid)
{
    if (chid == WvChannels::KCHID_STIN1 || chid == WvChannels::KCHID_STIN1L)
        return WvChannels::KCHID_STIN1R;
    if (chid == WvChannels::KCHID_STIN2 || chid == WvChannels::KCHID_STIN2L)
        return WvChannels::KCHID_STIN2R;
    return chid + 1;
}
} // namespace

WvMainViewModel::WvMainViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KMainView, dataManager, parent)
{
}

WvMainViewModel::~WvMainViewModel() = default;

// ---------------------------------------------------------------------------
// Page hooks and slots

void WvMainViewModel::onActivated()
{
    updateLedEncoder(false);
    WvDataManager* manager = dataManager();
    if (!manager || m_connectionCount != 0)
        return;
    m_connectionCount = 1;
    const auto refresh = [this] { updateLedEncoder(false); };
    m_connections = {
        connect(manager, &WvDataManager::linkChanged, this, &WvMainViewModel::linkChanged),
        connect(manager, &WvDataManager::selectedSectionChanged, this, &WvMainViewModel::selectedSectionChanged),
        connect(manager, &WvDataManager::selectedIndexIn4XViewChanged, this,
                &WvMainViewModel::selectedIndexIn4XViewChanged),
        connect(manager, &WvDataManager::sendTypeChanged, this, &WvMainViewModel::sendTypeChanged),
        connect(manager, &WvDataManager::blockIndexesChanged, this, &WvMainViewModel::blockIndexesChanged),
        connect(manager, &WvDataManager::verticalOffsetChanged, this, &WvMainViewModel::onVerticalOffsetChanged),
        connect(manager, &WvDataManager::isDcaSpillOverOnChanged, this, refresh),
        connect(manager, &WvDataManager::dcaSpillOverChanged, this, refresh),
    };
}

void WvMainViewModel::onDeactivated()
{
    if (m_connectionCount < 1)
        return;
    --m_connectionCount;
    for (const QMetaObject::Connection& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
}

void WvMainViewModel::refreshIfActive()
{
    if (isActive())
        updateLedEncoder(false);
}

void WvMainViewModel::linkChanged(QList<bool>)
{
    refreshIfActive();
}

void WvMainViewModel::selectedSectionChanged(WvDataManager::SelectSection)
{
    refreshIfActive();
}

void WvMainViewModel::selectedIndexIn4XViewChanged(int)
{
    refreshIfActive();
}

void WvMainViewModel::sendTypeChanged(QList<int>)
{
    refreshIfActive();
}

void WvMainViewModel::blockIndexesChanged(QList<int>)
{
    refreshIfActive();
}

void WvMainViewModel::onVerticalOffsetChanged(int)
{
    refreshIfActive();
}

void WvMainViewModel::refreshLedEncoder()
{
    updateLedEncoder(true);
}

// ---------------------------------------------------------------------------
// Lookups

WvModule* WvMainViewModel::stripModule(int index) const
{
    WvDataManager* manager = dataManager();
    return manager ? manager->moduleFromIndex(index + 8 * screenId()) : nullptr;
}

WvModule* WvMainViewModel::channelModule(int chid) const
{
    WvDataManager* manager = dataManager();
    WvModule* module = manager ? manager->moduleByChid(chid) : nullptr;
    return (module && module->chid() == chid) ? module : nullptr;
}

int WvMainViewModel::getAnalogGain(int routerIn, int& gain)
{
    WvDataManager* manager = dataManager();
    WvInputSource* source = manager->getInputSource(routerIn);
    if (!source)
        source = manager->getInputSource(0);
    auto* set = source ? qobject_cast<WvDataSet*>(source->data()) : nullptr;
    if (!set) {
        segDebug(Q_FUNC_INFO, "inputSource invalid", routerIn);
        return -1;
    }
    if (set->value(WvDid::KDID_AnalogGain) == 0)
        return -1;
    gain = set->value(WvDid::KDID_PreAmpGain);
    return 0;
}

void WvMainViewModel::stepLocalGain(int routerIn, int delta)
{
    int gain = 0;
    if (getAnalogGain(routerIn, gain) != 0)
        return;
    WvDataManager* manager = dataManager();
    WvInputSource* source = manager->getInputSource(routerIn);
    if (!source)
        source = manager->getInputSource(0);
    const int next = qBound(kGainMin, gain + delta, kGainMax);
    if (next == gain)
        return;
    qobject_cast<WvDataSet*>(source->data())->setValue(WvDid::KDID_PreAmpGain, next);
    Q_EMIT source->dataChanged(source->data());
    manager->sendInt32(address(WvDid::KDID_PreAmpGain, routerIn - 1), next);
}

// ---------------------------------------------------------------------------
// Encoders

void WvMainViewModel::handleEncoderEvent_public(int arg_index, int arg_delta)
{
    handleEncoderEvent(arg_index, true, arg_delta);
}

void WvMainViewModel::handleEncoderEvent(int index, bool fine, int delta)
{
    WvModule* module = stripModule(index);
    if (!module) {
        qDebug() << Q_FUNC_INFO << "module is nullptr" << screenId() << index;
        return;
    }
    if (module->param(WvDid::KDID_Visible) == 0 || module->chid() == kNoChannel)
        return;
    WvDataManager* manager = dataManager();
    switch (manager->selectedSection()) {
    case WvDataManager::KSelectIndicators:
        stepIndicator(module, fine, delta);
        break;
    case WvDataManager::KSelectSends4X:
    case WvDataManager::KSelectSendsAll:
        switch (manager->sendsAreaMode()) {
        case 1:
            qDebug() << Q_FUNC_INFO << "the automatic mixer turns in its own section";
            break;
        case 2:
            stepAfvTime(module, fine, delta);
            break;
        default:
            if (manager->selectedSection() == WvDataManager::KSelectSends4X)
                stepSendLevel(module, fine, delta);
            break;
        }
        break;
    case WvDataManager::KSelectAutoMixer:
        stepWeight(module, delta);
        break;
    case WvDataManager::KSelectPan:
        stepPan(module, fine, delta);
        break;
    default:
        break;
    }
}

void WvMainViewModel::stepIndicator(WvModule* module, bool fine, int delta)
{
    const int type = module->param(WvDid::KDID_ChannelType);
    if (type == WvChannels::KTYPE_FXRTN)
        stepFxParam(module, fine, delta);
    else if (type == WvChannels::KTYPE_CH || type == WvChannels::KTYPE_STIN)
        stepInputGain(module, fine, delta);
}

void WvMainViewModel::stepFxParam(WvModule* module, bool fine, int delta)
{
    const int fxType = module->param(WvDid::KDID_FxType);
    if (fxType < 0 || fxType >= 12 || kHomeFxParam[fxType] < 0)
        return;
    const int p = kHomeFxParam[fxType];
    const int did = WvDid::KDID_FxParam1 + p;
    WvDataManager* manager = dataManager();
    double value = 0.0;
    manager->getModuleDoubleValue(module->chid(), did, value);
    value = std::clamp(value + KvFxParams::encoderStep(fine, delta, fxType, p), 0.0, 1.0);
    manager->setModuleDoubleValue(module->chid(), did, value);
    manager->sendFloat(address(did, module->param(WvDid::KDID_ChannelId) & 0xFF), value);
}

void WvMainViewModel::stepInputGain(WvModule* module, bool fine, int delta)
{
    WvDataManager* manager = dataManager();
    const int chid = module->chid();
    const int step = fine ? delta : 2 * delta;
    const int trimStep = fine ? delta : 4 * delta;
    auto* left = qobject_cast<WvInputSource*>(module->inputSrc());
    if (!left) {
        segDebug(Q_FUNC_INFO, "inputSource is nullptr", chid);
        return;
    }
    // One side: its gain when this console can turn it.
    struct Side {
        int chid;
        int routerIn;
        bool stage;     // in the stage-box range
        bool known;     // gain available
        bool noControl; // a stage box held by another controller
        int gain;
    };
    const auto classify = [&](WvInputSource* source, int sideChid) {
        Side s{sideChid, source->routerIn(), false, false, false, 0};
        if (isLocalInput(s.routerIn)) {
            s.known = getAnalogGain(s.routerIn, s.gain) == 0;
        } else if (isStageBoxRange(s.routerIn)) {
            s.stage = true;
            const StageBoxChannel box = StageBoxChannel::ofChid(manager, sideChid);
            if (box.found() && box.hasControl())
                s.known = manager->ql16api_getGainByChid(sideChid, s.gain);
            else if (box.found())
                s.noControl = true;
        }
        return s;
    };
    const auto apply = [&](const Side& s, int by) {
        if (s.stage)
            manager->ql16api_setGainDelta(quint16(s.chid), by);
        else
            stepLocalGain(s.routerIn, by);
    };
    const Side l = classify(left, chid);
    if (!linked(chid)) {
        if (l.known && l.stage) {
            const StageBoxChannel box = StageBoxChannel::ofChid(manager, chid);
            if (!box.found())
                stepChannelParamU8(WvDid::KDID_DTrimLvl, trimStep, 0, kTrimMax, chid);
            else if (box.hasControl())
                manager->ql16api_setGainDelta(quint16(chid), step);
        } else if (l.known) {
            stepLocalGain(l.routerIn, step);
        } else if (!l.noControl) {
            // The trim is written even when it stays where it was.
            int trim = 0;
            if (manager->getModuleValue(chid, WvDid::KDID_DTrimLvl, trim) != 0)
                return;
            const int next = qBound(0, trim + trimStep, kTrimMax);
            manager->setModuleValue(chid, WvDid::KDID_DTrimLvl, next);
            manager->sendUInt8(address(WvDid::KDID_DTrimLvl, chid), next);
        }
        return;
    }
    const int partner = partnerOf(chid);
    WvInputSource* right = nullptr;
    if (module->param(WvDid::KDID_ChannelType) == WvChannels::KTYPE_STIN) {
        right = qobject_cast<WvInputSource*>(module->inputSrcR());
    } else if (WvModule* other = channelModule(partner)) {
        right = qobject_cast<WvInputSource*>(other->inputSrc());
    }
    if (!right) {
        segDebug(Q_FUNC_INFO, "inputSourceR is nullptr", chid);
        return;
    }
    const Side r = classify(right, partner);
    if (l.known && r.known) {
        if (step == 0)
            return;
        int s = step;
        if (s > 0)
            s = std::min({s, kGainMax - l.gain, kGainMax - r.gain});
        else
            s = std::max({s, kGainMin - l.gain, kGainMin - r.gain});
        if (s == 0)
            return;
        apply(l, s);
        apply(r, s);
    } else if (r.known) {
        apply(r, step);
    } else if (l.known) {
        apply(l, step);
    } else if (!(l.noControl && r.noControl)) {
        stepLinkedDigitalTrim(trimStep, chid);
    }
}

void WvMainViewModel::stepSendLevel(WvModule* module, bool fine, int delta)
{
    WvDataManager* manager = dataManager();
    const int did = manager->didSelectedIn4X();
    if (did == kNoChannel)
        return;
    const int type = module->param(WvDid::KDID_ChannelType);
    const int own = module->param(WvDid::KDID_ChannelId);
    if (type == WvChannels::KTYPE_MIX && did == WvDid::sendLevelCh(own))
        return;
    if (type == WvChannels::KTYPE_FXRTN && did == WvDid::sendLevelCh(own + 22))
        return;
    const int s = fine ? delta : 40 * delta;
    const int cur = module->param(did);
    int next;
    if (s > 0 && cur <= 10) {
        next = fine ? 11 : 50;
    } else if (s < 0 && cur > 1017) {
        next = fine ? 1016 : 977;
    } else if (cur >= kZeroDb - 1 && cur <= kZeroDb + 1) {
        next = s > 0 ? (fine ? 818 : 857) : (fine ? 814 : 775);
    } else {
        next = cur + s;
        if ((cur <= 814 && next >= 817) || (cur >= 818 && next <= 815))
            next = kZeroDb;
        next = qBound(0, next, 1023);
    }
    if (next == cur)
        return;
    module->setParam(did, next);
    manager->sendInt32(address(WvDid::fxReturnSendDid(quint16(did), module->chid()), module->chid()), next);
}

int WvMainViewModel::afvRowDid() const
{
    const int offset = dataManager()->verticalOffset();
    if (offset >= kAfvFallRow)
        return WvDid::KDID_AFVFallTime;
    if (offset >= kAfvRiseRow)
        return WvDid::KDID_AFVRiseTime;
    if (offset >= kAfvWaitRow)
        return WvDid::KDID_AFVWaitTime;
    return -1;
}

void WvMainViewModel::stepAfvTime(WvModule* module, bool fine, int delta)
{
    const int did = afvRowDid();
    if (did < 0)
        return;
    const int cur = module->param(did);
    const int next = qBound(0, cur + (fine ? delta : 5 * delta), 100);
    if (next == cur)
        return;
    module->setParam(did, next);
    // The dictionary gives these times one byte.
    dataManager()->sendUInt8(address(did, module->chid()), next);
}

void WvMainViewModel::stepWeight(WvModule* module, int delta)
{
    const int chid = module->chid();
    if (chid < 0 || chid >= kAutoMixerChannels)
        return;
    if (chid == kAutoMixerChannels - 1 && module->param(WvDid::KDID_Link) == 1) {
        qDebug() << Q_FUNC_INFO << "CH 16 is hidden while CH 16-17 are linked";
        return;
    }
    KvAutoMixer* mixer = dataManager()->autoMixerObject();
    if (mixer)
        mixer->setWeights(chid, mixer->chWeight().value(chid) + delta);
}

void WvMainViewModel::stepPan(WvModule* module, bool fine, int delta)
{
    const int type = module->param(WvDid::KDID_ChannelType);
    if (type == WvChannels::KTYPE_DCA || type == WvChannels::KTYPE_MainLR)
        return;
    int s = fine ? delta : 10 * delta;
    const int cur = module->param(WvDid::KDID_PanBal);
    if ((cur < 100 && cur + s > 100) || (cur > 100 && cur + s < 100))
        s = 100 - cur;
    else if (qBound(0, cur + s, 200) == cur)
        return;
    WvDataManager* manager = dataManager();
    manager->stepPanValue(module->chid(), WvDid::KDID_PanBal, s, false, false);
    manager->sendCollectiveSetPanBal(module->chid());
}

// ---------------------------------------------------------------------------
// Operations other screens share

void WvMainViewModel::setFaderLevelToZero(int chid)
{
    if (!channelModule(chid)) {
        segDebug(Q_FUNC_INFO, "module invalid", chid);
        return;
    }
    dataManager()->setFaderLevelToZero(chid);
}

void WvMainViewModel::setSendLevelToZero(int chid, int sendsIndex, bool useMapping)
{
    WvDataManager* manager = dataManager();
    if (!manager)
        return;
    int bus = sendsIndex;
    if (useMapping) {
        const QList<int>& indexes = manager->sendsIndexesList();
        if (sendsIndex < 0 || sendsIndex >= indexes.size()) {
            segDebug(Q_FUNC_INFO, "sendsIndex invalid", sendsIndex);
            return;
        }
        bus = indexes.at(sendsIndex);
    }
    if (!channelModule(chid)) {
        segDebug(Q_FUNC_INFO, "module invalid", chid);
        return;
    }
    manager->setSendLevelToZero(chid, bus, false);
}

void WvMainViewModel::setPanToCenter(int index, bool separeteScreen)
{
    WvDataManager* manager = dataManager();
    if (!manager)
        return;
    WvModule* module = nullptr;
    if (separeteScreen) {
        module = manager->moduleFromIndex(index + 8 * screenId());
        if (!module) {
            segDebug(Q_FUNC_INFO, "moduleFromIndex invalid", index);
            return;
        }
    } else {
        module = channelModule(index);
        if (!module) {
            segDebug(Q_FUNC_INFO, "moduleFromChannelEx invalid", index);
            return;
        }
    }
    const int chid = module->chid();
    const int cur = module->param(WvDid::KDID_PanBal);
    manager->stepPanValue(chid, WvDid::KDID_PanBal, 100 - cur, false, false);
    manager->sendCollectiveSetPanBal(chid);
    if (cur != 100) {
        module->setParam(WvDid::KDID_PanBal, 100);
        // The dictionary gives the pan one byte.
        manager->sendUInt8(address(WvDid::KDID_PanBal, chid), 100);
    }
    module->announceChange();
}

void WvMainViewModel::setBusMasterFaderLavelToZero(int chid, WvChannels::Type chType)
{
    WvModule* module = channelModule(chid);
    if (!module) {
        segDebug(Q_FUNC_INFO, "getModule invalid", chid);
        return;
    }
    WvDataManager* manager = dataManager();
    if (chType == WvChannels::KTYPE_FXRTN) {
        manager->sendInt32(address(WvDid::KDID_FxInLevel, chid - 512), kZeroDb);
        module->setParam(WvDid::KDID_FxInLevel, kZeroDb);
    } else {
        manager->sendInt32(address(WvDid::KDID_FaderLvl, chid), kZeroDb);
        module->setParam(WvDid::KDID_FaderLvl, kZeroDb);
    }
}

void WvMainViewModel::setAfvOnOff(int chid, bool isOn)
{
    qDebug() << Q_FUNC_INFO << chid << (isOn ? "true" : "false");
    const auto apply = [this, isOn](int id) {
        WvModule* module = channelModule(id);
        if (!module) {
            segDebug(Q_FUNC_INFO, "module is nullptr", id);
            return false;
        }
        module->setParam(WvDid::KDID_AFVModuleEnable, isOn ? 1 : 0);
        dataManager()->sendUInt8(address(WvDid::KDID_AFVModuleEnable, id), isOn ? 1 : 0);
        return true;
    };
    if (!apply(chid))
        return;
    WvModule* module = channelModule(chid);
    const int type = module->param(WvDid::KDID_ChannelType);
    if (linked(chid) && (type == WvChannels::KTYPE_CH || type == WvChannels::KTYPE_MIX))
        apply(chid + 1);
}

void WvMainViewModel::setSend_CHID_public(int chid_int, int arg_value)
{
    WvModule* module = channelModule(chid_int);
    if (!module)
        return;
    const int did = dataManager()->didSelectedIn4X();
    if (did == kNoChannel)
        return;
    const int value = qBound(0, arg_value, 1023);
    if (module->param(did) == value)
        return;
    module->setParam(did, value);
    dataManager()->sendInt32(address(did, chid_int), value);
}

void WvMainViewModel::setPan_CHID_public(int chid_int, int arg_value)
{
    WvModule* module = channelModule(chid_int);
    if (!module)
        return;
    const int value = qBound(0, arg_value, 200);
    const int old = module->param(WvDid::KDID_PanBal);
    module->setParam(WvDid::KDID_PanBal, value);
    // The dictionary gives the pan one byte.
    dataManager()->sendUInt8(address(WvDid::KDID_PanBal, chid_int), value);
    dataManager()->propagatePanLink(chid_int, WvDid::KDID_PanBal, value - old, true);
}

// ---------------------------------------------------------------------------
// LEDs

bool WvMainViewModel::gainBlocked(WvModule* module, bool& missing)
{
    missing = false;
    const int chid = module->chid();
    auto* left = qobject_cast<WvInputSource*>(module->inputSrc());
    if (!left) {
        segDebug(Q_FUNC_INFO, "inputSource invalid", chid);
        missing = true;
        return false;
    }
    const auto heldElsewhere = [this](WvInputSource* source, int sideChid) {
        if (!isStageBoxRange(source->routerIn()))
            return false;
        const StageBoxChannel box = StageBoxChannel::ofChid(dataManager(), sideChid);
        return box.found() && !box.hasControl();
    };
    if (!linked(chid))
        return heldElsewhere(left, chid);
    const int partner = partnerOf(chid);
    WvInputSource* right = nullptr;
    if (module->param(WvDid::KDID_ChannelType) == WvChannels::KTYPE_STIN) {
        right = qobject_cast<WvInputSource*>(module->inputSrcR());
    } else if (WvModule* other = channelModule(partner)) {
        right = qobject_cast<WvInputSource*>(other->inputSrc());
    }
    if (!right) {
        segDebug(Q_FUNC_INFO, "inputSourceR invalid", chid);
        missing = true;
        return false;
    }
    return heldElsewhere(left, chid) && heldElsewhere(right, partner);
}

int WvMainViewModel::ledFor(WvModule* module, QPair<int, int>& led)
{
    led = {0, 0};
    if (!module || module->param(WvDid::KDID_Visible) == 0)
        return 0;
    WvDataManager* manager = dataManager();
    const int chid = module->chid();
    const int type = module->param(WvDid::KDID_ChannelType);
    switch (manager->selectedSection()) {
    case WvDataManager::KSelectIndicators:
        if (type == WvChannels::KTYPE_CH || type == WvChannels::KTYPE_STIN) {
            bool missing = false;
            const bool blocked = gainBlocked(module, missing);
            if (missing)
                return -1;
            if (!blocked)
                led = {1, 7};
        } else if (type == WvChannels::KTYPE_FXRTN && module->param(WvDid::KDID_FxType) != kFxDelayLcr) {
            led = {1, 4};
        }
        return 0;
    case WvDataManager::KSelectSends4X:
    case WvDataManager::KSelectSendsAll:
        if (manager->sendsAreaMode() == 0) {
            const QList<int>& indexes = manager->sendsIndexesList();
            const int position = manager->selectedIndexIn4XView();
            if (position < 0 || position >= indexes.size())
                return 0;
            const int n = indexes.at(position);
            QPair<int, int> entry(0, 0);
            switch (manager->sendTypeList().value(n, WvDataManager::KSendsFix)) {
            case WvDataManager::KSendsLevel:
                entry = n <= 21 ? qMakePair(1, 6) : qMakePair(1, 3);
                break;
            case WvDataManager::KSendsPan:
                entry = {1, 5};
                break;
            default:
                break;
            }
            const int own = module->param(WvDid::KDID_ChannelId);
            if (type == WvChannels::KTYPE_CH || type == WvChannels::KTYPE_STIN)
                led = entry;
            else if (type == WvChannels::KTYPE_MIX && own != n)
                led = entry;
            else if (type == WvChannels::KTYPE_FXRTN && own != n - 22)
                led = entry;
            return 0;
        }
        if (chid < 1024) {
            switch (afvRowDid()) {
            case WvDid::KDID_AFVFallTime:
                led = {1, 2};
                break;
            case WvDid::KDID_AFVRiseTime:
                led = {1, 5};
                break;
            case WvDid::KDID_AFVWaitTime:
                led = {1, 3};
                break;
            default:
                break;
            }
        }
        return 0;
    case WvDataManager::KSelectAutoMixer:
        if (chid <= 15)
            led = {1, 2};
        return 0;
    case WvDataManager::KSelectPan:
        if (chid < 1024)
            led = {1, 5};
        return 0;
    default:
        return 0;
    }
}

void WvMainViewModel::updateLedEncoder(bool force)
{
    WvDataManager* manager = dataManager();
    if (!isActive() || !manager)
        return;
    const int section = manager->selectedSection();
    if ((section == WvDataManager::KSelectSends4X || section == WvDataManager::KSelectSendsAll)
        && manager->sendsAreaMode() == 1) {
        qDebug() << Q_FUNC_INFO << "the automatic mixer lights its own section";
        return;
    }
    QList<QPair<int, int>> leds;
    for (int i = 0; i < 8; ++i) {
        WvModule* module = stripModule(i);
        if (!module && section == WvDataManager::KSelectIndicators) {
            segDebug(Q_FUNC_INFO, "moduleFromIndex invalid", i);
            return;
        }
        QPair<int, int> led;
        if (ledFor(module, led) != 0)
            return;
        leds.append(led);
    }
    setLedEncoderBlock(leds, force);
}

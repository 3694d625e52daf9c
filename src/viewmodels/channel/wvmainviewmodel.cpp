#include "wvmainviewmodel.h"

#include <QDebug>

#include <algorithm>

#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "view/wvviewmanager.h"

namespace {
using DidAddress::address;

constexpr int kNoChannel = 0xFFFF;
constexpr int kGainMin = 12;
constexpr int kGainMax = 66;
constexpr int kTrimMax = 140;
constexpr int kSends = 26;
constexpr int kMixSends = 22;
constexpr int kLevelMax = 1023;
constexpr int kLevelInfinity = 10;
constexpr int kLevelTop = 1018;
constexpr int kZeroDb = 816;
constexpr int kCoarseLevelStep = 40;
constexpr int kPanCentre = 100;
constexpr int kPanMax = 200;
constexpr int kTypeMainBus = 4;
constexpr int kTypeDca = 6;

// One encoder notch on a send level: -inf and the top of the scale jump to the
// first real step, and a turn through 0 dB stops on it.
int nextSendLevel(int v, bool fine, int delta)
{
    if (delta == 0)
        return v;
    if (delta > 0 && v <= kLevelInfinity)
        return fine ? 11 : 50;
    if (delta < 0 && v >= kLevelTop)
        return fine ? 1016 : 977;
    if (v >= kZeroDb - 1 && v <= kZeroDb + 1)
        return delta < 0 ? (fine ? 814 : 775) : (fine ? 818 : 857);
    const int next = v + (fine ? delta : kCoarseLevelStep * delta);
    if ((v < kZeroDb && next > kZeroDb) || (v > kZeroDb && next < kZeroDb))
        return kZeroDb;
    return qBound(0, next, kLevelMax);
}

bool localInput(int routerIn)
{
    return routerIn >= 1 && routerIn <= 24;
}

bool stageBoxInput(int routerIn)
{
    return routerIn >= 65 && routerIn <= 256;
}
} // namespace

WvMainViewModel::WvMainViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KMainView, dataManager, parent)
{
    if (!dataManager)
        return;
    // The LEDs follow the selection and the strips shown while this page is current.
    const auto refresh = [this] { updateLedEncoder(false); };
    connect(dataManager, &WvDataManager::selectedSectionChanged, this, refresh);
    connect(dataManager, &WvDataManager::blockIndexesChanged, this, refresh);
    connect(dataManager, &WvDataManager::linkChanged, this, refresh);
}

WvMainViewModel::~WvMainViewModel() = default;

void WvMainViewModel::setBusMasterFaderLavelToZero(int chid, WvChannels::Type type)
{
    Q_UNUSED(type)
    if (WvDataManager* manager = dataManager())
        manager->setFaderLevelToZero(chid);
}

WvModule* WvMainViewModel::stripModule(int index) const
{
    WvDataManager* manager = dataManager();
    return manager ? manager->moduleFromIndex(index + 8 * screenId()) : nullptr;
}

void WvMainViewModel::handleEncoderEvent_public(int index, int delta)
{
    handleEncoderEvent(index, true, delta);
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
    switch (dataManager()->selectedSection()) {
    case WvDataManager::KSelectIndicators:
        stepIndicator(module, fine, delta);
        break;
    case WvDataManager::KSelectSends4X:
        if (dataManager()->sendsAreaMode() == 0)
            stepSend(module, fine, delta);
        break;
    case WvDataManager::KSelectPan:
        stepPan(module, fine, delta);
        break;
    default:
        // The automatic-mixer and audio-follow-video turns belong to their own view models.
        break;
    }
}

void WvMainViewModel::stepSend(WvModule* module, bool fine, int delta)
{
    const int did = selectedSendDid(module);
    if (did >= 0)
        writeSend(module, nextSendLevel(module->param(did), fine, delta));
}

// The send level DID of the selected four-send row for `module`, or -1 when the row
// is unset or is the module's own bus.
int WvMainViewModel::selectedSendDid(WvModule* module) const
{
    WvDataManager* manager = dataManager();
    const QList<int>& order = manager->sendsIndexesList();
    const int position = manager->selectedIndexIn4XView();
    if (position < 0 || position >= order.size())
        return -1;
    const int bus = order.at(position);
    if (bus < 0 || bus >= kSends)
        return -1;
    const int chid = module->chid();
    const int type = chid >> 8;
    // A bus has no send to itself.
    if ((type == WvChannels::KTYPE_MIX && (chid & 0xff) == bus)
        || (type == WvChannels::KTYPE_FXRTN && (chid & 0xff) + kMixSends == bus))
        return -1;
    return WvDid::sendLevelCh(bus);
}

void WvMainViewModel::writeSend(WvModule* module, int level)
{
    const int did = selectedSendDid(module);
    const int next = qBound(0, level, kLevelMax);
    if (did < 0 || module->param(did) == next)
        return;
    const int chid = module->chid();
    module->setParam(did, next);
    dataManager()->sendUInt32(address(WvDid::fxReturnSendDid(quint16(did), chid), chid), uint(next));
}

void WvMainViewModel::setSend_CHID_public(int chid, int index)
{
    WvDataManager* manager = dataManager();
    auto* module = manager ? qobject_cast<WvModule*>(manager->getModule(chid)) : nullptr;
    if (!module || module->chid() != chid) {
        qDebug() << Q_FUNC_INFO << "module invalid" << chid;
        return;
    }
    writeSend(module, index);
}

void WvMainViewModel::stepPan(WvModule* module, bool fine, int delta)
{
    const int v = module->param(WvDid::KDID_PanBal);
    int next = v + (fine ? delta : 10 * delta);
    if ((v < kPanCentre && next > kPanCentre) || (v > kPanCentre && next < kPanCentre))
        next = kPanCentre;
    writePan(module, next);
}

void WvMainViewModel::writePan(WvModule* module, int value)
{
    const int type = module->param(WvDid::KDID_ChannelType);
    const int next = qBound(0, value, kPanMax);
    if (type == kTypeMainBus || type == kTypeDca || module->param(WvDid::KDID_PanBal) == next)
        return;
    const int chid = module->chid();
    module->setParam(WvDid::KDID_PanBal, next);
    dataManager()->sendUInt8(address(WvDid::KDID_PanBal, chid), next);
    dataManager()->sendCollectiveSetPanBal(chid);
}

void WvMainViewModel::setPan_CHID_public(int chid, int value)
{
    WvDataManager* manager = dataManager();
    auto* module = manager ? qobject_cast<WvModule*>(manager->getModule(chid)) : nullptr;
    if (!module || module->chid() != chid) {
        qDebug() << Q_FUNC_INFO << "module invalid" << chid;
        return;
    }
    writePan(module, value);
}

void WvMainViewModel::setSendLevelToZero(int chid, int position)
{
    WvDataManager* manager = dataManager();
    if (!manager)
        return;
    const QList<int>& order = manager->sendsIndexesList();
    if (position < 0 || position >= order.size()) {
        qDebug() << Q_FUNC_INFO << "sendsIndex invalid" << position;
        return;
    }
    setSendLevelToZero(chid, order.at(position), false);
}

void WvMainViewModel::setSendLevelToZero(int chid, int index, bool useMapping)
{
    if (useMapping) {
        setSendLevelToZero(chid, index);
        return;
    }
    WvDataManager* manager = dataManager();
    if (!manager)
        return;
    if (index < 0 || index >= kSends) {
        qDebug() << Q_FUNC_INFO << "Index invalid" << index;
        return;
    }
    auto* module = qobject_cast<WvModule*>(manager->getModule(chid));
    if (!module || module->chid() != chid) {
        qDebug() << Q_FUNC_INFO << "module invalid" << chid;
        return;
    }
    const int did = WvDid::sendLevelCh(index);
    if (module->param(did) == kZeroDb)
        return;
    module->setParam(did, kZeroDb);
    manager->sendUInt32(address(WvDid::fxReturnSendDid(quint16(did), chid), chid), uint(kZeroDb));
}

int WvMainViewModel::localGain(int routerIn) const
{
    WvInputSource* source = dataManager()->getInputSource(routerIn);
    auto* set = source ? qobject_cast<WvDataSet*>(source->data()) : nullptr;
    if (!set) {
        qDebug() << Q_FUNC_INFO << "inputSource invalid" << routerIn;
        return -1;
    }
    return set->value(WvDid::KDID_AnalogGain) != 0 ? set->value(WvDid::KDID_PreAmpGain) : -1;
}

void WvMainViewModel::stepLocalGain(int routerIn, int delta)
{
    const int gain = localGain(routerIn);
    if (gain < 0)
        return;
    const int next = qBound(kGainMin, gain + delta, kGainMax);
    if (next == gain)
        return;
    WvInputSource* source = dataManager()->getInputSource(routerIn);
    source->setParam(WvDid::KDID_PreAmpGain, next);
    dataManager()->sendInt32(address(WvDid::KDID_PreAmpGain, routerIn - 1), next);
}

void WvMainViewModel::stepIndicator(WvModule* module, bool fine, int delta)
{
    const int chid = module->chid();
    const int type = chid >> 8;
    if (type == WvChannels::KTYPE_FXRTN) {
        // The effect parameter turns once the effect tables carry their encoder steps.
        return;
    }
    if (type != WvChannels::KTYPE_CH && type != WvChannels::KTYPE_STIN)
        return;
    const int step = fine ? delta : 2 * delta;
    const int trimStep = fine ? delta : 4 * delta;
    auto* left = qobject_cast<WvInputSource*>(module->inputSrc());
    if (!left) {
        qDebug() << Q_FUNC_INFO << "inputSource is nullptr" << chid;
        return;
    }
    WvDataManager* manager = dataManager();
    const int r = left->routerIn();
    int stageGain = 0;
    const bool leftStage = stageBoxInput(r) && manager->ql16api_getGainByChid(chid, stageGain);
    const bool leftLocal = localInput(r) && localGain(r) >= 0;

    if (module->param(WvDid::KDID_Link) == 0) {
        if (leftStage)
            manager->ql16api_setGainDelta(quint16(chid), step);
        else if (leftLocal)
            stepLocalGain(r, step);
        else
            stepChannelParamU8(WvDid::KDID_DTrimLvl, trimStep, 0, kTrimMax, chid);
        return;
    }

    // A linked pair moves both sides by one common step.
    const int partner = type == WvChannels::KTYPE_STIN ? chid : chid + 1;
    WvInputSource* right = nullptr;
    if (type == WvChannels::KTYPE_STIN) {
        right = qobject_cast<WvInputSource*>(module->inputSrcR());
    } else if (auto* other = qobject_cast<WvModule*>(manager->getModule(partner))) {
        right = qobject_cast<WvInputSource*>(other->inputSrc());
    }
    if (!right) {
        qDebug() << Q_FUNC_INFO << "inputSourceR is nullptr" << chid;
        return;
    }
    const int rr = right->routerIn();
    int stageGainR = 0;
    const bool rightStage = stageBoxInput(rr) && manager->ql16api_getGainByChid(partner, stageGainR);
    const bool rightLocal = localInput(rr) && localGain(rr) >= 0;
    const bool leftKnown = leftStage || leftLocal;
    const bool rightKnown = rightStage || rightLocal;
    auto applyLeft = [&](int s) {
        if (leftStage)
            manager->ql16api_setGainDelta(quint16(chid), s);
        else
            stepLocalGain(r, s);
    };
    auto applyRight = [&](int s) {
        if (rightStage)
            manager->ql16api_setGainDelta(quint16(partner), s);
        else
            stepLocalGain(rr, s);
    };
    if (leftKnown && rightKnown) {
        const int gl = leftStage ? stageGain : localGain(r);
        const int gr = rightStage ? stageGainR : localGain(rr);
        int s = step;
        if (s > 0)
            s = std::min({s, kGainMax - gl, kGainMax - gr});
        else if (s < 0)
            s = std::max({s, kGainMin - gl, kGainMin - gr});
        if (s == 0)
            return;
        applyLeft(s);
        applyRight(s);
    } else if (rightKnown) {
        applyRight(step);
    } else if (leftKnown) {
        applyLeft(step);
    } else {
        stepLinkedDigitalTrim(trimStep, chid);
    }
}

QPair<int, int> WvMainViewModel::ledFor(WvModule* module) const
{
    const QPair<int, int> off(0, 0);
    if (!module || module->param(WvDid::KDID_Visible) == 0)
        return off;
    WvDataManager* manager = dataManager();
    const int chid = module->chid();
    const int type = module->param(WvDid::KDID_ChannelType);
    switch (manager->selectedSection()) {
    case WvDataManager::KSelectIndicators:
        if (type == WvChannels::KTYPE_CH || type == WvChannels::KTYPE_STIN)
            return qMakePair(1, 7);
        if (type == WvChannels::KTYPE_FXRTN)
            return module->param(WvDid::KDID_FxType) == 7 ? off : qMakePair(1, 4);
        return off;
    case WvDataManager::KSelectAutoMixer:
        return chid <= 15 ? qMakePair(1, 2) : off;
    case WvDataManager::KSelectPan:
        return chid < 1024 ? qMakePair(1, 5) : off;
    default:
        return off;
    }
}

void WvMainViewModel::updateLedEncoder(bool force)
{
    if (!isActive() || !dataManager())
        return;
    const int section = dataManager()->selectedSection();
    if ((section == WvDataManager::KSelectSends4X || section == WvDataManager::KSelectSendsAll)
        && dataManager()->sendsAreaMode() == 1) {
        qDebug() << Q_FUNC_INFO << "the automatic mixer lights its own section";
        return;
    }
    QList<QPair<int, int>> leds;
    for (int i = 0; i < 8; ++i)
        leds.append(ledFor(stripModule(i)));
    setLedEncoderBlock(leds, force);
}

void WvMainViewModel::refreshLedEncoder()
{
    updateLedEncoder(true);
}

void WvMainViewModel::onActivated()
{
    updateLedEncoder(false);
}

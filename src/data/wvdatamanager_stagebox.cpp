// Stage-box preamps behind Dante inputs: an input source resolved to the device
// and device channel that feed it, their gain, pad and phantom changed on the
// device model and written to the mounted-device DIDs, the per-device init flags
// that hold pad changes back, and the line-level request.
#include "wvdatamanager.h"

#include <QDebug>

#include "dante/kvexdantedevice.h"
#include "dante/kvexdanterouting.h"
#include "dante/kvexternaldante.h"
#include "data/didreadings.h"
#include "did/didaddress.h"
#include "did/kvdidbank.h"
#include "did/wvdataset.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "settings/kvpreferencessetting.h"

using DidAddress::address;

namespace {
constexpr int kGainMin = 12;
constexpr int kGainMax = 66;
constexpr int kPadStep = 20;
constexpr int kStageBoxEntries = 256;
constexpr int kEntriesAt96k = 32;
constexpr int kLocalInputs = 24;
constexpr int kFirstDanteRouterIn = 65;
constexpr int kLastDanteRouterIn = 128;
constexpr int kLastSlotRouterIn = 256;
constexpr qint32 kForcedLineLevelRequest = 983246;
constexpr int kStereoHalfFirst = 3840;
constexpr int kStereoHalves = 4;
constexpr int kStereoInFirst = 256;

// Preamp gain for line level at the given reference levels.
int lineLevelGain(int digitalRefLevel, int analogRefLevel)
{
    switch (digitalRefLevel) {
    case -20:
        return analogRefLevel == 4 ? 20 : 24;
    case -18:
        return analogRefLevel == 4 ? 22 : 26;
    case -16:
        return 24;
    case -14:
        return 26;
    case -9:
        return 28;
    default:
        return 20;
    }
}

bool preampsChangeable(const KvExDanteDevice* device)
{
    return device->preampControl() == 0 || device->preampControl() == 1;
}

struct Resolved {
    bool valid = false;
    int routingIndex = -1;
    int deviceIndex = -1;
    int mountSlot = -1;
    int channel = -1;
    KvExDanteDevice* device = nullptr;
};
} // namespace

// ---- resolving a source -------------------------------------------------------------

bool WvDataManager::ql16api_getInfo(bool input, const WvInputSource* source, int& routingIndex, int& deviceIndex,
                                    bool& valid, bool& validCopy, int& deviceChannel, KvExDanteDevice*& device)
{
    routingIndex = -1;
    deviceIndex = -1;
    deviceChannel = -1;
    device = nullptr;
    valid = validCopy = false;
    if (!source || !m_externalDante)
        return false;
    const int r = source->routerIn();
    const int n = WvInputSource::getNumber(r);
    const bool at96k = danteAt96k();
    int b = -1;
    if (r >= kFirstDanteRouterIn && r <= kLastDanteRouterIn) {
        b = n - 1;
        if (at96k && b >= kEntriesAt96k)
            b = -1;
    } else if (r > kLastDanteRouterIn && r <= kLastSlotRouterIn && at96k) {
        // At 96 kHz a Dante card carries the upper routing entries.
        const QList<bool> off = m_externalDante->is96kPreampCtrlOff();
        if (!off.value(0) && n >= 1 && n <= 16)
            b = n + 31;
        else if (!off.value(1) && n >= 17 && n <= 32)
            b = n + 31;
    }
    if (b < 0 || b >= KvExternalDante::kRoutingEntries)
        return false;
    routingIndex = b;

    int mount = -1;
    int channel = -1;
    const int straightSlot = b / KvExternalDante::kChannelsPerSlot;
    if (m_externalDante->isStraightRouting().value(straightSlot)) {
        mount = straightSlot;
        channel = b % KvExternalDante::kChannelsPerSlot;
    } else {
        const QList<QObject*> entries = input ? m_externalDante->exDanteRoutingIn() : m_externalDante->exDanteRoutingOut();
        if (const auto* entry = qobject_cast<KvExDanteRouting*>(entries.value(b))) {
            mount = entry->mountIndex();
            channel = entry->ch();
        }
    }
    deviceIndex = DidReading::indexIn(mount, KvExternalDante::kMountSlots) ? m_externalDante->mountedDanteIndexAt(mount)
                                                                            : -1;
    device = m_externalDante->device(deviceIndex);
    valid = deviceIndex >= 0 && device && DidReading::indexIn(channel, KvExDanteDevice::kChannels);
    validCopy = valid;
    deviceChannel = channel;
    return valid;
}

namespace {
// The resolved input side of a source, in one value.
Resolved resolve(WvDataManager* manager, const WvInputSource* source)
{
    Resolved out;
    bool validCopy = false;
    manager->ql16api_getInfo(true, source, out.routingIndex, out.deviceIndex, out.valid, validCopy, out.channel,
                             out.device);
    return out;
}
} // namespace

bool WvDataManager::ql16api_getGain(const WvInputSource* source, int& gain)
{
    const Resolved r = resolve(this, source);
    if (!r.valid)
        return false;
    gain = r.device->gain().at(r.channel);
    return true;
}

bool WvDataManager::ql16api_getPad(const WvInputSource* source, uchar& pad)
{
    const Resolved r = resolve(this, source);
    if (!r.valid)
        return false;
    pad = r.device->pad().at(r.channel);
    return true;
}

bool WvDataManager::ql16api_getPhantom(const WvInputSource* source, uchar& phantom)
{
    const Resolved r = resolve(this, source);
    if (!r.valid)
        return false;
    phantom = r.device->phantom().at(r.channel);
    return true;
}

// ---- changes ------------------------------------------------------------------------
// A real device's changes are mirrored on the virtual device of its mount slot,
// which the screens show while the slot is in use.

bool WvDataManager::ql16api_setGain(const WvInputSource* source, qint32 gain)
{
    const Resolved r = resolve(this, source);
    if (!r.valid) {
        qDebug() << "ql16api_getInfo false" << "bool WvDataManager::ql16api_setGain(const WvInputSource*, qint32)";
        return false;
    }
    if (!preampsChangeable(r.device))
        return true;
    const int mount = m_externalDante->mountIndexOfDanteIndex(r.deviceIndex);
    const int value = qBound(kGainMin, int(gain), kGainMax);
    r.device->setGain(r.channel, value);
    if (mount >= 0) {
        if (!r.device->isVirtual())
            m_externalDante->device(KvExternalDante::kRealDevices + mount)->setGain(r.channel, value);
        sendInt32(address(WvDid::KDID_MountedExDanteCh01Gain + r.channel, mount), value);
    }
    return true;
}

bool WvDataManager::ql16api_setGainDelta(const WvInputSource* source, qint32 delta)
{
    const Resolved r = resolve(this, source);
    if (!r.valid) {
        qDebug() << "ql16api_getInfo false"
                 << "bool WvDataManager::ql16api_setGainDelta(const WvInputSource*, qint32)";
        return false;
    }
    const int present = r.device->gain().at(r.channel);
    const int value = int(qBound(qint64(kGainMin), qint64(present) + delta, qint64(kGainMax)));
    if (value == present)
        return true;
    return ql16api_setGain(source, value);
}

bool WvDataManager::ql16api_setPad(const WvInputSource* source, bool on)
{
    const Resolved r = resolve(this, source);
    const bool init1 = getQl16Init1(r.deviceIndex);
    const bool init2 = getQl16Init2(r.deviceIndex);
    qDebug() << "ql16api_setPad" << "getQl16Init" << "1/2" << init1 << init2;
    if (!init1)
        qDebug() << "ql16api_setPad" << "getQl16Init1 blocking" << r.deviceIndex;
    if (!init2)
        qDebug() << "ql16api_setPad" << "getQl16Init2 blocking" << r.deviceIndex;
    // Until a real device's values are in, its pad and the gain moved with it would be guesses.
    if ((!init1 || !init2) && r.deviceIndex < KvExternalDante::kRealDevices)
        return false;
    if (!r.valid)
        return false;
    const int mount = m_externalDante->mountIndexOfDanteIndex(r.deviceIndex);
    if (!preampsChangeable(r.device) || mount < 0)
        return true;
    const bool oldPad = r.device->pad().at(r.channel);
    r.device->setPad(r.channel, on);
    compensateStageBoxPadGain(r.device, r.deviceIndex, mount, r.channel, oldPad, on);
    if (!r.device->isVirtual()) {
        KvExDanteDevice* mirror = m_externalDante->device(KvExternalDante::kRealDevices + mount);
        mirror->setPad(r.channel, on);
        mirror->setGain(r.channel, r.device->gain().at(r.channel));
    }
    sendUInt8(address(WvDid::KDID_MountedExDanteCh01PAD + r.channel, mount), on);
    return true;
}

// The console moves the gain itself; the bank keeps up so that the screens and
// a later save show the same value. Nothing is written to the console.
void WvDataManager::compensateStageBoxPadGain(KvExDanteDevice* device, int deviceIndex, int mountSlot, int channel,
                                              bool oldPad, bool newPad)
{
    if (m_recalling || oldPad == newPad)
        return;
    const int gain = qBound(kGainMin, device->gain().at(channel) + (newPad ? kPadStep : -kPadStep), kGainMax);
    device->setGain(channel, gain);
    if (!g_didbank)
        return;
    if (mountSlot >= 0)
        g_didbank->setValueForBulk(address(WvDid::KDID_MountedExDanteCh01Gain + channel, mountSlot), gain);
    else
        g_didbank->setValueForBulk(address(WvDid::KDID_ExDanteCh01Gain + channel, deviceIndex), gain);
}

bool WvDataManager::ql16api_setPhantom(const WvInputSource* source, bool on)
{
    const Resolved r = resolve(this, source);
    if (!r.valid)
        return false;
    if (!preampsChangeable(r.device))
        return true;
    const int mount = m_externalDante->mountIndexOfDanteIndex(r.deviceIndex);
    r.device->setPhantom(r.channel, on);
    if (mount >= 0) {
        if (!r.device->isVirtual())
            m_externalDante->device(KvExternalDante::kRealDevices + mount)->setPhantom(r.channel, on);
        sendUInt8(address(WvDid::KDID_MountedExDanteCh01Phantom + r.channel, mount), on);
    }
    return true;
}

// ---- channel-id forms ---------------------------------------------------------------

const WvInputSource* WvDataManager::stageBoxSourceOfChid(int chid)
{
    if (chid >= kStereoHalfFirst && chid < kStereoHalfFirst + kStereoHalves) {
        const WvModule* module = moduleByChid(kStereoInFirst + (chid - kStereoHalfFirst) / 2);
        if (!module)
            return nullptr;
        const bool right = (chid - kStereoHalfFirst) % 2 == 1;
        return qobject_cast<const WvInputSource*>(right ? module->inputSrcR() : module->inputSrc());
    }
    const WvModule* module = moduleByChid(chid);
    return module ? qobject_cast<const WvInputSource*>(module->inputSrc()) : nullptr;
}

bool WvDataManager::ql16api_getGainByChid(int chid, int& gain)
{
    return ql16api_getGain(stageBoxSourceOfChid(chid), gain);
}

bool WvDataManager::ql16api_getPadByChid(int chid, uchar& pad)
{
    return ql16api_getPad(stageBoxSourceOfChid(chid), pad);
}

bool WvDataManager::ql16api_getPhantomByChid(int chid, uchar& phantom)
{
    return ql16api_getPhantom(stageBoxSourceOfChid(chid), phantom);
}

bool WvDataManager::ql16api_setGainByChid(int chid, qint32 gain)
{
    return ql16api_setGain(stageBoxSourceOfChid(chid), gain);
}

bool WvDataManager::ql16api_setGainDelta(quint16 chid, qint32 delta)
{
    return ql16api_setGainDelta(stageBoxSourceOfChid(chid), delta);
}

bool WvDataManager::ql16api_setPadByChid(int chid, bool on)
{
    return ql16api_setPad(stageBoxSourceOfChid(chid), on);
}

bool WvDataManager::ql16api_setPhantomByChid(int chid, bool on)
{
    return ql16api_setPhantom(stageBoxSourceOfChid(chid), on);
}

// ---- init flags ---------------------------------------------------------------------

bool WvDataManager::getQl16Init1(int index)
{
    if (!DidReading::indexIn(index, kStageBoxEntries)) {
        qDebug() << "getQl16Init1" << "out of range." << index;
        return false;
    }
    qDebug() << "getQl16Init1" << index;
    return m_ql16Init1.at(index) != 0;
}

bool WvDataManager::getQl16Init2(int index)
{
    if (!DidReading::indexIn(index, kStageBoxEntries)) {
        qDebug() << "getQl16Init2" << "out of range." << index;
        return false;
    }
    qDebug() << "getQl16Init2" << index;
    return m_ql16Init2.at(index) != 0;
}

void WvDataManager::setQl16Init1(int index, int value)
{
    if (!DidReading::indexIn(index, kStageBoxEntries)) {
        qDebug() << "setQl16Init1" << "out of range." << index;
        return;
    }
    qDebug() << "setQl16Init1" << index << value;
    m_ql16Init1[index] = value;
}

void WvDataManager::setQl16Init2(int index, int value)
{
    if (!DidReading::indexIn(index, kStageBoxEntries)) {
        qDebug() << "setQl16Init2" << "out of range." << index;
        return;
    }
    m_ql16Init2[index] = value;
}

// ---- line level ---------------------------------------------------------------------

void WvDataManager::setToLineLevel(int routerIn, qint32 deviceIndex)
{
    qDebug() << "setToLineLevel" << "m_f_got_all" << m_f_got_all;
    bool allowed = m_f_got_all;
    if (!m_f_got_all)
        qDebug() << "setToLineLevel" << "m_f_got_all blocking";
    const bool forced = deviceIndex == kForcedLineLevelRequest;
    if (deviceIndex >= 0 && !forced) {
        const bool init1 = getQl16Init1(deviceIndex);
        const bool init2 = getQl16Init2(deviceIndex);
        qDebug() << "setToLineLevel" << "getQl16Init" << "1/2" << init1 << init2;
        if (!init1)
            qDebug() << "setToLineLevel" << "getQl16Init1 blocking" << deviceIndex;
        if (!init2)
            qDebug() << "setToLineLevel" << "getQl16Init2 blocking" << deviceIndex;
        allowed = allowed && init1 && init2;
    }
    if (isConsoleLinkOffline()) {
        // The simulator does not act on the request: the line level is set here.
        setToLineLevelOffline(routerIn);
        return;
    }
    qDebug() << "void WvDataManager::setToLineLevel(int, qint32)" << "request to hontai" << deviceIndex
             << "Force request:" << (forced ? "true" : "false") << "routerIn" << routerIn;
    if (allowed)
        sendInt32(address(WvDid::KDID_AppRequestSetToLineLevel, routerIn), routerIn);
}

void WvDataManager::setToLineLevelOffline(int routerIn)
{
    WvInputSource* source = routerIn > 0 ? getInputSource(routerIn) : nullptr;
    if (!source)
        return;
    const int consoleGain = m_preferences ? lineLevelGain(m_preferences->digitalReferenceLevel(),
                                                          m_preferences->analogReferenceLevel())
                                          : lineLevelGain(0, 0);
    if (routerIn <= kLocalInputs) {
        setInputSourcePad(source, 1);
        source->setParam(WvDid::KDID_PhantomSw, 0);
        sendUInt8(address(WvDid::KDID_PhantomSw, routerIn - 1), 0);
        source->setParam(WvDid::KDID_PreAmpGain, consoleGain);
        sendInt32(address(WvDid::KDID_PreAmpGain, routerIn - 1), consoleGain);
        return;
    }
    if (routerIn < kFirstDanteRouterIn || routerIn > kLastSlotRouterIn)
        return;
    const Resolved r = resolve(this, source);
    if (!r.valid)
        return;
    if (preampsChangeable(r.device)) {
        const int gain = r.device->isVirtual()
            ? consoleGain
            : lineLevelGain(r.device->digitalRefLevel(), r.device->analogRefLevel());
        ql16api_setPad(source, true);
        ql16api_setPhantom(source, false);
        ql16api_setGain(source, gain);
        Q_EMIT clearErrorCannotSetQlLineLevel(r.device->unitId());
        return;
    }
    if (r.device->preampControl() != 2)
        return;
    const bool atLineLevel = r.device->pad().at(r.channel) && !r.device->phantom().at(r.channel)
        && r.device->gain().at(r.channel) == consoleGain;
    if (!atLineLevel)
        Q_EMIT cannotSetQlLineLevel(r.device->unitId(), r.channel + 1);
}

// Write requests (service 0x32): store each record in the bank, acknowledge it
// and carry out what the console itself does after such a write.
#include "sim/zhardsim.h"

#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "sim/consoleparm.h"
#include "sim/consoleroutines.h"
#include "did/didaddress.h"

#include <QDebug>

namespace {

const char* const kWriteSig = "void ZHardSim::dispatcher(const uchar*, int)";
constexpr quint16 kDidUserKeyFunction = 0xE00A;

// Group of the previous write record, for the log line of an unknown one.
quint16 s_lastWrittenGroup = 0;

constexpr auto& A = DidAddress::address;

quint32 bigEndian32(const QByteArray& m, int pos)
{
    return quint32(quint8(m[pos])) << 24 | quint32(quint8(m[pos + 1])) << 16
        | quint32(quint8(m[pos + 2])) << 8 | quint32(quint8(m[pos + 3]));
}

qint32 littleEndian32(const char* p)
{
    return qint32(quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16
                  | quint32(quint8(p[3])) << 24);
}

// Writes after which the monitor mutes may have changed.
bool affectsMonitorMute(quint16 g)
{
    return g == WvDid::KDID_FaderLvl || g == WvDid::KDID_MuteSw || g == WvDid::KDID_StAsgn
        || (g >= 0xE1F0 && g <= 0xE209) || (g >= 0xE230 && g <= 0xE249)
        || (g >= 0xE250 && g <= 0xE269) || g == WvDid::KDID_Link || g == WvDid::KDID_BussFixed
        || g == WvDid::KDID_SendFollowsChMute || (g >= 0xE290 && g <= 0xE297)
        || (g >= 0xE2A0 && g <= 0xE2A7) || (g >= 0xE3A0 && g <= 0xE3A2);
}

// Monitor and talkback locations, talkback targets and assignments, talkback switch.
bool isTalkbackGroup(quint16 g)
{
    switch (g) {
    case 0xE3A0: case 0xE3A1: case 0xE3A3: case 0xE3A4: case 0xE307:
    case 0xE308: case 0xE309: case 0xE301: case 0xE302:
        return true;
    default:
        return false;
    }
}

enum class Kind { Bulk, Two, One, Four, Bytes, None };

} // namespace

int ZHardSim::writeRecord(const QByteArray& message, int pos, int end)
{
    KvDidBank* bank = g_didbank;
    if (pos + 4 > end) {
        qDebug() << kWriteSig << "write record runs past the end of the message at" << pos;
        return -1;
    }
    const quint32 did = bigEndian32(message, pos);
    const quint16 group = quint16(did >> 16);
    const quint16 index = quint16(did);

    // Size first, so that a cut record changes nothing.
    Kind kind = Kind::None;
    int size = 0;
    if (group >= 0xB000 && group <= 0xBFFF) {
        size = getDidDataSize(int(did));
        kind = size > 0 ? Kind::Bulk : Kind::None;
    } else if (bank->has2(did)) {
        kind = Kind::Two;
        size = 2;
    } else if (bank->has1(did)) {
        kind = Kind::One;
        size = 1;
    } else if (bank->has4(did)) {
        kind = Kind::Four;
        size = 4;
    } else if (const QByteArray* bytes = bank->bytesValue(did)) {
        kind = Kind::Bytes;
        size = int(bytes->size());
    }
    if (kind != Kind::None && pos + 4 + size > end) {
        qDebug().noquote() << kWriteSig << "write record runs past the end of the message:"
                           << QString::number(did, 16) << "needs" << size << "bytes, has"
                           << (end - pos - 4);
        return -1;
    }

    // A snapshot parameter changed: the console marks its current scene edited.
    const quint32 dirtyDid = A(WvDid::KDID_SnapShotDirtyFlag, 0);
    if (KvDidBank::isSnapshotParameter(group) && bank->zHash1.value(dirtyDid) == 0) {
        bank->zHash1.insert(dirtyDid, 1, false);
        exwrite_1byte_0x71(dirtyDid);
    }
    m_monitorMuteCheckPending = 0;
    if (affectsMonitorMute(group))
        m_monitorMuteCheckPending = 1;

    const char* value = message.constData() + pos + 4;
    int next = -1;
    switch (kind) {
    case Kind::Bulk:
        bank->readBytesInWvDataManager(QByteArray::fromRawData(message.constData(), end), pos, size);
        next = pos + 4 + size;
        if (next != end)
            qDebug().noquote() << kWriteSig << "ERROR bulk write record does not end the message:"
                               << QString::number(did, 16);
        break;
    case Kind::Two: {
        const int v = qint16(quint16(quint8(value[0]) | quint8(value[1]) << 8));
        write_2byte_0x72(did, v);
        qDebug().noquote() << "g_didbank->m_value_2byte:" << QString::number(did, 16) << v;
        effects2Byte(group, index, v);
        next = pos + 6;
        break;
    }
    case Kind::One: {
        const int v = quint8(value[0]);
        if (group == WvDid::KDID_Link && v == 0 && bank->zHash1.value(did) == 1)
            bank->copyLinkedPair(index);
        write_1byte_0x72(did, v);
        qDebug().noquote() << "g_didbank->m_value_1byte:" << QString::number(did, 16) << v;
        effects1Byte(group, index, v);
        next = pos + 5;
        break;
    }
    case Kind::Four: {
        const int v = littleEndian32(value);
        write_4byte_0x72(did, v);
        effects4Byte(group, index, v);
        next = pos + 8;
        break;
    }
    case Kind::Bytes:
        if (group == WvDid::KDID_GPIOutAsign && size >= 16)
            qDebug().noquote() << "set KDID_GPIOutAsign(F207) key&params" << littleEndian32(value)
                               << littleEndian32(value + 4) << littleEndian32(value + 8)
                               << littleEndian32(value + 12)
                               << QByteArray(value, 16).toHex(' ');
        write_custom_byte_0x72(did, reinterpret_cast<const uchar*>(value), end - pos - 4);
        effectsBytes(group, index);
        next = pos + 4 + size;
        break;
    case Kind::None:
        qDebug().noquote() << kWriteSig << "unsupported EXWDID:" << QString::number(did, 16)
                           << "before-did:" << QString::number(s_lastWrittenGroup, 16);
        break;
    }

    if (m_monitorMuteCheckPending)
        check_monitor_mute();
    if (isTalkbackGroup(group))
        TalkBackPostProcess_CStab(group, index);
    s_lastWrittenGroup = group;
    return next;
}

void ZHardSim::storeAndAnnounce(quint16 group, quint16 index, int value)
{
    if (g_didbank->setValue(group, index, value))
        exwrite_auto_0x71(A(group, index));
}

void ZHardSim::setMountedDanteAssigns(int slot, bool ownIndex)
{
    for (int i = 16 * slot; i < 16 * slot + 16; ++i) {
        storeAndAnnounce(WvDid::KDID_MountedExDanteInputAssign, quint16(i), ownIndex ? i : 255);
        storeAndAnnounce(WvDid::KDID_MountedExDanteOutputAssign, quint16(i), ownIndex ? i : 255);
    }
}

void ZHardSim::effects1Byte(quint16 group, quint16 index, int value)
{
    KvDidBank* bank = g_didbank;
    const quint32 did = A(group, index);
    if (group >= 0xE290 && group <= 0xE297) {
        const uint dca = 0x600 + uint(group - 0xE290);
        onGroupAssignChanged(dca, index);
        onDcaAssignSoloChanged(dca, index);
        return;
    }
    if (group >= 0xE2A0 && group <= 0xE2A7) {
        onGroupAssignChanged(0x700 + uint(group - 0xE2A0), index);
        return;
    }
    // Send pre and send on/off towards a linked MIX follow on its partner.
    const bool sendPre = group >= 0xE230 && group <= 0xE245;
    const bool sendSw = group >= 0xE250 && group <= 0xE265;
    if (sendPre || sendSw) {
        const quint16 base = sendPre ? 0xE230 : 0xE250;
        quint16 partner = 0xFFFF;
        if (bank->mixLinkPartner(quint16(0x300 + group - base), partner))
            storeAndAnnounce(quint16(base + partner - 0x300), index, value);
        return;
    }
    switch (group) {
    case WvDid::KDID_AppResultOne:
        m_monitorMuteResult[0] = 0;
        m_monitorMuteResult[1] = 0;
        break;
    case WvDid::KDID_AppCheckMonitorMute:
        check_monitor_mute();
        break;
    case WvDid::KDID_KeyUser:
        qDebug().noquote() << "KDID_KeyUser" << QString::number(did, 16);
        if (value <= 4 && index >= 0x1000 && index <= 0x1051)
            userKeyGpioOut(index - 0x1000, value);
        break;
    case WvDid::KDID_MuteSw:
        if (bank->has1(did)) {
            bank->zHash1.insert(did, value != 0 ? 1 : 0, false);
            if (index >= 0x600 && index <= 0x707)
                onGroupMuteChanged(index);
        }
        updateFaderStarted(index);
        break;
    case WvDid::KDID_SoloStat: {
        bank->zHash1.insert(A(WvDid::KDID_AppTrueSolo, index), value != 0 ? 1 : 0, false);
        const int mode = bank->zHash1.value(A(WvDid::KDID_SoloMode, 0));
        if (mode == 0) {
            exwrite_1byte_0x71(did);
            if (index >= 0x600 && index <= 0x607)
                onDcaSoloChanged(index);
        } else if (mode == 1 && value != 0) {
            // Exclusive solo: the new one replaces every other.
            for (quint16 chid : KvDidBank::chModulesDca) {
                const quint32 trueSolo = A(WvDid::KDID_AppTrueSolo, chid);
                if (chid != index && bank->zHash1.value(trueSolo) != 0)
                    bank->zHash1.insert(trueSolo, 0, false);
            }
            recomputeAllSoloStates();
        }
        exwrite_1byte_0x71(did);
        break;
    }
    case WvDid::KDID_Link:
        linkWritten(index, value);
        break;
    case WvDid::KDID_TBSw:
        dispatcher_tbSw(index, uint(value));
        break;
    case WvDid::KDID_TBTargetAsgn:
        dispatcher_tbTarget(index, uint(value));
        break;
    case WvDid::KDID_SoloMode:
        for (quint16 chid : KvDidBank::chModules) {
            const quint32 trueSolo = A(WvDid::KDID_AppTrueSolo, chid);
            if (bank->zHash1.value(trueSolo) != 0)
                bank->zHash1.insert(trueSolo, 0, false);
        }
        recomputeAllSoloStates();
        break;
    case WvDid::KDID_ModuleLocation:
        if ((index <= 38 || (index >= 0x300 && index <= 0x314))
            && bank->zHash1.value(A(WvDid::KDID_Link, index)) != 0)
            bank->setValue(WvDid::KDID_ModuleLocation, quint16(index + 1),
                           bank->zHash1.value(did));
        break;
    case WvDid::KDID_AFVModuleEnable:
        AFV_SetModuleEnable_stab(index, bank->zHash1.value(did) != 0);
        break;
    case WvDid::KDID_AFVPortNum:
        AFV_SetModuleGpioPort_stab(index, quint8(bank->zHash1.value(did)));
        break;
    case WvDid::KDID_AFVModuleTest:
        if (bank->zHash1.value(did) != 0)
            AFV_OnEventHandler_byCH_stab(index);
        else
            AFV_OffEventHandler_byCH_stab(index);
        break;
    case WvDid::KDID_ParamReset_AutoMixer:
        resetAutoMixerParams();
        break;
    case WvDid::KDID_SystemFs:
        if (index == 0) {
            const quint32 fs = A(WvDid::KDID_ExternalFS, 0);
            bank->zHash4.insert(fs, value == 3 ? 96000 : 48000, false);
            exwrite_4byte_0x71(fs);
        }
        break;
    case WvDid::KDID_ExDanteRouting:
        if (bank->zHash1.value(did) == 2)
            for (int m = 0; m < 4; ++m)
                if ((bank->zHash2.value(A(WvDid::KDID_ExDeviceUnitID, m)) & 0xFF) != 0)
                    setMountedDanteAssigns(m, true);
        break;
    default:
        break;
    }
}

// The pair index / index + 1 was linked or unlinked.
void ZHardSim::linkWritten(quint16 index, int value)
{
    KvDidBank* bank = g_didbank;
    const quint16 partner = quint16(index + 1);
    bank->copyAllLinkedPairs();
    storeAndAnnounce(WvDid::KDID_PanBal, index, 100);
    storeAndAnnounce(WvDid::KDID_PanBal, partner, 100);
    if (value == 0) {
        const int mode = bank->zHash1.value(A(WvDid::KDID_SoloMode, 0));
        const int solo = mode != 0 ? 0 : bank->zHash1.value(A(WvDid::KDID_SoloStat, index));
        storeAndAnnounce(WvDid::KDID_SoloStat, partner, solo);
        return;
    }
    qint32 pad = 0;
    qint32 partnerPad = 0;
    bank->value(A(WvDid::KDID_PAD_ON_OFF, index), pad);
    bank->value(A(WvDid::KDID_PAD_ON_OFF, partner), partnerPad);
    bank->setValue(WvDid::KDID_PAD_ON_OFF, partner, pad);
    if (pad != 0 && partnerPad == 0) {
        // The pad now on at the partner: its gain compensates as on the console.
        qint32 gain = 0;
        if (bank->value(A(WvDid::KDID_PreAmpGain, partner), gain))
            bank->setValue(WvDid::KDID_PreAmpGain, partner, qBound(12, gain - 20, 66));
    }
    if (index < 48)
        slot_changeValue(A(WvDid::KDID_PAD_ON_OFF, partner));
    quint16 mixPartner = 0xFFFF;
    if (index < 0x300 || index > 0x315 || !bank->mixLinkPartner(index, mixPartner))
        return;
    // Every send towards this MIX is copied to its new partner.
    const int k = index - 0x300;
    const int kp = mixPartner - 0x300;
    for (quint16 chid : KvDidBank::chChannelsMixesMain) {
        if (chid >= 1024)
            break;
        const struct { int from; int to; } sends[] = {
            {0xE230 + k, 0xE230 + kp}, {0xE250 + k, 0xE250 + kp}, {0xE1F0 + k, 0xE1F0 + kp}};
        bool copied = false;
        for (const auto& s : sends) {
            qint32 v = 0;
            if (!bank->value(A(s.from, chid), v))
                continue;
            storeAndAnnounce(quint16(s.to), chid, v);
            copied = true;
        }
        if (copied)
            qDebug() << "chau" << chid;
    }
}

void ZHardSim::effects2Byte(quint16 group, quint16 index, int value)
{
    if (group == WvDid::KDID_ExDeviceUnitID) {
        if (index <= 3 && (value & 0xFF) != 0) {
            const bool routing =
                g_didbank->zHash1.value(A(WvDid::KDID_ExDanteRouting, 0)) != 0;
            setMountedDanteAssigns(index, routing);
        }
    } else if (group == WvDid::KDID_AppScanFaderStarted) {
        scanFaderStarted();
    }
}

void ZHardSim::effects4Byte(quint16 group, quint16 index, int value)
{
    KvDidBank* bank = g_didbank;
    if (group == WvDid::KDID_appMtrRequest) {
        // The value names a DID whose current value is announced again.
        const quint32 asked = quint32(value);
        if (bank->hasBytes(asked))
            exwrite_custom_byte_0x71(asked);
        else if (bank->has2(asked))
            exwrite_2byte_0x71(asked);
        else if (bank->has4(asked))
            exwrite_4byte_0x71(asked);
        else if (bank->has1(asked))
            exwrite_1byte_0x71(asked);
        else
            qDebug().noquote() << "/x1b[41m KDID_appMtrRequest:NO DID /x1b[m"
                               << QString::number(asked, 16);
        return;
    }
    if (group == WvDid::KDID_FaderLvl) {
        updateFaderStarted(index);
        return;
    }
    if (group >= 0xE1F0 && group <= 0xE205) {
        quint16 partner = 0xFFFF;
        if (bank->mixLinkPartner(quint16(0x300 + group - 0xE1F0), partner))
            storeAndAnnounce(quint16(0xE1F0 + partner - 0x300), index, value);
    }
}

void ZHardSim::effectsBytes(quint16 group, quint16 index)
{
    if (group == kDidUserKeyFunction && index == 0) {
        const QByteArray* bytes = g_didbank->bytesValue(A(group, index));
        if (!bytes || bytes->size() < 20)
            return;
        const char* p = bytes->constData();
        offline_userkey_action(quint32(littleEndian32(p)), quint32(littleEndian32(p + 8)),
                               quint32(littleEndian32(p + 12)), quint32(littleEndian32(p + 16)));
        updateGpioOutLevels();
        refreshUserKeyLeds();
    } else if (group == WvDid::KDID_GPIOutAsign) {
        applyGpioOutAssign();
    }
}

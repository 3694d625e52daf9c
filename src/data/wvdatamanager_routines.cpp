// Smaller routines of the inbound side: home screen and its meters, solo
// clearing, the user-key LED mirrors, send/pan bulk packets, the GPIO-output
// group packets and the recorder card's take and project lists.
#include "wvdatamanager.h"

#include <QDebug>

#include "data/didreadings.h"
#include "app/processobjects.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "did/wvloadsetting.h"
#include "model/wvblock.h"
#include "model/wvmodule.h"
#include "recorder/kvmultitrackrecorder.h"
#include "settings/wvsolosetting.h"
#include "settings/wvkeyassign.h"
#include "settings/wvuserdefinedcontrols.h"
#include "sim/zhardsim.h"
#include "surface/wvmetermanager.h"
#include "did/didaddress.h"

namespace {
constexpr int kMeterView = 39;
constexpr int kHomeSlots = 8;
constexpr int kLastUserKey = 81;
constexpr int kLastRemoteKey = 17;
constexpr int kMixPanPairs = 21;
constexpr int kSendPans = 25;
constexpr int kMixSendPacketSize = 352;
constexpr int kFxSendPacketSize = 64;
constexpr int kCollectivePanLinkSize = 26;
constexpr int kListRecordSize = 4096;
constexpr int kListHeaderSize = 9;
constexpr int kTakeHeaderSize = 16;
constexpr int kProjectHeaderSize = 8;
constexpr int kMainR = 1025;

using DidAddress::address;

qint32 le32(const QByteArray& bytes, int offset)
{
    return qint32(quint32(quint8(bytes[offset])) | quint32(quint8(bytes[offset + 1])) << 8
                  | quint32(quint8(bytes[offset + 2])) << 16 | quint32(quint8(bytes[offset + 3])) << 24);
}

int be16(const QByteArray& bytes, int offset)
{
    return quint8(bytes[offset]) << 8 | quint8(bytes[offset + 1]);
}

quint32 be32(const QByteArray& bytes, int offset)
{
    return quint32(be16(bytes, offset)) << 16 | quint32(be16(bytes, offset + 2));
}

QString utf16le(const QByteArray& bytes, int offset, int length)
{
    QString text;
    text.reserve(length / 2);
    for (int i = 0; i + 1 < length; i += 2)
        text.append(QChar(char16_t(quint8(bytes[offset + i]) | quint8(bytes[offset + i + 1]) << 8)));
    return text;
}

QString twoDigits(quint32 n)
{
    return (QStringLiteral("0") + QString::number(n)).right(2);
}

// The module of chid when the pool holds one of its own, else null.
WvModule* ownModule(const WvDataManager* manager, int chid)
{
    WvModule* module = manager->moduleByChid(chid);
    return module && module->chid() == chid ? module : nullptr;
}

void announce(WvModule* module)
{
    module->announceChange();
}

// Channel ids of the GPIO-output group packets, MAIN R left out.
QList<int> gpioGroupChannels(bool solo)
{
    QList<int> ids;
    auto range = [&ids](int first, int last) {
        for (int chid = first; chid <= last; ++chid)
            ids.append(chid);
    };
    range(0, 47);
    range(256, 257);
    range(512, 515);
    range(768, 789);
    range(1024, 1024);
    range(1536, 1543);
    if (!solo)
        range(1792, 1799);
    return ids;
}

void logEntry(const KvMultiTrackRecorder::ListEntry& entry)
{
    // One pass, so that a "%n" inside a name stays as it is.
    qDebug().noquote() << QStringLiteral("ID:%1,Num:%2,%3,%4,Protect:%5")
                              .arg(QString::number(entry.id), QString::number(entry.num), entry.name, entry.time,
                                   QString::number(int(entry.protect)));
}

// Colour of a remote key whose function the console lights itself.
bool consoleDrivesColour(const WvKeyAssign& key)
{
    const QList<int> params = key.param();
    const int p1 = params.value(0, -1);
    const int p2 = params.value(1, -1);
    switch (key.keyFunc()) {
    case 1: // Snapshot undo/redo
        return p1 == 4;
    case 2: // Monitor
        return p2 == 7;
    case 3: // SOLO
        return p1 == 0;
    case 15: // Input Source
        return p2 == 2;
    case 23: // User Defined Controls library undo/redo
        return p1 == 3;
    default:
        return false;
    }
}
} // namespace

// ---------------------------------------------------------------------------
// Home screen

void WvDataManager::ulx_resetHome()
{
    invokeQmlResetHome();
    if (m_meterScreenKeep) {
        QList<QVariant> none;
        pageChangeRequest(0, kMeterView, none, true);
    }
}

void WvDataManager::send_home_module_for_meter()
{
    const int index = m_blockIndexes.value(0, -1);
    if (index < 0 || index >= m_blocks.size() || !m_blocks.at(index)) {
        qDebug() << Q_FUNC_INFO << "ERROR";
        return;
    }
    const WvBlock* block = m_blocks.at(index);
    QByteArray bytes(2 * kHomeSlots, '\0');
    for (int i = 0; i < kHomeSlots; ++i) {
        const WvModule* module = i < block->block().size() ? block->module(i) : nullptr;
        const int chid = module ? module->chid() : 0xFFFF;
        bytes[2 * i] = char(chid & 0xFF);
        bytes[2 * i + 1] = char(chid >> 8 & 0xFF);
    }
    sendBytes(address(WvDid::KDID_AppHomeScreenModule, 0), bytes);
}

void WvDataManager::noticeViewChange(int viewType, int screenId, int blockIndex)
{
    Q_UNUSED(screenId)
    if (blockIndex >= 0) {
        if (m_meterManager)
            m_meterManager->resetHomeScreenMeters();
        send_home_module_for_meter();
    }
    m_appViewType_by_noticeView = viewType;
    Q_EMIT appViewType_by_noticeViewChanged();
}

// ---------------------------------------------------------------------------
// Solo

void WvDataManager::clear_all_solo()
{
    if (!m_solo)
        return;
    const QHash<int, bool> states = m_solo->soloStates();
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        if (!it.value())
            continue;
        qDebug() << "clear_all_solo" << "chid:" << QString::number(it.key(), 16);
        setModuleValue(it.key(), WvDid::KDID_SoloStat, 0);
        m_solo->setChannelSolo(it.key(), false);
    }
    m_solo->clearSolo();
}

// ---------------------------------------------------------------------------
// User-key LEDs

void WvDataManager::setRemoteUserkeyColor(int key, int value)
{
    if (key > kLastUserKey || !DidReading::indexIn(key, m_remoteUserkeyColor.size()))
        return;
    m_remoteUserkeyColor[key] = value & 0xFF;
    Q_EMIT remoteUserkeyColorChanged();
    if (g_hardsim)
        g_hardsim->storeUserKeyLed(address(WvDid::KDID_LEDColorUserSw, key), value);
}

void WvDataManager::setRemoteUserkeyLed(int key, int value)
{
    if (key > kLastUserKey || !DidReading::indexIn(key, m_remoteUserkeyLed.size()))
        return;
    m_remoteUserkeyLed[key] = value & 0xFF;
    Q_EMIT remoteUserkeyLedChanged();
    if (g_hardsim)
        g_hardsim->storeUserKeyLed(address(WvDid::KDID_LEDStatusUserSw, key), value);
}

void WvDataManager::setAppInternalUserkeyLed(int key, int value)
{
    if (key > kLastUserKey || !DidReading::indexIn(key, m_internalUserKeyLeds.size()))
        return;
    m_internalUserKeyLeds[key] = value & 0xFF;
    Q_EMIT appInternalUserkeyLedChanged();
    if (g_hardsim)
        g_hardsim->storeUserKeyLed(address(WvDid::KDID_LEDStatusUserSw, key), value);
}

void WvDataManager::echoUserKeyLed(uint didAddress, int value)
{
    const int did = int(didAddress >> 16);
    const int index = int(didAddress & 0xFFFF);
    if (index > kLastUserKey)
        return;
    switch (did) {
    case WvDid::KDID_LEDColorUserSw:
        setRemoteUserkeyColor(index, value);
        break;
    case WvDid::KDID_LEDStatusUserSw:
        setRemoteUserkeyLed(index, value);
        break;
    case WvDid::KDID_UserKeyColorSetting: {
        // Console key order 0-5 are the remote's keys 12-17, 6-17 its keys 0-11.
        const int remote = index <= 5 ? index + 12 : (index <= kLastRemoteKey ? index - 6 : index);
        if (index <= kLastRemoteKey && !isConsoleLinkOffline() && m_userDefinedControls) {
            const WvKeyAssign* key = m_userDefinedControls->userKeyAssignAt(index);
            if (key && consoleDrivesColour(*key))
                return;
        }
        setRemoteUserkeyColor(remote, value);
        break;
    }
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Bulk packets of sends and pans

void WvDataManager::setBulkPacketPanBal(int index, const QByteArray& bytes)
{
    static constexpr int kChannelsOfType[] = {40, 2, 4, 22, 1, 4, 8, 8};
    if (index < 0 || index >= 2048)
        return;
    const int type = index >> 8;
    const int count = kChannelsOfType[type];
    const quint32 firstAddress = address(WvDid::KDID_PanBal, index);
    for (int k = 0; k < count; ++k) {
        if (k >= bytes.size()) {
            qDebug() << "setBulkPacketPanBal" << "Error (short packet)" << QString::number(firstAddress, 16)
                     << bytes.size();
            return;
        }
        WvModule* module = ownModule(this, index + k);
        if (!module)
            continue;
        const int v = quint8(bytes[k]);
        if (!m_loadSetting || !m_loadSetting->isValueValid(firstAddress, v)) {
            qDebug() << "setBulkPacketPanBal" << "Error (Wrong value)" << QString::number(firstAddress, 16) << v;
            continue;
        }
        module->setParam(WvDid::KDID_PanBal, v);
        if (type == 2) { // FX return: its FX send pans follow
            for (int n = kMixPanPairs; n < kSendPans; ++n)
                module->setParamQuiet(WvDid::sendPanMixCh(n), v);
            announce(module);
        }
    }
}

int WvDataManager::setBulkPacketMixSendParam(int chid, const QByteArray& bytes)
{
    WvModule* module = ownModule(this, chid);
    if (!module)
        return -1;
    if (bytes.size() < kMixSendPacketSize) {
        qDebug() << "setBulkPacketMixSendParam" << "Error (short packet)" << QString::number(chid, 16)
                 << bytes.size();
        return -1;
    }
    for (int n = 0; n < 22; ++n) {
        module->setParamQuiet(WvDid::sendLevelCh(n), le32(bytes, 4 * n));
        module->setParamQuiet(WvDid::sendSwMixCh(n), le32(bytes, 176 + 4 * n));
        module->setParamQuiet(WvDid::sendPreMixCh(n), le32(bytes, 264 + 4 * n));
    }
    for (int n = 0; n < kMixPanPairs; ++n)
        module->setParamQuiet(WvDid::sendPanMixCh(n), le32(bytes, 88 + 4 * n));
    announce(module);
    return 0;
}

int WvDataManager::setBulkPacketFxSendParam(int chid, const QByteArray& bytes)
{
    WvModule* module = ownModule(this, chid);
    if (!module)
        return -1;
    if (bytes.size() < kFxSendPacketSize) {
        qDebug() << "setBulkPacketFxSendParam" << "Error (short packet)" << QString::number(chid, 16)
                 << bytes.size();
        return -1;
    }
    const bool fxReturn = (chid >> 8) == 2;
    for (int n = 0; n < 4; ++n) {
        const int send = 22 + n;
        const struct {
            int did;
            qint32 value;
        } values[] = {{WvDid::sendLevelCh(send), le32(bytes, 4 * n)},
                      {WvDid::sendSwMixCh(send), le32(bytes, 32 + 4 * n)},
                      {WvDid::sendPreMixCh(send), le32(bytes, 48 + 4 * n)}};
        for (const auto& v : values) {
            module->setParamQuiet(v.did, v.value);
            // FX returns keep their FX-to-FX sends in the bank as well.
            if (fxReturn && g_didbank)
                g_didbank->setValue(WvDid::fxReturnSendDid(quint16(v.did), chid), quint16(chid), v.value);
        }
        module->setParamQuiet(WvDid::sendPanMixCh(kMixPanPairs + n), le32(bytes, 16 + 4 * n));
    }
    announce(module);
    return 0;
}

int WvDataManager::setBulkPacketCollectiveSetPanLink(int chid, const QByteArray& bytes)
{
    const bool takesPanLink = (chid >= 0 && chid <= 47) || (chid >= 256 && chid <= 257)
                              || (chid >= 512 && chid <= 515) || (chid >= 768 && chid <= 789);
    if (!takesPanLink)
        return 0;
    WvModule* module = ownModule(this, chid);
    if (!module)
        return -1;
    if (bytes.size() < kCollectivePanLinkSize) {
        qDebug() << "setBulkPacketCollectiveSetPanLink" << "Error (short packet)" << QString::number(chid, 16)
                 << bytes.size();
        return -1;
    }
    const int pan = quint8(bytes[0]);
    for (int n = 0; n < kSendPans; ++n) {
        if (bytes[n + 1] != 0)
            module->setParamQuiet(WvDid::sendPanMixCh(n), pan);
    }
    announce(module);
    return 0;
}

void WvDataManager::sendCollectiveSetPanBal(int chid)
{
    WvModule* module = ownModule(this, chid);
    if (!module)
        return;
    const int pan = module->param(WvDid::KDID_PanBal);
    QByteArray bytes(kCollectivePanLinkSize, '\0');
    bytes[0] = char(pan);
    for (int n = 0; n < kSendPans; ++n) {
        // A mix pan exists only for the left half of a linked mix pair.
        if (n < kMixPanPairs && !m_linkList.value(39 + n))
            continue;
        if (!m_panLink.value(n))
            continue;
        bytes[n + 1] = 1;
        const int did = WvDid::sendPanMixCh(n);
        if (module->param(did) != pan)
            module->setParamQuiet(did, pan);
    }
    m_application.requestEXWDBI(address(WvDid::KDID_BulkPacket_CollectiveSetPanLink, chid), bytes);
}

// ---------------------------------------------------------------------------
// GPIO-output group packets of the user-defined-control library

void WvDataManager::setBulkPacket_GPIOGrpMute(int output, const QByteArray& bytes)
{
    applyGpioGroupPacket(output, bytes, false);
}

void WvDataManager::setBulkPacket_GPIOGrpSolo(int output, const QByteArray& bytes)
{
    applyGpioGroupPacket(output, bytes, true);
}

void WvDataManager::applyGpioGroupPacket(int output, const QByteArray& bytes, bool solo)
{
    static const QList<int> muteChannels = gpioGroupChannels(false);
    static const QList<int> soloChannels = gpioGroupChannels(true);
    if (output < 0 || output > 7)
        return;
    const QList<int>& channels = solo ? soloChannels : muteChannels;
    const int did = (solo ? WvDid::KDID_GPIOOutGrp_Solo01 : WvDid::KDID_GPIOOutGrp_Mute01) + output;
    QByteArray field(4, '\0');
    for (int i = 1; i <= channels.size(); ++i) {
        const int chid = channels.at(i - 1);
        if (chid == kMainR)
            continue;
        if (4 * i + 4 > bytes.size()) {
            qDebug() << (solo ? "setBulkPacket_GPIOGrpSolo" : "setBulkPacket_GPIOGrpMute") << "Error (short packet)"
                     << bytes.size();
            return;
        }
        const qint32 value = le32(bytes, 4 * i);
        if (solo)
            qDebug() << "setBulkPacket_GPIOGrpSolo" << i << QString::number(chid, 16) << value;
        field = bytes.mid(4 * i, 4);
        WvDid::sEXDID exdid;
        exdid.did = quint16(did);
        exdid.index = quint16(chid);
        setData(exdid, value, reinterpret_cast<uint8_t*>(field.data()));
    }
}

// ---------------------------------------------------------------------------
// Recorder card lists. A record (or the bytes received, when fewer) ends the
// walk; an entry cut by the end is dropped.

void WvDataManager::parseTakeList(const QByteArray& bytes)
{
    const int end = qMin(int(bytes.size()), kListRecordSize);
    if (end < kListHeaderSize) {
        qDebug() << "(GET TAKE_LIST)" << "Error (short record)" << bytes.size();
        return;
    }
    const int count = be16(bytes, 3);
    qDebug().noquote() << QStringLiteral("(GET TAKE_LIST) Loop Counter: %1").arg(count);
    QList<KvMultiTrackRecorder::ListEntry> entries;
    int e = kListHeaderSize;
    for (int n = 0; n < count; ++n) {
        if (e + kTakeHeaderSize > end) {
            qDebug() << "(GET TAKE_LIST)" << "Error (entry cut at the end of the record)" << n;
            break;
        }
        const int length = be16(bytes, e + 14);
        if (length > end - (e + kTakeHeaderSize)) {
            qDebug() << "(GET TAKE_LIST)" << "Error (name runs past the record)" << n << length;
            break;
        }
        KvMultiTrackRecorder::ListEntry entry;
        entry.id = be16(bytes, e);
        entry.num = 1;
        entry.protect = bytes[e + 6] != bytes[e + 7];
        const quint32 seconds = be32(bytes, e + 10);
        entry.time = twoDigits(seconds / 3600) + QLatin1Char('h') + twoDigits(seconds % 3600 / 60)
                     + QLatin1Char('m') + twoDigits(seconds % 60) + QLatin1Char('s');
        entry.name = utf16le(bytes, e + kTakeHeaderSize, length);
        const int next = e + kTakeHeaderSize + length;
        logEntry(entry);
        qDebug().noquote() << QStringLiteral("Next Data Offset: %1").arg(next - kListHeaderSize);
        entries.append(entry);
        e = next;
    }
    if (m_multiTrackRecorder)
        m_multiTrackRecorder->setTakeList(entries, quint8(bytes[0]) < 2);
}

void WvDataManager::parseProjectList(const QByteArray& bytes)
{
    const int end = qMin(int(bytes.size()), kListRecordSize);
    if (end < kListHeaderSize) {
        qDebug() << "(GET PRJ_LIST)" << "Error (short record)" << bytes.size();
        return;
    }
    const int count = be16(bytes, 3);
    qDebug().noquote() << QStringLiteral("(GET PRJ_LIST) Loop Counter: %1").arg(count);
    QList<KvMultiTrackRecorder::ListEntry> entries;
    int e = kListHeaderSize;
    for (int n = 0; n < count; ++n) {
        if (e + kProjectHeaderSize > end) {
            qDebug() << "(GET PRJ_LIST)" << "Error (entry cut at the end of the record)" << n;
            break;
        }
        const int length = be16(bytes, e + 6);
        if (length > end - (e + kProjectHeaderSize)) {
            qDebug() << "(GET PRJ_LIST)" << "Error (name runs past the record)" << n << length;
            break;
        }
        KvMultiTrackRecorder::ListEntry entry;
        entry.id = be16(bytes, e);
        entry.protect = bytes[e + 2] != bytes[e + 3];
        entry.num = be16(bytes, e + 4);
        entry.time = QStringLiteral("--h--m--s");
        entry.name = utf16le(bytes, e + kProjectHeaderSize, length);
        const int next = e + kProjectHeaderSize + length;
        logEntry(entry);
        qDebug().noquote() << QStringLiteral("Next Data Offset: %1").arg(next - kListHeaderSize);
        entries.append(entry);
        e = next;
    }
    if (m_multiTrackRecorder)
        m_multiTrackRecorder->setProjectList(entries, quint8(bytes[0]) < 2);
}

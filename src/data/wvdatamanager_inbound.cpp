// The inbound door: notifications and the DID record walk of every message from
// the console, the simulator and local injections.
#include "wvdatamanager.h"

#include "viewmodels/setup/kvfirmwareversions.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QtEndian>

#include <bitset>
#include <cstring>

#include "app/bplog.h"
#include "data/datadebugcategory.h"
#include "data/inboundhexdump.h"
#include "did/wvloadsetting.h"
#include "library/wvsettings.h"
#include "model/wvmodule.h"

namespace {
constexpr quint16 kExDeviceTakeControl = 0xF3A2;
constexpr quint16 kFirstModuleDid = 0xE100;
constexpr quint16 kLastModuleDid = 0xE2FF;
constexpr quint16 kFirstAfvModuleDid = 0xE420;
constexpr quint16 kLastAfvModuleDid = 0xE42B;

QString hexNumber(quint32 v)
{
    return QString::number(v, 16);
}

QString didKey(quint16 group)
{
    const char* key = QMetaEnum::fromType<WvDid::DID>().valueToKey(group);
    return key ? QString::fromLatin1(key) : hexNumber(group);
}
} // namespace

void WvDataManager::data(QByteArray& data, WvNetApplication::eSID sid)
{
    switch (int(sid)) {
    case 0xA3:
        qDebug() << Q_FUNC_INFO;
        appReadResult(data);
        return;
    case 0xA4:
        qDebug() << Q_FUNC_INFO;
        appRiffDecode(&data);
        return;
    case 0xA5:
        noteMeterPacketArrived();
        decodeMeterPacket(data);
        return;
    case 0xA6:
        if (m_firmwareVersions)
            m_firmwareVersions->received_required_json(data);
        return;
    case 0xAF:
        m_keepAliveTicks = 0;
        appTransmitSpeed(data);
        return;
    case 0x32:
    case 0x65:
        walkDidRecords(data, 4);
        return;
    default:
        walkDidRecords(data, 2);
        return;
    }
}

void WvDataManager::walkDidRecords(const QByteArray& data, int addressWidth)
{
    // A handler may feed a message of its own back in; this one stays as it came.
    const QByteArray message = data;
    const qsizetype n = message.size();
    if (n == 0) {
        m_application.flushReadRequests();
        return;
    }
    const auto* p = reinterpret_cast<const uchar*>(message.constData());
    qsizetype pos = 0;
    while (true) {
        if (n - pos < addressWidth) {
            // A fragment shorter than an address: never read past the message.
            qCDebug(dataDebugCategory).noquote()
                << redText(QStringLiteral("Error (Wrong DID Size)")) << (n - pos) << addressWidth;
            qDebug().noquote() << maskedMessageHex(message, addressWidth, m_loadSetting);
            return;
        }
        const quint32 address = addressWidth == 4 ? qFromBigEndian<quint32>(p + pos)
                                                  : quint32(qFromBigEndian<quint16>(p + pos));
        const quint16 group = quint16(address >> 16);
        const quint16 index = quint16(address);
        bool valid = false;
        const DidDictionaryRow& row = m_loadSetting->findDid(address, &valid);
        if (!valid || group == 0) {
            reportInvalidDid(message, addressWidth, address);
            return;
        }
        m_lastDidGroup = group;
        m_lastDidAddress = address;
        pos += addressWidth;
        const qsizetype left = n - pos;

        clearValueBuffer();
        int32_t value = 0;
        switch (row.size) {
        case 1:
            if (left < 1)
                return reportWrongSize(message, addressWidth, 0, group, left, row.size);
            value = row.isSigned ? int32_t(qint8(p[pos])) : int32_t(p[pos]);
            break;
        case 2:
            if (left < 2)
                return reportWrongSize(message, addressWidth, 1, group, left, row.size);
            value = int32_t(qFromLittleEndian<quint16>(p + pos));
            break;
        case 4:
            if (left < 4)
                return reportWrongSize(message, addressWidth, 2, group, left, row.size);
            value = qFromLittleEndian<qint32>(p + pos);
            break;
        default:
            if (row.size < 0 || row.size > kValueBufferSize) {
                qCDebug(dataDebugCategory).noquote()
                    << redText(QStringLiteral("Error (Too large Data Size 0)")) << hexNumber(group);
                return;
            }
            if (left < row.size)
                return reportWrongSize(message, addressWidth, 3, group, left, row.size);
            std::memcpy(m_valueBuffer, p + pos, size_t(row.size));
            m_valueBufferDirty = row.size;
            break;
        }
        pos += row.size;

        if (row.rangeValid && (value < row.min || value > row.max)) {
            qCDebug(dataDebugCategory).noquote()
                << redText(QStringLiteral("Error (Invalid Data)")) << value << hexNumber(group)
                << hexNumber(index) << "value:" << value << row.min << "~" << row.max;
            qDebug().noquote() << maskedMessageHex(message, addressWidth, m_loadSetting);
        } else {
            WvDid::sEXDID exdid;
            exdid.did = group;
            exdid.index = index;
            if (!setData(exdid, value, m_valueBuffer))
                applyModuleDid(address, value);
        }

        if (pos >= n) {
            m_application.flushReadRequests();
            return;
        }
    }
}

void WvDataManager::clearValueBuffer()
{
    // Only the bytes of the last raw value can be non-zero.
    if (m_valueBufferDirty > 0)
        std::memset(m_valueBuffer, 0, size_t(m_valueBufferDirty));
    m_valueBufferDirty = 0;
}

void WvDataManager::reportInvalidDid(const QByteArray& message, int addressWidth, quint32 address)
{
    const quint16 group = quint16(address >> 16);
    const quint16 index = quint16(address);
    const QString dump = maskedMessageHex(message, addressWidth, m_loadSetting);
    qCDebug(dataDebugCategory).noquote()
        << redText(QStringLiteral("Error (invalid DID)")) << hexNumber(group) << hexNumber(index)
        << "before received did:" << didKey(m_lastDidGroup) << hexNumber(m_lastDidAddress);
    qCDebug(dataDebugCategory).noquote() << dump;

    BPLog* log = BPLog::instance();
    log->appendText(BPLog::currentTimeText()).appendText("data").appendText("->").flushLine();
    log->appendText(BPLog::currentTimeText())
        .appendText("Error (invalid DID)")
        .appendText(hexNumber(group))
        .appendText(hexNumber(index))
        .appendText("before:")
        .appendText(hexNumber(m_lastDidGroup))
        .appendText(hexNumber(m_lastDidAddress))
        .flushLine();
    log->appendText(BPLog::currentTimeText()).appendText(dump).flushLine();
    log->appendText(BPLog::currentTimeText()).appendText("data").appendText("<-").flushLine();
}

void WvDataManager::reportWrongSize(const QByteArray& message, int addressWidth, int kind, quint16 group,
                                    qsizetype left, int size)
{
    const QString text = QStringLiteral("Error (Wrong Data Size %1)").arg(kind);
    if (kind == 3)
        qCDebug(dataDebugCategory).noquote() << redText(text) << left << size << hexNumber(group);
    else
        qCDebug(dataDebugCategory).noquote() << redText(text) << hexNumber(group);
    qDebug().noquote() << maskedMessageHex(message, addressWidth, m_loadSetting);
}

void WvDataManager::receiveDid(uint did, int value)
{
    const quint32 address = did < 0x10000 ? quint32(did) << 16 : quint32(did);
    bool valid = false;
    const DidDictionaryRow& row = m_loadSetting->findDid(address, &valid);
    if (!valid) {
        qDebug().noquote() << QString::asprintf("%08x is invalid DID", address);
        return;
    }
    QByteArray message;
    message.reserve(4 + 33);
    for (int shift = 24; shift >= 0; shift -= 8)
        message.append(char(address >> shift));
    const auto littleEndian = [&message, value](int bytes) {
        for (int i = 0; i < bytes; ++i)
            message.append(char(quint32(value) >> (8 * i)));
    };
    switch (row.size) {
    case 1:
    case 2:
    case 3:
    case 4:
        littleEndian(row.size);
        break;
    case 12: {
        // The tenth byte alternates so that a repeated write is still a change.
        static bool toggle = false;
        toggle = !toggle;
        message.append(9, '\0');
        message.append(char(toggle ? 16 : 0));
        message.append(2, '\0');
        break;
    }
    default:
        if (quint16(address >> 16) == kExDeviceTakeControl && quint16(address) < 256) {
            message.append(char(value));
            message.append("xa", 2);
            message.append(2, '\0');
            message.append(7 * 4, '\0');
            break;
        }
        qDebug().noquote() << QString::asprintf(
            "Sorry %08x is required %d bytes data but it is not supported in this function so far",
            address, row.size);
        return;
    }
    qCInfo(wvnetCategory).noquote() << maskedMessageHex(message, 4, m_loadSetting, ':');
    data(message, WvNetApplication::eSID(0x32));
}

bool WvDataManager::isModuleDid(quint16 did)
{
    return (did >= kFirstModuleDid && did <= kLastModuleDid) || (did >= kFirstAfvModuleDid && did <= kLastAfvModuleDid);
}

void WvDataManager::applyModuleDid(quint32 address, int value)
{
    const quint16 did = quint16(address >> 16);
    // The recall-safe status is kept per module as well.
    if (!isModuleDid(did) && did != WvDid::KDID_ModuleRecallSafeStatus) {
        // A family whose handler is not built yet: its values must not become
        // parameters of the channel whose id equals the index.
        static std::bitset<0x10000> logged;
        if (!logged.test(did)) {
            logged.set(did);
            qDebug().noquote() << "no handler yet for DID" << hexNumber(did) << didKey(did);
        }
        return;
    }
    if (WvModule* module = moduleByChid(int(address & 0xFFFF)))
        module->setParam(int(did), value);
    if (did == WvDid::KDID_ModuleRecallSafeStatus && m_settings)
        m_settings->updateModuleSafeEnable();
    if (did >= WvDid::KDID_MuteGrpAsgn01 && did <= WvDid::KDID_MuteGrpAsgn08)
        setMuteModuleUpdate(!m_muteModuleUpdate);
}

void WvDataManager::appReadResult(QByteArray& data)
{
    qDebug() << "void WvDataManager::appReadResult(QByteArray*)" << __LINE__ << data;
    // Pairs of digits, 8 bytes a group, 16 bytes a line.
    const QByteArray digits = data.toHex();
    QString text;
    text.reserve(digits.size() * 2);
    for (int i = 0; i < digits.size(); ++i) {
        text += QLatin1Char(digits.at(i));
        if (i % 2 == 1)
            text += QLatin1Char(' ');
        if ((i + 1) % 32 == 0)
            text += QLatin1Char('\n');
        else if ((i + 1) % 16 == 0)
            text += QStringLiteral(" - ");
    }
    qDebug() << text;
    set_appReadResultHex(text);
}

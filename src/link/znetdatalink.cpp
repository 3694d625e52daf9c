#include "znetdatalink.h"

#include <QDateTime>
#include <QDebug>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QTcpSocket>
#include <QtEndian>

#include "app/bplog.h"
#include "app/processobjects.h"
#include "did/kvdidbank.h"
#include "did/wvloadsetting.h"
#include "link/zpacketdump.h"
#include "link/zpreconnect.h"
#include "sim/zhardsim.h"

namespace {
constexpr quint8 kDirectSequence = 0x9A;
constexpr quint8 kTypeMailbox = 0x01;
constexpr quint8 kTypeRemoteRead = 0xA2;
constexpr quint8 kTypeReadResult = 0xA3;
constexpr quint8 kTypeRiff = 0xA4;
constexpr quint8 kTypeMeter = 0xA5;
constexpr quint8 kTypeFirmware = 0xA6;
constexpr quint8 kTypeKeepAlive = 0xAF;
constexpr quint8 kTypeChecksumError = 0xE1;
constexpr int kKeepAlivePayload = 24;
constexpr quint32 kAppMessageFromInternal = 0xAF030000u;
constexpr quint32 kAppNetworkError = 0xAF010000u;

void appendBigEndian32(QByteArray& out, quint32 v)
{
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

void putLittleEndian64(QByteArray& out, int offset, qint64 v)
{
    for (int i = 0; i < 8; ++i)
        out[offset + i] = char(quint64(v) >> (8 * i));
}

// "Negative From Host:" body: two hex digits and a blank per byte, " - " after
// the 8th byte of each 16, a line break after the 16th.
QString hexBlock(const QByteArray& bytes)
{
    static const char digits[] = "0123456789abcdef";
    QString out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        out += QLatin1Char(digits[b >> 4]);
        out += QLatin1Char(digits[b & 0x0F]);
        out += QLatin1Char(' ');
        if (i % 16 == 7)
            out += QLatin1String(" - ");
        else if (i % 16 == 15)
            out += QLatin1Char('\n');
    }
    return out;
}
} // namespace

ZNetDataLink::ZNetDataLink(QObject* parent)
    : QObject(parent)
    , m_sendBuffer(this)
{
    m_sim = g_hardsim.data();
    connect(&m_sendBuffer, &KvSendBuffer::sig_sendAgain, this, &ZNetDataLink::slot_commandTimeout,
            Qt::DirectConnection);
    connect(this, &ZNetDataLink::sig_requestToZNetDatalink, this, &ZNetDataLink::slot_requestToZNetDatalink,
            Qt::DirectConnection);
    connect(this, &ZNetDataLink::sig_run, this, &ZNetDataLink::slot_run, Qt::QueuedConnection);
}

ZNetDataLink::~ZNetDataLink()
{
    tcp_disconnect_signal_slot();
}

void ZNetDataLink::setPreConnect(ZPreConnect* preConnect)
{
    tcp_disconnect_signal_slot();
    m_preConnect = preConnect;
}

ZPreConnect* ZNetDataLink::preConnect() const
{
    return m_preConnect ? m_preConnect.data() : g_preConnect.data();
}

void ZNetDataLink::setSimulator(ZHardSim* sim)
{
    m_sim = sim;
}

ZHardSim* ZNetDataLink::simulator() const
{
    return m_sim.data();
}

// ---- connection -------------------------------------------------------------

bool ZNetDataLink::resetsBankOnConnect() const
{
    return g_didbank && (g_hardsim || m_sim);
}

void ZNetDataLink::tcp_connect_to_host()
{
    if (g_hardsim)
        m_sim = g_hardsim.data();
    if (m_sim) {
        m_sim->setConsoleAddress(m_address);
        m_sim->setOfflineFlag(m_offline);
        m_sim->resetForModel(m_numScreens);
    }
    m_sendBuffer.clear();
    m_sendBuffer.restartResendClock(false);
    m_receiveBuffer.clear();
    ++m_bufferGeneration;
    qDebug() << "ZNetDataLink::tcp_connect_to_host" << m_address << (m_offline ? "true" : "false")
             << m_numScreens;
    if (!m_offline) {
        tcp_connect_signal_slot();
        // Bytes that arrived between the login and now raise no further readyRead.
        ZPreConnect* pc = preConnect();
        if (pc && pc->socket().bytesAvailable() > 0)
            QMetaObject::invokeMethod(this, &ZNetDataLink::slot_getData, Qt::QueuedConnection);
    }
}

void ZNetDataLink::tcp_connect_signal_slot()
{
    ZPreConnect* pc = preConnect();
    if (!pc || m_hooksAttached)
        return;
    QTcpSocket* s = &pc->socket();
    connect(s, &QTcpSocket::disconnected, this, &ZNetDataLink::slot_closeConnection);
    connect(s, &QTcpSocket::readyRead, this, &ZNetDataLink::slot_getData);
    connect(s, &QTcpSocket::errorOccurred, this, &ZNetDataLink::slot_error);
    m_hooksAttached = true;
}

void ZNetDataLink::tcp_disconnect_signal_slot()
{
    ZPreConnect* pc = preConnect();
    if (!m_hooksAttached)
        return;
    m_hooksAttached = false;
    if (!pc)
        return;
    QTcpSocket* s = &pc->socket();
    disconnect(s, &QTcpSocket::disconnected, this, &ZNetDataLink::slot_closeConnection);
    disconnect(s, &QTcpSocket::readyRead, this, &ZNetDataLink::slot_getData);
    disconnect(s, &QTcpSocket::errorOccurred, this, &ZNetDataLink::slot_error);
}

void ZNetDataLink::tcp_disconnect()
{
    ZPreConnect* pc = preConnect();
    if (pc)
        pc->setPhase(ZPreConnect::Kdisconnect);
    if (!m_offline && pc)
        pc->socket().disconnectFromHost();
}

void ZNetDataLink::slot_loginToServer()
{
    qDebug() << "ZNetDataLink::slot_loginToServer";
}

void ZNetDataLink::slot_closeConnection()
{
    qDebug() << "ZNetDataLink::slot_closeConnection";
    tcp_disconnect_signal_slot();
    m_offline = true;
    if (ZPreConnect* pc = preConnect())
        pc->setPhase(ZPreConnect::Kdisconnect);
}

void ZNetDataLink::slot_error(QAbstractSocket::SocketError e)
{
    qDebug() << "ZNetDataLink::slot_error" << int(e);
    splitMailboxMessage(makeNetworkErrorMessage(int(e)));
    const char* name = QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(int(e));
    BPLog::instance()
        ->appendText(BPLog::currentTimeText())
        .appendText("void ZNetDataLink::slot_error(QAbstractSocket::SocketError)")
        .appendText("ERROR CODE:")
        .appendText(QString::fromLatin1(name ? name : "?"))
        .flushLine();
}

void ZNetDataLink::slot_clearSending()
{
    m_sendBuffer.clear();
}

void ZNetDataLink::writeToSocket(const QByteArray& bytes)
{
    ZPreConnect* pc = preConnect();
    if (!pc || pc->socket().state() != QAbstractSocket::ConnectedState) {
        qDebug() << "ZNetDataLink::writeToSocket" << "not connected," << bytes.size() << "bytes not sent";
        return;
    }
    pc->socket().write(bytes);
}

// ---- outbound ---------------------------------------------------------------

int ZNetDataLink::postMB0(const QByteArray& obj)
{
    return postMailbox(0, obj);
}

int ZNetDataLink::postMB1(const QByteArray& obj)
{
    return postMailbox(1, obj);
}

int ZNetDataLink::postMailbox(int mailbox, const QByteArray& obj)
{
    const qsizetype n = obj.size();
    if (n > kMaxMailboxLength || n == 0) {
        // The 14-bit length cannot describe it; sending it would desynchronise the console.
        qDebug() << "ZNetDataLink::postMailbox" << "message refused, length" << n;
        BPLog::instance()->logLine(QStringLiteral("ZNetDataLink::postMailbox message refused, length %1").arg(n));
        return 0;
    }
    QByteArray message;
    message.reserve(n + 3);
    message.append(char(0x70 + mailbox)).append(char(n >> 8)).append(char(n));
    message.append(obj);
    return postMessage(message);
}

bool ZNetDataLink::isFilteredGroup(quint16 g, bool offline)
{
    if (g >= 0x9000 && g <= 0x9FFF)
        return true;
    if ((g >= 0xA200 && g <= 0xA20B) || (g >= 0xA210 && g <= 0xA21F) || (g >= 0xA2F2 && g <= 0xA2F4))
        return true;
    if (g == 0xE054 || g == 0xE05C)
        return !offline;
    if (g >= 0xE050 && g <= 0xE05B)
        return true;
    if (g >= 0xF610 && g <= 0xF614)
        return true;
    switch (g) {
    case 0xE006: case 0xE010: case 0xE042: case 0xE05D: case 0xE05F: case 0xE070: case 0xE2FB:
    case 0xE341: case 0xE370: case 0xF104: case 0xF257: case 0xF2E3: case 0xF782:
        return true;
    default:
        return false;
    }
}

QByteArray ZNetDataLink::makePacket(char direction, quint8 sequence, quint8 type, const QByteArray& payload)
{
    QByteArray p;
    p.reserve(kHeaderSize + payload.size());
    p.append('X').append('A').append(direction).append(char(sequence)).append(char(type)).append(char(0));
    p.append(char(payload.size() & 0xFF)).append(char((payload.size() >> 8) & 0xFF));
    p.append(payload);
    KvSendBuffer::setCheckSum(p);
    return p;
}

int ZNetDataLink::postMessage(const QByteArray& message)
{
    if (message.size() < 4) {
        qDebug() << "ZNetDataLink::postMessage" << "short message dropped" << message.size();
        return 1;
    }
    if (quint8(message[3]) == 0x32 && message.size() >= 6) {
        const quint16 group = quint16(quint8(message[4]) << 8 | quint8(message[5]));
        if (isFilteredGroup(group, m_offline))
            return 1;
    }
    if (m_offline) {
        if (m_sim) {
            m_sim->dispatcher(reinterpret_cast<const uchar*>(message.constData()), int(message.size()));
            Q_EMIT sig_run();
        }
        return 1;
    }
    const int n = (quint8(message[1]) << 8 | quint8(message[2])) & kMaxMailboxLength;
    // The header's length rules; a message shorter than it declares is not framed.
    if (message.size() < n + 3) {
        qDebug() << "ZNetDataLink::postMessage" << "message shorter than its length, dropped";
        return 1;
    }
    QByteArray packet = makePacket('T', 0xFF, kTypeMailbox, message.left(n + 3));
    m_sendBuffer.append(packet);
    if (m_sendBuffer.numOfOnTheWay() == 0)
        sendNext(false);
    return 1;
}

void ZNetDataLink::sendNext(bool resend)
{
    QByteArray* packet = m_sendBuffer.getBuffer(resend);
    if (!packet)
        return;
    const QByteArray bytes = *packet;
    qCDebug(lcNet).noquote() << "+send to: " << ZPacketDump::hex(bytes);
    writeToSocket(bytes);
    m_sendBuffer.restartResendClock(true);
}

void ZNetDataLink::slot_commandTimeout()
{
    qDebug() << "slot_commandTimeout";
    QByteArray* packet = m_sendBuffer.getBuffer(true);
    if (!packet)
        return;
    const QByteArray bytes = *packet;
    qCDebug(lcNet).noquote() << "+send to(retry): " << ZPacketDump::hex(bytes);
    writeToSocket(bytes);
    m_sendBuffer.restartResendClock(true);
}

void ZNetDataLink::sendErrorPacket(quint8 type)
{
    writeToSocket(makePacket('T', kDirectSequence, type, QByteArray()));
}

void ZNetDataLink::sendRemoteReadRequest(quint32 did)
{
    QByteArray payload;
    appendBigEndian32(payload, did);
    writeToSocket(makePacket('T', kDirectSequence, kTypeRemoteRead, payload));
}

// ---- periodic requests --------------------------------------------------------

void ZNetDataLink::postLinkRequest(int req_type)
{
    Q_EMIT sig_requestToZNetDatalink(req_type);
}

void ZNetDataLink::slot_requestToZNetDatalink(int req_type)
{
    switch (req_type) {
    case 1:
        writeToSocket(makePacket('T', kDirectSequence, kTypeMeter, QByteArray()));
        break;
    case 2: {
        QByteArray payload(kKeepAlivePayload, '\0');
        putLittleEndian64(payload, 0, QDateTime::currentMSecsSinceEpoch());
        writeToSocket(makePacket('T', kDirectSequence, kTypeKeepAlive, payload));
        break;
    }
    case 3:
        slot_error(QAbstractSocket::SocketTimeoutError);
        break;
    default:
        break;
    }
}

// ---- simulator road -------------------------------------------------------------

void ZNetDataLink::tickOfflineSimulator()
{
    if (!m_sim)
        return;
    if (!m_draining && m_sim->replyQueueLength() > 0)
        Q_EMIT sig_run();
    m_sim->runAfvCycle();
    m_sim->tickGpioOutTimers();
}

void ZNetDataLink::slot_run()
{
    QMutexLocker locker(&m_drainLock);
    const bool outer = !m_draining;
    m_draining = true;
    while (m_sim && m_sim->takeNextReply() > 0) {
        const QByteArray reply = m_sim->currentReply();
        splitMailboxMessage(reply);
    }
    if (outer)
        m_draining = false;
}

// ---- inbound --------------------------------------------------------------------

void ZNetDataLink::splitMailboxMessage(const QByteArray& message)
{
    if (message.size() < 4) {
        qDebug() << "ZNetDataLink::splitMailboxMessage" << "short message dropped" << message.size();
        return;
    }
    const int n = (quint8(message[1]) << 8 | quint8(message[2])) & kMaxMailboxLength;
    if (n < 1 || message.size() < n + 3) {
        qDebug() << "ZNetDataLink::splitMailboxMessage" << "length" << n << "beyond the" << message.size()
                 << "bytes received, dropped";
        return;
    }
    const quint8 sid = quint8(message[3]);
    if (sid == 0x72)
        return;
    const int mailbox = quint8(message[0]) - 0x70;
    Q_EMIT sig_newData(mailbox, message.mid(4, n - 1), WvNetMailBox::eSID(sid));
}

void ZNetDataLink::slot_getData()
{
    ZPreConnect* pc = preConnect();
    if (!pc)
        return;
    if (pc->phase() != ZPreConnect::Kconnected) {
        qDebug() << "ZNetDataLink::slot_getData" << "not connected, phase" << int(pc->phase());
        return;
    }
    receiveBytes(pc->socket().readAll());
}

void ZNetDataLink::receiveBytes(const QByteArray& bytes)
{
    m_receiveBuffer.append(bytes);
    if (m_parsing)
        return; // the running parse picks the bytes up
    m_parsing = true;
    parseReceiveBuffer();
    m_parsing = false;
}

void ZNetDataLink::parseReceiveBuffer()
{
    qsizetype pos = 0;
    for (;;) {
        const qsizetype left = m_receiveBuffer.size() - pos;
        // A header in pieces stays for the next read.
        if (left < kHeaderSize)
            break;
        const char* p = m_receiveBuffer.constData() + pos;
        if (p[0] != 'X' || p[1] != 'A') {
            qDebug() << "ZNetDataLink::slot_getData" << "no packet magic," << left << "bytes dropped";
            m_receiveBuffer.clear();
            ++m_bufferGeneration;
            return;
        }
        const int length = quint8(p[6]) | quint8(p[7]) << 8;
        if (left < kHeaderSize + length) {
            qDebug() << "wait remaining packet";
            break;
        }
        quint8 sum = 0;
        for (int i = 0; i < length; ++i)
            sum = quint8(sum + quint8(p[kHeaderSize + i]));
        if (sum != quint8(p[5])) {
            qDebug() << "f_valid_checksum" << "false";
            m_receiveBuffer.clear();
            ++m_bufferGeneration;
            sendErrorPacket(kTypeChecksumError);
            sendNext(false);
            return;
        }
        // Handlers may post and even parse again (simulator, nested loops); work on a copy.
        const QByteArray packet(p, kHeaderSize + length);
        pos += kHeaderSize + length;
        const quint32 generation = m_bufferGeneration;
        handlePacket(packet.constData(), int(packet.size()));
        if (generation != m_bufferGeneration) // emptied meanwhile (new connection)
            return;
    }
    m_receiveBuffer.remove(0, pos);
}

void ZNetDataLink::handlePacket(const char* p, int size)
{
    const char direction = p[2];
    const quint8 sequence = quint8(p[3]);
    const quint8 type = quint8(p[4]);
    const QByteArray payload(p + kHeaderSize, size - kHeaderSize);

    if (direction == 'R') {
        switch (type) {
        case kTypeMailbox: {
            qCDebug(lcNet).noquote() << "rcvR" << ZPacketDump::hex(payload);
            QByteArray* request = sequence == KvSendBuffer::kWaiting ? nullptr : m_sendBuffer.findBySequence(sequence);
            if (payload.size() > 3 && quint8(payload[3]) == 0x7F) {
                qDebug() << "negative did";
                QByteArray copy = request ? *request : QByteArray();
                QByteArray text;
                makeMessageRtosPacket_NegativeEXRDID(text, copy);
                splitMailboxMessage(text);
            } else {
                splitMailboxMessage(payload);
            }
            if (!request) {
                // Not an answer to the packet on the way: its resend clock keeps running.
                qDebug() << "ZNetDataLink: answer with unknown sequence byte" << sequence;
                return;
            }
            QByteArray answer(p, size);
            m_sendBuffer.removeBuffer(&answer);
            m_sendBuffer.restartResendClock(false);
            sendNext(false);
            return;
        }
        case kTypeRemoteRead:
            qCDebug(lcNet).noquote() << "ZNetDataLink remote read answer" << ZPacketDump::hex(payload);
            return;
        case kTypeMeter:
            Q_EMIT sig_newData(1, payload, WvNetMailBox::eSID(kTypeMeter));
            return;
        case kTypeKeepAlive: {
            QByteArray copy = payload;
            if (copy.size() < 16)
                copy.append(QByteArray(16 - copy.size(), '\0'));
            putLittleEndian64(copy, 8, QDateTime::currentMSecsSinceEpoch());
            Q_EMIT sig_newData(1, copy, WvNetMailBox::eSID(kTypeKeepAlive));
            return;
        }
        default:
            return;
        }
    }
    if (direction != 'T')
        return;
    switch (type) {
    case kTypeMailbox: {
        qCDebug(lcNet).noquote() << "rcvT" << ZPacketDump::hex(payload);
        splitMailboxMessage(payload);
        QByteArray did(4, '\0');
        for (int i = 0; i < 4 && 12 + i < size; ++i)
            did[i] = p[12 + i];
        const quint32 address = qFromBigEndian<quint32>(did.constData());
        getDidDataSize(int(address));
        QByteArray ack;
        ack.append(char(0x70)).append(char(0x00)).append(char(0x05)).append(char(0x72)).append(did);
        writeToSocket(makePacket('R', sequence, kTypeMailbox, ack));
        return;
    }
    case kTypeReadResult:
        Q_EMIT sig_newData(1, payload, WvNetMailBox::eSID(kTypeReadResult));
        writeToSocket(makePacket('R', sequence, kTypeReadResult, QByteArray()));
        return;
    case kTypeRiff:
        writeToSocket(makePacket('R', sequence, kTypeRiff, QByteArray()));
        Q_EMIT sig_newData(1, payload, WvNetMailBox::eSID(kTypeRiff));
        return;
    case kTypeFirmware:
        // The console expects the RIFF acknowledgement type here.
        writeToSocket(makePacket('R', sequence, kTypeRiff, QByteArray()));
        Q_EMIT sig_newData(1, payload, WvNetMailBox::eSID(kTypeFirmware));
        return;
    case kTypeChecksumError:
        sendNext(true);
        return;
    default:
        return;
    }
}

// ---- internal messages ------------------------------------------------------------

QByteArray ZNetDataLink::makeInternalTextMessage(const QString& text)
{
    QByteArray m;
    m.reserve(8 + kInternalTextSize);
    const int n = 5 + kInternalTextSize;
    m.append(char(0x70)).append(char(n >> 8)).append(char(n & 0xFF)).append(char(0x32));
    appendBigEndian32(m, kAppMessageFromInternal);
    QByteArray body = text.toLatin1().left(kInternalTextSize);
    body.append(QByteArray(kInternalTextSize - body.size(), '\0'));
    m.append(body);
    return m;
}

QByteArray ZNetDataLink::makeNetworkErrorMessage(int code)
{
    QByteArray m;
    m.append(char(0x70)).append(char(0x00)).append(char(0x06)).append(char(0x32));
    appendBigEndian32(m, kAppNetworkError);
    m.append(char(code & 0xFF));
    return m;
}

void ZNetDataLink::logTextLines(const char* operation, const QString& text)
{
    BPLog* log = BPLog::instance();
    log->logLine(QString::fromLatin1(operation));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        log->logLine(line);
}

void ZNetDataLink::sendMessageRtosPacket(const QString& text)
{
    splitMailboxMessage(makeInternalTextMessage(text));
}

void ZNetDataLink::makeMessageRtosPacket_RejectRequest(QByteArray& out, quint32 did)
{
    QString text = QStringLiteral("The Unit is busy.\nReject the request : ");
    const quint16 group = quint16(did >> 16);
    if (group == 0xA01C)
        text += QStringLiteral("Snapshot Store");
    else if (group == 0xA01D)
        text += QStringLiteral("Snapshot Recall");
    else
        text += QString::number(did, 16) + QStringLiteral(" ???");
    logTextLines("makeMessageRtosPacket_RejectRequest", text);
    out = makeInternalTextMessage(text);
}

void ZNetDataLink::makeMessageRtosPacket_NegativeEXRDID(QByteArray& out, QByteArray& request)
{
    // A refused password write must not show its value on screen or in the log.
    const QString text = QStringLiteral("Negative From Host:\n") + hexBlock(ZPacketDump::redacted(request));
    logTextLines("makeMessageRtosPacket_NegativeEXRDID", text);
    out = makeInternalTextMessage(text);
}

void ZNetDataLink::injectRejectRequest(quint32 did)
{
    QByteArray message;
    makeMessageRtosPacket_RejectRequest(message, did);
    splitMailboxMessage(message);
}

int ZNetDataLink::getDidDataSize(int did)
{
    bool valid = false;
    const int size = g_loadsetting ? g_loadsetting->dataSize(uint32_t(did), &valid) : 0;
    if (g_loadsetting && valid)
        return size;
    const QString hex = QString::number(uint(did), 16);
    qDebug() << "int ZNetDataLink::getDidDataSize(int)" << "unsupported EXRDID: " << hex;
    BPLog* log = BPLog::instance();
    log->appendText(BPLog::currentTimeText()).appendText("getDidDataSize").appendText("->").flushLine();
    log->appendText(BPLog::currentTimeText())
        .appendText("ERROR")
        .appendText("int ZNetDataLink::getDidDataSize(int)")
        .appendText("unsupported EXRDID: ")
        .appendText(hex)
        .flushLine();
    log->appendText(BPLog::currentTimeText()).appendText("getDidDataSize").appendText("<-").flushLine();
    return 0;
}

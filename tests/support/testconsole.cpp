#include "testconsole.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
constexpr int kHeader = 8;
constexpr int kModelQuerySize = 20;

quint32 bigEndian32(const char* p)
{
    return quint32(quint8(p[0])) << 24 | quint32(quint8(p[1])) << 16 | quint32(quint8(p[2])) << 8 | quint8(p[3]);
}

void appendBigEndian32(QByteArray& out, quint32 v)
{
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}
} // namespace

TestConsole::TestConsole(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &TestConsole::onNewConnection);
}

TestConsole::~TestConsole()
{
    if (m_client)
        m_client->abort();
}

bool TestConsole::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 TestConsole::port() const
{
    return m_server->serverPort();
}

quint16 TestConsole::closedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 1;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

bool TestConsole::hasClient() const
{
    return m_client && m_client->state() == QAbstractSocket::ConnectedState;
}

QList<QByteArray> TestConsole::packetsOf(char direction, quint8 type) const
{
    QList<QByteArray> out;
    for (const QByteArray& p : m_packets)
        if (p.size() >= kHeader && p[2] == direction && quint8(p[4]) == type)
            out.append(p);
    return out;
}

QByteArray TestConsole::packet(char direction, quint8 sequence, quint8 type, const QByteArray& payload)
{
    QByteArray p;
    p.append('X').append('A').append(direction).append(char(sequence)).append(char(type));
    quint8 sum = 0;
    for (char c : payload)
        sum = quint8(sum + quint8(c));
    p.append(char(sum)).append(char(payload.size() & 0xFF)).append(char(payload.size() >> 8));
    p.append(payload);
    return p;
}

QByteArray TestConsole::mailbox(quint8 service, const QByteArray& data, int mailboxNo)
{
    const int n = int(data.size()) + 1;
    QByteArray m;
    m.append(char(0x70 + mailboxNo)).append(char((n >> 8) & 0x3F)).append(char(n & 0xFF)).append(char(service));
    m.append(data);
    return m;
}

void TestConsole::onNewConnection()
{
    while (QTcpSocket* s = m_server->nextPendingConnection()) {
        if (m_client)
            m_client->abort();
        m_client = s;
        // Each scripted write must reach the client as its own read.
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_stage = Stage::AwaitCRLF;
        m_pending.clear();
        connect(s, &QTcpSocket::readyRead, this, &TestConsole::onReadyRead);
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }
}

void TestConsole::onReadyRead()
{
    auto* s = qobject_cast<QTcpSocket*>(sender());
    if (!s || s != m_client)
        return;
    const QByteArray bytes = s->readAll();
    m_received += bytes;
    m_pending += bytes;
    if (m_stage != Stage::Packets)
        handleLogin();
    if (m_stage == Stage::Packets)
        handlePackets();
}

void TestConsole::sendText(const QByteArray& text)
{
    if (!m_client)
        return;
    if (!splitTexts || text.size() < 2) {
        m_client->write(text);
        m_client->flush();
        return;
    }
    const qsizetype half = text.size() / 2;
    m_client->write(text.left(half));
    m_client->flush();
    QPointer<QTcpSocket> client = m_client;
    const QByteArray rest = text.mid(half);
    QTimer::singleShot(50, this, [client, rest] {
        if (client) {
            client->write(rest);
            client->flush();
        }
    });
}

QByteArray TestConsole::modelReply() const
{
    QByteArray data;
    appendBigEndian32(data, 0xF2500000u);
    data.append(char(modelType));
    appendBigEndian32(data, 0xF2180000u);
    QByteArray name = machineName.left(16);
    name.append(QByteArray(17 - name.size(), '\0'));
    data.append(name);
    return packet('R', 0x9A, 0x01, mailbox(0x65, data));
}

void TestConsole::handleLogin()
{
    for (;;) {
        switch (m_stage) {
        case Stage::AwaitCRLF:
            if (!m_pending.startsWith("\r\n"))
                return;
            m_loginBytes += m_pending.left(2);
            m_pending.remove(0, 2);
            ++m_loginWrites;
            m_stage = Stage::AwaitPassword;
            if (!silentLogin)
                sendText(promptText);
            break;
        case Stage::AwaitPassword: {
            const qsizetype end = m_pending.indexOf("\r\n");
            if (end < 0)
                return;
            const QByteArray password = m_pending.left(end);
            m_loginBytes += m_pending.left(end + 2);
            m_pending.remove(0, end + 2);
            ++m_loginWrites;
            QByteArray verdict = password == expectedPassword ? successText : failedText;
            if (!verdictOverride.isEmpty())
                verdict = verdictOverride;
            if (verdict == successText)
                m_stage = Stage::AwaitModelQuery;
            if (!silentLogin)
                sendText(verdict);
            if (m_stage != Stage::AwaitModelQuery)
                return;
            break;
        }
        case Stage::AwaitModelQuery: {
            if (m_pending.size() < kModelQuerySize)
                return;
            m_packets.append(m_pending.left(kModelQuerySize));
            m_pending.remove(0, kModelQuerySize);
            m_stage = Stage::Packets;
            if (!silentModelQuery && m_client) {
                m_client->write(modelReplyOverride.isEmpty() ? modelReply() : modelReplyOverride);
                m_client->flush();
            }
            return;
        }
        default:
            return;
        }
    }
}

void TestConsole::handlePackets()
{
    while (m_pending.size() >= kHeader) {
        if (!m_pending.startsWith("XA")) {
            m_pending.clear();
            return;
        }
        const int length = quint8(m_pending[6]) | quint8(m_pending[7]) << 8;
        if (m_pending.size() < kHeader + length)
            return;
        const QByteArray p = m_pending.left(kHeader + length);
        m_pending.remove(0, kHeader + length);
        m_packets.append(p);
        Q_EMIT packetReceived(p);
        if (p[2] != 'T')
            continue;
        const quint8 type = quint8(p[4]);
        if (type == 0x01) {
            if (answer == Answer::Auto)
                answerRequest(p);
            else if (answer == Answer::Refuse) {
                QByteArray data;
                data.append(p.size() > 11 ? p[11] : char(0)).append(char(0x31));
                const int seq = answerSequenceOverride >= 0 ? answerSequenceOverride : quint8(p[3]);
                sendPacket('R', quint8(seq), 0x01, mailbox(0x7F, data));
            }
        } else if (type == 0xAF && echoKeepAlive) {
            sendPacket('R', quint8(p[3]), 0xAF, p.mid(kHeader));
        } else if (type == 0xA5 && answerMeterRequest) {
            sendPacket('R', quint8(p[3]), 0xA5, QByteArray(708, '\0'));
        }
    }
}

void TestConsole::answerRequest(const QByteArray& request, int sequence)
{
    if (request.size() < 12)
        return;
    int seq = sequence >= 0 ? sequence : quint8(request[3]);
    if (sequence < 0 && answerSequenceOverride >= 0)
        seq = answerSequenceOverride;
    const quint8 service = quint8(request[11]);
    if (service == 0x25) {
        QByteArray data;
        for (qsizetype i = 12; i + 4 <= request.size(); i += 4) {
            const quint32 did = bigEndian32(request.constData() + i);
            appendBigEndian32(data, did);
            data.append(readValues.value(did, QByteArray(1, '\0')));
        }
        sendPacket('R', quint8(seq), 0x01, mailbox(0x65, data));
    } else if (service == 0x32 && request.size() >= 16) {
        sendPacket('R', quint8(seq), 0x01, mailbox(0x72, request.mid(12, 4)));
    } else {
        sendPacket('R', quint8(seq), 0x01, mailbox(quint8(service + 0x40), QByteArray()));
    }
}

void TestConsole::sendRaw(const QByteArray& bytes)
{
    if (!m_client)
        return;
    m_client->write(bytes);
    m_client->flush();
}

void TestConsole::sendPacket(char direction, quint8 sequence, quint8 type, const QByteArray& payload)
{
    sendRaw(packet(direction, sequence, type, payload));
}

void TestConsole::sendConsoleWrite(quint32 did, const QByteArray& value, quint8 sequence)
{
    QByteArray data;
    appendBigEndian32(data, did);
    data.append(value);
    sendPacket('T', sequence, 0x01, mailbox(0x32, data));
}

void TestConsole::sendNotification(quint8 type, const QByteArray& payload, quint8 sequence)
{
    sendPacket('T', sequence, type, payload);
}

void TestConsole::closeClient()
{
    if (m_client) {
        m_client->disconnectFromHost();
        if (m_client && m_client->state() != QAbstractSocket::UnconnectedState)
            m_client->abort();
    }
    m_stage = Stage::Idle;
}

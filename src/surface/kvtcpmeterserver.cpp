#include "kvtcpmeterserver.h"

#include <QDebug>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

KvTcpMeterServer::KvTcpMeterServer(QObject* parent)
    : QObject(parent)
{
}

KvTcpMeterServer::~KvTcpMeterServer() = default;

quint16 KvTcpMeterServer::serverPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

bool KvTcpMeterServer::isListening() const
{
    return m_server && m_server->isListening();
}

bool KvTcpMeterServer::hasClient() const
{
    return !m_client.isNull();
}

void KvTcpMeterServer::onStarted()
{
    if (m_server)
        return;
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &KvTcpMeterServer::onNewConnection);
    const auto q = Qt::QueuedConnection;
    connect(this, &KvTcpMeterServer::sig_tcp_server_request, this, &KvTcpMeterServer::slot_tcp_server_request, q);
    connect(this, &KvTcpMeterServer::changeNumScreens, this, &KvTcpMeterServer::setProduct, q);
    connect(this, &KvTcpMeterServer::requestPeakClear, this, &KvTcpMeterServer::setPeakClear, q);
    connect(this, &KvTcpMeterServer::changePeakHoldTime, this, &KvTcpMeterServer::setPeakHoldTime, q);
    connect(this, &KvTcpMeterServer::changeMeterInterval, this, &KvTcpMeterServer::setMeterInterval, q);
    connect(this, &KvTcpMeterServer::changeUdpPort, this, &KvTcpMeterServer::setUdpPort, q);
    connect(this, &KvTcpMeterServer::changeRtaChid, this, &KvTcpMeterServer::setRtaChid, q);
    connect(this, &KvTcpMeterServer::changeIp, this, &KvTcpMeterServer::setIp, q);
    connect(this, &KvTcpMeterServer::changePlayMeter, this, &KvTcpMeterServer::setPlayMeter, q);
    connect(this, &KvTcpMeterServer::changeRecMeter, this, &KvTcpMeterServer::setRecMeter, q);
    for (int i = 0; i < kClientSlots; ++i) {
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(kClientTimeoutMs);
        connect(timer, &QTimer::timeout, this, &KvTcpMeterServer::onTimeoutIpTimer);
        m_timers.append(timer);
    }
}

void KvTcpMeterServer::slot_tcp_server_request(int arg_request_code)
{
    if (arg_request_code != 0)
        return;
    qDebug() << "tcp meter server: start request";
    listen();
}

void KvTcpMeterServer::listen()
{
    qDebug() << "tcp meter server: listen";
    if (!m_server || m_server->isListening())
        return;
    // Local clients only: never bind an outside interface.
    const bool ok = m_server->listen(QHostAddress(QHostAddress::LocalHost), m_listenPort);
    qDebug() << "tcp meter server: listen" << (ok ? "true" : "false");
}

void KvTcpMeterServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        const QHostAddress peer = socket->peerAddress();
        if (!peer.isEqual(QHostAddress(QHostAddress::LocalHost), QHostAddress::ConvertV4MappedToIPv4)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // One client at a time: the newest one wins.
        dropClient();
        m_client = socket;
        connect(socket, &QTcpSocket::readyRead, this, &KvTcpMeterServer::slot_getData);
        connect(socket, &QTcpSocket::stateChanged, this, &KvTcpMeterServer::onSocketStateChanged);
    }
}

void KvTcpMeterServer::dropClient()
{
    QTcpSocket* old = m_client;
    m_client = nullptr;
    m_buffer.clear();
    if (!old)
        return;
    old->disconnect(this);
    old->abort();
    old->deleteLater();
}

void KvTcpMeterServer::onSocketStateChanged(QAbstractSocket::SocketState socketState)
{
    if (sender() != m_client.data())
        return;
    if (socketState == QAbstractSocket::UnconnectedState || socketState == QAbstractSocket::ClosingState) {
        qDebug() << "tcp meter server: disconnect";
        QTcpSocket* old = m_client;
        m_client = nullptr;
        m_buffer.clear();
        old->deleteLater();
    }
}

void KvTcpMeterServer::slot_getData()
{
    if (!m_client)
        return;
    m_buffer.append(m_client->readAll());
    if (m_buffer.endsWith("\r\n")) {
        m_buffer.clear();
        m_client->write(reply());
        m_peakClear = 0;
        m_playL = m_playR = m_recL = m_recR = 0;
        return;
    }
    if (m_buffer.size() > kMaxRequest) {
        qDebug() << "tcp meter server: request too long, client dropped";
        dropClient();
    }
}

QByteArray KvTcpMeterServer::reply()
{
    QByteArray out(kReplySize, '\0');
    char* p = out.data();
    p[0] = 'X';
    p[1] = 'A';
    p[4] = char(m_product);
    p[5] = char(m_peakClear);
    p[6] = char(m_peakHoldTime);
    p[7] = char(m_meterInterval);
    for (int i = 0; i < kRtaChids; ++i)
        qToLittleEndian<quint16>(m_rtaChids.at(i), p + 8 + 2 * i);
    qToLittleEndian<quint16>(m_udpPort, p + 20);
    for (int i = 0; i < kClientSlots; ++i)
        qToLittleEndian<quint32>(m_clients.at(i), p + 24 + 4 * i);
    qToLittleEndian<quint16>(m_playL, p + 88);
    qToLittleEndian<quint16>(m_playR, p + 90);
    qToLittleEndian<quint16>(m_recL, p + 92);
    qToLittleEndian<quint16>(m_recR, p + 94);
    for (int i = 0; i < kMtrMeters; ++i) {
        qToLittleEndian<quint16>(m_mtr.at(i), p + 96 + 2 * i);
        m_mtr[i] = 0;
    }
    return out;
}

void KvTcpMeterServer::setProduct(int numScreens)
{
    m_product = numScreens == 2 ? 0 : 1;
}

void KvTcpMeterServer::setPeakClear()
{
    m_peakClear = 1;
}

void KvTcpMeterServer::setPeakHoldTime(uchar value)
{
    m_peakHoldTime = value;
}

void KvTcpMeterServer::setMeterInterval(uchar value)
{
    m_meterInterval = value;
}

void KvTcpMeterServer::setUdpPort(ushort value)
{
    m_udpPort = value;
}

void KvTcpMeterServer::setRtaChid(uchar index, ushort chid)
{
    if (index < kRtaChids)
        m_rtaChids[index] = chid;
}

quint16 KvTcpMeterServer::meterWord(float value)
{
    const double word = double(value) * 32767.0;
    if (!(word > 0.0))
        return 0;
    return word >= 65535.0 ? 65535 : quint16(word);
}

void KvTcpMeterServer::setPlayMeter(float meterL, float meterR)
{
    m_playL = qMax(m_playL, meterWord(meterL));
    m_playR = qMax(m_playR, meterWord(meterR));
}

void KvTcpMeterServer::setRecMeter(float meterL, float meterR)
{
    m_recL = qMax(m_recL, meterWord(meterL));
    m_recR = qMax(m_recR, meterWord(meterR));
}

void KvTcpMeterServer::onMtrMeterUpdated(QList<quint16> data)
{
    const int count = qMin(kMtrMeters, int(data.size()));
    for (int i = 0; i < count; ++i)
        m_mtr[i] = qMax(m_mtr.at(i), data.at(i));
}

bool KvTcpMeterServer::parseDottedQuad(const QString& text, quint32& out)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    quint32 value = 0;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        int octet = 0;
        for (QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            octet = octet * 10 + (c.unicode() - '0');
        }
        if (octet > 255)
            return false;
        value = value << 8 | quint32(octet);
    }
    out = value;
    return true;
}

void KvTcpMeterServer::setIp(QString ipString, bool isConnect)
{
    quint32 addr = 0;
    if (!parseDottedQuad(ipString, addr)) {
        // Tell an address of another family from text that is no address at all.
        if (QHostAddress(ipString).isNull())
            qDebug() << "NG addr" << ipString << isConnect;
        else
            qDebug() << "NG IPv4" << ipString << isConnect;
        return;
    }
    if (addr == 0) {
        qDebug() << "NG IPv4" << ipString << isConnect;
        return;
    }
    if (isConnect) {
        const int known = int(m_clients.indexOf(addr));
        if (known >= 0) {
            qDebug() << "reset timeout" << known << ipString;
            if (known < m_timers.size())
                m_timers.at(known)->start();
            return;
        }
        const int free = int(m_clients.indexOf(0));
        if (free < 0)
            return;
        m_clients[free] = addr;
        qDebug() << "connect" << free << ipString;
        if (free < m_timers.size())
            m_timers.at(free)->start();
        return;
    }
    for (int i = 0; i < kClientSlots; ++i) {
        if (m_clients.at(i) != addr)
            continue;
        m_clients[i] = 0;
        if (i < m_timers.size())
            m_timers.at(i)->stop();
        qDebug() << "disconnect" << i << ipString;
    }
}

void KvTcpMeterServer::onTimeoutIpTimer()
{
    const int slot = int(m_timers.indexOf(qobject_cast<QTimer*>(sender())));
    if (slot < 0)
        return;
    qDebug() << "timeout" << slot << m_clients.at(slot);
    m_clients[slot] = 0;
}

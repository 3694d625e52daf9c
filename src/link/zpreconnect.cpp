#include "zpreconnect.h"

#include <QDateTime>
#include <QDebug>

#include "app/processobjects.h"
#include "app/zdatasettings.h"
#include "link/kvsendbuffer.h"
#include "link/zpacketdump.h"

namespace {
const char* const kEnterPassword = "Enter Password\r\n";
const char* const kAnotherUser = "Another User Already Connected\r\n";
const char* const kDeviceBusy = "Device busy. Try again.\r\n";
const char* const kLoginSuccessful = "Login Successful\r\n";
const char* const kLoginFailed = "Login Failed\r\n";

constexpr int kHeaderSize = 8;
constexpr int kServiceOffset = 11;
constexpr int kModelOffset = 16;
constexpr int kNameOffset = 21;
constexpr int kNameLength = 16;

} // namespace

ZPreConnect::ZPreConnect(QObject* parent, quint16 port)
    : QObject(parent)
    , m_socket(this)
    , m_port(port)
    , m_loginTimeoutMs(ZDataSettings::kDefaultLoginTimeoutMs)
    , m_loginTimer(this)
    , m_connectTimer(this)
{
    m_loginTimer.setSingleShot(true);
    connect(&m_loginTimer, &QTimer::timeout, this, &ZPreConnect::onLoginTimeout);
    m_connectTimer.setSingleShot(true);
    connect(&m_connectTimer, &QTimer::timeout, this, &ZPreConnect::onConnectTimeout);
    if (const ZDataSettings* settings = ZDataSettings::instance())
        m_loginTimeoutMs = settings->loginTimeoutMs();
}

ZPreConnect::~ZPreConnect()
{
    tcp_disconnect_signal_slot();
    m_socket.abort();
}

QString ZPreConnect::resultText(int code)
{
    switch (code) {
    case KSuccess: return QStringLiteral("Success");
    case KWrongPassword: return QStringLiteral("Wrong Password");
    case KTimeOut: return QStringLiteral("Timeout");
    case KUnexpectedError1: return QStringLiteral("Unexpected Error (1)");
    case KUnexpectedError2: return QStringLiteral("Unexpected Error (2)");
    case KUnexpectedError3: return QStringLiteral("Unexpected Error (3)");
    case KUnexpectedError4: return QStringLiteral("Unexpected Error (4)");
    case KCanNotConnectHost: return QStringLiteral("Cannot Connect Host");
    case KAnotherUserAlreadyConnected: return QStringLiteral("Another User Already Connected");
    case KConnectionClosed: return QStringLiteral("Connection Closed");
    case KTestingNow: return QStringLiteral("Testing Phase Now... handshake failure");
    case KDeviceBusy: return QStringLiteral("Device busy. Try again.");
    default: return QString();
    }
}

QByteArray ZPreConnect::modelQueryPacket()
{
    static const char bytes[] = {'X', 'A', 'T', char(0x9A), 0x01, 0x00, 0x0C, 0x00,
                                 0x70, 0x00, 0x09, 0x25, char(0xF2), 0x50, 0x00, 0x00,
                                 char(0xF2), 0x18, 0x00, 0x00};
    QByteArray packet(bytes, sizeof bytes);
    KvSendBuffer::setCheckSum(packet);
    return packet;
}

void ZPreConnect::startConnectTest(QString arg_ipaddr, QString arg_netPassword, bool arg_f_manualip)
{
    m_ipaddr = arg_ipaddr;
    m_password = arg_netPassword;
    m_manualIp = arg_f_manualip;
    tcp_request_connect();
}

void ZPreConnect::tcp_request_connect()
{
    qDebug() << "ZPreConnect::tcp_request_connect" << "phase" << int(m_phase);
    // A connect still under way counts as a running attempt.
    if (m_phase != Kdisconnect || m_connectTimer.isActive()) {
        Q_EMIT sig_result(KTestingNow, 0, m_ipaddr, m_password);
        return;
    }
    m_buffer.clear();
    // A socket left over from the last connection goes quietly.
    m_socket.abort();
    tcp_connect_signal_slot();
    // The window keeps drawing while the console is sought: the connect runs in
    // the event loop, bounded by the timer.
    qDebug() << "ZPreConnect::tcp_request_connect" << "wait start" << QDateTime::currentMSecsSinceEpoch();
    m_connectTimer.start(kConnectWaitMs);
    m_socket.connectToHost(m_ipaddr, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void ZPreConnect::failConnect()
{
    qDebug() << "ZPreConnect::tcp_request_connect" << "wait end" << QDateTime::currentMSecsSinceEpoch()
             << "failed";
    m_connectTimer.stop();
    tcp_disconnect_signal_slot();
    m_socket.abort();
    Q_EMIT sig_result(KCanNotConnectHost, 0, m_ipaddr, m_password);
}

void ZPreConnect::onConnectTimeout()
{
    if (m_phase == Kdisconnect)
        failConnect();
}

void ZPreConnect::tcp_connect_signal_slot()
{
    if (m_handlersAttached)
        return;
    m_handlersAttached = true;
    connect(&m_socket, &QTcpSocket::connected, this, &ZPreConnect::slot_loginToServer);
    connect(&m_socket, &QTcpSocket::disconnected, this, &ZPreConnect::slot_closeConnection);
    connect(&m_socket, &QTcpSocket::readyRead, this, &ZPreConnect::slot_getData);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &ZPreConnect::slot_error);
}

void ZPreConnect::tcp_disconnect_signal_slot()
{
    if (!m_handlersAttached)
        return;
    m_handlersAttached = false;
    disconnect(&m_socket, &QTcpSocket::connected, this, &ZPreConnect::slot_loginToServer);
    disconnect(&m_socket, &QTcpSocket::disconnected, this, &ZPreConnect::slot_closeConnection);
    disconnect(&m_socket, &QTcpSocket::readyRead, this, &ZPreConnect::slot_getData);
    disconnect(&m_socket, &QTcpSocket::errorOccurred, this, &ZPreConnect::slot_error);
}

void ZPreConnect::slot_loginToServer()
{
    if (m_phase != Kdisconnect)
        return;
    m_connectTimer.stop();
    qDebug() << "ZPreConnect::slot_loginToServer" << QDateTime::currentMSecsSinceEpoch();
    m_phase = KsendCRLF;
    m_socket.write("\r\n", 2);
    if (m_loginTimeoutMs > 0)
        m_loginTimer.start(m_loginTimeoutMs);
}

void ZPreConnect::slot_closeConnection()
{
    qDebug() << "ZPreConnect::slot_closeConnection";
    if (m_connectTimer.isActive()) {
        failConnect(); // never connected: the connect failed
        return;
    }
    m_loginTimer.stop();
    Q_EMIT sig_result(KConnectionClosed, 0, m_ipaddr, m_password);
    m_phase = Kdisconnect;
    tcp_disconnect_signal_slot();
}

void ZPreConnect::slot_error(QAbstractSocket::SocketError e)
{
    qDebug() << "slot_error" << e;
    // Refused, unreachable, unknown host: the connect ends now, as the blocking wait did.
    if (m_connectTimer.isActive() && m_socket.state() != QAbstractSocket::ConnectedState)
        failConnect();
}

bool ZPreConnect::isPrefixOfAny(const QByteArray& buffer, std::initializer_list<const char*> texts)
{
    for (const char* text : texts) {
        const QByteArray t(text);
        if (buffer.size() < t.size() && t.startsWith(buffer))
            return true;
    }
    return false;
}

void ZPreConnect::slot_getData()
{
    m_buffer.append(m_socket.readAll());
    switch (m_phase) {
    case KsendCRLF:
        qDebug() << "ZPreConnect::slot_getData" << "KsendCRLF" << m_buffer.size() << "bytes";
        if (m_buffer == kEnterPassword) {
            m_buffer.clear();
            m_phase = KsendPassword;
            // The console's protocol wants the password in clear text; never logged.
            m_socket.write(m_password.toLatin1() + "\r\n");
        } else if (isPrefixOfAny(m_buffer, {kEnterPassword, kAnotherUser, kDeviceBusy})) {
            qDebug() << "ZPreConnect::slot_getData" << "partial text, waiting";
        } else {
            PreConnectResult code = KUnexpectedError1;
            if (m_buffer == kAnotherUser)
                code = KAnotherUserAlreadyConnected;
            else if (m_buffer == kDeviceBusy)
                code = KDeviceBusy;
            m_buffer.clear();
            failLogin(code);
        }
        break;
    case KsendPassword:
        qDebug() << "ZPreConnect::slot_getData" << "KsendPassword" << m_buffer.size() << "bytes";
        if (m_buffer == kLoginSuccessful) {
            m_buffer.clear();
            m_phase = KqueryModel;
            m_socket.write(modelQueryPacket());
        } else if (isPrefixOfAny(m_buffer, {kLoginSuccessful, kLoginFailed})) {
            qDebug() << "ZPreConnect::slot_getData" << "partial text, waiting";
        } else {
            const PreConnectResult code = m_buffer == kLoginFailed ? KWrongPassword : KUnexpectedError2;
            m_buffer.clear();
            failLogin(code);
        }
        break;
    default: {
        if (m_buffer.size() < kHeaderSize)
            return; // a header in pieces: wait for the rest
        if (!m_buffer.startsWith("XA")) {
            qDebug() << "ZPreConnect::slot_getData" << "not a packet, dropped" << m_buffer.size() << "bytes";
            m_buffer.clear();
            return;
        }
        const int length = quint8(m_buffer[6]) | (quint8(m_buffer[7]) << 8);
        if (m_buffer.size() < kHeaderSize + length)
            return; // wait for the whole reply
        const QByteArray reply = m_buffer.left(kHeaderSize + length);
        qCDebug(lcNet).noquote() << "ZPreConnect::slot_getData" << "reply" << ZPacketDump::hex(reply);
        evaluateModelReply(reply);
        break;
    }
    }
}

void ZPreConnect::evaluateModelReply(const QByteArray& reply)
{
    static const char modelDid[] = {char(0xF2), 0x50, 0x00, 0x00};
    const bool passed = reply.size() > kModelOffset && quint8(reply[kServiceOffset]) == 0x65
        && reply.mid(12, 4) == QByteArray(modelDid, 4);
    const int modelType = passed ? int(qint8(reply[kModelOffset])) : 0;
    QString name;
    if (reply.size() > kNameOffset) {
        name = QString::fromLatin1(reply.mid(kNameOffset, kNameLength));
        name.remove(QChar(0));
    }
    qDebug() << "ZPreConnect::evaluateModelReply" << "model test" << passed << "model" << modelType
             << "name" << name;

    m_loginTimer.stop();
    tcp_disconnect_signal_slot();
    m_buffer.clear();
    savePassword(name);
    if (passed) {
        m_phase = Kconnected;
        Q_EMIT sig_result(KSuccess, modelType, m_ipaddr, m_password);
    } else {
        m_socket.disconnectFromHost();
        m_phase = Kdisconnect;
        Q_EMIT sig_result(KUnexpectedError3, 0, m_ipaddr, m_password);
    }
}

void ZPreConnect::savePassword(const QString& machineName)
{
    ZDataSettings* settings = ZDataSettings::instance();
    if (!settings) {
        qDebug() << "ZPreConnect::savePassword" << "no settings object";
        return;
    }
    if (m_manualIp) {
        settings->setManualPassword(m_password);
    } else if (!machineName.isEmpty()) {
        settings->setPassword(machineName, m_password, m_ipaddr);
        settings->saveAllSettings();
    }
}

void ZPreConnect::failLogin(PreConnectResult code)
{
    qDebug() << "ZPreConnect::failLogin" << code;
    m_loginTimer.stop();
    // The disconnect runs while the handlers are attached: KConnectionClosed goes
    // first, the specific code last.
    m_socket.disconnectFromHost();
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.abort();
    m_phase = Kdisconnect;
    tcp_disconnect_signal_slot();
    Q_EMIT sig_result(code, 0, m_ipaddr, m_password);
}

void ZPreConnect::onLoginTimeout()
{
    if (m_phase == KsendCRLF || m_phase == KsendPassword || m_phase == KqueryModel) {
        qDebug() << "ZPreConnect::onLoginTimeout" << "phase" << int(m_phase);
        m_buffer.clear();
        failLogin(KTimeOut);
    }
}

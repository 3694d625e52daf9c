#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

// Owns the one TCP socket to a console and runs the text login on it: line
// break, password, then one packet that reads the console's model and name.
// After a successful login the socket stays open for the packet link.
class ZPreConnect : public QObject
{
    Q_OBJECT
public:
    enum TcpPhase : qint32 {
        Kdisconnect = 0,
        KsendCRLF = 1,
        KsendPassword = 2,
        KqueryModel = 3,
        Kconnected = 4,
    };
    Q_ENUM(TcpPhase)

    enum PreConnectResult {
        KSuccess = 0,
        KWrongPassword = 1,
        KTimeOut = 2,
        KUnexpectedError1 = 3,
        KUnexpectedError2 = 4,
        KUnexpectedError3 = 5,
        KUnexpectedError4 = 6,
        KCanNotConnectHost = 7,
        KAnotherUserAlreadyConnected = 8,
        KConnectionClosed = 9,
        KTestingNow = 10,
        KDeviceBusy = 11,
    };
    Q_ENUM(PreConnectResult)

    static constexpr quint16 kConsolePort = 65064;
    static constexpr int kConnectWaitMs = 3000;

    explicit ZPreConnect(QObject* parent = nullptr, quint16 port = kConsolePort);
    ~ZPreConnect() override;

    // The text shown on the connection screen for a result code.
    static QString resultText(int code);

    // Builds the 20-byte model/name read request, checksum included.
    static QByteArray modelQueryPacket();

    Q_INVOKABLE void startConnectTest(QString arg_ipaddr, QString arg_netPassword, bool arg_f_manualip);

    void tcp_request_connect();
    void tcp_connect_signal_slot();
    void tcp_disconnect_signal_slot();

    // Used by the packet link.
    QTcpSocket& socket() { return m_socket; }
    TcpPhase phase() const { return m_phase; }
    void setPhase(TcpPhase phase) { m_phase = phase; }

    quint16 port() const { return m_port; }
    void setPort(quint16 port) { m_port = port; }
    // Bound on the text and model-read phases; ends the attempt with KTimeOut.
    // Taken from the settings when the object is made.
    int loginTimeoutMs() const { return m_loginTimeoutMs; }
    void setLoginTimeoutMs(int ms) { m_loginTimeoutMs = ms; }

    QString ipAddress() const { return m_ipaddr; }
    bool isManualIp() const { return m_manualIp; }

Q_SIGNALS:
    void sig_result(int arg_PreConnectResult, int arg_modelType, QString arg_ipaddr, QString arg_netPassword);

public Q_SLOTS:
    void slot_loginToServer();
    void slot_closeConnection();
    void slot_error(QAbstractSocket::SocketError);
    void slot_getData();

private:
    void failLogin(PreConnectResult code);
    void evaluateModelReply(const QByteArray& reply);
    void savePassword(const QString& machineName);
    void onLoginTimeout();
    void onConnectTimeout();
    void failConnect();
    // Whether the buffer is a proper beginning of one of the texts.
    static bool isPrefixOfAny(const QByteArray& buffer, std::initializer_list<const char*> texts);

    TcpPhase m_phase = Kdisconnect;
    bool m_manualIp = false;
    QTcpSocket m_socket;
    QString m_ipaddr;
    QByteArray m_buffer;
    QString m_password;
    quint16 m_port = kConsolePort;
    int m_loginTimeoutMs;
    QTimer m_loginTimer;
    QTimer m_connectTimer; // runs while the TCP connect is under way
    bool m_handlersAttached = false;
};

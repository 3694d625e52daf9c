#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>

class QTcpServer;
class QTcpSocket;

// A scripted fake console for tests: listens on a loopback address, runs the
// text login, answers the model/name read, then speaks console packets.
// Faults are switched on per test.
class TestConsole : public QObject
{
    Q_OBJECT
public:
    enum class Stage { Idle, AwaitCRLF, AwaitPassword, AwaitModelQuery, Packets };

    // How the console answers each request packet ('T' type 0x01).
    enum class Answer {
        Auto,    // 0x65 records for reads, 0x72 for writes
        Refuse,  // 0x7F
        Silent,  // no answer
    };

    explicit TestConsole(QObject* parent = nullptr);
    ~TestConsole() override;

    // Listens on 127.0.0.1 and the given port, any free one by default.
    bool listen(quint16 port = 0);
    quint16 port() const;
    // A port on which nothing listens (bound once, then closed).
    static quint16 closedPort();

    // ---- login script
    QByteArray expectedPassword = "secret";
    QByteArray promptText = "Enter Password\r\n";        // answer to the line break
    QByteArray successText = "Login Successful\r\n";
    QByteArray failedText = "Login Failed\r\n";
    QByteArray verdictOverride;                           // replaces the verdict when set
    bool splitTexts = false;       // each text in two writes, one event-loop turn apart
    bool silentLogin = false;      // accepts and never answers
    bool silentModelQuery = false; // no answer to the model/name read
    QByteArray modelReplyOverride; // raw bytes instead of the model/name reply
    int modelType = 1;
    QByteArray machineName = "Console-A";

    // ---- packet stage
    Answer answer = Answer::Auto;
    bool echoKeepAlive = true;
    bool answerMeterRequest = false;
    // Sequence byte used for answers instead of the request's, when >= 0.
    int answerSequenceOverride = -1;
    // Value bytes read answers carry per DID address; one zero byte otherwise.
    QHash<quint32, QByteArray> readValues;

    Stage stage() const { return m_stage; }
    bool hasClient() const;
    // Everything the client wrote, and the same split into the login lines and packets.
    QByteArray received() const { return m_received; }
    QByteArray loginBytes() const { return m_loginBytes; }
    QList<QByteArray> packets() const { return m_packets; }
    // Packets of one direction and type.
    QList<QByteArray> packetsOf(char direction, quint8 type) const;
    void clearPackets() { m_packets.clear(); }
    int loginWrites() const { return m_loginWrites; }

    // ---- console-side traffic
    void sendRaw(const QByteArray& bytes);
    void sendPacket(char direction, quint8 sequence, quint8 type, const QByteArray& payload);
    // A write made on the console: 'T' 0x01, mailbox 0, 0x32, DID big-endian, value.
    void sendConsoleWrite(quint32 did, const QByteArray& value, quint8 sequence = 0x10);
    void sendNotification(quint8 type, const QByteArray& payload, quint8 sequence = 0x20);
    // Answers a request packet now, as Auto would.
    void answerRequest(const QByteArray& request, int sequence = -1);
    void closeClient();

    static QByteArray packet(char direction, quint8 sequence, quint8 type, const QByteArray& payload);
    static QByteArray mailbox(quint8 service, const QByteArray& data, int mailboxNo = 0);

Q_SIGNALS:
    void packetReceived(const QByteArray& packet);

private:
    void onNewConnection();
    void onReadyRead();
    void handleLogin();
    void handlePackets();
    void sendText(const QByteArray& text);
    QByteArray modelReply() const;

    QTcpServer* m_server = nullptr;
    QPointer<QTcpSocket> m_client;
    Stage m_stage = Stage::Idle;
    QByteArray m_received;
    QByteArray m_loginBytes;
    QByteArray m_pending;
    QList<QByteArray> m_packets;
    int m_loginWrites = 0;
};

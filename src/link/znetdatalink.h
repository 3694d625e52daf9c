#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QRecursiveMutex>
#include <QString>

#include "link/kvsendbuffer.h"
#include "link/wvnetmailbox.h"

class ZHardSim;
class ZPreConnect;

// Carries mailbox messages between the service layer and one console: frames
// and queues them on the login's socket online, parses and acknowledges what
// the console sends, and offline hands every message to the simulator and
// feeds its replies into the same inbound road.
class ZNetDataLink : public QObject
{
    Q_OBJECT
public:
    enum TWContents {
        KZero = 0,
        KRTOSPacket = 1,
        KEcho = 2,
        KKeepAlive = 3,
    };
    Q_ENUM(TWContents)

    static constexpr int kHeaderSize = 8;
    static constexpr int kMaxMailboxLength = 0x3FFF;
    static constexpr int kInternalTextSize = 512;

    explicit ZNetDataLink(QObject* parent = nullptr);
    ~ZNetDataLink() override;

    // Connection set-up, by the data manager on a model change.
    void setNumberOfScreens(int n) { m_numScreens = n; }
    int numberOfScreens() const { return m_numScreens; }
    void setOffline(bool offline) { m_offline = offline; }
    bool isOffline() const { return m_offline; }
    void setConsoleAddress(const QString& address) { m_address = address; }
    QString consoleAddress() const { return m_address; }
    // Resets the simulator for the model, which rebuilds the parameter bank too.
    void tcp_connect_to_host();
    // Whether tcp_connect_to_host() will rebuild the bank (a simulator is attached).
    bool resetsBankOnConnect() const;
    void tcp_connect_signal_slot();
    void tcp_disconnect_signal_slot();
    void tcp_disconnect();

    // The login object whose socket the link uses; the process-wide one unless set.
    void setPreConnect(ZPreConnect* preConnect);
    ZPreConnect* preConnect() const;
    void setSimulator(ZHardSim* sim);
    ZHardSim* simulator() const;

    KvSendBuffer& sendBuffer() { return m_sendBuffer; }
    QByteArray receiveBuffer() const { return m_receiveBuffer; }

    // Bytes as read from the socket: appended to the receive buffer and parsed.
    void receiveBytes(const QByteArray& bytes);
    int postMessage(const QByteArray& mailboxMessage);
    void splitMailboxMessage(const QByteArray& mailboxMessage);
    void sendNext(bool resend);
    void tickOfflineSimulator();
    void postLinkRequest(int req_type);
    void sendMessageRtosPacket(const QString& text);
    void injectRejectRequest(quint32 did);
    void makeMessageRtosPacket_RejectRequest(QByteArray& out, quint32 did);
    void makeMessageRtosPacket_NegativeEXRDID(QByteArray& out, QByteArray& request);
    int getDidDataSize(int did);
    void sendRemoteReadRequest(quint32 did);
    void sendErrorPacket(quint8 type);

    // The internal text message (520 bytes) that carries a text up as a console write.
    static QByteArray makeInternalTextMessage(const QString& text);
    static QByteArray makeNetworkErrorMessage(int code);
    // Whether a write of this DID group is kept from the console (and, for
    // most groups, from the simulator).
    static bool isFilteredGroup(quint16 group, bool offline);
    static QByteArray makePacket(char direction, quint8 sequence, quint8 type, const QByteArray& payload);

Q_SIGNALS:
    void processDataReady(int port, uint dataId);
    void ready(int port, uint dataId);
    void error(int err);
    void sig_run();
    void sig_newData(int mailBoxNo, QByteArray data, WvNetMailBox::eSID sid);
    void sig_requestToZNetDatalink(int req_type);

public Q_SLOTS:
    void slot_loginToServer();
    void slot_closeConnection();
    void slot_error(QAbstractSocket::SocketError e);
    void slot_getData();
    void slot_clearSending();
    void slot_run();
    int postMB0(const QByteArray& obj);
    int postMB1(const QByteArray& obj);
    void slot_commandTimeout();
    void slot_requestToZNetDatalink(int req_type);

private:
    int postMailbox(int mailbox, const QByteArray& obj);
    // Parses every whole packet in the receive buffer.
    void parseReceiveBuffer();
    void handlePacket(const char* packet, int length);
    void writeToSocket(const QByteArray& bytes);
    void logTextLines(const char* operation, const QString& text);

    QByteArray m_receiveBuffer;
    bool m_offline = true;
    int m_numScreens = 2;
    QString m_address;
    QPointer<ZHardSim> m_sim;
    QPointer<ZPreConnect> m_preConnect;
    QRecursiveMutex m_drainLock;
    bool m_draining = false;
    bool m_hooksAttached = false;
    bool m_parsing = false;
    // Bumped whenever the receive buffer is emptied, so a running parse stops.
    quint32 m_bufferGeneration = 0;
    KvSendBuffer m_sendBuffer;
};

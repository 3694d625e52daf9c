#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <QAbstractSocket>

class QTcpServer;
class QTcpSocket;
class QTimer;

// Serves meter and monitoring state as one 160-byte record to a single local
// client, once per request line. Nothing in the application creates it; its
// signals can be emitted from other threads and reach the slots queued.
class KvTcpMeterServer : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kPort = 65065;
    static constexpr int kReplySize = 160;
    static constexpr int kClientSlots = 12;
    static constexpr int kMtrMeters = 32;
    static constexpr int kRtaChids = 6;
    static constexpr int kClientTimeoutMs = 600000;
    // A client that sends this much without a line end is dropped.
    static constexpr int kMaxRequest = 4096;

    explicit KvTcpMeterServer(QObject* parent = nullptr);
    ~KvTcpMeterServer() override;

    // Port used by the next listen(); 0 takes any free port.
    void setListenPort(quint16 port) { m_listenPort = port; }
    quint16 serverPort() const;
    bool isListening() const;
    bool hasClient() const;
    // IPv4 address of a client slot as a number, 0 when free.
    quint32 clientAddress(int slot) const { return m_clients.value(slot, 0); }

    // Strict a.b.c.d with decimal parts 0-255; false for anything else.
    static bool parseDottedQuad(const QString& text, quint32& out);

Q_SIGNALS:
    void sig_tcp_server_request(int arg_request_code);
    void changeNumScreens(int numScreens);
    void requestPeakClear();
    void changePeakHoldTime(uchar value);
    void changeMeterInterval(uchar value);
    void changeUdpPort(ushort value);
    void changeRtaChid(uchar index, ushort chid);
    void changeIp(QString ipString, bool isConnect);
    void changePlayMeter(float meterL, float meterR);
    void changeRecMeter(float meterL, float meterR);

public Q_SLOTS:
    void onStarted();
    void slot_tcp_server_request(int arg_request_code);
    void listen();
    void onNewConnection();
    void onSocketStateChanged(QAbstractSocket::SocketState socketState);
    void slot_getData();
    void setProduct(int numScreens);
    void setPeakClear();
    void setPeakHoldTime(uchar value);
    void setMeterInterval(uchar value);
    void setUdpPort(ushort value);
    void setRtaChid(uchar index, ushort chid);
    void setIp(QString ipString, bool isConnect);
    void setPlayMeter(float meterL, float meterR);
    void setRecMeter(float meterL, float meterR);
    void onMtrMeterUpdated(QList<quint16> data);
    void onTimeoutIpTimer();

private:
    QByteArray reply();
    void dropClient();
    static quint16 meterWord(float value);

    quint8 m_product = 0;
    quint8 m_peakClear = 0;
    quint8 m_peakHoldTime = 0;
    quint8 m_meterInterval = 0;
    quint16 m_udpPort = 41624;
    QList<quint16> m_rtaChids = QList<quint16>(kRtaChids, 0xFFFF);
    QList<quint32> m_clients = QList<quint32>(kClientSlots, 0);
    QList<QTimer*> m_timers;
    quint16 m_playL = 0;
    quint16 m_playR = 0;
    quint16 m_recL = 0;
    quint16 m_recR = 0;
    QList<quint16> m_mtr = QList<quint16>(kMtrMeters, 0);
    QTcpServer* m_server = nullptr;
    QByteArray m_buffer;
    QPointer<QTcpSocket> m_client;
    quint16 m_listenPort = kPort;
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>

// The outbound queue of console packets: one packet on the way at a time
// (stop-and-wait), a resend after 3000 ms without an answer, and a newer write
// of a parameter replaces a waiting one. Also owns the packet checksum rule.
class KvSendBuffer : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxEntries = 1344;
    static constexpr int kResendMs = 3000;
    static constexpr quint8 kWaiting = 0xFF;

    explicit KvSendBuffer(QObject* parent = nullptr);
    ~KvSendBuffer() override;

    int append(QByteArray& packet);
    // The packet to write next; stays owned by the queue.
    QByteArray* getBuffer(bool resend);
    int removeBuffer(QByteArray* answer);
    int numOfOnTheWay();
    QByteArray* findBySequence(int sequence);
    void clear();
    int count();

    void restartResendClock(bool running);
    bool isResendClockRunning();
    void notifyTick100msec(int ticks);

    // The DID of a complete single-write packet; 0 for other packets and for
    // the groups 0xE005 and 0xA0D1.
    static quint32 singleWriteDid(const QByteArray& packet);

    static quint8 getCheckSum(QByteArray& packet, bool& ok);
    static bool setCheckSum(QByteArray& packet);
    static bool isValidCheckSum(QByteArray& data);

Q_SIGNALS:
    void sig_sendAgain();
    void sig_tick100msec(int arg_100msec);

public Q_SLOTS:
    void slot_tick100msec(int arg_100msec);

private:
    QList<QByteArray*> m_entries;
    QMutex m_lock;
    int m_resendTime = 0;
    bool m_resendRunning = false;
};

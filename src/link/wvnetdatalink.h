#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>
#include <atomic>

#include "link/wvnetframe.h"

// The CRC-16 frame link: takes 256-byte frames from a one-frame input slot,
// checks their CRC and queues the data of data frames by data id. The
// receive loop sleeps between looks, so the link lives in a thread of its
// own; its destructor stops the loop and waits for that thread to end.
class WvNetDataLink : public QObject
{
    Q_OBJECT
public:
    // Byte 0 with its high bit set marks the input slot empty.
    static constexpr quint8 kSlotEmpty = 0x80;

    // pollMs: how long the loop sleeps before it looks at an empty slot again.
    explicit WvNetDataLink(QObject* parent = nullptr, int pollMs = 1000);
    ~WvNetDataLink() override;

    // The producer's entry: bytes 1-255 first, byte 0 last (release), so the
    // loop never sees a half-written frame.
    void putFrame(const char* frame);
    // Examines the input slot once; false when it is empty.
    bool processSlot();

    // The receive queue, shared with the data processor.
    bool queuedData(uint dataId, QByteArray* data);
    void removeQueued(uint dataId);
    int queuedCount();
    bool isRunning() const { return m_running.load(std::memory_order_acquire); }

Q_SIGNALS:
    void processDataReady(int port, uint dataId);
    void ready(int port, QByteArray data);
    void error(int err);

public Q_SLOTS:
    bool receiveProcess();

private:
    void stopLoop();

    std::atomic<bool> m_running{true};
    uchar m_work[WvNetFrame::kFrameSize] = {};
    QHash<uint, QByteArray> m_queue;
    // The input slot: byte 0 apart, as the hand-over signal.
    std::atomic<quint8> m_slotPort{kSlotEmpty};
    uchar m_slotBody[WvNetFrame::kFrameSize] = {};
    QMutex m_queueMutex;
    quint32 m_nextDataId = 0;
    int m_pollMs;
    // Held while the loop runs; the wait condition ends its sleep early.
    QMutex m_loopMutex;
    QWaitCondition m_wake;
};

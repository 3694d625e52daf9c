#include "wvnetdatalink.h"

#include <QDebug>
#include <QMetaObject>
#include <QThread>
#include <cstring>

WvNetDataLink::WvNetDataLink(QObject* parent, int pollMs)
    : QObject(parent)
    , m_pollMs(qMax(1, pollMs))
{
}

WvNetDataLink::~WvNetDataLink()
{
    stopLoop();
}

void WvNetDataLink::stopLoop()
{
    {
        QMutexLocker lock(&m_loopMutex);
        m_running.store(false, std::memory_order_release);
        m_wake.wakeAll();
    }
    // A loop in another thread: let it leave receiveProcess and end that
    // thread, so no queued call reaches the link once it is gone.
    QThread* own = thread();
    if (own && own != QThread::currentThread() && own->isRunning()) {
        own->quit();
        own->wait();
    }
}

void WvNetDataLink::putFrame(const char* frame)
{
    std::memcpy(m_slotBody + 1, frame + 1, WvNetFrame::kFrameSize - 1);
    m_slotPort.store(quint8(frame[0]), std::memory_order_release);
    QMutexLocker lock(&m_loopMutex);
    m_wake.wakeAll();
}

bool WvNetDataLink::processSlot()
{
    const quint8 port = m_slotPort.load(std::memory_order_acquire);
    if (port & kSlotEmpty)
        return false;
    qDebug() << "port" << int(port);
    m_work[0] = port;
    std::memcpy(m_work + 1, m_slotBody + 1, WvNetFrame::kFrameSize - 1);
    m_slotPort.store(kSlotEmpty, std::memory_order_release);

    const quint16 crc = crc16(m_work, WvNetFrame::kCrcOffset, WvNetFrame::kCrcInit);
    const quint16 stored = quint16(m_work[WvNetFrame::kCrcOffset] << 8 | m_work[WvNetFrame::kCrcOffset + 1]);
    if (crc != stored) {
        qDebug().noquote() << "\33[41mCRC Error\33[m" << QString::number(crc, 16);
        qDebug().noquote() << QByteArray(reinterpret_cast<const char*>(m_work), WvNetFrame::kFrameSize).toHex(' ');
        Q_EMIT error(1);
        return true;
    }
    if (port < WvNetFrame::kFirstMailboxPort) {
        // The 254 bytes from byte 1 on, as the data processor expects them.
        const QByteArray data(reinterpret_cast<const char*>(m_work + 1), WvNetFrame::kCrcOffset);
        const uint id = m_nextDataId++;
        {
            QMutexLocker lock(&m_queueMutex);
            m_queue.insert(id, data);
        }
        Q_EMIT processDataReady(port, id);
        return true;
    }
    const QByteArray frame(reinterpret_cast<const char*>(m_work), WvNetFrame::kFrameSize);
    if (port != WvNetFrame::kFirstMailboxPort && port != WvNetFrame::kLastMailboxPort)
        qDebug() << "bool WvNetDataLink::receiveProcess()" << "Log200" << "id" << int(port) << "NG";
    Q_EMIT ready(port, frame);
    return true;
}

bool WvNetDataLink::receiveProcess()
{
    QMutexLocker lock(&m_loopMutex);
    while (m_running.load(std::memory_order_acquire)) {
        lock.unlock();
        const bool took = processSlot();
        lock.relock();
        if (took) {
            if (m_running.load(std::memory_order_acquire))
                QMetaObject::invokeMethod(this, &WvNetDataLink::receiveProcess, Qt::QueuedConnection);
            return true;
        }
        if (m_running.load(std::memory_order_acquire)
            && (m_slotPort.load(std::memory_order_acquire) & kSlotEmpty))
            m_wake.wait(&m_loopMutex, ulong(m_pollMs));
    }
    return true;
}

bool WvNetDataLink::queuedData(uint dataId, QByteArray* data)
{
    QMutexLocker lock(&m_queueMutex);
    auto it = m_queue.constFind(dataId);
    if (it == m_queue.constEnd())
        return false;
    if (data)
        *data = it.value();
    return true;
}

void WvNetDataLink::removeQueued(uint dataId)
{
    QMutexLocker lock(&m_queueMutex);
    m_queue.remove(dataId);
}

int WvNetDataLink::queuedCount()
{
    QMutexLocker lock(&m_queueMutex);
    return int(m_queue.size());
}

// The simulator's side of the console link: the dispatcher and its reply queue.
#include "zhardsim.h"

#include <QDebug>
#include <QMutexLocker>

#include "did/kvdidbank.h"

void ZHardSim::dispatcher(const uchar* message, int length)
{
    ++m_dispatchedCount;
    if (!message || length < 4) {
        qDebug() << "void ZHardSim::dispatcher(const uchar*, int)" << "short message" << length;
        return;
    }
    // The console-side logic that answers reads and applies writes to the bank
    // is not here yet; the message is consumed without a reply.
}

int ZHardSim::takeNextReply()
{
    QMutexLocker locker(&m_replyLock);
    const int before = int(m_replies.size());
    if (before > 0)
        m_currentReply = m_replies.takeFirst();
    return before;
}

int ZHardSim::replyQueueLength()
{
    QMutexLocker locker(&m_replyLock);
    return int(m_replies.size());
}

void ZHardSim::queueReply(const QByteArray& mailboxMessage)
{
    QMutexLocker locker(&m_replyLock);
    m_replies.append(mailboxMessage);
}

void ZHardSim::resetForModel(int nScreens)
{
    {
        QMutexLocker locker(&m_replyLock);
        m_replies.clear();
    }
    if (g_didbank)
        g_didbank->setNScreens(nScreens);
}

void ZHardSim::runAfvCycle()
{
}

void ZHardSim::tickGpioOutTimers()
{
}

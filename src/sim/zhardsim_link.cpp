// The simulator's side of the console link: readiness, the mailbox walk and
// the reply queue the link drains.
#include "sim/zhardsim.h"

#include "app/bplog.h"
#include "did/kvdidbank.h"
#include "did/wvloadsetting.h"

#include <QDebug>
#include <QMutexLocker>
#include <QTimer>

namespace {

const char* const kDispatcherSig = "void ZHardSim::dispatcher(const uchar*, int)";

QString hexBytes(const QByteArray& bytes, int n)
{
    return QString::fromLatin1(bytes.left(n).toHex(' ')).toUpper();
}

} // namespace

// The dictionary and the bank must exist and the bank must not be rebuilding.
bool ZHardSim::isReady(bool log)
{
    const char* missing = nullptr;
    if (!g_loadsetting)
        missing = "g_wvLoadSetting == nullptr";
    else if (!g_didbank)
        missing = "g_didbank == nullptr";
    else if (g_didbank->isRegistering())
        missing = "g_didbank->m_init_124hash";
    if (!missing)
        return true;
    if (log)
        BPLog::instance()->appendText("dispatcher").appendText(missing).flushLine();
    return false;
}

void ZHardSim::dispatcher(const uchar* message, int length)
{
    ++m_dispatchedCount;
    if (!message || length <= 0) {
        qDebug() << kDispatcherSig << "empty message" << length;
        return;
    }
    const QByteArray copy(reinterpret_cast<const char*>(message), length);
    // Sleeping here would stall the only thread that can make us ready: the
    // message waits in order and is retried from a timer instead.
    if (!m_pending.isEmpty() || !isReady(true)) {
        m_pending.append(copy);
        if (!m_retryArmed) {
            m_retryArmed = true;
            QTimer::singleShot(1000, this, &ZHardSim::retryPending);
        }
        return;
    }
    dispatchNow(copy);
}

void ZHardSim::retryPending()
{
    m_retryArmed = false;
    if (!isReady(true)) {
        if (!m_pending.isEmpty()) {
            m_retryArmed = true;
            QTimer::singleShot(1000, this, &ZHardSim::retryPending);
        }
        return;
    }
    while (!m_pending.isEmpty())
        dispatchNow(m_pending.takeFirst());
}

void ZHardSim::dispatchNow(const QByteArray& message)
{
    attachBank();
    if (message.size() < 4) {
        qDebug() << kDispatcherSig << "short message" << message.size();
        return;
    }
    // The length field counts from the service byte; never walk past it or past
    // the bytes given.
    const int declared = (quint8(message[1]) << 8 | quint8(message[2])) & kMaxMessageLength;
    int end = int(message.size());
    if (declared + 3 < end)
        end = declared + 3;
    const quint8 sid = quint8(message[3]);
    int pos = 4;
    if (sid == 0x31) {
        if (end < 7) {
            qDebug() << kDispatcherSig << "routine control too short" << end;
            return;
        }
        const QByteArray reply = message.mid(4, 3) + char(0x80);
        reply_0x71(reply, int(reply.size()));
        pos = 7;
    }
    if (pos >= end)
        return;
    switch (sid) {
    case 0x72:
        return;
    case 0x7F:
        qDebug().noquote() << kDispatcherSig << "SID:0x7F" << hexBytes(message, qMin(16, end));
        return;
    case 0x25:
        readRecords(message, pos, end);
        return;
    case 0x32:
        while (pos >= 0 && pos < end)
            pos = writeRecord(message, pos, end);
        return;
    default:
        qDebug().noquote() << kDispatcherSig << "unsupported SID:" << QString::number(sid, 16);
        return;
    }
}

// ---- the queue ----

void ZHardSim::enqueue(QByteArray* message)
{
    QMutexLocker locker(&m_replyLock);
    m_replies.append(message);
}

void ZHardSim::queueReply(const QByteArray& mailboxMessage)
{
    enqueue(new QByteArray(mailboxMessage));
}

int ZHardSim::takeNextReply()
{
    QByteArray* head = nullptr;
    int before = 0;
    {
        QMutexLocker locker(&m_replyLock);
        before = int(m_replies.size());
        if (before > 0)
            head = m_replies.takeFirst();
    }
    if (head) {
        m_currentReply = *head;
        delete head;
    }
    return before;
}

int ZHardSim::replyQueueLength()
{
    QMutexLocker locker(&m_replyLock);
    return int(m_replies.size());
}

void ZHardSim::resetForModel(int nScreens)
{
    {
        QMutexLocker locker(&m_replyLock);
        qDeleteAll(m_replies);
        m_replies.clear();
    }
    m_pending.clear();
    attachBank();
    for (auto& record : m_faderStart)
        record = FaderStartRecord();
    if (g_didbank) {
        for (int i = 0; i < kGpioOutCount; ++i)
            g_didbank->zHash1.insert(quint32(0xAF08) << 16 | quint32(i), 1, false);
        g_didbank->setNScreens(nScreens);
    }
}

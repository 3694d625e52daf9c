#include "kvsendbuffer.h"

#include <QDebug>
#include <QMutexLocker>

#include "link/zpacketdump.h"

namespace {
constexpr int kHeaderSize = 8;
constexpr int kSequenceOffset = 3;
constexpr int kTypeOffset = 4;
constexpr int kServiceOffset = 11;
constexpr int kDidOffset = 12;

quint8 byteAt(const QByteArray& a, int i)
{
    return quint8(a.at(i));
}

quint16 groupOf(const QByteArray& packet)
{
    return quint16(byteAt(packet, kDidOffset) << 8 | byteAt(packet, kDidOffset + 1));
}

bool isWrite(const QByteArray& packet)
{
    return packet.size() > kDidOffset + 3 && byteAt(packet, kTypeOffset) == 0x01
        && byteAt(packet, kServiceOffset) == 0x32;
}
} // namespace

KvSendBuffer::KvSendBuffer(QObject* parent)
    : QObject(parent)
{
    connect(this, &KvSendBuffer::sig_tick100msec, this, &KvSendBuffer::slot_tick100msec, Qt::DirectConnection);
}

KvSendBuffer::~KvSendBuffer()
{
    clear();
}

int KvSendBuffer::append(QByteArray& packet)
{
    QMutexLocker locker(&m_lock);
    if (packet.size() < kHeaderSize) {
        qDebug() << "int KvSendBuffer::append(QByteArray&)" << "short packet dropped" << packet.size();
        return int(m_entries.size());
    }
    // A burst of changes to one parameter sends only its latest value.
    const bool candidate = packet.size() > 16 && isWrite(packet) && groupOf(packet) != 0xA041;
    if (candidate) {
        const QByteArray did = packet.mid(kDidOffset, 4);
        for (QByteArray* entry : std::as_const(m_entries)) {
            if (byteAt(*entry, kSequenceOffset) != kWaiting || !isWrite(*entry))
                continue;
            const quint16 group = groupOf(*entry);
            if (group == 0xA0D1 || group == 0xE005 || group == 0xA03E)
                continue;
            if (entry->mid(kDidOffset, 4) != did)
                continue;
            *entry = packet;
            (*entry)[kSequenceOffset] = char(kWaiting);
            return int(m_entries.size());
        }
    }
    if (m_entries.size() >= kMaxEntries) {
        qDebug().noquote() << "int KvSendBuffer::append(QByteArray&)" << "queue full, dropped:"
                           << ZPacketDump::hex(packet);
        return int(m_entries.size());
    }
    auto* copy = new QByteArray(packet);
    (*copy)[kSequenceOffset] = char(kWaiting);
    m_entries.append(copy);
    return int(m_entries.size());
}

QByteArray* KvSendBuffer::getBuffer(bool resend)
{
    QMutexLocker locker(&m_lock);
    if (m_entries.isEmpty())
        return nullptr;
    QByteArray* head = m_entries.first();
    const quint8 sequence = byteAt(*head, kSequenceOffset);
    if (sequence == kWaiting) {
        (*head)[kSequenceOffset] = 0x00;
        return head;
    }
    if (resend) {
        (*head)[kSequenceOffset] = char(quint8(sequence + 1));
        return head;
    }
    qDebug() << "EEROR ON THE WAY" << "QByteArray* KvSendBuffer::getBuffer(bool)";
    return nullptr;
}

int KvSendBuffer::removeBuffer(QByteArray* answer)
{
    QMutexLocker locker(&m_lock);
    if (!answer || answer->size() <= kSequenceOffset) {
        qDebug() << "int KvSendBuffer::removeBuffer(QByteArray*)" << "not deleted";
        return int(m_entries.size());
    }
    const char sequence = answer->at(kSequenceOffset);
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i)->at(kSequenceOffset) == sequence) {
            delete m_entries.takeAt(i);
            return int(m_entries.size());
        }
    }
    qDebug() << "int KvSendBuffer::removeBuffer(QByteArray*)" << "not deleted";
    return int(m_entries.size());
}

int KvSendBuffer::numOfOnTheWay()
{
    QMutexLocker locker(&m_lock);
    if (m_entries.isEmpty()) {
        qDebug() << "numOfOnTheWay";
        return -1;
    }
    int n = 0;
    for (const QByteArray* entry : std::as_const(m_entries))
        if (byteAt(*entry, kSequenceOffset) != kWaiting)
            ++n;
    return n;
}

QByteArray* KvSendBuffer::findBySequence(int sequence)
{
    QMutexLocker locker(&m_lock);
    for (QByteArray* entry : std::as_const(m_entries))
        if (byteAt(*entry, kSequenceOffset) == quint8(sequence))
            return entry;
    return nullptr;
}

void KvSendBuffer::clear()
{
    QMutexLocker locker(&m_lock);
    qDeleteAll(m_entries);
    m_entries.clear();
}

int KvSendBuffer::count()
{
    QMutexLocker locker(&m_lock);
    return int(m_entries.size());
}

void KvSendBuffer::restartResendClock(bool running)
{
    QMutexLocker locker(&m_lock);
    m_resendTime = 0;
    m_resendRunning = running;
}

bool KvSendBuffer::isResendClockRunning()
{
    QMutexLocker locker(&m_lock);
    return m_resendRunning;
}

void KvSendBuffer::notifyTick100msec(int ticks)
{
    Q_EMIT sig_tick100msec(ticks);
}

void KvSendBuffer::slot_tick100msec(int arg_100msec)
{
    bool due = false;
    {
        QMutexLocker locker(&m_lock);
        if (!m_resendRunning)
            return;
        m_resendTime += arg_100msec * 100;
        if (m_resendTime >= kResendMs) {
            m_resendTime = 0;
            due = true;
        }
    }
    // Emitted unlocked: the receiver takes the lock again to fetch the packet.
    if (due)
        Q_EMIT sig_sendAgain();
}

quint32 KvSendBuffer::singleWriteDid(const QByteArray& packet)
{
    if (packet.size() < 16 || byteAt(packet, kTypeOffset) != 0x01 || byteAt(packet, kServiceOffset) != 0x32)
        return 0;
    const int payload = byteAt(packet, 6) | byteAt(packet, 7) << 8;
    const int mailbox = (byteAt(packet, 9) << 8 | byteAt(packet, 10)) & 0x3FFF;
    if (payload + kHeaderSize != packet.size() || mailbox + 3 != payload)
        return 0;
    const quint32 did = quint32(byteAt(packet, 12)) << 24 | quint32(byteAt(packet, 13)) << 16
        | quint32(byteAt(packet, 14)) << 8 | byteAt(packet, 15);
    const quint16 group = quint16(did >> 16);
    if (group == 0xE005 || group == 0xA0D1)
        return 0;
    return did;
}

quint8 KvSendBuffer::getCheckSum(QByteArray& packet, bool& ok)
{
    if (packet.size() <= kHeaderSize)
        return 0;
    const int length = byteAt(packet, 6) | byteAt(packet, 7) << 8;
    if (length > packet.size() - kHeaderSize) {
        qDebug() << "ERROR" << "static quint8 KvSendBuffer::getCheckSum(QByteArray&, bool&)";
        ok = false;
        return 0;
    }
    ok = true;
    quint8 sum = 0;
    const auto* p = reinterpret_cast<const uchar*>(packet.constData()) + kHeaderSize;
    for (int i = 0; i < length; ++i)
        sum = quint8(sum + p[i]);
    return sum;
}

bool KvSendBuffer::setCheckSum(QByteArray& packet)
{
    if (packet.size() <= kHeaderSize)
        return false;
    bool ok = false;
    const quint8 sum = getCheckSum(packet, ok);
    packet[5] = char(sum);
    return ok;
}

bool KvSendBuffer::isValidCheckSum(QByteArray& data)
{
    if (data.size() <= kHeaderSize)
        return true;
    bool ok = false;
    const quint8 sum = getCheckSum(data, ok);
    return ok && sum == byteAt(data, 5);
}

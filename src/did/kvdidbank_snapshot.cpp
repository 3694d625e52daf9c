#include "did/kvdidbank.h"

#include <QDebug>
#include <cstring>

namespace {

constexpr quint16 kDidListSize = 0xA010;
constexpr quint16 kDidName = 0xA011;
constexpr quint16 kDidComment = 0xA012;
constexpr quint16 kDidAttr = 0xA013;
constexpr quint16 kDidLock = 0xA014;
constexpr quint16 kDidEmpty = 0xA015;
constexpr quint16 kDidPreset = 0xA016;
constexpr quint16 kDidFuture = 0xA02F;
constexpr qint32 kBytesChanged = qint32(0x88888888u);

inline quint32 addr(quint16 did, int n)
{
    return quint32(did) << 16 | quint16(n);
}

} // namespace

void KvDidBank::checkSnapshotIndex(int n, const char* op) const
{
    const qint32 size = m_value_4byte.value(quint32(kDidListSize) << 16, 0);
    if (n >= size)
        qDebug() << "ERROR" << op << "(" << n << ">=" << size << ")";
}

void KvDidBank::setSnapshotListSize(int n)
{
    zHash4.insert(quint32(kDidListSize) << 16, n, true);
}

void KvDidBank::setSnapshotText(quint16 did, int n, int length, const QString& text, bool notify,
                                const char* op)
{
    checkSnapshotIndex(n, op);
    const quint32 address = addr(did, n);
    auto it = m_value_bytes.find(address);
    if (it == m_value_bytes.end())
        it = m_value_bytes.insert(address, newZeroBytes(length));
    QByteArray& value = it.value();
    value.fill('\0');
    if (text.size() > value.size()) {
        qDebug() << "ERROR" << op << "text too long" << text.size();
        return;
    }
    const QByteArray latin1 = text.toLatin1();
    std::memcpy(value.data(), latin1.constData(), size_t(latin1.size()));
    if (notify)
        Q_EMIT sig_hook_insert_value(address, kBytesChanged, kBytesChanged);
}

void KvDidBank::forceInsert_snapshotName(int n, const QString& text)
{
    setSnapshotText(kDidName, n, 16, text, true, "forceInsert_snapshotName");
}

void KvDidBank::forceInsert_snapshotComment(int n, const QString& text)
{
    setSnapshotText(kDidComment, n, 32, text, true, "forceInsert_snapshotComment");
}

void KvDidBank::forceInsert_snapshotAttr(int n, const QString& text)
{
    setSnapshotText(kDidAttr, n, 16, text, false, "forceInsert_snapshotAttr");
}

void KvDidBank::forceInsert_snapshotLock(int n, bool on)
{
    checkSnapshotIndex(n, "forceInsert_snapshotLock");
    zHash1.insert(addr(kDidLock, n), on ? 1 : 0, true);
}

void KvDidBank::forceInsert_snapshotEmpty(int n, bool on)
{
    checkSnapshotIndex(n, "forceInsert_snapshotEmpty");
    zHash1.insert(addr(kDidEmpty, n), on ? 1 : 0, true);
}

void KvDidBank::forceInsert_snapshotPreset(int n, bool on)
{
    checkSnapshotIndex(n, "forceInsert_snapshotPreset");
    zHash1.insert(addr(kDidPreset, n), on ? 1 : 0, true);
}

void KvDidBank::forceInsert_snapshotFuture(int n, bool on)
{
    checkSnapshotIndex(n, "forceInsert_snapshotFuture");
    zHash1.insert(addr(kDidFuture, n), on ? 1 : 0, true);
}

#pragma once

// Bounds-checked reads from a chunk payload: an entry that the payload does not
// hold is reported as missing, never read.

#include <QByteArray>

namespace RiffPayload {

// Bit n (least significant bit of byte 0 first), or -1 past the end.
inline int bit(const QByteArray& p, int n)
{
    if (n < 0 || n / 8 >= p.size())
        return -1;
    return (quint8(p.at(n / 8)) >> (n % 8)) & 1;
}

inline bool s8(const QByteArray& p, int at, int& out)
{
    if (at < 0 || at >= p.size())
        return false;
    out = qint8(p.at(at));
    return true;
}

inline bool u8(const QByteArray& p, int at, int& out)
{
    if (at < 0 || at >= p.size())
        return false;
    out = quint8(p.at(at));
    return true;
}

inline bool s16(const QByteArray& p, int at, int& out)
{
    if (at < 0 || at + 2 > p.size())
        return false;
    out = qint16(quint16(quint8(p.at(at)) | quint8(p.at(at + 1)) << 8));
    return true;
}

inline bool s32(const QByteArray& p, int at, int& out)
{
    if (at < 0 || at + 4 > p.size())
        return false;
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | quint8(p.at(at + i));
    out = qint32(v);
    return true;
}

// Flag lists arrive one byte per entry or packed eight to a byte, least significant bit
// first; a payload no longer than the packed size of `count` entries is the packed form.
inline bool isPacked(const QByteArray& p, int count)
{
    return p.size() <= (count + 7) / 8;
}

// Entry n of such a list: its bit when packed, else its byte (signed when asked).
inline bool flagEntry(const QByteArray& p, int n, bool packed, bool isSigned, int& out)
{
    if (packed) {
        out = bit(p, n);
        return out >= 0;
    }
    return isSigned ? s8(p, n, out) : u8(p, n, out);
}

// Text up to the first NUL inside the field of `width` bytes at `at` (cut at the payload end).
inline QByteArray field(const QByteArray& p, int at, int width)
{
    if (at < 0 || at >= p.size())
        return QByteArray();
    QByteArray f = p.mid(at, width);
    const int nul = int(f.indexOf('\0'));
    return nul >= 0 ? f.left(nul) : f;
}

} // namespace RiffPayload

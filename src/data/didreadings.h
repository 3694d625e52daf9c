#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <cstring>

// The ways setData's handlers read a record: the value as the inbound walk built
// it, or the record's bytes. Text and block readings take the byte count the
// handler's DID carries and give an empty result for null data.
namespace DidReading {

inline bool asBool(int32_t value)
{
    return value != 0;
}

// Only 1 counts as on (2 or -1 are off).
inline bool asOn(int32_t value)
{
    return value == 1;
}

inline quint8 asByte(int32_t value)
{
    return quint8(value);
}

inline quint16 as16Bit(int32_t value)
{
    return quint16(value);
}

inline qint16 asSigned16Bit(int32_t value)
{
    return qint16(value);
}

inline float asFloat(int32_t value)
{
    float f;
    std::memcpy(&f, &value, sizeof f);
    return f;
}

inline double tenths(int32_t value)
{
    return value / 10.0;
}

// The bytes up to the first NUL, at most size, as UTF-8.
inline QString utf8Text(const uint8_t* data, int size)
{
    if (!data || size <= 0)
        return QString();
    const void* nul = std::memchr(data, 0, size_t(size));
    const int length = nul ? int(static_cast<const uint8_t*>(nul) - data) : size;
    return QString::fromUtf8(reinterpret_cast<const char*>(data), length);
}

// Exactly size bytes as Latin-1; NULs stay unless trimmed (then they end the text).
inline QString latin1Text(const uint8_t* data, int size, bool trimNuls = false)
{
    if (!data || size <= 0)
        return QString();
    int length = size;
    if (trimNuls) {
        const void* nul = std::memchr(data, 0, size_t(size));
        if (nul)
            length = int(static_cast<const uint8_t*>(nul) - data);
    }
    return QString::fromLatin1(reinterpret_cast<const char*>(data), length);
}

// Little-endian unsigned 32-bit field at byte offset k; the caller checks the size.
inline quint32 leU32(const uint8_t* data, int offset)
{
    return qFromLittleEndian<quint32>(data + offset);
}

// Whether an index from console data or a file addresses an entry of a list of count.
inline bool indexIn(int index, qsizetype count)
{
    return index >= 0 && index < count;
}

// An IPv4 value as dotted text; the first octet is the most significant byte.
inline QString ipv4Text(quint32 value)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(value >> 24)
        .arg((value >> 16) & 0xFF)
        .arg((value >> 8) & 0xFF)
        .arg(value & 0xFF);
}

// Six bytes as upper-case hex pairs joined by ":"; a record cut short gives the
// pairs that are there.
inline QString macText(const uint8_t* data, int size)
{
    if (!data || size <= 0)
        return QString();
    const int count = size < 6 ? size : 6;
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(data), count).toHex(':').toUpper());
}

} // namespace DidReading

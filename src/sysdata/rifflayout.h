#pragma once

// Byte layout shared by every RIFF image writer and reader: a 10-byte header
// ("RIFF", 16-bit size, form tag), then chunks of tag, 16-bit length and
// payload, each odd payload followed by one pad byte. All values little-endian.

#include <QByteArray>
#include <cstdint>

#include "did/firmwareparams.h"

namespace RiffLayout {

constexpr int kHeaderSize = 10;
constexpr int kChunkHeaderSize = 6;
constexpr int kFormOffset = 6;

inline quint16 le16(const char* p)
{
    return quint16(quint8(p[0]) | quint8(p[1]) << 8);
}

inline quint32 le32(const char* p)
{
    return quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16
        | quint32(quint8(p[3])) << 24;
}

inline void putLE16(QByteArray& data, int pos, quint16 v)
{
    data[pos] = char(v);
    data[pos + 1] = char(v >> 8);
}

inline void putLE32(QByteArray& data, int pos, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        data[pos + i] = char(v >> (8 * i));
}

// Where the chunk after one starting at `start` with payload length `length` begins.
constexpr int nextChunk(int start, int length)
{
    return start + kChunkHeaderSize + length + (length & 1);
}

// True when `data` starts with "RIFF" and carries `form` (four characters) at offset 6.
inline bool hasHeader(const QByteArray& data, const char* form)
{
    return data.size() >= kHeaderSize && data.startsWith("RIFF")
        && QByteArray::fromRawData(data.constData() + kFormOffset, 4) == QByteArray(form, 4);
}

// The 10-byte header of an image; `size` is the byte count the size field describes.
inline QByteArray header(const char* form, quint16 size)
{
    QByteArray out("RIFF", 4);
    out.append(char(size)).append(char(size >> 8)).append(form, 4);
    return out;
}

// DID group of a chunk tag: four upper-case hex digits, anything else 0.
inline quint16 tagGroup(const char* tag)
{
    quint16 group = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = tag[i];
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return 0;
        group = quint16(group << 4 | digit);
    }
    return group;
}

inline quint16 tagGroup(const QByteArray& tag)
{
    return tag.size() == 4 ? tagGroup(tag.constData()) : 0;
}

inline QByteArray groupTag(quint16 group)
{
    static const char kHex[] = "0123456789ABCDEF";
    QByteArray out(4, '0');
    for (int i = 0; i < 4; ++i)
        out[i] = kHex[(group >> (12 - 4 * i)) & 0xF];
    return out;
}

// Bytes per value of a table type; 0 for the bit-packed and block types.
constexpr int valueWidth(ParmType type)
{
    switch (type) {
    case kPT_Byte:
    case kPT_Disc:
        return 1;
    case kPT_Int16:
    case kPT_Uint16:
        return 2;
    case kPT_Long:
        return 4;
    default:
        return 0;
    }
}

// Payload length of `count` values of a type; `max` is a kPT_StrN text's longest length.
constexpr int payloadLength(ParmType type, int count, int max = 0)
{
    switch (type) {
    case kPT_Bool:
        return (count + 7) / 8;
    case kPT_String:
        return count;
    case kPT_StrN:
        return count * (max + 1);
    default:
        return count * valueWidth(type);
    }
}

// LSB-first bit packing: value k of a kPT_Bool payload is bit k % 8 of byte k / 8.
inline bool bitAt(const char* payload, int k)
{
    return (quint8(payload[k / 8]) >> (k % 8)) & 1;
}

inline void setBitAt(char* payload, int k, bool on)
{
    const quint8 mask = quint8(1u << (k % 8));
    payload[k / 8] = char(on ? quint8(payload[k / 8]) | mask : quint8(payload[k / 8]) & ~mask);
}

// One chunk as found by the walk; `available` is what the data really holds of
// the payload (a last chunk may claim more than is left).
struct Chunk
{
    int start = 0;
    QByteArray tag;
    int length = 0;
    int available = 0;
    int payload() const { return start + kChunkHeaderSize; }
};

// Reads the chunk at `pos`; false when its 6-byte header does not fit.
inline bool chunkAt(const QByteArray& data, int pos, Chunk& chunk)
{
    if (pos < 0 || pos + kChunkHeaderSize > data.size())
        return false;
    chunk.start = pos;
    chunk.tag = data.mid(pos, 4);
    chunk.length = le16(data.constData() + pos + 4);
    chunk.available = qMin(chunk.length, int(data.size()) - chunk.payload());
    return true;
}

} // namespace RiffLayout

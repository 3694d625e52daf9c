#pragma once

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

// Fixed 256-byte frames of the CRC-16 transport: byte 0 the port, 253 bytes of
// payload, the CRC-16 of bytes 0-253 in bytes 254-255, high byte first.
namespace WvNetFrame {
constexpr int kFrameSize = 256;
constexpr int kCrcOffset = 254;
constexpr int kMaxData = kCrcOffset; // port byte and payload
// Ports 0x00-0x6F carry data, 0x70/0x71 mailbox frames; the rest are rejected.
constexpr int kFirstMailboxPort = 0x70;
constexpr int kLastMailboxPort = 0x71;
constexpr quint16 kCrcInit = 0xFFFF;
} // namespace WvNetFrame

// CRC-16/CCITT-FALSE (polynomial 0x1021, MSB first, no reflection, no final
// XOR), continued from `crc`; every frame starts it at 0xFFFF.
quint16 crc16(const uchar* data, int length, quint16 crc);
// Writes the CRC of bytes 0-253 into bytes 254-255; a frame shorter than 256 bytes is left alone.
void setFrameCrc(QByteArray& frame);
// The 14-bit big-endian message length of a mailbox frame (bytes 1-2).
int mailboxLength(const uchar* frame);
// Logs the bytes as hex lines of 16 ("%08lx: ", bytes, ": ", characters) and returns the lines.
QStringList hexDump(const uchar* data, int size);

#include "wvnetframe.h"

#include <QDebug>
#include <array>

namespace {
constexpr std::array<quint16, 256> makeCrcTable()
{
    std::array<quint16, 256> table{};
    for (int i = 0; i < 256; ++i) {
        quint16 c = quint16(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 0x8000) ? quint16((c << 1) ^ 0x1021) : quint16(c << 1);
        table[size_t(i)] = c;
    }
    return table;
}
constexpr std::array<quint16, 256> kCrcTable = makeCrcTable();
} // namespace

quint16 crc16(const uchar* data, int length, quint16 crc)
{
    for (int i = 0; i < length; ++i)
        crc = quint16((crc << 8) ^ kCrcTable[size_t(((crc >> 8) ^ data[i]) & 0xFF)]);
    return crc;
}

void setFrameCrc(QByteArray& frame)
{
    if (frame.size() < WvNetFrame::kFrameSize)
        return;
    const quint16 crc = crc16(reinterpret_cast<const uchar*>(frame.constData()), WvNetFrame::kCrcOffset,
                              WvNetFrame::kCrcInit);
    frame[WvNetFrame::kCrcOffset] = char(crc >> 8);
    frame[WvNetFrame::kCrcOffset + 1] = char(crc);
}

int mailboxLength(const uchar* frame)
{
    return ((frame[1] << 8) | frame[2]) & 0x3FFF;
}

QStringList hexDump(const uchar* data, int size)
{
    QStringList lines;
    for (int start = 0; start < size; start += 16) {
        const int count = qMin(16, size - start);
        QString line = QString::asprintf("%08lx: ", static_cast<unsigned long>(start));
        QString text;
        for (int i = 0; i < 16; ++i) {
            if (i < count) {
                const uchar b = data[start + i];
                line += QString::asprintf("%02x ", b);
                text += (b >= '!' && b <= '~') ? QChar(b) : QChar('.');
            } else {
                line += QLatin1String("   ");
                text += QLatin1Char(' ');
            }
            if (i == 7)
                line += QLatin1Char(' ');
        }
        line += QLatin1String(": ") + text;
        qDebug().noquote() << line;
        lines.append(line);
    }
    return lines;
}

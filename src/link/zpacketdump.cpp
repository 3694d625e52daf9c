#include "zpacketdump.h"

Q_LOGGING_CATEGORY(lcNet, "net")

namespace {
// 0xF217xxxx NetPassword: 17 bytes; 0xE0F0F18D UniquePassword: 16 bytes.
constexpr int kNetPasswordSize = 17;
constexpr int kUniquePasswordSize = 16;
constexpr char kMask = char(0xA5);

// Positions of secret value bytes; a byte is secret when it follows one of the
// password DIDs. Matches inside other data only mask more, never less.
QByteArray secretMap(const QByteArray& bytes)
{
    QByteArray map(bytes.size(), 0);
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i + 4 <= n; ++i) {
        int size = 0;
        if (p[i] == 0xF2 && p[i + 1] == 0x17)
            size = kNetPasswordSize;
        else if (p[i] == 0xE0 && p[i + 1] == 0xF0 && p[i + 2] == 0xF1 && p[i + 3] == 0x8D)
            size = kUniquePasswordSize;
        if (size == 0)
            continue;
        for (qsizetype k = i + 4; k < n && k < i + 4 + size; ++k)
            map[k] = 1;
    }
    return map;
}
} // namespace

QString ZPacketDump::hex(const QByteArray& bytes)
{
    static const char digits[] = "0123456789abcdef";
    const QByteArray map = secretMap(bytes);
    QString out;
    out.reserve(bytes.size() * 3);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i)
            out += QLatin1Char(' ');
        if (map[i]) {
            out += QLatin1String("**");
        } else {
            const uchar b = uchar(bytes[i]);
            out += QLatin1Char(digits[b >> 4]);
            out += QLatin1Char(digits[b & 0x0F]);
        }
    }
    return out;
}

QByteArray ZPacketDump::redacted(const QByteArray& bytes)
{
    const QByteArray map = secretMap(bytes);
    QByteArray out = bytes;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (map[i])
            out[i] = kMask;
    return out;
}

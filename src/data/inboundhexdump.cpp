#include "data/inboundhexdump.h"

#include <QtEndian>

#include "did/wvloadsetting.h"

namespace {
constexpr quint16 kNetPassword = 0xF217;
constexpr quint32 kUniquePassword = 0xE0F0F18Du;
// Value sizes used when the dictionary cannot be asked.
constexpr int kNetPasswordSize = 17;
constexpr int kUniquePasswordSize = 16;

// Value size of a 4-byte password address, else 0.
int secretSize(quint32 address)
{
    if (quint16(address >> 16) == kNetPassword)
        return kNetPasswordSize;
    if (address == kUniquePassword)
        return kUniquePasswordSize;
    return 0;
}

quint32 addressAt(const uchar* p, int width)
{
    return width == 4 ? qFromBigEndian<quint32>(p) : quint32(qFromBigEndian<quint16>(p));
}
} // namespace

QString maskedMessageHex(const QByteArray& message, int addressWidth, const WvLoadSetting* dictionary,
                         char separator)
{
    const int width = addressWidth == 4 ? 4 : 2;
    const auto* p = reinterpret_cast<const uchar*>(message.constData());
    const qsizetype n = message.size();
    QByteArray masked(n, '\0');
    auto mask = [&](qsizetype from, qsizetype count) {
        for (qsizetype i = from; i < n && i < from + count; ++i)
            masked[i] = 1;
    };

    qsizetype pos = 0;
    bool split = dictionary != nullptr;
    while (pos + width <= n) {
        const quint32 address = addressAt(p + pos, width);
        if (split) {
            bool valid = false;
            const DidDictionaryRow& row = dictionary->findDid(address, &valid);
            if (valid && (address >> 16) != 0 && row.size >= 0) {
                pos += width;
                if (width == 4 && secretSize(address) > 0)
                    mask(pos, row.size);
                pos += row.size;
                continue;
            }
            split = false;
        }
        // Records can no longer be told apart: look for a password address at every byte.
        if (pos + 4 <= n) {
            if (const int size = secretSize(qFromBigEndian<quint32>(p + pos))) {
                mask(pos + 4, size);
                pos += 4 + size;
                continue;
            }
        }
        ++pos;
    }

    static const char digits[] = "0123456789abcdef";
    QString text;
    text.reserve(n * 3);
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && separator)
            text.append(QLatin1Char(separator));
        if (masked.at(i)) {
            text.append(QLatin1String("**"));
        } else {
            text.append(QLatin1Char(digits[p[i] >> 4]));
            text.append(QLatin1Char(digits[p[i] & 0xF]));
        }
    }
    return text;
}

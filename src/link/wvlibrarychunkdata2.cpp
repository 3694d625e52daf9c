#include "wvlibrarychunkdata2.h"

#include <algorithm>
#include <cstring>

namespace {

const char* const kFormTags[] = {"cml ", "fxl ", "eql ", "gtl ", "gel ", "mfl ", "mil ", "mol ", "snp ", "udl "};
constexpr int kFormTagCount = int(sizeof kFormTags / sizeof kFormTags[0]);

quint16 readU16LE(const QByteArray& c, int at)
{
    return quint16(quint8(c[at]) | quint8(c[at + 1]) << 8);
}

// One item as the walk sees it. `available` is how many of its `length` data
// bytes the array really holds.
struct Item
{
    int offset;
    int length;
    int available;
    int next;
};

// Calls visit(item) for each item from offset 10 that starts below `limit`
// and whose 6-byte header lies inside the array; stops when visit returns
// false. Each step advances by at least 6, so the walk always ends.
template <typename Visit>
void walkItems(const QByteArray& c, int limit, Visit visit)
{
    int offset = WvLibraryChunkData2::kHeaderSize;
    while (offset < limit && offset + WvLibraryChunkData2::kItemHeaderSize <= int(c.size())) {
        const int length = readU16LE(c, offset + 4);
        const int dataAt = offset + WvLibraryChunkData2::kItemHeaderSize;
        int next = dataAt + length;
        if (next & 1)
            ++next;
        const Item item{offset, length, std::max(0, std::min(length, int(c.size()) - dataAt)), next};
        if (!visit(item))
            return;
        offset = next;
    }
}

// The first item whose id is exactly `id` (case counts).
int locateItem(const QByteArray& chunk, const QString& id, Item& found)
{
    if (chunk.size() < 4 || std::memcmp(chunk.constData(), "RIFF", 4) != 0)
        return WvLibraryChunkData2::KNotRiff;
    const QByteArray wanted = id.toLatin1();
    if (wanted.size() != 4)
        return WvLibraryChunkData2::KNotFound;
    int result = WvLibraryChunkData2::KNotFound;
    walkItems(chunk, int(chunk.size()), [&](const Item& item) {
        if (std::memcmp(chunk.constData() + item.offset, wanted.constData(), 4) != 0)
            return true;
        found = item;
        result = WvLibraryChunkData2::KOk;
        return false;
    });
    return result;
}

} // namespace

WvLibraryChunkData2::WvLibraryChunkData2(WvDataManager* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
{
}

WvLibraryChunkData2::~WvLibraryChunkData2() = default;

bool WvLibraryChunkData2::isRiff(const QByteArray& chunk)
{
    return chunk.size() >= 4 && std::memcmp(chunk.constData(), "RIFF", 4) == 0;
}

QString WvLibraryChunkData2::idText(uint id)
{
    return QString::number(id, 16).toUpper();
}

int WvLibraryChunkData2::hexIdValue(const char* id)
{
    int v = 0;
    for (int i = 0; i < 4; ++i) {
        const char ch = id[i];
        int d;
        if (ch >= '0' && ch <= '9')
            d = ch - '0';
        else if (ch >= 'A' && ch <= 'F')
            d = ch - 'A' + 10;
        else if (ch >= 'a' && ch <= 'f')
            d = ch - 'a' + 10;
        else
            return -1;
        v = v << 4 | d;
    }
    return v;
}

int WvLibraryChunkData2::initChunk(int kind, QByteArray& chunk) const
{
    chunk.clear();
    appendMagic(chunk);
    appendU16LE(0, chunk);
    appendFormTag(kind, chunk);
    updateSizeField(chunk);
    return KOk;
}

QString WvLibraryChunkData2::formTag(int kind)
{
    if (kind < 0 || kind >= kFormTagCount)
        return QString();
    return QString::fromLatin1(kFormTags[kind]);
}

void WvLibraryChunkData2::appendFormTag(int kind, QByteArray& chunk)
{
    chunk.append(formTag(kind).toUtf8());
}

int WvLibraryChunkData2::appendItem(QByteArray& chunk, const QString& id, const QByteArray& data) const
{
    if (!isRiff(chunk))
        return KNotRiff;
    const QByteArray idBytes = id.toLatin1();
    const qint64 grown = qint64(chunk.size()) + idBytes.size() + 2 + data.size() + (data.size() & 1);
    if (data.size() > kMaxItemData || grown > kMaxImageSize)
        return KNotRiff;
    chunk.append(idBytes);
    appendU16LE(int(data.size()), chunk);
    chunk.append(data);
    if (data.size() & 1)
        chunk.append('\0');
    updateSizeField(chunk);
    return KOk;
}

int WvLibraryChunkData2::findItem(const QString& id, const QByteArray& chunk, int& offset, QByteArray& data) const
{
    Item item{};
    const int result = locateItem(chunk, id, item);
    if (result == KOk) {
        offset = item.offset;
        data.append(chunk.constData() + item.offset + kItemHeaderSize, item.available);
    }
    return result;
}

int WvLibraryChunkData2::findItemById(uint id, const QByteArray& chunk, int& offset, QByteArray& data) const
{
    return findItem(idText(id), chunk, offset, data);
}

int WvLibraryChunkData2::replaceItem(uint id, QByteArray& chunk, const QByteArray& value) const
{
    Item item{};
    const int result = locateItem(chunk, idText(id), item);
    if (result != KOk || item.length == 0)
        return result;
    QByteArray fitted = value.left(item.length);
    fitted.append(QByteArray(item.length - fitted.size(), '\0'));
    fitted[item.length - 1] = '\0';
    std::memcpy(chunk.data() + item.offset + kItemHeaderSize, fitted.constData(), size_t(item.available));
    return KOk;
}

int WvLibraryChunkData2::removeItem(uint id, QByteArray& chunk) const
{
    if (!isRiff(chunk))
        return KNotRiff;
    int from = -1;
    int to = -1;
    walkItems(chunk, int(chunk.size()), [&](const Item& item) {
        const int value = std::max(0, hexIdValue(chunk.constData() + item.offset));
        if (uint(value) != id)
            return true;
        from = item.offset;
        to = std::min(item.next, int(chunk.size()));
        return false;
    });
    if (from < 0)
        return KNotFound;
    chunk.remove(from, to - from);
    updateSizeField(chunk);
    return KOk;
}

int WvLibraryChunkData2::listItemIds(const QByteArray& chunk, QList<int>& ids) const
{
    if (!isRiff(chunk))
        return KNotRiff;
    // The size field bounds the walk; the array bounds it as well.
    walkItems(chunk, sizeField(chunk), [&](const Item& item) {
        const int value = hexIdValue(chunk.constData() + item.offset);
        if (value >= 0)
            ids.append(value);
        return true;
    });
    return KOk;
}

void WvLibraryChunkData2::appendMagic(QByteArray& chunk)
{
    chunk.append("RIFF", 4);
}

QByteArray WvLibraryChunkData2::magic(const QByteArray& chunk)
{
    return chunk.size() < 4 ? QByteArray() : chunk.left(4);
}

int WvLibraryChunkData2::sizeField(const QByteArray& chunk)
{
    return chunk.size() < 6 ? 0 : readU16LE(chunk, 4);
}

void WvLibraryChunkData2::appendU32BE(int value, QByteArray& out)
{
    const quint32 v = quint32(value);
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

void WvLibraryChunkData2::appendU16LE(int value, QByteArray& out)
{
    out.append(char(value)).append(char(value >> 8));
}

void WvLibraryChunkData2::setSizeField(int value, QByteArray& chunk)
{
    if (chunk.size() < 6)
        return;
    chunk[4] = char(value);
    chunk[5] = char(value >> 8);
}

void WvLibraryChunkData2::updateSizeField(QByteArray& chunk)
{
    setSizeField(int(chunk.size()) - 6, chunk);
}

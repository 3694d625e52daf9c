// Library chunk images as the recall procedures read them: the input is the
// image. Every read-side operation runs on it; results must name only bytes
// the image holds, and edits must keep it within what its 16-bit fields carry.
#include "fuzzsupport.h"

#include "link/wvlibrarychunkdata2.h"

#include <QList>
#include <QString>

namespace {
using Codec = WvLibraryChunkData2;
const Codec* codec = nullptr;

void checkFound(const QByteArray& chunk, int result, int offset, const QByteArray& data)
{
    if (result == Codec::KOk) {
        if (offset < Codec::kHeaderSize || offset + Codec::kItemHeaderSize > chunk.size())
            fuzz::fail("found item's header lies outside the image");
        if (offset + Codec::kItemHeaderSize + data.size() > chunk.size())
            fuzz::fail("found item's data runs past the image");
        if (data != chunk.mid(offset + Codec::kItemHeaderSize, data.size()))
            fuzz::fail("found data is not the image's bytes");
    } else if (result != (chunk.startsWith("RIFF") ? Codec::KNotFound : Codec::KNotRiff)) {
        fuzz::fail("find gave an unexpected result");
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    codec = new Codec(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const QByteArray chunk = fuzz::bytes(bytes, size);
    const bool riff = chunk.startsWith("RIFF");

    QList<int> ids;
    if (codec->listItemIds(chunk, ids) != (riff ? Codec::KOk : Codec::KNotRiff))
        fuzz::fail("list gave an unexpected result");
    if (ids.size() > qMax(0, (int(chunk.size()) - Codec::kHeaderSize) / Codec::kItemHeaderSize + 1))
        fuzz::fail("more ids listed than items fit");
    for (int id : ids)
        if (id < 0 || id > 0xFFFF)
            fuzz::fail("listed id is no 16-bit value");

    // The listed ids, an id that may be no number (0) and one seldom present.
    QList<uint> wanted{0, 0xF230};
    for (int i = 0; i < ids.size() && i < 8; ++i)
        wanted.append(uint(ids[i]));

    for (uint id : wanted) {
        int offset = -1;
        QByteArray data;
        const int found = codec->findItemById(id, chunk, offset, data);
        checkFound(chunk, found, offset, data);
        QByteArray byText;
        int textOffset = -1;
        const int byTextResult = codec->findItem(QString::number(id, 16).toUpper(), chunk, textOffset, byText);
        checkFound(chunk, byTextResult, textOffset, byText);
        if (byTextResult != found || textOffset != offset || byText != data)
            fuzz::fail("find by id and by its text disagree");

        QByteArray replaced = chunk;
        if (codec->replaceItem(id, replaced, QByteArray(70, 'z')) != found)
            fuzz::fail("replace and find disagree");
        if (replaced.size() != chunk.size())
            fuzz::fail("replace changed the image's length");
        if (found == Codec::KOk && replaced.left(offset + Codec::kItemHeaderSize) != chunk.left(offset + Codec::kItemHeaderSize))
            fuzz::fail("replace wrote before the item's data");

        QByteArray removed = chunk;
        const int rm = codec->removeItem(id, removed);
        if (removed.size() > chunk.size())
            fuzz::fail("remove grew the image");
        if (rm != Codec::KOk && removed != chunk)
            fuzz::fail("a failed remove changed the image");
        if (rm == Codec::KOk && removed.size() >= 6 && Codec::sizeField(removed) != ((removed.size() - 6) & 0xFFFF))
            fuzz::fail("remove left a wrong size field");
    }

    // Append an item whose data length comes from the input's last bytes, up
    // to past what the fields can carry.
    const int length = size >= 2 ? int(bytes[size - 1] | bytes[size - 2] << 8) + (bytes[size - 1] & 1) : 0;
    QByteArray appended = chunk;
    const int ap = codec->appendItem(appended, QStringLiteral("E2C1"), QByteArray(length, 'a'));
    if (ap == Codec::KOk) {
        if (!riff || length > Codec::kMaxItemData || appended.size() > Codec::kMaxImageSize)
            fuzz::fail("append grew the image past its fields");
        if (Codec::sizeField(appended) != appended.size() - 6)
            fuzz::fail("append left a wrong size field");
    } else if (appended != chunk) {
        fuzz::fail("a refused append changed the image");
    }
    return 0;
}

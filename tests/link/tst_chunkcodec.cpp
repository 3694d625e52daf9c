// The library chunk codec: building, searching and editing chunk images, and
// images whose size field or item lengths lie.
#include <QRandomGenerator>
#include <QtTest>

#include "link/wvlibrarychunkdata2.h"

namespace {
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// "RIFF", a size field, "eql ", then the given raw item bytes.
QByteArray image(const QByteArray& items, int sizeField = -1)
{
    QByteArray c("RIFF\0\0eql ", 10);
    c.append(items);
    const int size = sizeField < 0 ? int(c.size()) - 6 : sizeField;
    c[4] = char(size);
    c[5] = char(size >> 8);
    return c;
}
} // namespace

class TstChunkCodec : public QObject
{
    Q_OBJECT

    WvLibraryChunkData2 codec{nullptr};

private Q_SLOTS:
    void initChunk_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("expected");
        const char* tags[] = {"cml ", "fxl ", "eql ", "gtl ", "gel ", "mfl ", "mil ", "mol ", "snp ", "udl "};
        for (int k = 0; k < 10; ++k)
            QTest::addRow("kind %d", k) << k << QByteArray("RIFF\x04\x00", 6) + tags[k];
        QTest::newRow("kind 10: no tag") << 10 << QByteArray("RIFF\0\0", 6);
        QTest::newRow("negative kind") << -1 << QByteArray("RIFF\0\0", 6);
    }

    void initChunk()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, expected);
        QByteArray chunk("left over");
        QCOMPARE(codec.initChunk(kind, chunk), 0);
        QCOMPARE(chunk, expected);
    }

    void initChunkGivesTheExactEqHeader()
    {
        QByteArray chunk;
        codec.initChunk(2, chunk);
        QCOMPARE(chunk, hex("52 49 46 46 04 00 65 71 6C 20"));
    }

    void appendFindAndList()
    {
        QByteArray chunk;
        codec.initChunk(2, chunk);
        QCOMPARE(codec.appendItem(chunk, QStringLiteral("F23B"), hex("01 02 03 04")), 0);
        QCOMPARE(chunk.size(), 20);
        QCOMPARE(WvLibraryChunkData2::sizeField(chunk), 14);
        QCOMPARE(codec.appendItem(chunk, QStringLiteral("E191"), hex("AA BB CC")), 0);
        QCOMPARE(chunk.size(), 30);
        QCOMPARE(WvLibraryChunkData2::sizeField(chunk), 24);
        QCOMPARE(chunk.mid(20), hex("45 31 39 31 03 00 AA BB CC 00"));

        int offset = -1;
        QByteArray data("kept");
        QCOMPARE(codec.findItemById(0xF23B, chunk, offset, data), 0);
        QCOMPARE(offset, 10);
        QCOMPARE(data, QByteArray("kept") + hex("01 02 03 04"));

        data.clear();
        QCOMPARE(codec.findItem(QStringLiteral("E191"), chunk, offset, data), 0);
        QCOMPARE(offset, 20);
        QCOMPARE(data, hex("AA BB CC"));

        QList<int> ids;
        QCOMPARE(codec.listItemIds(chunk, ids), 0);
        QCOMPARE(ids, (QList<int>{0xF23B, 0xE191}));
    }

    void idsCompareExactly()
    {
        // A lower-case id is not what findItemById looks for.
        const QByteArray chunk = image(QByteArray("f23b\x02\x00xy", 8));
        int offset = -1;
        QByteArray data;
        QCOMPARE(codec.findItemById(0xF23B, chunk, offset, data), -2);
        QCOMPARE(codec.findItem(QStringLiteral("F23B"), chunk, offset, data), -2);
        QCOMPARE(codec.findItem(QStringLiteral("f23b"), chunk, offset, data), 0);
        QCOMPARE(data, QByteArray("xy"));
        // listItemIds reads both cases, skips what is no number.
        QList<int> ids;
        const QByteArray mixed = image(QByteArray("f23b\0\0ZZZZ\0\0E111\0\0X", 19));
        QCOMPARE(codec.listItemIds(mixed, ids), 0);
        QCOMPARE(ids, (QList<int>{0xF23B, 0xE111}));
    }

    void replaceComment_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("stored");
        const QByteArray forty(40, 'c');
        QTest::newRow("40 bytes: first 32 and a zero") << forty << QByteArray(32, 'c') + QByteArray(1, '\0');
        QTest::newRow("5 bytes and 28 zeros") << QByteArray("Intro") << QByteArray("Intro") + QByteArray(28, '\0');
        QTest::newRow("exactly 33 loses its last byte") << QByteArray(33, 'x') << QByteArray(32, 'x') + QByteArray(1, '\0');
        QTest::newRow("empty: all zeros") << QByteArray() << QByteArray(33, '\0');
    }

    void replaceComment()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, stored);
        // A snapshot's size field (total minus 10) is neither read nor changed.
        QByteArray item("F230\x21\x00", 6);
        item.append(QByteArray(33, 'o')).append('\0');
        QByteArray chunk = image(hex("45 31 31 31 01 00 07 00") + item);
        chunk[4] = char(chunk.size() - 10);
        const QByteArray before = chunk;

        QCOMPARE(codec.replaceItem(0xF230, chunk, value), 0);
        QCOMPARE(chunk.size(), before.size());
        QCOMPARE(chunk.left(24), before.left(24));
        QCOMPARE(chunk.mid(24, 33), stored);
        QCOMPARE(chunk.mid(57), before.mid(57));
    }

    void replaceEmptyItemChangesNothing()
    {
        QByteArray chunk = image(QByteArray("F230\0\0", 6));
        const QByteArray before = chunk;
        QCOMPARE(codec.replaceItem(0xF230, chunk, QByteArray("abc")), 0);
        QCOMPARE(chunk, before);
        QCOMPARE(codec.replaceItem(0xF231, chunk, QByteArray("abc")), -2);
    }

    void badImages_data()
    {
        QTest::addColumn<QByteArray>("chunk");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("3 bytes") << QByteArray("RIF");
        QTest::newRow("not RIFF") << QByteArray("RIFX\x04\x00" "eql ", 10);
    }

    void badImages()
    {
        QFETCH(QByteArray, chunk);
        const QByteArray before = chunk;
        int offset = 77;
        QByteArray data;
        QList<int> ids;
        QCOMPARE(codec.appendItem(chunk, QStringLiteral("F230"), QByteArray("x")), -1);
        QCOMPARE(codec.findItem(QStringLiteral("F230"), chunk, offset, data), -1);
        QCOMPARE(codec.findItemById(0xF230, chunk, offset, data), -1);
        QCOMPARE(codec.replaceItem(0xF230, chunk, QByteArray("x")), -1);
        QCOMPARE(codec.removeItem(0xF230, chunk), -1);
        QCOMPARE(codec.listItemIds(chunk, ids), -1);
        QCOMPARE(chunk, before);
        QCOMPARE(offset, 77);
        QVERIFY(data.isEmpty());
        QVERIFY(ids.isEmpty());
    }

    void headerOnly()
    {
        QByteArray chunk;
        codec.initChunk(8, chunk);
        int offset = -1;
        QByteArray data;
        QList<int> ids;
        QCOMPARE(codec.findItem(QStringLiteral("F230"), chunk, offset, data), -2);
        QCOMPARE(codec.replaceItem(0xF230, chunk, QByteArray("x")), -2);
        QCOMPARE(codec.removeItem(0xF230, chunk), -2);
        QCOMPARE(codec.listItemIds(chunk, ids), 0);
        QVERIFY(ids.isEmpty());
    }

    void appendRefusesWhatTheFieldsCannotHold_data()
    {
        QTest::addColumn<int>("start");    // data bytes already in one item
        QTest::addColumn<int>("length");   // data bytes of the new item
        QTest::addColumn<int>("result");
        QTest::newRow("one large item fits") << 0 << 65519 << 0;
        QTest::newRow("one byte over the item field") << 0 << 0x10000 << -1;
        QTest::newRow("image would reach 65542") << 65514 << 5 << -1;
        QTest::newRow("image reaches 65540") << 65514 << 4 << 0;
    }

    void appendRefusesWhatTheFieldsCannotHold()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, result);
        QByteArray chunk;
        codec.initChunk(1, chunk);
        if (start)
            QCOMPARE(codec.appendItem(chunk, QStringLiteral("E2C0"), QByteArray(start, 'a')), 0);
        const QByteArray before = chunk;
        QCOMPARE(codec.appendItem(chunk, QStringLiteral("E2C1"), QByteArray(length, 'b')), result);
        if (result != 0) {
            QCOMPARE(chunk, before);
        } else {
            QVERIFY(chunk.size() <= WvLibraryChunkData2::kMaxImageSize);
            QCOMPARE(WvLibraryChunkData2::sizeField(chunk), int(chunk.size()) - 6);
        }
    }

    void removeItem()
    {
        QByteArray chunk;
        codec.initChunk(3, chunk);
        codec.appendItem(chunk, QStringLiteral("E111"), hex("01"));
        codec.appendItem(chunk, QStringLiteral("E120"), hex("02 03"));
        QCOMPARE(codec.removeItem(0xE111, chunk), 0);
        QCOMPARE(chunk, image(hex("45 31 32 30 02 00 02 03")).replace(6, 4, "gtl "));
        QCOMPARE(codec.removeItem(0xE111, chunk), -2);
        // An id that is no number counts as 0.
        QByteArray odd = image(QByteArray("ZZZZ\0\0", 6));
        QCOMPARE(codec.removeItem(0, odd), 0);
        QCOMPARE(odd.size(), 10);
        QCOMPARE(WvLibraryChunkData2::sizeField(odd), 4);
    }

    void listStopsAtTheSizeField()
    {
        // A zero-length item at the very end lies at the size field's value.
        QByteArray chunk;
        codec.initChunk(2, chunk);
        codec.appendItem(chunk, QStringLiteral("E151"), hex("01 02"));
        codec.appendItem(chunk, QStringLiteral("E152"), QByteArray());
        QList<int> ids;
        codec.listItemIds(chunk, ids);
        QCOMPARE(ids, QList<int>{0xE151});
        int offset = 0;
        QByteArray data;
        QCOMPARE(codec.findItemById(0xE152, chunk, offset, data), 0);
        QCOMPARE(offset, 18);
    }

    void byteHelpers()
    {
        QByteArray out;
        WvLibraryChunkData2::appendMagic(out);
        WvLibraryChunkData2::appendU16LE(0x1234, out);
        WvLibraryChunkData2::appendU32BE(0x01020304, out);
        QCOMPARE(out, QByteArray("RIFF") + hex("34 12 01 02 03 04"));
        QCOMPARE(WvLibraryChunkData2::magic(out), QByteArray("RIFF"));
        QCOMPARE(WvLibraryChunkData2::magic(QByteArray("RIF")), QByteArray());
        QCOMPARE(WvLibraryChunkData2::sizeField(out), 0x1234);
        QCOMPARE(WvLibraryChunkData2::sizeField(QByteArray("RIFF\x01")), 0);
        WvLibraryChunkData2::setSizeField(0xBEEF, out);
        QCOMPARE(out.mid(4, 2), hex("EF BE"));
        WvLibraryChunkData2::updateSizeField(out);
        QCOMPARE(WvLibraryChunkData2::sizeField(out), 4);
        QByteArray tiny("RIF");
        WvLibraryChunkData2::setSizeField(9, tiny);
        QCOMPARE(tiny, QByteArray("RIF"));
    }

    void lyingImages_data()
    {
        QTest::addColumn<QByteArray>("chunk");
        QTest::newRow("item length past the end") << image(QByteArray("F230\xFF\x00" "abc", 9));
        QTest::newRow("item header cut") << image(QByteArray("F23", 3));
        QTest::newRow("length field cut") << image(QByteArray("F230\x05", 5));
        QTest::newRow("size field too large") << image(QByteArray("F230\x01\x00x\0", 8), 0xFFFF);
        QTest::newRow("size field too small") << image(QByteArray("F230\x01\x00x\0", 8), 0);
        QTest::newRow("odd item at the very end, no pad") << image(QByteArray("F230\x01\x00x", 7));
        QTest::newRow("second item runs off") << image(QByteArray("E111\x01\x00\x01\0F230\x40\x00" "ab", 16));
    }

    // Whatever the fields say, results name only bytes the array holds.
    void lyingImages()
    {
        QFETCH(QByteArray, chunk);
        checkStaysInside(chunk);
    }

    void randomImages()
    {
        QRandomGenerator rng(4711);
        QByteArray base;
        codec.initChunk(6, base);
        codec.appendItem(base, QStringLiteral("E111"), QByteArray(3, 'a'));
        codec.appendItem(base, QStringLiteral("F230"), QByteArray(33, 'b'));
        codec.appendItem(base, QStringLiteral("E2C0"), QByteArray(8, 'c'));
        for (int round = 0; round < 3000; ++round) {
            QByteArray chunk = base;
            // Truncate, flip bytes, or fill with noise after the magic.
            const int mode = round % 3;
            if (mode == 0) {
                chunk.truncate(int(rng.bounded(chunk.size() + 1)));
            } else if (mode == 1) {
                for (int i = 0; i < 4; ++i)
                    chunk[int(rng.bounded(4, int(chunk.size())))] = char(rng.bounded(256));
            } else {
                chunk = QByteArray("RIFF");
                const int n = int(rng.bounded(80));
                for (int i = 0; i < n; ++i)
                    chunk.append(char(i % 7 == 0 ? 'F' : rng.bounded(256)));
            }
            checkStaysInside(chunk);
            if (QTest::currentTestFailed())
                return;
        }
    }

private:
    void checkStaysInside(const QByteArray& original)
    {
        const bool riff = original.startsWith("RIFF");
        for (const char* id : {"F230", "E111", "E2C0"}) {
            int offset = -1;
            QByteArray data;
            const int r = codec.findItem(QString::fromLatin1(id), original, offset, data);
            if (r == 0) {
                QVERIFY(offset >= 10 && offset + 6 <= original.size());
                QCOMPARE(data, original.mid(offset + 6, data.size()));
                QVERIFY(offset + 6 + data.size() <= original.size());
            } else {
                QCOMPARE(r, riff ? -2 : -1);
            }

            QByteArray replaced = original;
            const int rr = codec.replaceItem(WvLibraryChunkData2::hexIdValue(id), replaced, QByteArray(70, 'z'));
            QCOMPARE(rr, r);
            QCOMPARE(replaced.size(), original.size());
            if (r == 0)
                QCOMPARE(replaced.left(offset + 6), original.left(offset + 6));

            QByteArray removed = original;
            const int rm = codec.removeItem(WvLibraryChunkData2::hexIdValue(id), removed);
            QVERIFY(removed.size() <= original.size());
            if (rm != 0)
                QCOMPARE(removed, original);
        }
        QList<int> ids;
        QCOMPARE(codec.listItemIds(original, ids), riff ? 0 : -1);
        QVERIFY(ids.size() <= (original.size() - 10) / 6 + 1);
    }
};

QTEST_GUILESS_MAIN(TstChunkCodec)
#include "tst_chunkcodec.moc"

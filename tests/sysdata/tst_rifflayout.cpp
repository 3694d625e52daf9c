// The byte layout that the image writer and the readers share, checked by
// hand-made cases and on the built-in templates.
#include "did/kvdidbank.h"
#include "sysdata/rifflayout.h"

#include <QFile>
#include <QtTest>

using namespace RiffLayout;

namespace {

QByteArray readResource(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const char* const kSnapshot16 = ":/remoteresources/preset_library/snapshot/preset/XA16/P001_00_Initial Data.snp7";
const char* const kSnapshot24 = ":/remoteresources/preset_library/snapshot/preset/XA24/P001_00_Initial Data.snp7";
const char* const kAll16 = ":/remoteresources/asdbin/XA16/all_sys_data.bin";
const char* const kAll24 = ":/remoteresources/asdbin/XA24/all_sys_data.bin";

QList<Chunk> walk(const QByteArray& image, int* end = nullptr)
{
    QList<Chunk> out;
    int pos = kHeaderSize;
    Chunk c;
    while (chunkAt(image, pos, c)) {
        out.append(c);
        pos = nextChunk(pos, c.length);
    }
    if (end)
        *end = pos;
    return out;
}

} // namespace

class TestRiffLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tagsToGroups_data()
    {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<int>("group");
        QTest::newRow("preamp gain") << QByteArray("E100") << 0xE100;
        QTest::newRow("version") << QByteArray("F23B") << 0xF23B;
        QTest::newRow("digits only") << QByteArray("0123") << 0x0123;
        QTest::newRow("FX memory") << QByteArray("V00E") << 0;
        QTest::newRow("model") << QByteArray("MDLN") << 0;
        QTest::newRow("lower case") << QByteArray("e100") << 0;
        QTest::newRow("blank") << QByteArray("E10 ") << 0;
        QTest::newRow("short") << QByteArray("E10") << 0;
    }
    void tagsToGroups()
    {
        QFETCH(QByteArray, tag);
        QFETCH(int, group);
        QCOMPARE(int(tagGroup(tag)), group);
        if (group)
            QCOMPARE(groupTag(quint16(group)), tag);
    }

    void chunkSteps_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("step");
        QTest::newRow("empty") << 0 << 6;
        QTest::newRow("odd 3 padded") << 3 << 10;
        QTest::newRow("even 4") << 4 << 10;
        QTest::newRow("odd 837 padded") << 837 << 844;
        QTest::newRow("largest") << 65535 << 65542;
    }
    void chunkSteps()
    {
        QFETCH(int, length);
        QFETCH(int, step);
        QCOMPARE(nextChunk(100, length), 100 + step);
    }

    void payloadLengths_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("length");
        QTest::newRow("24 flags") << int(kPT_Bool) << 24 << 0 << 3;
        QTest::newRow("76 flags") << int(kPT_Bool) << 76 << 0 << 10;
        QTest::newRow("1 flag") << int(kPT_Bool) << 1 << 0 << 1;
        QTest::newRow("bytes") << int(kPT_Byte) << 50 << 0 << 50;
        QTest::newRow("choices") << int(kPT_Disc) << 8 << 0 << 8;
        QTest::newRow("int16") << int(kPT_Int16) << 5 << 0 << 10;
        QTest::newRow("uint16") << int(kPT_Uint16) << 48 << 0 << 96;
        QTest::newRow("long") << int(kPT_Long) << 1 << 0 << 4;
        QTest::newRow("string") << int(kPT_String) << 17 << 0 << 17;
        QTest::newRow("channel names") << int(kPT_StrN) << 93 << 8 << 837;
    }
    void payloadLengths()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(int, max);
        QFETCH(int, length);
        QCOMPARE(payloadLength(ParmType(type), count, max), length);
    }

    void bitsLowFirst()
    {
        QByteArray payload(payloadLength(kPT_Bool, 76), '\0');
        setBitAt(payload.data(), 75, true);
        QCOMPARE(quint8(payload[9]), quint8(0x08));
        for (int k = 0; k < 76; ++k)
            setBitAt(payload.data(), k, true);
        QCOMPARE(quint8(payload[9]), quint8(0x0F)); // bits 4-7 of the last byte stay spare
        QCOMPARE(quint8(payload[0]), quint8(0xFF));
        setBitAt(payload.data(), 8, false);
        QCOMPARE(quint8(payload[1]), quint8(0xFE));
        QVERIFY(!bitAt(payload.constData(), 8));
        QVERIFY(bitAt(payload.constData(), 9));
    }

    void headers()
    {
        QCOMPARE(header("snp ", 32122), QByteArray::fromHex("52494646 7A7D 736E7020"));
        QVERIFY(hasHeader(header("ALL ", 0), "ALL "));
        QVERIFY(!hasHeader(header("ALL ", 0), "snp "));
        QVERIFY(!hasHeader(QByteArray("RIFX\0\0snp ", 10), "snp "));
        QVERIFY(!hasHeader(QByteArray("RIFF\0\0snp", 9), "snp "));
    }

    void chunksCutAtTheEnd_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("available");
        QTest::newRow("whole") << QByteArray::fromHex("45313030 0200 0102") << true << 2 << 2;
        QTest::newRow("claims 100, 10 left")
            << QByteArray::fromHex("45313030 6400 00010203040506070809") << true << 100 << 10;
        QTest::newRow("header only") << QByteArray::fromHex("45313030 FFFF") << true << 65535 << 0;
        QTest::newRow("header cut") << QByteArray::fromHex("45313030 02") << false << 0 << 0;
    }
    void chunksCutAtTheEnd()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, found);
        QFETCH(int, length);
        QFETCH(int, available);
        Chunk c;
        QCOMPARE(chunkAt(data, 0, c), found);
        if (!found)
            return;
        QCOMPARE(c.tag, QByteArray("E100"));
        QCOMPARE(c.length, length);
        QCOMPARE(c.available, available);
    }

    // ---- the generated templates ----

    void templatesWalkToTheirEnd_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("form");
        QTest::newRow("16 snapshot") << QString(kSnapshot16) << QByteArray("snp ");
        QTest::newRow("24 snapshot") << QString(kSnapshot24) << QByteArray("snp ");
        QTest::newRow("16 all system data") << QString(kAll16) << QByteArray("ALL ");
        QTest::newRow("24 all system data") << QString(kAll24) << QByteArray("ALL ");
    }
    void templatesWalkToTheirEnd()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, form);
        const QByteArray image = readResource(path);
        QVERIFY(hasHeader(image, form.constData()));
        QCOMPARE(int(le16(image.constData() + 4)), int(image.size()) - kHeaderSize);
        int end = 0;
        const QList<Chunk> chunks = walk(image, &end);
        QCOMPARE(end, int(image.size()));
        QVERIFY(chunks.size() > 2);
        QCOMPARE(chunks[0].tag, QByteArray("MDLN"));
        QCOMPARE(chunks[1].start, 20);
        for (const Chunk& c : chunks) {
            QCOMPARE(c.available, c.length);
            if (c.tag == "E101")
                QCOMPARE(nextChunk(c.start, c.length) - c.start, 10);
            if (c.tag == "V00E")
                QCOMPARE(tagGroup(c.tag), quint16(0));
        }
    }

    // Chunks of plain value types are the table's count times the type's width,
    // apart from the blocks whose inner layout only their decoder knows.
    void plainChunksAsTheTableSays()
    {
        QStringList blocks;
        for (const Chunk& c : walk(readResource(kAll16))) {
            const quint16 group = tagGroup(c.tag);
            const FirmwareParam* row = group ? KvDidBank::parameterRow(group) : nullptr;
            if (!row || (row->type != kPT_Bool && valueWidth(row->type) == 0))
                continue;
            if (c.length != payloadLength(row->type, row->count))
                blocks.append(QString::fromLatin1(c.tag));
        }
        QCOMPARE(blocks.join(' '), QString());
    }
};

QTEST_GUILESS_MAIN(TestRiffLayout)
#include "tst_rifflayout.moc"

#include "bankhelpers.h"
#include "did/kvdidbank.h"
#include "logcapture.h"
#include "qmlwarningguard.h"

#include <QtTest>

namespace {
QByteArray record(quint32 address, const QByteArray& payload)
{
    QByteArray out;
    for (int s = 24; s >= 0; s -= 8)
        out.append(char(address >> s));
    return out + payload;
}
QByteArray le32Run(int n, int start = 0)
{
    QByteArray out;
    for (int v = start; v < start + n; ++v)
        for (int i = 0; i < 4; ++i)
            out.append(char(quint32(v) >> (8 * i)));
    return out;
}
} // namespace

// Read replies from the bank and bulk writes into it.
class TestKvDidBankReplies : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bulkReplySizes_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("length");
        QTest::newRow("fader CH") << 0xB1D1 << 0 << 196;
        QTest::newRow("fader STIN") << 0xB1D1 << 256 << 12;
        QTest::newRow("fader bad index: bare header") << 0xB1D1 << 5 << 4;
        QTest::newRow("pan MIX") << 0xB1E0 << 768 << 26;
        QTest::newRow("dyn1 out of range") << 0xB110 << 40 << 0;
        QTest::newRow("dyn1") << 0xB110 << 39 << 72;
        QTest::newRow("eq") << 0xB150 << 1025 << 92;
        QTest::newRow("geq") << 0xB170 << 1024 << 136;
        QTest::newRow("dyn2 v103") << 0xB700 << 0 << 76;
        QTest::newRow("mix sends") << 0xB1F0 << 512 << 356;
        QTest::newRow("fx sends") << 0xB1F1 << 768 << 68;
        QTest::newRow("dca MAIN R silent") << 0xB290 << 1025 << 0;
        QTest::newRow("dca MAIN") << 0xB290 << 1024 << 36;
        QTest::newRow("fx parm") << 0xB2B0 << 1024 << 56;
        QTest::newRow("router") << 0xB2D0 << 0 << 1712;
        QTest::newRow("st link") << 0xB270 << 0 << 276;
        QTest::newRow("buss fixed") << 0xB271 << 768 << 92;
        QTest::newRow("afv status") << 0xB42B << 1 << 104;
        QTest::newRow("unknown bulk") << 0xB9FF << 0 << 0;
    }
    void bulkReplySizes()
    {
        QFETCH(int, did);
        QFETCH(int, index);
        QFETCH(int, length);
        KvDidBank b;
        QByteArray buffer(1024, '\0');
        int pos = 0;
        QCOMPARE(b.makedata_bulk(quint16(did), index, buffer, pos), length);
        QCOMPARE(pos, length);
        if (length >= 4)
            QCOMPARE(buffer.left(4), record(A(did, index), {}));
    }

    void bulkReplyContents()
    {
        KvDidBank b;
        b.setValue(0xE1D1, 47, 1000);
        b.setValue(0xE1E0, 789, -5);
        b.zHash1.insert(A(0xE2B0, 0), 4, false);
        QByteArray buffer(8, '\0');
        int pos = 0;
        b.makedata_bulk(0xB1D1, 0, buffer, pos);
        QCOMPARE(KvDidBank::readInt32LE(buffer, 4 + 47 * 4), 1000);
        b.makedata_bulk(0xB1E0, 768, buffer, pos);
        QCOMPARE(buffer.at(196 + 4 + 21), char(-5));
        b.makedata_bulk(0xB2B0, 1024, buffer, pos);
        QCOMPARE(buffer.mid(222, 4), QByteArray("\xB2\xB0\x04\x00", 4));
        QCOMPARE(KvDidBank::readInt32LE(buffer, 226), 4);

        LogCapture log;
        int p2 = 0;
        b.makedata_bulk(0xB110, 40, buffer, p2);
        const QStringList lines = log.take();
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].contains("unsupported bulk DID-L:"));
        QVERIFY(lines[0].contains(" b110 28"));
    }

    void singleRecords()
    {
        KvDidBank b;
        b.zHash4.insert(A(0xE20A, 512), 0x01020304, false);
        QByteArray buffer;
        int pos = 0;
        b.appendValue32(A(0xE206, 512), buffer, pos);
        QCOMPARE(buffer, QByteArray("\xE2\x06\x02\x00\x04\x03\x02\x01", 8));
        b.appendValue8(A(0xE1E0, 0), buffer, pos);
        QCOMPARE(buffer.mid(8), QByteArray("\xE1\xE0\x00\x00\x64", 5));
        b.zHash2.insert(A(0xE192, 1), 0x1234, false);
        b.appendValue16(A(0xE192, 1), buffer, pos);
        QCOMPARE(buffer.mid(13), QByteArray("\xE1\x92\x00\x01\x34\x12", 6));
        QCOMPARE(b.makedata_exread_custom(A(0xE2F0, 1024), buffer, pos), 32);
        QCOMPARE(buffer.mid(19, 10), QByteArray("\xE2\xF0\x04\x00MAINLR", 10));
        LogCapture log;
        QCOMPARE(b.makedata_exread_custom(A(0xE2F0, 48), buffer, pos), 32);
        QCOMPARE(log.take().size(), 1);
    }

    void bulkWrites()
    {
        KvDidBank b;
        QByteArray block = record(A(0xB270, 0), le32Run(68, 1));
        b.readBytesInWvDataManager(block, 0, 272);
        QCOMPARE(val(b, 0xE270, 39), -12345); // 39 is not a link-left channel
        QCOMPARE(val(b, 0xE270, 38), 39);
        QCOMPARE(val(b, 0xE270, 768), 48);
        QCOMPARE(val(b, 0xE270, 788), 68);

        // Truncated: only the values the block holds.
        KvDidBank t;
        t.readBytesInWvDataManager(record(A(0xB270, 0), le32Run(3, 1) + "\x07"), 0, 272);
        QCOMPARE(val(t, 0xE270, 2), 3);
        QCOMPARE(val(t, 0xE270, 3), 0);
        t.readBytesInWvDataManager(QByteArray("\xB2\x70", 2), 0, 272);
        t.readBytesInWvDataManager(block, 270, 272);

        // Plain records of each class and a byte string.
        KvDidBank c;
        c.readBytesInWvDataManager(record(A(0xE1E0, 2), "\x28"), 0, 1);
        QCOMPARE(val(c, 0xE1E0, 2), 40);
        c.readBytesInWvDataManager(record(A(0xE2F0, 2), "abc"), 0, 9);
        QCOMPARE(QByteArray(c.bytesValue(A(0xE2F0, 2))->constData()), QByteArray("abc"));
        c.readBytesInWvDataManager(record(A(0xF740, 0), "x"), 0, 1);
        QCOMPARE(c.bytesValue(A(0xF740, 0))->at(0), '\0');
        c.readBytesInWvDataManager(record(A(0xF740, 0), "xy"), 0, 4096);
        QCOMPARE(c.bytesValue(A(0xF740, 0))->left(2), QByteArray("xy"));
    }

    void bulkWriteSections()
    {
        KvDidBank b;
        QByteArray de = le32Run(7);
        std::memcpy(de.data() + 4, "\x02\x00\x00\x00", 4);
        b.readBytesInWvDataManager(record(A(0xB808, 3), de), 0, 28);
        QCOMPARE(val(b, 0xE140, 3), 2);
        QCOMPARE(val(b, 0xE110, 3), 0);

        QByteArray grp = le32Run(94);
        b.readBytesInWvDataManager(record(A(0xB908, 2), grp), 0, 376);
        QCOMPARE(val(b, 0xF2D2, 0), 1);
        QCOMPARE(val(b, 0xF2D2, 1799), 93);

        QByteArray faders(100, '\0');
        faders[0] = 3;
        faders[2] = char(0x10);
        faders[3] = char(0x01);
        b.readBytesInWvDataManager(record(A(0xE043, 0), faders), 0, 100);
        QCOMPARE(val(b, 0xE1D1, 3), 0);
        faders[3] = char(0x81);
        b.readBytesInWvDataManager(record(A(0xE043, 0), faders), 0, 100);
        QCOMPARE(val(b, 0xE1D1, 3), 0x110);

        // The effect packet of unit 2 round-trips through the reply.
        b.readBytesInWvDataManager(record(A(0xB2B0, 1026), le32Run(13, 1)), 0, 52);
        QCOMPARE(val(b, 0xE2B0, 2), 1);
        QCOMPARE(val(b, 0xE2C7, 2), 13);
        QByteArray reply;
        int pos = 0;
        b.makedata_bulk(0xB2B0, 1026, reply, pos);
        QCOMPARE(reply.mid(4), le32Run(13, 1));

        LogCapture log;
        b.readBytesInWvDataManager(record(A(0xB9FF, 0), "abcd"), 0, 4);
        QCOMPARE(log.take().size(), 1);
    }
};

AURIVOX_TEST_MAIN(TestKvDidBankReplies)
#include "tst_kvdidbank_replies.moc"

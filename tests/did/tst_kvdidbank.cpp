#include "bankhelpers.h"
#include "did/kvdidbank.h"
#include "logcapture.h"
#include "qmlwarningguard.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
QByteArray text(const KvDidBank& b, int did, int index)
{
    const QByteArray* v = b.bytesValue(A(did, index));
    return v ? QByteArray(v->constData()) : QByteArray("<none>");
}
} // namespace

// Storage, lookups, registration per model and the snapshot-list entries.
class TestKvDidBank : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshBankCountsAndDefaults()
    {
        KvDidBank b;
        QCOMPARE(b.count1(), 39281);
        QCOMPARE(b.count2(), 961);
        QCOMPARE(b.count4(), 15783);
        QCOMPARE(b.countBytes(), 24264);
        QCOMPARE(val(b, 0xF250, 0), 0);
        QCOMPARE(*b.bytesValue(A(0xF101, 0)), QByteArray("\x00\x01\x02\x03\x04\x05\x06", 7));
        QCOMPARE(val(b, 0xE1E0, 0), 100);
        QCOMPARE(val(b, 0xE174, 7), 5);
        QCOMPARE(val(b, 0xE186, 30), 23);
        QCOMPARE(val(b, 0xA003, 0), 2300);
        QCOMPARE(val(b, 0xE100, 23), 12);
        QCOMPARE(val(b, 0xE38F, 5), 63);
        QCOMPARE(val(b, 0xE2F1, 1799), 7);
        QCOMPARE(val(b, 0xE2F1, 0), 0);
        QCOMPARE(val(b, 0xF305, 0), 96000);
        QCOMPARE(val(b, 0xA100, 1), 1);
        QCOMPARE(text(b, 0xE2F0, 1024), QByteArray("MAINLR"));
        QCOMPARE(text(b, 0xE2F0, 1025), QByteArray("2"));
        QCOMPARE(text(b, 0xE2F0, 1799), QByteArray("MUTEGRP8"));
        QCOMPARE(text(b, 0xE2F0, 47), QByteArray("Ch48"));
        QCOMPARE(text(b, 0xA0F1, 0), QByteArray("00.00.00 build 00000000"));
        QCOMPARE(text(b, 0xF774, 0),
                 QByteArray("XR-WT32, CPU Ver 1.00 Build 000, FPGA Ver 1.00 Build 000"));
        QVERIFY(b.bytesValue(A(0xF240, 0))->indexOf('\0') <= 64);
        QCOMPARE(b.bytesValue(A(0xF736, 0))->size(), 4002);
    }

    void widthExceptionsAndIndexSets_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("cls");
        QTest::newRow("F2A0 one-byte") << 0xF2A0 << 0 << 1;
        QTest::newRow("F3A0 one-byte") << 0xF3A0 << 255 << 1;
        QTest::newRow("AF05 four-byte") << 0xAF05 << 0 << 4;
        QTest::newRow("F77A four-byte") << 0xF77A << 0 << 4;
        QTest::newRow("F7B9 two-byte") << 0xF7B9 << 0 << 2;
        QTest::newRow("A2F1 two-byte") << 0xA2F1 << 0 << 2;
        QTest::newRow("Link 38") << 0xE270 << 38 << 1;
        QTest::newRow("Link 39 absent") << 0xE270 << 39 << 0;
        QTest::newRow("PanLink 788") << 0xE1E1 << 788 << 1;
        QTest::newRow("PanLink 789 absent") << 0xE1E1 << 789 << 0;
        QTest::newRow("EQSwitch 1025 absent") << 0xE150 << 1025 << 0;
        QTest::newRow("EQSwitch 1024") << 0xE150 << 1024 << 1;
        QTest::newRow("SendLvl01 1025") << 0xE1F0 << 1025 << 4;
        QTest::newRow("FaderLvl 1025") << 0xE1D1 << 1025 << 4;
        QTest::newRow("channel 47") << 0xE104 << 47 << 1;
        QTest::newRow("E010 byte string") << 0xE010 << 359 << -1;
        QTest::newRow("RouterAsgnLock_V200 never") << 0xE2D1 << 5 << 0;
    }
    void widthExceptionsAndIndexSets()
    {
        QFETCH(int, did);
        QFETCH(int, index);
        QFETCH(int, cls);
        KvDidBank b;
        QCOMPARE(b.widthClass(A(did, index)), cls);
    }

    void modelSwitchAndRebuild()
    {
        KvDidBank b;
        QSignalSpy spy(&b, &KvDidBank::sig_hook_insert_value);
        b.setValue(0xE1E0, 3, 40);
        QVERIFY(b.setBytes(A(0xE2F0, 3), "Vox"));
        spy.clear();
        b.setNScreens(3);
        QCOMPARE(b.kish(), 1);
        QCOMPARE(val(b, 0xF250, 0), 1);
        QCOMPARE(*b.bytesValue(A(0xF101, 0)), QByteArray("\x00\x01\x06\x03\x07\x05\x08", 7));
        b.setValue(0xE1E0, 3, 40);
        spy.clear();
        b.setNScreens(2);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(val(b, 0xE1E0, 3), 100);
        QCOMPARE(text(b, 0xE2F0, 3), QByteArray("Vox"));
        QCOMPARE(val(b, 0xF250, 0), 0);
        QCOMPARE(b.count1(), 39281);
        QVERIFY(!b.isRegistering());

        LogCapture m_log;
        b.setNScreens(5);
        QVERIFY(m_log.take().filter("ERROR").size() == 1);
        QCOMPARE(b.kish(), 0);
        QCOMPARE(b.nScreens(), 5);
        QCOMPARE(b.bytesValue(A(0xF101, 0))->at(2), char(6));
        b.setKish(1);
        QCOMPARE(b.nScreens(), 3);
    }

    void forcedMainRAddressDroppedByRebuild()
    {
        KvDidBank b;
        b.zHash1.insert(A(0xE150, 1025), 3, true);
        b.zHash1.insert(A(0xA999, 0), 3, true);
        QCOMPARE(b.widthClass(A(0xE150, 1025)), 1);
        b.setNScreens(2);
        QCOMPARE(b.widthClass(A(0xE150, 1025)), 0);
        QCOMPARE(b.widthClass(A(0xA999, 0)), 1);
    }

    void valueLookupsAndReadAliases()
    {
        KvDidBank b;
        qint32 v = 77;
        QVERIFY(!b.value(A(0x1234, 0), v));
        QCOMPARE(v, 77);
        QCOMPARE(b.zHash1.value(A(0x1234, 0)), 0);

        b.zHash1.insert(A(0xE2D4, 5), 9, false);
        QCOMPARE(b.zHash1.value(A(0xE2D1, 5)), 9);
        QVERIFY(!b.value(A(0xE2D1, 5), v));

        b.zHash4.insert(A(0xE20A, 512), 600, false);
        QCOMPARE(b.zHash4.value(A(0xE206, 512)), 600);
        b.zHash4.insert(A(0xE206, 3), 11, false);
        QCOMPARE(b.zHash4.value(A(0xE206, 3)), 11);

        b.zHash2.insert(A(0xE192, 0), -1, false);
        QCOMPARE(val(b, 0xE192, 0), 65535);
        QCOMPARE(b.zHash2.value(A(0xE192, 0)), -1);
    }

    void byteStrings()
    {
        KvDidBank b;
        QSignalSpy spy(&b, &KvDidBank::sig_hook_insert_value);
        QVERIFY(b.setBytes(A(0xE2F0, 0), "ABCDEFGHIJKL"));
        QCOMPARE(*b.bytesValue(A(0xE2F0, 0)), QByteArray("ABCDEFGHI"));
        QVERIFY(b.setBytes(A(0xE2F0, 0), "Z"));
        QCOMPARE(*b.bytesValue(A(0xE2F0, 0)), QByteArray("Z\0\0\0\0\0\0\0\0", 9));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(1).toInt(), int(0x88888888u));
        QVERIFY(!b.setBytes(A(0xE2F0, 48), "x"));
        QCOMPARE(spy.count(), 2);

        QVERIFY(b.setExDanteBytes(0xF400, 258, "name"));
        QCOMPARE(text(b, 0xF500, 2), QByteArray("name"));
        // Index 261 is not a mounted device: it stays under 0xF400, which has 0-255 only.
        QVERIFY(!b.setExDanteBytes(0xF400, 261, "far"));
        QCOMPARE(text(b, 0xF500, 5), QByteArray(""));
        QCOMPARE(KvDidBank::readInt32At(QByteArray("\x01\x02\x03\x84", 4), 0), qint32(0x84030201));
    }

    void versionTextIsClearedBeforeCopy()
    {
        KvDidBank b;
        b.setVersionInformation(3, QString(50, QLatin1Char('v')));
        QCOMPARE(text(b, 0xA0F1, 3), QByteArray(40, 'v'));
        b.setVersionInformation(3, QStringLiteral("short"));
        QCOMPARE(text(b, 0xA0F1, 3), QByteArray("short"));
        QCOMPARE(b.bytesValue(A(0xA0F1, 3))->size(), 40);
        b.setVersionInformation(12, QStringLiteral("none")); // no such entry
        QVERIFY(!b.bytesValue(A(0xA0F1, 12)));
    }

    void fxParamTableClamps()
    {
        KvDidBank b;
        QByteArray in(48 * 4, '\0');
        auto put = [&](int i, float f) { std::memcpy(in.data() + 4 * i, &f, 4); };
        put(0, -0.5f);
        put(13, 1.5f);
        put(47, 0.25f);
        LogCapture m_log;
        b.setFxParamTable(2, in);
        QCOMPARE(m_log.take().size(), 4);
        QCOMPARE(b.fxParam(0, 0, 2), 0u);
        QCOMPARE(b.fxParam(1, 1, 2), 0x3F800000u);
        QCOMPARE(b.fxParam(3, 11, 2), 0x3E800000u);
        b.setFxParamTable(8, in); // ignored
    }

    void mixLinkPartner()
    {
        KvDidBank b;
        quint16 p = 0;
        b.setValue(0xE270, 768, 1);
        QVERIFY(b.mixLinkPartner(768, p));
        QCOMPARE(p, quint16(769));
        QVERIFY(b.mixLinkPartner(769, p));
        QCOMPARE(p, quint16(768));
        QVERIFY(!b.mixLinkPartner(789, p));
        QCOMPARE(p, quint16(0xFFFF));
        QVERIFY(!b.mixLinkPartner(770, p));
        QCOMPARE(p, quint16(771));
        QVERIFY(!b.mixLinkPartner(5, p));
        QCOMPARE(p, quint16(0xFFFF));
    }

    void channelLists()
    {
        KvDidBank b;
        QCOMPARE(KvDidBank::chLinkLeft.size(), 60);
        QCOMPARE(KvDidBank::chAllModules.size(), 94);
        QCOMPARE(KvDidBank::chOutputsExtended.size(), 42);
        QCOMPARE(KvDidBank::chModulesAndSystem.size(), 103);
        QCOMPARE(KvDidBank::chOutputsExtended.last(), quint16(7984));
        KvDidBank second; // lists are built once
        QCOMPARE(KvDidBank::chAllModules.size(), 94);
    }

    void snapshotListEntries()
    {
        KvDidBank b;
        QSignalSpy spy(&b, &KvDidBank::sig_hook_insert_value);
        b.setSnapshotListSize(128);
        spy.clear();
        b.forceInsert_snapshotName(0, QStringLiteral("A"));
        QCOMPARE(*b.bytesValue(A(0xA011, 0)), QByteArray("A").leftJustified(16, '\0'));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(2).toInt(), int(0x88888888u));
        b.forceInsert_snapshotComment(3, QString(33, QLatin1Char('c')));
        QCOMPARE(*b.bytesValue(A(0xA012, 3)), QByteArray(32, '\0'));
        QCOMPARE(spy.count(), 1);
        b.forceInsert_snapshotComment(3, QString(32, QLatin1Char('c')));
        QCOMPARE(*b.bytesValue(A(0xA012, 3)), QByteArray(32, 'c'));
        b.forceInsert_snapshotAttr(3, QStringLiteral("x"));
        QCOMPARE(spy.count(), 2);
        LogCapture m_log;
        b.forceInsert_snapshotLock(200, true);
        QCOMPARE(m_log.take().filter("ERROR").size(), 1);
        QCOMPARE(val(b, 0xA014, 200), 1);
        b.forceInsert_snapshotEmpty(1, true);
        b.forceInsert_snapshotPreset(1, false);
        b.forceInsert_snapshotFuture(1, true);
        QCOMPARE(val(b, 0xA015, 1), 1);
        QCOMPARE(val(b, 0xA016, 1), 0);
        QCOMPARE(val(b, 0xA02F, 1), 1);
        QCOMPARE(val(b, 0xA010, 0), 128);
    }

};

AURIVOX_TEST_MAIN(TestKvDidBank)
#include "tst_kvdidbank.moc"

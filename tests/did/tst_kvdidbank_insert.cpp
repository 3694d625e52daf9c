#include "app/bplog.h"
#include "bankhelpers.h"
#include "did/kvdidbank.h"
#include "logcapture.h"
#include "qmlwarningguard.h"

#include <QSignalSpy>
#include <QtTest>
#include <cstring>

namespace {
QByteArray le32(std::initializer_list<qint32> values)
{
    QByteArray out;
    for (qint32 v : values)
        for (int i = 0; i < 4; ++i)
            out.append(char(quint32(v) >> (8 * i)));
    return out;
}
} // namespace

// Inserts, write aliases, effect-type parameter swap and link copies.
class TestKvDidBankInsert : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aliases_data()
    {
        QTest::addColumn<int>("cls");
        QTest::addColumn<quint32>("written");
        QTest::addColumn<quint32>("stored");
        QTest::addColumn<quint32>("signalled");
        QTest::newRow("router asgn V200") << 4 << A(0xE2D0, 5) << A(0xE2D3, 5) << A(0xE2D0, 5);
        QTest::newRow("router lock V200") << 1 << A(0xE2D1, 5) << A(0xE2D4, 5) << A(0xE2D4, 5);
        QTest::newRow("FX send of FX rtn") << 4 << A(0xE207, 513) << A(0xE20B, 513) << A(0xE207, 513);
        QTest::newRow("FX send of channel") << 4 << A(0xE207, 3) << A(0xE207, 3) << A(0xE207, 3);
        QTest::newRow("FX pre of FX rtn") << 1 << A(0xE246, 767 & 0x203) << A(0xE24A, 515) << A(0xE24A, 515);
        QTest::newRow("FX on of FX rtn") << 1 << A(0xE266, 512) << A(0xE26A, 512) << A(0xE26A, 512);
    }
    void aliases()
    {
        QFETCH(int, cls);
        QFETCH(quint32, written);
        QFETCH(quint32, stored);
        QFETCH(quint32, signalled);
        KvDidBank b;
        QSignalSpy spy(&b, &KvDidBank::sig_hook_insert_value);
        if (cls == 1)
            b.zHash1.insert(written, 1, false);
        else
            b.zHash4.insert(written, 300, false);
        qint32 v = 0;
        QVERIFY(b.value(stored, v));
        QCOMPARE(v, cls == 1 ? 1 : 300);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toUInt(), signalled);
    }

    void registrationAndSignals()
    {
        KvDidBank b;
        QSignalSpy spy(&b, &KvDidBank::sig_hook_insert_value);
        b.zHash1.insert(A(0xA999, 1), 4, false);
        QCOMPARE(b.widthClass(A(0xA999, 1)), 0);
        QCOMPARE(spy.count(), 0);
        b.zHash1.insert(A(0xA999, 1), 4, true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(2).toInt(), 0);
        b.zHash1.insert(A(0xA999, 1), 4, false);
        QCOMPARE(spy.count(), 1); // unchanged
        b.zHash1.insert(A(0xE054, 3), 1, false); // surface key: stored, not signalled
        QCOMPARE(val(b, 0xE054, 3), 1);
        QCOMPARE(spy.count(), 1);
        b.zHash2.insert(A(0xE192, 3), 7, false);
        b.zHash4.insert(A(0xE1D1, 3), 7, false);
        QCOMPARE(spy.count(), 3);
        b.zHash1.insert(A(0xF742, 0), 9, true); // recorder card: refused even when forced
        QCOMPARE(val(b, 0xF742, 0), 0);
    }

    void bulkSetter()
    {
        KvDidBank b;
        BPLog* log = BPLog::instance();
        while (log->lineCount())
            log->dequeue();
        QVERIFY(!b.setValueForBulk(A(0xE2D0, 5), 1));
        QVERIFY(log->dequeue().endsWith(QStringLiteral("setValueForBulk NO DID e2d00005 ")));
        QVERIFY(b.setValueForBulk(A(0xE2D1, 5), 1));
        QCOMPARE(val(b, 0xE2D4, 5), 1);
        QVERIFY(b.setValueAt(0xF410, 257, 20));
        QCOMPARE(val(b, 0xF510, 1), 20);
        QVERIFY(!b.setValue(0xF410, 260, 20));
        QVERIFY(b.setValue(0xE1E0, 0, 40));
        QCOMPARE(val(b, 0xE1E0, 0), 40);
    }

    void fxTypeSwap()
    {
        KvDidBank b;
        QSignalSpy fx(&b, &KvDidBank::sig_FxTypeChanged);
        b.zHash1.insert(A(0xE2B0, 1), 3, false);
        for (int p = 0; p < 8; ++p)
            b.zHash4.insert(A(0xE2C0 + p, 1), 100 + p, false);
        b.zHash1.insert(A(0xE2B0, 1), 5, false);
        for (int p = 0; p < 8; ++p) {
            QCOMPARE(val(b, 0xE2C0 + p, 1), 0);
            b.zHash4.insert(A(0xE2C0 + p, 1), 200 + p, false);
        }
        b.zHash1.insert(A(0xE2B0, 1), 3, false);
        for (int p = 0; p < 8; ++p)
            QCOMPARE(val(b, 0xE2C0 + p, 1), 100 + p);
        QCOMPARE(fx.count(), 3);
        QCOMPARE(fx.at(2).at(0).toInt(), 1);

        fx.clear();
        g_fxTypeChangeNotify = false;
        b.zHash1.insert(A(0xE2B0, 1), 5, false);
        g_fxTypeChangeNotify = true;
        QCOMPARE(fx.count(), 0);
        QCOMPARE(val(b, 0xE2C0, 1), 200);
    }

    void fxTypeOutsideTable_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("12") << 12;
        QTest::newRow("255") << 255;
    }
    void fxTypeOutsideTable()
    {
        QFETCH(int, type);
        KvDidBank b;
        b.zHash1.insert(A(0xE2B0, 0), 3, false);
        b.zHash4.insert(A(0xE2C0, 0), 42, false);
        b.zHash1.insert(A(0xE2B0, 0), type, false);
        QCOMPARE(val(b, 0xE2B0, 0), type);
        QCOMPARE(val(b, 0xE2C0, 0), 42);
        b.zHash4.insert(A(0xE2C0, 0), 7, false);
        b.zHash1.insert(A(0xE2B0, 0), 3, false);
        QCOMPARE(val(b, 0xE2C0, 0), 42);
    }

    void linkCopies()
    {
        KvDidBank b;
        b.setValue(0xE150, 4, 1);
        b.setValue(0xE1D1, 4, 800);
        b.copyLinkedPair(4);
        QCOMPARE(val(b, 0xE150, 5), 1);
        QCOMPARE(val(b, 0xE1D1, 5), 800);

        b.setValue(0xE172, 9, 77);
        b.setValue(0xE270, 770, 1);
        b.setValue(0xE1D1, 770, 512);
        b.copyAllLinkedPairs();
        QCOMPARE(val(b, 0xE1D1, 771), 512);
        QCOMPARE(val(b, 0xE173, 9), 77);

        qint32 before = val(b, 0xE150, 47);
        b.copyLinkedPair(47); // id 48 is no channel
        QCOMPARE(val(b, 0xE150, 47), before);
        QCOMPARE(b.widthClass(A(0xE150, 48)), 0);
    }

    void channelItems()
    {
        KvDidBank b;
        b.setValue(0xE270, 788, 1);
        QByteArray items = le32({0x0101, 5});
        items += QByteArray("Name1234");
        items += le32({-7});
        const QList<int> dids{0xE103, 0x9003, 0xE2F0, 0xE2F0, 0xE1E0};
        QCOMPARE(b.applyChannelItems(dids, items, 788), 5);
        QCOMPARE(val(b, 0xE103, 788), 1);
        QCOMPARE(val(b, 0xE103, 789), 1);
        QCOMPARE(val(b, 0xE184, 3), 5);
        QCOMPARE(QByteArray(b.bytesValue(A(0xE2F0, 788))->constData()), QByteArray("Name1234"));
        QCOMPARE(val(b, 0xE1E0, 788), -7);
        // A block shorter than its list stores only what it holds.
        QCOMPARE(b.applyChannelItems(dids, le32({0}), 3), 1);
    }
};

AURIVOX_TEST_MAIN(TestKvDidBankInsert)
#include "tst_kvdidbank_insert.moc"

// Meter values, the meter manager's object model and timing, and the record
// decoders that feed them.
#include <QSignalSpy>
#include <QtTest>

#include "surface/wvmetermanager.h"

class TstMeters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void serialIndex_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("index");
        QTest::newRow("CH 1") << 0 << 0;
        QTest::newRow("CH 40") << 39 << 39;
        QTest::newRow("CH 41 does not exist") << 40 << -1;
        QTest::newRow("low byte 0x50") << 0x0050 << -1;
        QTest::newRow("ST IN 1") << 256 << 40;
        QTest::newRow("ST IN 2") << 257 << 42;
        QTest::newRow("ST IN 3") << 258 << -1;
        QTest::newRow("FX RTN 1") << 512 << 44;
        QTest::newRow("FX RTN 4") << 515 << 50;
        QTest::newRow("FX RTN 5") << 516 << -1;
        QTest::newRow("MIX 1") << 768 << 52;
        QTest::newRow("MIX 22") << 789 << 73;
        QTest::newRow("MIX 23") << 790 << -1;
        QTest::newRow("MAIN L") << 1024 << 74;
        QTest::newRow("MAIN R") << 1025 << 75;
        QTest::newRow("MAIN 3") << 1026 << -1;
        QTest::newRow("FX send 1") << 1280 << -1;
        QTest::newRow("0xFFFF") << 0xFFFF << -1;
        QTest::newRow("negative") << -1 << -1;
    }
    void serialIndex()
    {
        QFETCH(int, chid);
        QFETCH(int, index);
        WvMeterManager manager;
        QCOMPARE(manager.getMeterSerialIndex(chid), index);
        // QML calls it by name.
        int viaMeta = -2;
        QVERIFY(QMetaObject::invokeMethod(&manager, "getMeterSerialIndex", Q_RETURN_ARG(int, viaMeta),
                                          Q_ARG(int, chid)));
        QCOMPARE(viaMeta, index);
    }
};

QTEST_GUILESS_MAIN(TstMeters)
#include "tst_meters.moc"

// The console-side parameter layer: parameter numbers, range tables, stereo
// links, the fader law and its inverse lookups.
#include "debuglines.h"
#include "did/firmwareparams.h"
#include "did/wvdid.h"
#include "qmlwarningguard.h"
#include "sim/consoleparm.h"
#include "simfixture.h"

#include <QtTest>

class TestConsoleParm : public QObject, private SimFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // ---- fader law ----

    void faderLawPoints_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<float>("dB");
        QTest::addColumn<float>("coeff");
        QTest::newRow("off") << 0 << -200.0f << 0.0f;
        QTest::newRow("last off") << 10 << -200.0f << 0.0f;
        QTest::newRow("11") << 11 << -120.0f << 0.000001f;
        QTest::newRow("12") << 12 << -118.75f << 0.0000012f;
        QTest::newRow("13") << 13 << -117.5f << 0.0000013f;
        QTest::newRow("14") << 14 << -116.25f << 0.0000015f;
        QTest::newRow("15") << 15 << -115.0f << 0.0000018f;
        QTest::newRow("28") << 28 << -98.75f << 0.0000115f;
        QTest::newRow("200") << 200 << -41.6964f << -1.0f;
        QTest::newRow("512") << 512 << -16.9595f << 0.1419139f;
        QTest::newRow("815") << 815 << 0.0f << 1.0f;
        QTest::newRow("816") << 816 << 0.0f << 1.0f;
        QTest::newRow("817") << 817 << 0.0f << 1.0f;
        QTest::newRow("1017") << 1017 << 10.0f << -1.0f;
        QTest::newRow("1023") << 1023 << 10.0f << -1.0f;
        QTest::newRow("past the end") << 1024 << -200.0f << 0.0f;
    }
    void faderLawPoints()
    {
        QFETCH(int, index);
        QFETCH(float, dB);
        QFETCH(float, coeff);
        QCOMPARE(ConvFaderParmIndextoDB(uint(index)), dB);
        if (coeff >= 0.0f)
            QCOMPARE(ConvFaderParmIndextoCoeff(uint(index)), coeff);
    }

    void faderLawIsMonotonic()
    {
        for (uint i = 1; i < uint(kFaderLawSize); ++i) {
            QVERIFY2(ConvFaderParmIndextoDB(i) >= ConvFaderParmIndextoDB(i - 1), qPrintable(QString::number(i)));
            QVERIFY2(ConvFaderParmIndextoCoeff(i) >= ConvFaderParmIndextoCoeff(i - 1),
                     qPrintable(QString::number(i)));
        }
    }

    void inverseLookups()
    {
        QCOMPARE(ConvFaderDBtoParmIndex(-200.0f), 0);
        QCOMPARE(ConvFaderCoefftoParmIndex(0.0f), 0);
        QCOMPARE(ConvFaderDBtoParmIndex(0.0f), 816);
        QCOMPARE(ConvFaderCoefftoParmIndex(1.0f), 816);
        QCOMPARE(ConvFaderDBtoParmIndex(10.0f), 1020);
        QCOMPARE(ConvFaderDBtoParmIndex(-150.0f), 0);
        QCOMPARE(ConvFaderCoefftoParmIndex(0.0000001f), 0);
        // Between two entries: the lower one.
        QCOMPARE(ConvFaderDBtoParmIndex(-16.95f), 512);
        QCOMPARE(ConvFaderDBtoParmIndex(42.0f), 1023); // above the top: the last entry
    }

    void inverseOfEveryEntry()
    {
        for (int i = 11; i < kFaderLawSize; ++i) {
            int expected = i;
            if (i == 815 || i == 817)
                expected = 816;
            else if (i >= 1017)
                expected = 1020;
            QCOMPARE(ConvFaderDBtoParmIndex(ConvFaderParmIndextoDB(uint(i))), expected);
            QCOMPARE(ConvFaderCoefftoParmIndex(ConvFaderParmIndextoCoeff(uint(i))), expected);
        }
    }

    // ---- range tables ----

    void rangeTables()
    {
        uint id = 0;
        QVERIFY(RangeTableIndexToId(kModuleRangeTable, 48, &id));
        QCOMPARE(id, 256u);
        QVERIFY(RangeTableIndexToId(kModuleRangeTable, 76, &id));
        QCOMPARE(id, 1024u);
        QVERIFY(RangeTableIndexToId(kModuleRangeTable, 84, &id));
        QCOMPARE(id, 1543u);
        QVERIFY(!RangeTableIndexToId(kModuleRangeTable, 85, &id));
        QCOMPARE(id, 0xFFFFu);
        QVERIFY(!RangeTableIndexToId(nullptr, 0, &id));
        QVERIFY(!RangeTableIndexToId(kModuleRangeTable, 0, nullptr));

        uint position = 99;
        QVERIFY(RangeTableIdToIndex(kTalkbackTargetTable, 3856, &position));
        QCOMPARE(position, 27u);
        position = 99;
        QVERIFY(!RangeTableIdToIndex(kTalkbackTargetTable, 3860, &position));
        QCOMPARE(position, 99u);
        QVERIFY(RangeTableIdToIndex(kTalkbackKeyExtTable, 3888, &position));
        QCOMPARE(position, 11u);
        QVERIFY(RangeTableIdToIndex(kBusRangeTable, 1024, &position));
        QCOMPARE(position, 22u);
    }

    // ---- parameters ----

    void parametersByPosition()
    {
        bank->setValue(WvDid::KDID_FaderLvl, 256, 640);
        QCOMPARE(GetParmValue(kParmModuleFaderLvl, 48), 640); // position 48 = ST IN 1
        QVERIFY(GetParmSw(kParmModuleFaderLvl, 48));
        QCOMPARE(GetParmValue(kParmModuleFaderLvl, 85), 0); // outside the table
        QVERIFY(!GetParmSw(kParmModuleFaderLvl, 85));

        QCOMPARE(SetParmValue(kParmModuleFaderLvl, 54, 700), 0); // MIX 1
        QCOMPARE(value(A(WvDid::KDID_FaderLvl, 768)), 700);
        QCOMPARE(drain(), QList<QByteArray>{notification(A(WvDid::KDID_FaderLvl, 768), hex("BC020000"))});

        bank->setValue(WvDid::KDID_TBTargetAsgn, 3856, 1);
        QCOMPARE(GetParmValue(kParmTBTargetAsgn, 27), 1); // Monitor 1
        bank->setValue(WvDid::KDID_TBTargetAsgn, 3888, 1);
        QCOMPARE(GetParmValue(kParmTBTargetAsgn, 34), 1);
        QCOMPARE(GetParmValue(kParmTBTargetAsgn, 35), 0); // past the table
        bank->setValue(WvDid::KDID_TBAsgn, 1024, 1);
        QCOMPARE(GetParmValue(kParmTBAsgn, 22), 1); // MAIN on the bus table
        bank->setValue(WvDid::KDID_AFVOnLevel, 1024, 600);
        QCOMPARE(GetParmValue(kParmAFVOnLevel, 76), 600);
        QCOMPARE(GetParmValue(kParmAFVOnLevel, 77), 0); // DCA 1 holds none
    }

    void ignoredAndUnknownWrites()
    {
        QCOMPARE(SetParmValue(kParmTBAsgnDSP, 0, 1), 0);
        QCOMPARE(SetParmValue(kParmModuleFaderLvlDisp, 0, 1), 0);
        QCOMPARE(sim->replyQueueLength(), 0);
        // Outside the ranges the position is the index; the bank registers none here.
        QCOMPARE(SetParmValue(kParmModuleFaderLvl, 5000, 1), -1);
        QCOMPARE(sim->replyQueueLength(), 0);
    }

    void stereoLinks()
    {
        bank->setValue(WvDid::KDID_Link, 4, 1);
        QVERIFY(IsStereoLinkedLch(4));
        QVERIFY(!IsStereoLinkedRch(4));
        QVERIFY(IsStereoLinkedRch(5));
        QVERIFY(!IsStereoLinkedLch(5));
        QVERIFY(!IsStereoLinkedRch(0));
        bank->setValue(WvDid::KDID_Link, 768, 1);
        QVERIFY(!IsStereoLinkedLch(54)); // MIX 1: buses are not asked here
        DebugLines log;
        QVERIFY(!IsStereoLinkedRch(85));
        QCOMPARE(log.count("IsStereoLinkedRch 173 ERROR"), 1);
    }

    void afvStatusList()
    {
        quint16 list[50];
        for (int i = 0; i < 25; ++i) {
            list[2 * i] = 0xFFFF;
            list[2 * i + 1] = 0xFFFF;
        }
        list[0] = 3;
        list[1] = 2;
        list[2] = 768;
        list[3] = 5;
        QCOMPARE(hardsim_setAfvStatusList(list), 1);
        QCOMPARE(value(A(WvDid::KDID_AFVModulestatus, 3)), 2);
        QCOMPARE(value(A(WvDid::KDID_AFVModulestatus, 768)), 5);
        QCOMPARE(sim->replyQueueLength(), 2);
    }
};

AURIVOX_TEST_MAIN(TestConsoleParm)
#include "tst_consoleparm.moc"

// Which positions of an effect type hold a typed parameter, and the unit list
// of a type.
#include <QSignalSpy>
#include <QtTest>

#include "names/kvfxparams.h"

class TstKvFxParams : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void paramExist_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("reverb: no TYPE selector") << 0 << QList<int>{2, 3, 4};
        QTest::newRow("stereo reverb") << 1 << QList<int>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("gate reverb") << 3 << QList<int>{2, 3};
        QTest::newRow("delay LCR: HI DAMP at 0") << 7 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("chorus: 2 empty") << 8 << QList<int>{0, 1, 3, 4, 5, 6};
        QTest::newRow("phaser: STAGE is a number") << 10 << QList<int>{1, 2, 3, 4};
        QTest::newRow("outside the table") << 12 << QList<int>{};
    }
    void paramExist()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, positions);
        KvFxParams params;
        QList<int> found;
        for (int p = -1; p <= 8; ++p) {
            if (params.paramExist_app(type, p))
                found.append(p);
        }
        QCOMPARE(found, positions);
    }

    void unitList()
    {
        KvFxParams params;
        QCOMPARE(params.fxUnitList(), QList<QString>{});
        QSignalSpy changed(&params, &KvFxParams::fxUnitListChanged);
        params.setfxUnitList_app(3);
        QCOMPARE(params.fxUnitList(), QList<QString>({"", "", "dB", "msec", "", "", "", ""}));
        params.setfxUnitList_app(3);
        QCOMPARE(changed.count(), 2);
        params.setfxUnitList_app(11);
        QCOMPARE(params.fxUnitList().at(2), QStringLiteral("Cent"));
    }
};

QTEST_GUILESS_MAIN(TstKvFxParams)
#include "tst_kvfxparams.moc"

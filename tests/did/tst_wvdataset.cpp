#include "did/kvbool.h"
#include "did/kvdouble.h"
#include "did/kvquint8.h"
#include "did/wvdataset.h"
#include "qmlwarningguard.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

class TstWvDataSet : public QObject
{
    Q_OBJECT

private slots:
    void emptySet();
    void separateHashes();
    void assignKeepsOwnDoubles();
    void invokableFromMetaObject();
    void valueHolders();
};

void TstWvDataSet::emptySet()
{
    WvDataSet set;
    QCOMPARE(set.value(WvDid::KDID_FaderLvl), 0);
    QCOMPARE(set.valueWithDefault(WvDid::KDID_FaderLvl, 816), 816);
    QCOMPARE(set.string(WvDid::KDID_ChName), QString());
    QCOMPARE(set.doubleValue(WvDid::KDID_FxParam1), 0.0);
    QVERIFY(!set.contains(WvDid::KDID_FaderLvl));
}

void TstWvDataSet::separateHashes()
{
    WvDataSet set;
    // Text only: the integer reads 0, yet the DID is present.
    set.setString(WvDid::KDID_ChName, QStringLiteral("Vox"));
    QCOMPARE(set.value(WvDid::KDID_ChName), 0);
    QVERIFY(set.contains(WvDid::KDID_ChName));
    QVERIFY(set.hasString(WvDid::KDID_ChName));
    QVERIFY(!set.hasValue(WvDid::KDID_ChName));

    // A stored 0 wins over the default; the last write stays.
    set.setValue(WvDid::KDID_MuteSw, 0);
    QCOMPARE(set.valueWithDefault(WvDid::KDID_MuteSw, 816), 0);
    set.setValue(WvDid::KDID_FaderLvl, 100);
    set.setValue(WvDid::KDID_FaderLvl, -7);
    QCOMPARE(set.value(WvDid::KDID_FaderLvl), -7);
    QCOMPARE(set.string(WvDid::KDID_FaderLvl), QString());

    set.setDouble(WvDid::KDID_FxParam1, 2.5);
    QVERIFY(set.contains(WvDid::KDID_FxParam1));
    QVERIFY(set.hasDouble(WvDid::KDID_FxParam1));
    QCOMPARE(set.value(WvDid::KDID_FxParam1), 0);
    QCOMPARE(set.doubleValue(WvDid::KDID_FxParam1), 2.5);
}

void TstWvDataSet::assignKeepsOwnDoubles()
{
    WvDataSet a;
    WvDataSet b;
    a.setValue(WvDid::KDID_FaderLvl, 1);
    a.setValue(WvDid::KDID_PanBal, 5);
    a.setString(WvDid::KDID_ChName, QStringLiteral("A"));
    a.setDouble(WvDid::KDID_FxParam1, 1.25);
    b.setValue(WvDid::KDID_FaderLvl, 900);
    b.setString(WvDid::KDID_ChName, QStringLiteral("B"));
    b.setDouble(WvDid::KDID_FxParam1, 9.75);
    b.setDouble(WvDid::KDID_FxParam2, 3.0);

    a.assign(b);
    QCOMPARE(a.value(WvDid::KDID_FaderLvl), 900);
    QCOMPARE(a.string(WvDid::KDID_ChName), QStringLiteral("B"));
    QVERIFY(!a.hasValue(WvDid::KDID_PanBal)); // the integer hash is replaced, not merged
    QCOMPARE(a.doubleValue(WvDid::KDID_FxParam1), 1.25);
    QVERIFY(!a.hasDouble(WvDid::KDID_FxParam2));

    // The copies are independent afterwards.
    b.setValue(WvDid::KDID_FaderLvl, 0);
    QCOMPARE(a.value(WvDid::KDID_FaderLvl), 900);
}

void TstWvDataSet::invokableFromMetaObject()
{
    // QML calls these through the meta-object with the enum as argument.
    WvDataSet set;
    set.setValue(WvDid::KDID_FaderLvl, 623);
    int v = 0;
    QVERIFY(QMetaObject::invokeMethod(&set, "value", Q_RETURN_ARG(int, v),
                                      Q_ARG(WvDid::DID, WvDid::KDID_FaderLvl)));
    QCOMPARE(v, 623);
    bool has = false;
    QVERIFY(QMetaObject::invokeMethod(&set, "contains", Q_RETURN_ARG(bool, has),
                                      Q_ARG(WvDid::DID, WvDid::KDID_MuteSw)));
    QVERIFY(!has);
}

void TstWvDataSet::valueHolders()
{
    KvBool flag;
    KvQuint8 led;
    KvDouble level(-100.0, nullptr);
    QCOMPARE(flag.property("value").toBool(), false);
    QCOMPARE(led.property("value").toInt(), 0);
    QCOMPARE(level.property("value").toDouble(), -100.0);

    QSignalSpy spy(&level, &KvDouble::valueChanged);
    level.m_value = -12.5;
    emit level.valueChanged();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(level.property("value").toDouble(), -12.5);
    // Read-only for QML.
    QVERIFY(!level.setProperty("value", 3.0));
    QCOMPARE(level.value(), -12.5);
}

AURIVOX_TEST_MAIN(TstWvDataSet)
#include "tst_wvdataset.moc"

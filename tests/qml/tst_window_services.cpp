// The data manager's small services for the window and the simulator.
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

#include "app/zdatasettings.h"
#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "qmlwarningguard.h"
#include "timermarker.h"

class TestWindowServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!ZDataSettings::instance())
            new ZDataSettings;
    }

    void afvPortListsKeepOneEntryPerChannel()
    {
        WvDataManager manager(2, nullptr);
        QSignalSpy changed(&manager, &WvDataManager::isAssignedPortToAfvChanged);
        QCOMPARE(manager.isAssignedPortToAfv().size(), 41);

        manager.updateAfvPortAssignment(3, 4, true);
        manager.updateAfvPortAssignment(3, 4, true);
        QCOMPARE(manager.afvPortChannels(3), QList<quint16>{4});
        QVERIFY(manager.isAssignedPortToAfv().at(3));
        QCOMPARE(changed.count(), 1);

        manager.updateAfvPortAssignment(3, 4, false);
        QVERIFY(manager.afvPortChannels(3).isEmpty());
        QVERIFY(!manager.isAssignedPortToAfv().at(3));
        QCOMPARE(changed.count(), 2);

        // 254 is list 40; a port above 40 takes the channel out of every list.
        manager.updateAfvPortAssignment(254, 5, true);
        manager.updateAfvPortAssignment(7, 5, true);
        manager.updateAfvPortAssignment(7, 6, true);
        QVERIFY(manager.isAssignedPortToAfv().at(40));
        manager.updateAfvPortAssignment(255, 5, true);
        QVERIFY(!manager.isAssignedPortToAfv().at(40));
        QCOMPARE(manager.afvPortChannels(7), QList<quint16>{6});
        QVERIFY(manager.isAssignedPortToAfv().at(7));
    }

    void linkSide_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("side");
        QTest::newRow("right half of CH1-2") << 0 << 1 << -1;
        QTest::newRow("left half of CH1-2") << 0 << 0 << 1;
        QTest::newRow("MIX1-2 left") << 39 << 768 << 1;
        QTest::newRow("MIX1-2 right") << 39 << 769 << -1;
        QTest::newRow("unlinked") << -1 << 2 << 0;
        QTest::newRow("ST IN is never linked here") << 0 << 256 << 0;
        QTest::newRow("last channel pair") << 38 << 39 << -1;
    }

    void linkSide()
    {
        QFETCH(int, entry);
        QFETCH(int, chid);
        QFETCH(int, side);
        QList<bool> link(60, false);
        if (entry >= 0)
            link[entry] = true;
        QCOMPARE(WvDataManager::linkSideOf(link, chid), side);
        QCOMPARE(WvDataManager::linkSideOf({}, chid), 0);
    }

    void ctrlKeyAndFineCoarse()
    {
        WvDataManager manager(2, nullptr);
        // No key is held in a headless test: the setting alone decides.
        QVERIFY(!manager.getCtrlState());
        ZDataSettings::instance()->set_dragFineCoarse(1);
        QVERIFY(manager.appCtrlkeyPressed());
        ZDataSettings::instance()->set_dragFineCoarse(0);
        QVERIFY(!manager.appCtrlkeyPressed());
    }

    void didCheckExclusions()
    {
        WvDataManager manager(2, nullptr);
        QVERIFY(manager.isDidExcludedFromCheck((quint32(WvDid::KDID_CustomLayerAssign) << 16) | 7));
        QVERIFY(manager.isDidExcludedFromCheck((quint32(WvDid::KDID_SelectedLayer8chBlockIndex) << 16) | 0));
        QVERIFY(manager.isDidExcludedFromCheck((quint32(WvDid::KDID_SelectedLayer8chBlockIndex) << 16) | 2));
        QVERIFY(!manager.isDidExcludedFromCheck(quint32(WvDid::KDID_FaderLvl) << 16));
        QVERIFY(manager.isDidExcludedFromCheck(0x12340000u));
    }

    void userKeyToggleAlwaysSignals()
    {
        WvDataManager manager(2, nullptr);
        QSignalSpy changed(&manager, &WvDataManager::userKeyToggleChanged);
        manager.setUserKeyToggle(3);
        manager.setUserKeyToggle(3);
        QCOMPARE(manager.userKeyToggle(), 3);
        QCOMPARE(changed.count(), 2);
    }

    void didCheckTimerStartsOnce()
    {
        WvDataManager manager(2, nullptr);
        QSignalSpy fired(&manager, &WvDataManager::didCheckTimerFired);
        manager.startDidCheckTimer();
        manager.startDidCheckTimer();
        QVERIFY(manager.isDidCheckTimerActive());
        // A second or repeated check would fall due 16 ms after the first.
        QVERIFY(waitPastTimersDueWithin(100));
        QCOMPARE(fired.count(), 1);
        QVERIFY(!manager.isDidCheckTimerActive());
    }
};

AURIVOX_TEST_MAIN(TestWindowServices)
#include "tst_window_services.moc"

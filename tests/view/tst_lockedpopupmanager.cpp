// Locked-key popups: one request per window, repeats counted, a type silenced
// after more than nine repeats. The timers' ends are driven through their slots.
#include <QSignalSpy>
#include <QtTest>

#include "data/wvdatamanager.h"
#include "qmlwarningguard.h"
#include "view/wvlockedpopupmanager.h"

using Popups = WvLockedPopupManager;

class TstLockedPopupManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts()
    {
        QCOMPARE(Popups::popupText(0), QStringLiteral("SYSTEM ALL Locked"));
        QCOMPARE(Popups::popupText(13), QStringLiteral("SENDS ON FADER Locked"));
        QCOMPARE(Popups::popupText(15), QStringLiteral("Contrast / Brightness Locked"));
        QVERIFY(Popups::popupText(16).isEmpty());
        QVERIFY(Popups::popupText(-1).isEmpty());
    }

    void oneRequestPerWindow()
    {
        Popups popups;
        QSignalSpy requests(&popups, &Popups::showPopupRequest);
        popups.lockedKeyPressed(3);
        popups.lockedKeyPressed(3);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).at(0).value<Popups::eLockType>(), Popups::KMuteButton);
        QCOMPARE(popups.repeatCount(), 1);
        QVERIFY(popups.isWindowRunning());
        popups.popupClosed(); // the window ends
        QCOMPARE(popups.currentType(), -1);
        QCOMPARE(popups.repeatCount(), 0);
        QVERIFY(!popups.isGuardRunning());
        popups.lockedKeyPressed(3);
        QCOMPARE(requests.size(), 2);
    }

    void anotherTypeOpensItsOwnWindow()
    {
        Popups popups;
        QSignalSpy requests(&popups, &Popups::showPopupRequest);
        popups.lockedKeyPressed(3);
        popups.lockedKeyPressed(3);
        popups.lockedKeyPressed(4);
        QCOMPARE(requests.size(), 2);
        QCOMPARE(popups.currentType(), 4);
        QCOMPARE(popups.repeatCount(), 0);
    }

    void repeatsSilenceAType_data()
    {
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("silenced");
        QTest::newRow("ten presses") << 10 << false;
        QTest::newRow("eleven presses") << 11 << true;
    }
    void repeatsSilenceAType()
    {
        QFETCH(int, presses);
        QFETCH(bool, silenced);
        Popups popups;
        QSignalSpy requests(&popups, &Popups::showPopupRequest);
        for (int i = 0; i < presses; ++i)
            popups.lockedKeyPressed(11);
        QCOMPARE(requests.size(), 1);
        popups.countTimerExpired();
        QCOMPARE(popups.suppressedType(), silenced ? 11 : -1);
        popups.popupClosed();
        QCOMPARE(popups.isGuardRunning(), silenced);

        // During the guard the silenced type is ignored; other types are not.
        popups.lockedKeyPressed(11);
        QCOMPARE(requests.size(), silenced ? 1 : 2);
        popups.lockedKeyPressed(2);
        QCOMPARE(requests.size(), silenced ? 2 : 3);
        QCOMPARE(requests.last().at(0).value<Popups::eLockType>(), Popups::KFaderControl);

        // After the guard the type asks for its popup again.
        popups.guardTimerExpired();
        QCOMPARE(popups.suppressedType(), -1);
        popups.popupClosed();
        popups.lockedKeyPressed(11);
        QCOMPARE(requests.size(), silenced ? 3 : 4);
    }

    void typesOutsideTheTableChangeNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("16") << 16;
        QTest::newRow("200") << 200;
        QTest::newRow("negative") << -1;
    }
    void typesOutsideTheTableChangeNothing()
    {
        QFETCH(int, type);
        Popups popups;
        QSignalSpy requests(&popups, &Popups::showPopupRequest);
        popups.lockedKeyPressed(5);
        popups.lockedKeyPressed(type);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(popups.currentType(), 5);
        QCOMPARE(popups.repeatCount(), 0);
        QCOMPARE(popups.suppressedType(), -1);
    }

    void theDataManagerTranslatesLockItems()
    {
        WvDataManager data(2, nullptr);
        Popups* popups = data.lockedPopupManager();
        QVERIFY(popups);
        QSignalSpy requests(popups, &Popups::showPopupRequest);
        data.handleLockedKeyPressed(WvKeyHandler::KLockSolo);
        data.handleLockedKeyPressed(WvKeyHandler::KLockSelected); // no popup
        data.handleLockedKeyPressed(WvKeyHandler::eKeyLockType(99)); // no such item
        data.handleLockedKeyPressed(WvKeyHandler::KLockNetwork);
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).at(0).value<Popups::eLockType>(), Popups::KSoloButton);
        QCOMPARE(requests.at(1).at(0).value<Popups::eLockType>(), Popups::KNetworkControl);
    }
};

AURIVOX_TEST_MAIN(TstLockedPopupManager)
#include "tst_lockedpopupmanager.moc"

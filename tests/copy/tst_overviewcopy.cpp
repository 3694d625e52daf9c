// The whole-module copy controller as the module menus use it: which targets a
// copy may be pasted to, and the state each channel sees.
#include <QtTest>

#include "copy/wvmoduleoverviewcopy.h"
#include "qmlwarningguard.h"

class TstOverviewCopy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pasteFamilies_data()
    {
        QTest::addColumn<int>("copied");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("CH to CH") << 0x0000 << 0x0027 << true;
        QTest::newRow("ST IN to CH") << 0x0100 << 0x0003 << true;
        QTest::newRow("FX RTN to FX RTN") << 0x0201 << 0x0203 << true;
        QTest::newRow("FX RTN to CH") << 0x0201 << 0x0000 << false;
        QTest::newRow("MIX to MAIN") << 0x0300 << 0x0400 << true;
        QTest::newRow("MIX to CH") << 0x0300 << 0x0000 << false;
        QTest::newRow("CH to DCA") << 0x0000 << 0x0600 << false;
    }
    void pasteFamilies()
    {
        QFETCH(int, copied);
        QFETCH(int, target);
        QFETCH(bool, allowed);
        WvModuleOverviewCopy copy(nullptr, nullptr);
        QVERIFY(!copy.canPaste(target));
        QCOMPARE(copy.copy(copied), 0);
        QCOMPARE(copy.state(), int(WvModuleCopyBase::KStateCopy));
        QCOMPARE(copy.canPaste(target), allowed);
    }

    void stateSeenFromAChannel()
    {
        WvModuleOverviewCopy copy(nullptr, nullptr);
        for (int s : {WvModuleCopyBase::KStatePaste, WvModuleCopyBase::KStateUndo, WvModuleCopyBase::KStateRedo}) {
            QCOMPARE(copy.getState(s, 5, 5), s);
            QCOMPARE(copy.getState(s, 6, 5), int(WvModuleCopyBase::KStateCopy));
        }
        QCOMPARE(copy.getState(WvModuleCopyBase::KStateNone, 6, 5), int(WvModuleCopyBase::KStateNone));
        // Nothing is moved yet: a paste is refused and changes no state.
        copy.copy(0);
        QCOMPARE(copy.paste(1), -1);
        QCOMPARE(copy.state(), int(WvModuleCopyBase::KStateCopy));
        QCOMPARE(copy.reset(1), 0);
    }
};

AURIVOX_TEST_MAIN(TstOverviewCopy)
#include "tst_overviewcopy.moc"

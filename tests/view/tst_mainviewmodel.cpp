// The home screen's view model: encoder steps per selected section, the LED
// block of the strips shown, and the reset operations other screens share.
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include "consolefixture.h"
#include "debuglines.h"
#include "qmlwarningguard.h"

#include "names/kvautomixer.h"
#include "viewmodels/channel/wvmainviewmodel.h"

namespace {
constexpr int kCh1 = 0;
constexpr int kStIn1 = 256;
constexpr int kFxRtn1 = 512;
constexpr int kMix1 = 768;
constexpr int kMain = 1024;
constexpr int kDca1 = 1536;
} // namespace

class TstMainViewModel : public QObject
{
    Q_OBJECT

    ConsoleFixture* c = nullptr;
    WvMainViewModel* vm = nullptr;

    void select(WvDataManager::SelectSection section, int areaMode = 0)
    {
        c->m->setSendsAreaMode(areaMode);
        c->m->setSelectedSection(section);
    }
    // The 4x view's chosen send is send number n.
    void chooseSend(int n)
    {
        c->m->setSendType(QList<int>(26, WvDataManager::KSendsLevel));
        c->m->setSendsIndexes({n});
        c->m->setSelectedIndexIn4XView(0);
    }
    QString ledBytes() const
    {
        const QStringList leds = c->writesOf("e070");
        return leds.isEmpty() ? QString() : leds.last().section(QLatin1Char(' '), 2);
    }

private Q_SLOTS:
    void init()
    {
        c = new ConsoleFixture(2);
        DebugLines quiet;
        c->showStrips(0, {kCh1, kCh1 + 1, kStIn1, kFxRtn1, kMix1, kMain, kDca1, kCh1 + 2});
        c->m->viewManager()->changeView(WvViewManager::KMainView, 0, kCh1, {}, false);
        vm = qobject_cast<WvMainViewModel*>(c->m->viewManager()->getViewModel(WvViewManager::KMainView, 0));
        QVERIFY(vm && vm->isActive());
        c->clear();
    }
    void cleanup()
    {
        delete c;
        c = nullptr;
    }

    void sendLevelSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::newRow("800 pressed up stops at 0 dB") << 800 << false << 1 << 816;
        QTest::newRow("830 pressed down stops at 0 dB") << 830 << false << -1 << 816;
        QTest::newRow("815 fine up") << 815 << true << 1 << 818;
        QTest::newRow("817 fine up") << 817 << true << 1 << 818;
        QTest::newRow("816 pressed down") << 816 << false << -1 << 775;
        QTest::newRow("-inf pressed up") << 0 << false << 1 << 50;
        QTest::newRow("10 pressed up") << 10 << false << 1 << 50;
        QTest::newRow("-inf fine up") << 5 << true << 1 << 11;
        QTest::newRow("down stops at 0") << 5 << false << -1 << 0;
        QTest::newRow("top fine down") << 1020 << true << -1 << 1016;
        QTest::newRow("top pressed down") << 1023 << false << -1 << 977;
    }
    void sendLevelSteps()
    {
        QFETCH(int, start);
        QFETCH(bool, fine);
        QFETCH(int, delta);
        QFETCH(int, expected);
        chooseSend(3);
        select(WvDataManager::KSelectSends4X);
        const int did = WvDid::KDID_SendLvl01 + 3;
        c->module(kCh1)->setParam(did, start);
        c->clear();
        vm->handleEncoderEvent(0, fine, delta);
        QCOMPARE(c->value(kCh1, did), expected);
        QCOMPARE(c->writesOf("e1f3").size(), 1);
    }

    void mixStripIgnoresItsOwnSend()
    {
        chooseSend(0); // MIX 1
        select(WvDataManager::KSelectSends4X);
        c->module(kMix1)->setParam(WvDid::KDID_SendLvl01, 600);
        c->clear();
        vm->handleEncoderEvent(4, true, 5);
        QCOMPARE(c->value(kMix1, WvDid::KDID_SendLvl01), 600);
        QVERIFY(c->writesOf("e1f0").isEmpty());
        vm->updateLedEncoder(true);
        // Strip 4 (the MIX) dark while the CH strips show the MIX send in orange.
        QCOMPARE(ledBytes().mid(0, 4), QStringLiteral("0106"));
        QCOMPARE(ledBytes().mid(16, 4), QStringLiteral("0000"));
    }

    void allSendsViewTurnsNothingButKeepsTheLeds()
    {
        chooseSend(22); // FX 1
        select(WvDataManager::KSelectSendsAll);
        c->module(kCh1)->setParam(WvDid::KDID_SendLvl01 + 22, 600);
        c->clear();
        vm->handleEncoderEvent(0, true, 5);
        QCOMPARE(c->value(kCh1, WvDid::KDID_SendLvl01 + 22), 600);
        vm->updateLedEncoder(true);
        QCOMPARE(ledBytes().mid(0, 4), QStringLiteral("0103"));
    }

    void afvRowsByVerticalOffset_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("did");
        QTest::addColumn<QString>("led");
        QTest::newRow("wait") << 41 << "e423" << "0103";
        QTest::newRow("rise") << 82 << "e424" << "0105";
        QTest::newRow("fall") << 123 << "e427" << "0102";
        QTest::newRow("none") << 0 << "" << "0000";
    }
    void afvRowsByVerticalOffset()
    {
        QFETCH(int, offset);
        QFETCH(QString, did);
        QFETCH(QString, led);
        select(WvDataManager::KSelectSends4X, 2);
        c->m->setVerticalOffset(offset);
        for (int did : {WvDid::KDID_AFVWaitTime, WvDid::KDID_AFVRiseTime, WvDid::KDID_AFVFallTime})
            c->module(kCh1)->setParam(did, 0);
        c->clear();
        vm->handleEncoderEvent(0, false, 1); // pressed: 5
        if (did.isEmpty()) {
            QVERIFY(c->writes().filter(QRegularExpression(QStringLiteral("^W e42[347]:"))).isEmpty());
        } else {
            // One byte, as the dictionary sizes these times.
            QCOMPARE(c->writesOf(did), QStringList{QStringLiteral("W %1:0000 05").arg(did)});
        }
        vm->updateLedEncoder(true);
        QCOMPARE(ledBytes().mid(0, 4), led);
        QCOMPARE(ledBytes().mid(20, 4), QStringLiteral("0000")); // MAIN
    }

    void panStopsAtTheCentre()
    {
        select(WvDataManager::KSelectPan);
        c->module(kCh1)->setParam(WvDid::KDID_PanBal, 90);
        vm->handleEncoderEvent(0, true, 20);
        QCOMPARE(c->value(kCh1, WvDid::KDID_PanBal), 100);
        vm->handleEncoderEvent(0, true, 20);
        QCOMPARE(c->value(kCh1, WvDid::KDID_PanBal), 120);
        QCOMPARE(c->writesOf("e1e0").first(), QStringLiteral("W e1e0:0000 64"));
        c->clear();
        vm->handleEncoderEvent(5, true, 1); // MAIN: no pan step
        QVERIFY(c->writesOf("e1e0").isEmpty());
    }

    void panLedsForStripsBelowMain()
    {
        select(WvDataManager::KSelectPan);
        vm->updateLedEncoder(true);
        QCOMPARE(ledBytes(), QStringLiteral("01050105010501050105000000000105"));
    }

    void panToCenterOnACentredChannel()
    {
        c->module(kCh1)->setParam(WvDid::KDID_PanBal, 100);
        c->clear();
        vm->setPanToCenter(0);
        QVERIFY(c->writesOf("e1e0").isEmpty());
        QCOMPARE(c->writes().size(), 1); // the collective pan packet
        c->module(kCh1)->setParam(WvDid::KDID_PanBal, 40);
        c->clear();
        vm->setPanToCenter(kCh1, false);
        QCOMPARE(c->value(kCh1, WvDid::KDID_PanBal), 100);
        QVERIFY(!c->writesOf("e1e0").isEmpty());
    }

    void afvOnOff_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("linked CH pair") << kCh1 << QStringList{"W e421:0000 01", "W e421:0001 01"};
        QTest::newRow("linked ST IN") << kStIn1 << QStringList{"W e421:0100 01"};
    }
    void afvOnOff()
    {
        QFETCH(int, chid);
        QFETCH(QStringList, writes);
        c->module(chid)->setParam(WvDid::KDID_Link, 1);
        DebugLines quiet;
        vm->setAfvOnOff(chid, true);
        QCOMPARE(c->writesOf("e421"), writes);
    }

    void weightsOnlyForCh1To16()
    {
        select(WvDataManager::KSelectAutoMixer);
        vm->handleEncoderEvent(0, false, 20); // not enlarged by the press, limited to 15
        QCOMPARE(c->m->autoMixerObject()->chWeight().at(0), 15);
        QCOMPARE(c->writesOf("e359"), QStringList{"W e359:0000 0f"});
        c->clear();
        vm->handleEncoderEvent(2, true, 1); // ST IN
        QVERIFY(c->writesOf("e359").isEmpty());
        vm->updateLedEncoder(true);
        QCOMPARE(ledBytes(), QStringLiteral("01020102000000000000000000000102"));
    }

    void indicatorTrimAndFxParameter()
    {
        select(WvDataManager::KSelectIndicators);
        // CH 3 without an input: the trim moves, written even unchanged at the top.
        c->module(kCh1 + 2)->setInputSrc(c->m->getInputSource(0));
        c->module(kCh1 + 2)->setParam(WvDid::KDID_DTrimLvl, 140);
        vm->handleEncoderEvent(7, true, 1);
        QCOMPARE(c->writesOf("e104"), QStringList{"W e104:0002 8c"});
        // FX RTN 1 with MONO DELAY turns its delay time by 1/3000.
        c->module(kFxRtn1)->setParam(WvDid::KDID_FxType, 4);
        c->m->setModuleDoubleValue(kFxRtn1, WvDid::KDID_FxParam1 + 1, 0.5);
        vm->handleEncoderEvent(3, true, 3);
        double v = 0;
        c->m->getModuleDoubleValue(kFxRtn1, WvDid::KDID_FxParam1 + 1, v);
        QVERIFY(qAbs(v - (0.5 + 3.0 / 3000)) < 1e-9);
        // DELAY LCR: nothing turns.
        c->module(kFxRtn1)->setParam(WvDid::KDID_FxType, 7);
        c->clear();
        vm->handleEncoderEvent(3, true, 3);
        QVERIFY(c->writes().isEmpty());
    }

    void localGainOfTheIndicatorRow()
    {
        select(WvDataManager::KSelectIndicators);
        c->localInput(5, 30, kCh1);
        vm->handleEncoderEvent(0, false, 2); // pressed: 2 dB per detent
        QCOMPARE(c->gainOf(5), 34);
        QCOMPARE(c->writesOf("e100"), QStringList{"W e100:0004 22000000"});
    }

    void hiddenAndEmptyStripsDoNothing()
    {
        select(WvDataManager::KSelectPan);
        c->module(kCh1)->setParam(WvDid::KDID_Visible, 0);
        c->clear();
        vm->handleEncoderEvent(0, true, 5);
        QVERIFY(c->writes().isEmpty());
    }

    void connectionsFollowThePage()
    {
        QCOMPARE(vm->connectionCount(), 1);
        select(WvDataManager::KSelectPan);
        QVERIFY(!c->writesOf("e070").isEmpty());
        c->m->viewManager()->changeView(WvViewManager::KEditOverviewView, 0, kCh1, {}, false);
        QCOMPARE(vm->connectionCount(), 0);
        c->clear();
        select(WvDataManager::KSelectAutoMixer);
        QVERIFY(c->writesOf("e070").filter(QStringLiteral("0102")).isEmpty());
    }

    void automixerModeSendsNoBlock()
    {
        select(WvDataManager::KSelectSends4X, 1);
        c->clear();
        DebugLines quiet;
        vm->updateLedEncoder(true);
        QVERIFY(c->writesOf("e070").isEmpty());
    }

    void sendLevelToZero()
    {
        c->m->setSendsIndexes({4, 5});
        c->module(kCh1)->setParam(WvDid::KDID_SendLvl01 + 5, 816);
        c->clear();
        vm->setSendLevelToZero(kCh1, 1);
        QVERIFY(c->writes().isEmpty());
        DebugLines lines;
        vm->setSendLevelToZero(kCh1, 2);
        QCOMPARE(lines.count(QStringLiteral("sendsIndex invalid")), 1);
        vm->setSendLevelToZero(kCh1, 40, false); // past the send table
        QVERIFY(c->writes().isEmpty());
        vm->setSendLevelToZero(kCh1, 0);
        QCOMPARE(c->value(kCh1, WvDid::KDID_SendLvl01 + 4), 816);
        QCOMPARE(c->writesOf("e1f4").size(), 1);
    }
};

AURIVOX_TEST_MAIN(TstMainViewModel)
#include "tst_mainviewmodel.moc"

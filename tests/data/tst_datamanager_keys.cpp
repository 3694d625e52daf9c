// Console keys as the key handler's records: HOME and MENU modifiers, MENU
// shortcuts, select keys and their queues, fader modes, the meter and fader
// relays and the surface emulation commands, each checked on what reaches the
// console (the mailbox-0 messages) and the screen host.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "debuglines.h"
#include "keyhostfixture.h"
#include "sentcapture.h"
#include "setdatafixture.h"

#include "app/consolefiles.h"
#include "data/wvdatamanager.h"
#include "did/wvloadsetting.h"
#include "library/wvsettings.h"
#include "model/wvblock.h"
#include "model/wvmodule.h"
#include "settings/kvpreferencessetting.h"
#include "sim/zhardsim.h"
#include "app/processobjects.h"
#include "surface/wvcheditinputmeter.h"
#include "surface/wvfaderhandler.h"
#include "surface/wvkeyhandler.h"
#include "viewmodels/setup/kvsendsonfaderviewmodel.h"
#include "surface/wvmeterdata.h"
#include "surface/wvmetermanager.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/kveditkeyboardviewmodel.h"
#include "viewmodels/channel/wvcheditgeqviewmodel.h"
#include "viewmodels/setup/wvdcamutegrpsetupviewmodel.h"

#include <functional>

namespace {
constexpr int kSelect = 0xE001;
constexpr int kSolo = 0xE002;
constexpr int kEncoderKey = 0xE004;
constexpr int kMisc = 0xE006;
constexpr int kLayer = 0xE007;
constexpr int kStrip = 0xF000; // select-key record index of strip 0
constexpr char kBusy[] = "SnapshotRecall中など、忙しいときは何もしない。";

qint64 g_now = 0;
qint64 fakeClock()
{
    return g_now;
}

// One console (2 or 3 screens) with a recording screen host and the
// mailbox-0 messages captured.
struct Console {
    explicit Console(int screens = 3, bool withHost = true)
        : m(new WvDataManager(screens, nullptr))
    {
        if (withHost)
            m->setMainViews({&host});
        m->link()->setOffline(true);
        m->setDisableOperation(false);
        m->flushReadRequests(); // the construction's own reads go before the capture
        // Every screen's first block shows CH 1-8, CH 9-16, CH 17-24 as a synchronised console would.
        for (int screen = 0; screen < screens; ++screen) {
            QList<QObject*> strips;
            for (int slot = 0; slot < 8; ++slot)
                strips.append(m->moduleByChid(8 * screen + slot));
            m->blocks().at(m->blockIndexes().value(screen))->setBlock(strips);
        }
        sent = new SentCapture(m);
    }
    ~Console()
    {
        delete sent;
        deleteManager(m);
    }
    void key(int did, int index, int state) { m->keyHandler()->updateStatus(quint32(did) << 16 | quint32(index), quint8(state)); }
    QStringList writes() const
    {
        QStringList out;
        for (const QString& t : sent->traces()) {
            if (t.startsWith(QLatin1String("W ")))
                out.append(t);
        }
        return out;
    }
    QStringList writesOf(const QString& group) const
    {
        return writes().filter(QStringLiteral("W ") + group + QLatin1Char(':'));
    }
    QStringList reads()
    {
        m->flushReadRequests();
        return sent->reads();
    }
    // The strip (0-23) showing chid, -1 when none.
    int stripOf(int chid) const
    {
        for (int s = 0; s < 8 * m->numScreens(); ++s) {
            const int block = m->blockIndexes().value(s / 8, 0);
            if (m->chidFromModuleIndex(s % 8 + 8 * block) == chid)
                return s;
        }
        return -1;
    }
    void edit(int screen, int view, int chid) { m->viewManager()->changeView(view, screen, chid, {}, false); }

    WvDataManager* m;
    RecordingHost host;
    SentCapture* sent = nullptr;
};

void setPanel(KvPreferencesSetting* p, int brightness, int contrast)
{
    p->setLcdBrightness(brightness);
    p->setChBrightness(brightness);
    p->setLedBrightness(brightness);
    p->setLampBrightness(brightness);
    p->setChLContrast(contrast);
    p->setChCContrast(contrast);
    p->setChRContrast(contrast);
}
} // namespace

class TstDataManagerKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        setGlobalLoadSetting(new WvLoadSetting(qApp));
        g_hardsim = new ZHardSim(qApp);
        WvNetApplication::setAutoSubmitEnabled(false);
    }

    // ---- console keys ----------------------------------------------------------

    void homeHeldEncoderStepsBrightnessOnly()
    {
        Console c;
        setPanel(c.m->preferencesObject(), 3, 30);
        c.key(kMisc, WvKeyHandler::KMiscHome, 1);
        c.key(kEncoderKey, 3, 1);
        c.m->keyHandler()->updateEncoderValue(3, 1);
        c.key(kMisc, WvKeyHandler::KMiscHome, 0);
        QCOMPARE(c.writes(), (QStringList{"W f201:0000 04", "W f201:0001 04"}));
        QCOMPARE(c.host.count("resetHome"), 0);
        // The next plain HOME release resets the home screen again.
        c.key(kMisc, WvKeyHandler::KMiscHome, 1);
        c.key(kMisc, WvKeyHandler::KMiscHome, 0);
        QCOMPARE(c.host.count("resetHome"), 1);
    }

    void homeAndMenuHeldChangeBrightnessAndContrast()
    {
        Console c;
        setPanel(c.m->preferencesObject(), 3, 30);
        c.key(kMisc, WvKeyHandler::KMiscHome, 1);
        c.key(kMisc, WvKeyHandler::KMiscMenu, 1);
        c.m->keyHandler()->updateEncoderValue(0, 1);
        QCOMPARE(c.writes(), (QStringList{"W f201:0000 04", "W f201:0001 04", "W f201:0002 04", "W f201:0003 04",
                                          "W f202:0000 80"}));
    }

    void menuWithSoloKeyOpensSetupOnce()
    {
        Console c;
        c.key(kMisc, WvKeyHandler::KMiscMenu, 1);
        for (int state : {1, 3, 0})
            c.key(kSolo, 4, state);
        c.key(kMisc, WvKeyHandler::KMiscMenu, 0);
        QCOMPARE(c.host.count("showMenuChildWithTargetScreen"), 1);
        QCOMPARE(c.host.last("showMenuChildWithTargetScreen"), (QVariantList{72, 0, true, 0}));
        QCOMPARE(c.host.count("showMenu"), 0);
        QVERIFY(c.reads().isEmpty());
    }

    void soloPushReadsState_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QStringList>("reads");
        QTest::newRow("CH 6") << 5 << QStringList{"e1d3:0005"};
        QTest::newRow("MAIN") << 1024 << QStringList{"e1d3:0400"};
        QTest::newRow("strip key 90") << kStrip + 9 << QStringList{};
    }
    void soloPushReadsState()
    {
        QFETCH(int, record);
        QFETCH(QStringList, reads);
        Console c;
        c.key(kSolo, record, 1);
        c.key(kSolo, record, 0);
        QCOMPARE(c.reads(), reads);
    }

    void sendsOnRelease_data()
    {
        QTest::addColumn<int>("release");
        QTest::addColumn<int>("shows");
        QTest::newRow("after a long press") << 4 << 0;
        QTest::newRow("plain") << 0 << 1;
    }
    void sendsOnRelease()
    {
        QFETCH(int, release);
        QFETCH(int, shows);
        Console c;
        c.key(kMisc, WvKeyHandler::KMiscKeySendsOn, 1);
        c.key(kMisc, WvKeyHandler::KMiscKeySendsOn, release);
        QCOMPARE(c.host.count("showSendsOnFader"), shows);
        QCOMPARE(int(c.m->faderMode()), shows ? int(WvFaderHandler::KSendsOnFader) : int(WvFaderHandler::KNormal));
        if (!shows)
            QVERIFY(c.writes().isEmpty());
    }

    void refusedInputsOnlyLog_data()
    {
        QTest::addColumn<int>("gpio");
        QTest::addColumn<QString>("line");
        QTest::newRow("mount slot 0 empty") << 12 << "invalid danteIndex";
        QTest::newRow("above 39") << 40 << "invalid index";
    }
    void refusedInputsOnlyLog()
    {
        QFETCH(int, gpio);
        QFETCH(QString, line);
        Console c;
        DebugLines log;
        if (gpio < 40)
            c.key(0xF602, (gpio - 8) / 8, 1 << (gpio % 8)); // the Dante device's input bit field
        else
            c.m->handleGpioInEvent(gpio, 1, false);
        QCOMPARE(log.count(line), 1);
        QCOMPARE(log.count("handleUserDefinedControlsEvent"), 0);
        QVERIFY(c.writes().isEmpty());
    }

    void missingUserKeyOnlyLogs()
    {
        Console c;
        DebugLines log;
        c.m->handleUserKeyEvent(WvKeyHandler::eUserKey(82), 1);
        QCOMPARE(log.count("userKey nullptr"), 1);
    }

    void busyHomeReleaseOnlyLogs()
    {
        Console c;
        c.m->appSetInOperationFlag(true, QStringLiteral("test"));
        DebugLines log;
        c.key(kMisc, WvKeyHandler::KMiscHome, 1);
        c.key(kMisc, WvKeyHandler::KMiscHome, 0);
        QCOMPARE(log.count(QString::fromUtf8(kBusy) + QLatin1Char('4')), 1);
        QCOMPARE(c.host.count("resetHome"), 0);
    }

    void homeMenuHeldFiveSecondsOpensLockSetup()
    {
        Console c(2);
        c.m->keyHandler()->homeMenuKeyPressed();
        QCOMPARE(c.host.last("pageChangeWithParam"),
                 (QVariantList{1, int(WvViewManager::KLockSetupView), QVariantList{}, true}));
    }

    void missingHostIsLogged()
    {
        Console c(3, false);
        DebugLines log;
        c.key(kMisc, WvKeyHandler::KMiscHome, 1);
        c.key(kMisc, WvKeyHandler::KMiscHome, 0);
        QCOMPARE(log.count("mainview object can't be found"), 1);
    }

    void backlightGoesThroughTheConsoleFileLayer()
    {
        Console c;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("brightness"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("5\n");
        }
        ConsoleFiles::setBacklightPath(path);
        c.m->setLcdBrightnessToZero();
        ConsoleFiles::setBacklightPath(QString());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("0"));
        // Off: nothing is written anywhere.
        c.m->setLcdBrightnessToZero();
        QVERIFY(ConsoleFiles::backlightPath().isEmpty());
    }

    // ---- select keys -----------------------------------------------------------

    void pressesBeforeTheEventLoopOpenOnlyTheNewest()
    {
        Console c;
        for (int strip : {0, 1, 2}) {
            c.key(kSelect, kStrip + strip, 1);
            c.key(kSelect, kStrip + strip, 0);
        }
        QVERIFY(c.host.calls.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(c.host.count("pageChangeWithChModuleIndexParam"), 1);
        const QVariantList args = c.host.last("pageChangeWithChModuleIndexParam");
        QCOMPARE(args.at(3).toInt(), 2); // slot
        QCOMPARE(args.at(4).toInt(), c.m->chidFromModuleIndex(2 + 8 * c.m->blockIndexes().value(0)));
    }

    void editViewChoice_data()
    {
        QTest::addColumn<int>("editScreen");
        QTest::addColumn<int>("editView");
        QTest::addColumn<int>("editChid");
        QTest::addColumn<int>("pressChid");
        QTest::addColumn<int>("expectedView");
        QTest::newRow("the channel screen 0 edits") << 0 << int(WvViewManager::KEditInputView) << 2 << 2
                                                    << int(WvViewManager::KMainView);
        QTest::newRow("MIX in the output view, CH pressed") << 1 << int(WvViewManager::KEditOutputView) << 768 << 2
                                                            << int(WvViewManager::KEditInputView);
    }
    void editViewChoice()
    {
        QFETCH(int, editScreen);
        QFETCH(int, editView);
        QFETCH(int, editChid);
        QFETCH(int, pressChid);
        QFETCH(int, expectedView);
        Console c;
        c.edit(editScreen, editView, editChid);
        const int strip = c.stripOf(pressChid);
        QVERIFY(strip >= 0);
        c.host.calls.clear();
        c.key(kSelect, kStrip + strip, 1);
        QCoreApplication::processEvents();
        QCOMPARE(c.host.count("pageChangeWithChModuleIndexParam"), 1);
        const QVariantList args = c.host.last("pageChangeWithChModuleIndexParam");
        QCOMPARE(args.at(0).toInt(), strip / 8);
        QCOMPARE(args.at(1).toInt(), expectedView);
        QCOMPARE(args.at(4).toInt(), pressChid);
    }

    void layerKey7BlocksSelectKeys()
    {
        Console c;
        c.key(kLayer, 7, 1);
        c.key(kSelect, kStrip + 1, 1);
        c.key(kSelect, kStrip + 1, 0);
        QCoreApplication::processEvents();
        QCOMPARE(c.host.count("pageChangeWithChModuleIndexParam"), 0);
    }

    void selectLedsFollowTheEditedChannel()
    {
        Console c;
        c.edit(0, WvViewManager::KEditInputView, 2);
        QCOMPARE(c.writesOf("e050"), QStringList{"W e050:0002 01"});
        c.sent->messages.clear();
        c.m->viewManager()->changeView(WvViewManager::KMainView, 0, {}, false);
        QCOMPARE(c.writesOf("e050"), QStringList{"W e050:0002 00"});
    }

    void masterSelectOnSpilledDcaTogglesItsAssignPage()
    {
        Console c;
        c.m->set_isDcaSpillOverOn(true);
        c.m->set_dcaSpillOver(0);
        c.key(kMisc, WvKeyHandler::KMiscKeyMasterSelect, 1);
        c.key(kMisc, WvKeyHandler::KMiscKeyMasterSelect, 0);
        QCOMPARE(c.host.last("pageChangeWithParam"),
                 (QVariantList{0, int(WvViewManager::KDcaMuteGrpSetupView), QVariantList{0, 0}, false}));
        QCOMPARE(c.writesOf("e050"), QStringList{"W e050:0600 01"});
        QCOMPARE(c.m->selectedDcaIndex(0), 0);
        c.sent->messages.clear();
        c.key(kMisc, WvKeyHandler::KMiscKeyMasterSelect, 1);
        c.key(kMisc, WvKeyHandler::KMiscKeyMasterSelect, 0);
        QCOMPARE(c.m->selectedDcaIndex(0), -1);
        QCOMPARE(c.writesOf("e050"), QStringList{"W e050:0600 00"});
    }

    // Screen 0's strips show DCA 1-8; a DCA strip acts on its release.
    void dcaStripRelease_data()
    {
        QTest::addColumn<bool>("spillBetween");
        QTest::newRow("plain") << false;
        QTest::newRow("spill switched on before the release") << true;
    }
    void dcaStripRelease()
    {
        QFETCH(bool, spillBetween);
        Console c;
        QList<QObject*> dcas;
        for (int d = 0; d < 8; ++d)
            dcas.append(c.m->moduleByChid(1536 + d));
        c.m->blocks().at(c.m->blockIndexes().value(0))->setBlock(dcas);
        c.sent->messages.clear();
        c.key(kSelect, kStrip, 1);
        QCoreApplication::processEvents();
        QCOMPARE(c.host.count("pageChangeWithParam"), 0); // nothing at the press
        if (spillBetween) {
            c.m->set_isDcaSpillOverOn(true);
            c.m->set_dcaSpillOver(0);
        }
        c.key(kSelect, kStrip, 0);
        QCoreApplication::processEvents();
        if (spillBetween) {
            QCOMPARE(c.host.count("pageChangeWithParam"), 0);
            QCOMPARE(c.writesOf("e050"), QStringList{});
            QCOMPARE(c.m->selectedDcaIndex(0), -1);
            return;
        }
        QCOMPARE(c.host.last("pageChangeWithParam"),
                 (QVariantList{0, int(WvViewManager::KDcaMuteGrpSetupView), QVariantList{0, 0}, false}));
        QCOMPARE(c.writesOf("e050"), QStringList{"W e050:0600 01"});
        c.sent->messages.clear();
        c.key(kSelect, kStrip, 1);
        c.key(kSelect, kStrip, 0);
        QCoreApplication::processEvents();
        QCOMPARE(c.m->selectedDcaIndex(0), -1);
        QCOMPARE(c.writesOf("e050"), QStringList{"W e050:0600 00"});
    }

    // The assign page lights the select key of the DCA its DCA tab shows.
    void dcaPageMarksItsDca()
    {
        Console c;
        auto* views = c.m->viewManager();
        c.sent->messages.clear();
        views->changeView(WvViewManager::KDcaMuteGrpSetupView, 1, {0, 3}, false);
        QCOMPARE(c.writesOf("e050"), QStringList{"W e050:0603 01"});
        QCOMPARE(c.m->selectedDcaIndex(1), 3);
        auto* page = qobject_cast<WvDcaMuteGrpSetupViewModel*>(
            views->getViewModel(WvViewManager::KDcaMuteGrpSetupView, 1));
        QVERIFY(page);
        QCOMPARE(page->dcaMuteGroupSelectTabIndex(), (QList<int>{3, 0}));

        const auto step = [&](const std::function<void()>& action, const QStringList& leds) {
            c.sent->messages.clear();
            action();
            QCOMPARE(c.writesOf("e050"), leds);
        };
        step([&] { page->setDcaMuteGroupSelectTabIndex(0, 5); }, {"W e050:0603 00", "W e050:0605 01"});
        step([&] { page->setDcaMuteGroupSelectTabIndex(0, 8); }, {});  // no DCA 9
        step([&] { page->setPageTabIndex(1); }, {"W e050:0605 00"});
        step([&] { page->setDcaMuteGroupSelectTabIndex(0, 2); }, {}); // DCA tab not shown
        step([&] { page->setDcaMuteGroupSelectTabIndex(1, 6); }, {}); // a mute group
        step([&] { page->setPageTabIndex(0); }, {"W e050:0602 01"});
        step([&] { views->changeView(WvViewManager::KMainView, 1, {}, false); }, {"W e050:0602 00"});
        QCOMPARE(c.m->selectedDcaIndex(1), -1);
    }

    void homeSelectZeroesTheSendInSendsOnFader()
    {
        Console c;
        c.m->setSendsOnFaderMix(768);
        c.m->faderHandler()->setMode(WvFaderHandler::KSendsOnFader);
        const int strip = c.stripOf(2);
        QVERIFY(strip >= 0);
        c.sent->messages.clear();
        c.key(kMisc, WvKeyHandler::KMiscHome, 1);
        c.key(kSelect, kStrip + strip, 1);
        QCoreApplication::processEvents();
        QCOMPARE(c.writesOf("e1f0"), QStringList{"W e1f0:0002 30030000"});
        QCOMPARE(c.host.count("pageChangeWithChModuleIndexParam"), 0);
        c.key(kSelect, kStrip + strip, 0);
        QCoreApplication::processEvents();
        c.key(kMisc, WvKeyHandler::KMiscHome, 0);
        QCOMPARE(c.host.count("resetHome"), 0);
    }

    void geqModeSelectResetsTheBand()
    {
        Console c;
        c.edit(0, WvViewManager::KEditGEqView, 768);
        auto* geq = qobject_cast<WvChEditGEqViewModel*>(c.m->viewManager()->getViewModel(WvViewManager::KEditGEqView, 0));
        QVERIFY(geq);
        geq->setBandType(2);
        c.m->faderHandler()->setMode(WvFaderHandler::KGeq);
        for (int state : {1, 0}) {
            QCOMPARE(c.m->setGEqGain(768, 19, 50, false), 0);
            c.key(kSelect, kStrip + 3, state);
            int gain = -1;
            QCOMPARE(c.m->getGEqGain(768, 19, gain), 0);
            QCOMPARE(gain, 0);
        }
    }

    // ---- fader modes -----------------------------------------------------------

    void geqFromSendsOnFaderGuardsFaderRecords()
    {
        Console c;
        c.m->setFaderMode(WvFaderHandler::KSendsOnFader);
        c.sent->messages.clear();
        c.m->setFaderMode(WvFaderHandler::KGeq);
        QCOMPARE(c.writes(), QStringList{"W e042:0000 02"});
        QTimer* guard = c.m->faderModeTimer();
        QVERIFY(guard->isActive());
        QCOMPARE(guard->interval(), 400);
        QByteArray block(50, '\0');
        block[6] = char(0x20);
        block[7] = char(0x83); // fader 3 touched at 0x320
        c.m->applyFaderPosAll(reinterpret_cast<const uint8_t*>(block.constData()));
        QVERIFY(!c.m->faderHandler()->isBatchPending());
        guard->stop();
        c.m->applyFaderPosAll(reinterpret_cast<const uint8_t*>(block.constData()));
        QVERIFY(c.m->faderHandler()->isBatchPending());
        QCOMPARE(c.m->faderPosition(3), 0x320);
    }

    void leavingGeqEndsFullscreen()
    {
        Console c;
        c.m->setFaderMode(WvFaderHandler::KGeq);
        QVERIFY(!c.m->faderModeTimer()->isActive()); // from normal: no guard
        c.m->set_fullscreenMode(true);
        c.m->setFaderMode(WvFaderHandler::KNormal);
        QVERIFY(!c.m->fullscreenMode());
    }

    void geqFaderCtrlSteps()
    {
        Console c(2);
        QSignalSpy changed(c.m, &WvDataManager::geqFaderCtrlChanged);
        c.m->setGeqFaderCtrl(2);
        QCOMPARE(int(c.m->faderMode()), int(WvFaderHandler::KGeq));
        QCOMPARE(c.m->geqFaderCtrl(), 2);
        c.m->setGeqFaderCtrl(1);
        QCOMPARE(int(c.m->faderMode()), int(WvFaderHandler::KGeq));
        QCOMPARE(c.m->geqFaderCtrl(), 1);
        changed.clear();
        c.m->setGeqFaderCtrl(0);
        QCOMPARE(int(c.m->faderMode()), int(WvFaderHandler::KNormal));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toInt(), 0);
        c.m->setGeqFaderCtrl(3);
        QCOMPARE(c.m->geqFaderCtrl(), 0);
        QCOMPARE(int(c.m->faderMode()), int(WvFaderHandler::KNormal));
    }

    void closeFaderStartLevel_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("closes");
        QTest::newRow("normal") << int(WvFaderHandler::KNormal) << 1;
        QTest::newRow("sends on fader") << int(WvFaderHandler::KSendsOnFader) << 1;
        QTest::newRow("geq") << int(WvFaderHandler::KGeq) << 1;
        QTest::newRow("fader start level") << int(WvFaderHandler::KFaderStartLevel) << 0;
    }
    void closeFaderStartLevel()
    {
        QFETCH(int, mode);
        QFETCH(int, closes);
        Console c;
        QSignalSpy close(c.m, &WvDataManager::closeFaderStartLevelMode);
        c.m->setFaderMode(WvFaderHandler::FaderMode(mode));
        QCOMPARE(close.size(), closes);
    }

    void sendsOnFaderTransitionOnTheShownScreen()
    {
        Console c;
        c.m->setSendsOnFaderMix(768);
        c.m->faderHandler()->setMode(WvFaderHandler::KSendsOnFader);
        c.m->viewManager()->changeView(WvViewManager::KKvSendsOnFaderView, 0, {}, false);
        c.sent->messages.clear();
        c.m->appSendsOnFaderStateTransition(26); // not a bus
        QVERIFY(c.writes().isEmpty());
        c.m->appSendsOnFaderStateTransition(5);
        QCOMPARE(c.writes(), QStringList{"W e370:0000 0503"});
        QCOMPARE(c.m->faderHandler()->mode(), int(WvFaderHandler::KSendsOnFader));
        c.m->appSendsOnFaderStateTransition(5);
        QCOMPARE(c.m->faderHandler()->mode(), int(WvFaderHandler::KNormal));
        QCOMPARE(c.host.last("changePreviousView"), QVariantList{0});
    }

    // The page's bus choice goes out as the sends-on-fader selection; its LEDs
    // go dark once when it becomes current, and not again while they are dark.
    void sendsOnFaderPageViewModel()
    {
        Console c;
        auto* vm = qobject_cast<KvSendsOnFaderViewModel*>(
            c.m->viewManager()->getViewModel(WvViewManager::KKvSendsOnFaderView, 0));
        QVERIFY(vm);
        c.m->setSendsOnFaderMix(768);
        c.sent->messages.clear();
        QMetaObject::invokeMethod(vm, "setSendsOnFaderMix", Q_ARG(int, 772));
        QCOMPARE(c.writes(), QStringList{"W e370:0000 0403"});
        QCOMPARE(c.m->sendsOnFaderMix(), 772);

        c.m->setEncoderLedBlock(0, QList<QPair<int, int>>(8, {1, 3}), false);
        c.sent->messages.clear();
        c.m->viewManager()->changeView(WvViewManager::KKvSendsOnFaderView, 0, {}, false);
        QCOMPARE(c.writesOf(QStringLiteral("e070")).size(), 1);
        QVERIFY(c.writesOf(QStringLiteral("e070")).constFirst().endsWith(QStringLiteral(" 00000000000000000000000000000000")));
        c.sent->messages.clear();
        vm->setupLedEncoder();
        QVERIFY(c.writesOf(QStringLiteral("e070")).isEmpty());
    }

    // ---- meter and fader relays -----------------------------------------------

    void packetIntervalsComeFromTheClock()
    {
        Console c;
        c.m->setMeterClock(&fakeClock);
        QByteArray packet(238, '\0');
        g_now = 1000;
        c.m->updateDispDataMeterPacket2(packet);
        g_now = 1050;
        c.m->updateDispDataMeterPacket2(packet);
        QCOMPARE(c.m->meterInterval(WvDataManager::KMeterPacket2), 50);
        DebugLines log;
        QByteArray shortPacket(100, '\0');
        c.m->updateDispDataMeterPacket2(shortPacket);
        QCOMPARE(log.count("short packet"), 1);
        c.m->setMeterClock(nullptr);
    }

    void chEditRecords_data()
    {
        QTest::addColumn<int>("recordChid");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("fed");
        QTest::newRow("edited channel") << 5 << 0 << true;
        QTest::newRow("another channel") << 3 << 0 << false;
        QTest::newRow("type 6") << 5 << 6 << false;
    }
    void chEditRecords()
    {
        QFETCH(int, recordChid);
        QFETCH(int, type);
        QFETCH(bool, fed);
        Console c;
        c.edit(0, WvViewManager::KEditInputView, 5);
        QByteArray packet(19 * 3, '\0');
        packet[0] = char(type);
        packet[2] = char(recordChid);
        packet[4] = char(0xFF);
        packet[5] = char(0x3F); // pre L well above silence
        c.m->updateChEditMeter(packet);
        auto* block = qobject_cast<WvChEditInputMeter*>(c.m->meterManager()->moduleInputMeter().at(0));
        auto* preL = qobject_cast<WvMeterData*>(block->property("preMeterL").value<QObject*>());
        QCOMPARE(preL->level() > -100.0, fed);
    }

    void untouchedFaderEntryMovesNothing()
    {
        Console c;
        WvModule* ch1 = c.m->moduleByChid(0);
        ch1->setParam(WvDid::KDID_FaderLvl, 100);
        QByteArray block(100, '\0');
        for (int i = 1; i < 25; ++i)
            block[4 * i + 1] = char(0xF0); // strip ids: not channels
        block[2] = char(0xF4);
        block[3] = char(0x01); // CH 1 at 500, bit 15 clear
        c.m->applyFaderPosAllV2(reinterpret_cast<const uint8_t*>(block.constData()));
        QCOMPARE(ch1->param(WvDid::KDID_FaderLvl), 100);
        block[3] = char(0x81);
        c.m->applyFaderPosAllV2(reinterpret_cast<const uint8_t*>(block.constData()));
        QCOMPARE(ch1->param(WvDid::KDID_FaderLvl), 500);
    }

    // ---- surface emulation -----------------------------------------------------

    void hardsimCommands_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("mute, in capitals") << "HSIM_MUTESW" << 2 << 0 << QStringList{"W e1d2:0002 01"};
        QTest::newRow("sends-on-fader level 0") << "hsim_sendsonfaderlvl" << 2 << 0
                                                << QStringList{"W e1f0:0002 00000000", "W e1f0:0002 01000000"};
        QTest::newRow("fader wheel to the top") << "hsim_faderwheel" << 2 << 3 << QStringList{"W e1d1:0002 ff030000"};
        QTest::newRow("snapshot check") << "hsim_checksnapshotmodel" << 0 << 0
                                        << QStringList{"W a02c:0004 00000000"};
        QTest::newRow("virtual slot") << "hsim_virtual_slot_setting" << 1 << 4 << QStringList{"W f310:0100 04"};
        QTest::newRow("unknown") << "hsim_nothing" << 0 << 0 << QStringList{};
    }
    void hardsimCommands()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QFETCH(int, value);
        QFETCH(QStringList, writes);
        Console c;
        c.m->setModuleValue(2, WvDid::KDID_MuteSw, 0);
        c.m->setModuleValue(2, WvDid::KDID_FaderLvl, 1020);
        c.m->setModuleValue(2, 0xE1F0, 0);
        c.m->setSendsOnFaderMix(768);
        c.m->settingsObject()->setCurrentSnapshotIndex(4);
        c.sent->messages.clear();
        DebugLines log;
        c.m->hardsim(name, code, value);
        QCOMPARE(c.writes(), writes);
        QCOMPARE(log.count(QStringLiteral("hardsim no hit")), writes.isEmpty() ? 1 : 0);
        if (name == QLatin1String("hsim_virtual_slot_setting"))
            QCOMPARE(c.reads(), QStringList{"f310:0100"});
    }

    void send4xSelectsFxReturn()
    {
        Console c;
        c.m->hardsim(QStringLiteral("hsim_send4x_to_sendsonfadermodule"), 22, 0);
        QCOMPARE(c.m->sendsOnFaderMix(), 512);
    }

    void faderEmuFeedsASingleFaderRecord()
    {
        Console c;
        DebugLines log;
        // E0 41 00 03 58 02: the record walks in whole as a single fader
        // position; no family takes it yet, which is logged once a process.
        c.m->faderEmu(3, 600);
        QCOMPARE(log.count(QStringLiteral("no handler yet for DID e041 KDID_FaderPosSingle")), 1);
        QCOMPARE(log.count(QStringLiteral("Error")), 0);
    }

    void chIconOpensTheKeyboardOnItsTab_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("tab");
        QTest::newRow("icon set") << 7 << 2;
        QTest::newRow("no icon") << 0 << 0;
    }
    void chIconOpensTheKeyboardOnItsTab()
    {
        QFETCH(int, icon);
        QFETCH(int, tab);
        Console c;
        auto* keyboard = qobject_cast<KvEditKeyboardViewModel*>(
            c.m->viewManager()->getViewModel(WvViewManager::KKvEditKeyboardView, 0));
        QVERIFY(keyboard);
        keyboard->setTabIndex(1);
        c.m->setModuleValue(4, WvDid::KDID_ChIcon, icon);
        c.m->hardsim(QStringLiteral("hsim_chicon_pressed"), 4, 0);
        QCOMPARE(keyboard->tabIndex(), tab);
        // Shared by the keyboards of all screens.
        auto* other = qobject_cast<KvEditKeyboardViewModel*>(
            c.m->viewManager()->getViewModel(WvViewManager::KKvEditKeyboardView, 2));
        QCOMPARE(other->tabIndex(), tab);
        const QVariantList page = c.host.last("pageChangeWithChParam");
        QCOMPARE(page.value(1).toInt(), int(WvViewManager::KKvEditKeyboardView));
        QCOMPARE(page.value(2).toInt(), 4);
    }

    void geqGainIsSent_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("MIX 1 band 19") << 768 << 19 << -30 << 0 << QStringList{"W 9013:0300 e2ffffff"};
        QTest::newRow("band 31") << 768 << 31 << 0 << -1 << QStringList{};
        QTest::newRow("gain over 18 dB") << 768 << 0 << 181 << -1 << QStringList{};
        QTest::newRow("a CH has no GEQ") << 2 << 0 << 0 << -1 << QStringList{};
    }
    void geqGainIsSent()
    {
        QFETCH(int, chid);
        QFETCH(int, band);
        QFETCH(int, gain);
        QFETCH(int, result);
        QFETCH(QStringList, writes);
        Console c;
        auto* geq = qobject_cast<WvChEditGEqViewModel*>(
            c.m->viewManager()->getViewModel(WvViewManager::KEditGEqView, 0));
        geq->setChannelId(chid);
        c.sent->messages.clear();
        DebugLines log;
        QCOMPARE(geq->setGain(band, gain, false), result);
        QCOMPARE(c.writes(), writes);
    }

    void encoderFeedRestoresTheKeyStatus()
    {
        Console c;
        c.key(kEncoderKey, 5, 1);
        QSignalSpy steps(c.m->keyHandler(), &WvKeyHandler::encoderEvent);
        c.m->updateEncoderValJouGeButton(5, -1);
        QCOMPARE(steps.size(), 1);
        QCOMPARE(steps.first(), (QVariantList{5, false, -1}));
        QCOMPARE(c.m->keyHandler()->keyState(kEncoderKey, 5), 1);
    }

    void fxParameterFromText()
    {
        Console c;
        DebugLines log;
        c.m->hardsim_fx(512, 0, QStringLiteral("abc"));
        QCOMPARE(c.writes(), QStringList{"W e2c0:0000 00000000"});
        QCOMPARE(log.count("ERROR"), 1);
    }
};

QTEST_MAIN(TstDataManagerKeys)
#include "tst_datamanager_keys.moc"

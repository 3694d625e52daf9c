// User keys: the LED rules, the snapshot commands and target keys, the
// user-defined-control functions, the MENU shortcuts and screen queue, and the
// remote window's own keys offline and online. Messages are read as the link
// would send them ("W e054:000f 01").
#include <QSignalSpy>
#include <QtTest>

#include "../link/linklogcapture.h"
#include "debuglines.h"
#include "sentcapture.h"

#include "app/processobjects.h"
#include "app/zatta.h"
#include "data/wvdatamanager.h"
#include "did/wvloadsetting.h"
#include "library/wvlibraryuserdefcon.h"
#include "library/wvsettings.h"
#include "library/wvsnapshot.h"
#include "link/znetdatalink.h"
#include "recorder/kvmultitrackrecorder.h"
#include "settings/wvkeyassign.h"
#include "settings/wvuserdefinedcontrols.h"
#include "settings/wvuserkey.h"
#include "sim/zhardsim.h"
#include "surface/wvkeyhandler.h"
#include "viewmodels/setup/kvfirmwareversions.h"

namespace {
QStringList writes(const SentCapture& sent)
{
    QStringList out;
    for (const QString& line : sent.traces()) {
        if (line.startsWith(QLatin1String("W ")))
            out.append(line);
    }
    return out;
}

// Stand-in of the console-screen host: records the calls the data manager makes by name.
class Host : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
    Q_INVOKABLE void pageChangeWithParam(QVariant screen, QVariant view, QVariant params, QVariant history)
    {
        calls.append(QStringLiteral("page %1 %2 %3 %4")
                         .arg(screen.toInt())
                         .arg(view.toInt())
                         .arg(list(params), history.toBool() ? QStringLiteral("h") : QStringLiteral("-")));
    }
    Q_INVOKABLE void pageChangeWithChParam(QVariant screen, QVariant view, QVariant chid, QVariant params,
                                           QVariant history)
    {
        calls.append(QStringLiteral("chpage %1 %2 %3 %4 %5")
                         .arg(screen.toInt())
                         .arg(view.toInt())
                         .arg(chid.toInt())
                         .arg(list(params), history.toBool() ? QStringLiteral("h") : QStringLiteral("-")));
    }
    Q_INVOKABLE void showMenuChildWithTargetScreen(QVariant view, QVariant param, QVariant history, QVariant screen)
    {
        Q_UNUSED(history)
        calls.append(QStringLiteral("menu %1 %2 %3").arg(view.toInt()).arg(param.toInt()).arg(screen.toInt()));
    }
    Q_INVOKABLE void changePreviousView(QVariant screen) { calls.append(QStringLiteral("back %1").arg(screen.toInt())); }
    Q_INVOKABLE void resetHome() { calls.append(QStringLiteral("resetHome")); }

private:
    static QString list(const QVariant& v)
    {
        QStringList parts;
        for (const QVariant& item : v.toList())
            parts.append(QString::number(item.toInt()));
        return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
    }
};
} // namespace

class TstUserKeys : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;
    WvUserDefinedControls* controls = nullptr;
    WvSettings* settings = nullptr;

    void assign(int key, int function, const QList<int>& params, int colour = 0)
    {
        controls->setUserKeyColor(key, colour);
        controls->setUserKeyAssign(key, function, params);
    }

    void storeEntry(int index, const QString& name)
    {
        WvSnapShot* entry = settings->getSnapshot(index);
        QVERIFY(entry);
        entry->set_name(name);
        entry->setEmpty(false);
    }

private Q_SLOTS:
    void initTestCase()
    {
        setGlobalLoadSetting(new WvLoadSetting(qApp));
        g_hardsim = new ZHardSim(qApp);
        if (!Zatta::instance())
            new Zatta(qApp);
        LinkLogCapture quiet;
        manager = new WvDataManager(2, nullptr);
        manager->flushReadRequests();
        controls = manager->userDefinedControls();
        settings = manager->settingsObject();
        QVERIFY(controls && settings);
        settings->setSnapshotListSize(WvSettings::kSnapshotCount + 2);
    }

    void cleanupTestCase()
    {
        LinkLogCapture quiet;
        delete manager;
    }

    void init()
    {
        manager->link()->setOffline(true);
        manager->set_recalling(false);
        for (int key = 0; key < WvUserDefinedControls::kUserKeyCount; ++key)
            controls->setUserKeyAssign(key, 0, {0, 0, 0});
        for (QObject* o : settings->snapshotList()) {
            auto* entry = qobject_cast<WvSnapShot*>(o);
            entry->setEmpty(true);
            entry->set_name(QString());
        }
        settings->setRecallUndoRedo(0);
        manager->setUserKeyToggle(-1);
        manager->flushReadRequests();
        WvNetApplication::resetReadRequestCount();
        WvNetApplication::setAutoSubmitEnabled(false);
    }

    // ---- LEDs ----

    void ledIndexFollowsTheKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("led");
        QTest::newRow("D") << 3 << "000f";
        QTest::newRow("1") << 6 << "0000";
        QTest::newRow("12") << 17 << "000b";
        QTest::newRow("E3") << 20 << "0014";
    }

    void ledIndexFollowsTheKey()
    {
        QFETCH(int, key);
        QFETCH(QString, led);
        assign(key, 1, {5, 0, 0}, 7);
        SentCapture sent(manager);
        manager->updateUserKeyLedSnapshotKey(key);
        QCOMPARE(writes(sent), (QStringList{"W e05c:" + led + " 07", "W e054:" + led + " 01"}));
        QCOMPARE(manager->remoteUserkeyLed().at(led.toInt(nullptr, 16)), 1);
    }

    void snapshotNumberKeys_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("status");
        QTest::newRow("entry 0 is number 1") << 0 << 1 << "01";
        QTest::newRow("preset 128 is 4097") << 128 << 4097 << "01";
        QTest::newRow("129 is no entry") << 128 << 129 << "00";
        QTest::newRow("other entry") << 5 << 1 << "00";
    }

    void snapshotNumberKeys()
    {
        QFETCH(int, last);
        QFETCH(int, number);
        QFETCH(QString, status);
        assign(6, 1, {1, 3, number}, 2);
        settings->setLastSnapshotIndex(last);
        SentCapture sent(manager);
        manager->updateUserKeyLedSnapshotKey(6);
        QCOMPARE(writes(sent).value(1), "W e054:0000 " + status);
    }

    void undoKeys_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("mtrMode");
        QTest::addColumn<bool>("cardVersion");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("handlerStatus");
        QTest::newRow("snapshot none") << 1 << 0 << false << true << QStringList{"W e05c:0000 05", "W e054:0000 00"} << 0;
        QTest::newRow("snapshot undo") << 1 << 1 << false << true << QStringList{"W e05c:0000 03", "W e054:0000 01"} << 1;
        QTest::newRow("snapshot redo") << 1 << 2 << false << true << QStringList{"W e05c:0000 09", "W e054:0000 01"} << 1;
        QTest::newRow("mtr 1 uses p2") << 14 << 1 << false << true << QStringList{"W e05c:0000 09", "W e054:0000 01"} << 1;
        QTest::newRow("mtr 2 uses p1") << 14 << 2 << false << true << QStringList{"W e05c:0000 03", "W e054:0000 01"} << 1;
        QTest::newRow("mtr mode: off") << 14 << 1 << true << true << QStringList{"W e05c:0000 05", "W e054:0000 06"} << 0;
        QTest::newRow("mtr inactive card") << 14 << 2 << false << false
                                           << QStringList{"W e05c:0000 03", "W e054:0000 06"} << 1;
    }

    void undoKeys()
    {
        QFETCH(int, function);
        QFETCH(int, state);
        QFETCH(bool, mtrMode);
        QFETCH(bool, cardVersion);
        QFETCH(QStringList, expected);
        QFETCH(int, handlerStatus);
        KvMultiTrackRecorder* mtr = manager->multiTrackRecorderObject();
        manager->firmwareVersionsObject()->setVersionStringXrWtMain(cardVersion ? QStringLiteral("1.0") : QString());
        mtr->setTransportStatus(0x10);
        mtr->setMtrMode(mtrMode);
        assign(6, function, {function == 1 ? 4 : 10, 3, 9}, 5);
        if (function == 1)
            settings->setRecallUndoRedo(state);
        else
            mtr->setUndoRedoStatus(state);
        SentCapture sent(manager);
        if (function == 1)
            manager->updateUserKeyLedSnapshotUndo(6);
        else
            manager->updateUserKeyLedMtrUndo(6);
        QCOMPARE(writes(sent), expected);
        QCOMPARE(manager->keyHandler()->userKeyLedStatus(0), handlerStatus);
        mtr->setMtrMode(false);
        mtr->setUndoRedoStatus(0);
    }

    void afvEmulatePorts_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("outOfIndex");
        QTest::newRow("41") << 41 << "00" << true;
        QTest::newRow("253") << 253 << "00" << true;
        QTest::newRow("255") << 255 << "00" << true;
        QTest::newRow("254 follows port 40") << 254 << "01" << false;
        QTest::newRow("3 has no count") << 3 << "00" << false;
    }

    void afvEmulatePorts()
    {
        QFETCH(int, port);
        QFETCH(QString, status);
        QFETCH(bool, outOfIndex);
        manager->setAfvEmulation(40, true);
        assign(6, 8, {2, port, 0});
        DebugLines lines;
        SentCapture sent(manager);
        manager->updateUserKeyLedAfvKey(6);
        QCOMPARE(writes(sent), QStringList{"W e054:0000 " + status});
        QCOMPARE(lines.count(QStringLiteral("out of index")) > 0, outOfIndex);
        manager->setAfvEmulation(40, false);
    }

    void recallingKeepsTheLeds()
    {
        assign(6, 1, {5, 0, 0}, 3);
        assign(7, 8, {0, 0, 0});
        assign(8, 21, {0, 16, 0});
        manager->set_recalling(true);
        SentCapture sent(manager);
        manager->onUserKeyChanged(6);
        manager->updateUserKeyLedSnapshot();
        manager->updateUserKeyLedAFV();
        manager->updateUserKeyLedAutoMixer();
        manager->updateUserkeyLedHome4xSend();
        manager->onRecallUndoRedoChanged(1);
        QVERIFY(writes(sent).isEmpty());
    }

    void aSecondRunWritesAgain()
    {
        assign(6, 1, {5, 0, 0}, 3);
        manager->keyHandler()->setUserKeyLedStatus(0, 0);
        QSignalSpy changed(manager->keyHandler(), &WvKeyHandler::userKeyLedStatusChanged);
        SentCapture sent(manager);
        manager->updateUserKeyLedSnapshotKey(6);
        manager->updateUserKeyLedSnapshotKey(6);
        QCOMPARE(writes(sent).size(), 4);
        QCOMPARE(changed.size(), 1);
    }

    void fullRefreshLightsTheSendAllKey()
    {
        assign(20, 21, {0, 16, 0}, 4);
        assign(21, 21, {0, 2, 0}, 4);
        manager->setShowSendAll(true);
        manager->updateUserKeyLedAll();
        QCOMPARE(manager->keyHandler()->userKeyLedStatus(20), 1);
        QCOMPARE(manager->keyHandler()->userKeyLedStatus(21), 0);
        manager->setShowSendAll(false);
    }

    // ---- snapshot commands ----

    void storeOnline()
    {
        manager->link()->setOffline(false);
        SentCapture sent(manager);
        QCOMPARE(manager->storeSnapshot(5, QStringLiteral("Verse")), QString());
        QCOMPARE(writes(sent), QStringList{QStringLiteral("W a01c:0000 05000000") + QStringLiteral("5665727365")
                                           + QString(22, QLatin1Char('0'))});
    }

    void aNameHeldElsewhereIsReturned()
    {
        storeEntry(9, QStringLiteral("Verse"));
        SentCapture sent(manager);
        QCOMPARE(manager->storeSnapshot(5, QStringLiteral("Verse")), QStringLiteral("Verse"));
        QVERIFY(sent.messages.isEmpty());
        storeEntry(5, QStringLiteral("Chorus"));
        QCOMPARE(manager->storeSnapshot(9, QStringLiteral("Verse")), QString());
    }

    void storeOffline()
    {
        SentCapture sent(manager);
        QCOMPARE(manager->storeSnapshot(5, QStringLiteral("Verse")), QString());
        QVERIFY(writes(sent).contains(QStringLiteral("W f231:0000 05000000")));
        QCOMPARE(settings->lastSnapshotIndex(), 5);
        QCOMPARE(settings->getSnapshot(5)->name(), QStringLiteral("Verse"));
    }

    void recallAndUndoOnline()
    {
        manager->link()->setOffline(false);
        SentCapture sent(manager);
        QCOMPARE(manager->recallSnapshotAt(5), 0);
        QCOMPARE(manager->undoSnapshotRecall(), 0);
        QCOMPARE(writes(sent), (QStringList{"W a01d:0000 05000000", "W a028:0000 01"}));
    }

    void requestBlocksCutTheirTexts()
    {
        SentCapture sent(manager);
        manager->requestSnapshotRename(3, QString(20, QLatin1Char('x')));
        manager->requestSnapshotChangeComment(3, QStringLiteral("caf\u00e9"));
        manager->requestSnapshotPaste(1, 2, QStringLiteral("n"));
        const QStringList w = writes(sent);
        QCOMPARE(w.value(0), QStringLiteral("W a020:0000 03000000") + QStringLiteral("78").repeated(16));
        QCOMPARE(w.value(1), QStringLiteral("W a02b:0000 03000000636166e9") + QString(56, QLatin1Char('0')));
        QCOMPARE(w.value(2), QStringLiteral("W a01e:0000 01000000020000006e") + QString(30, QLatin1Char('0')));
    }

    void targets_data()
    {
        QTest::addColumn<bool>("store");
        QTest::addColumn<QList<int>>("params");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("store selected") << true << QList<int>{3, 0, 0} << 0 << 4 << "USER KEY 005";
        QTest::newRow("store selected, last") << true << QList<int>{3, 0, 0} << 4 << 4 << "";
        QTest::newRow("store No. 12") << true << QList<int>{3, 3, 12} << 0 << 11 << "USER KEY 012";
        QTest::newRow("store next") << true << QList<int>{3, 1, 0} << 0 << -1 << "";
        QTest::newRow("recall 4097") << false << QList<int>{3, 3, 4097} << 0 << 128 << "";
        QTest::newRow("recall 129") << false << QList<int>{3, 3, 129} << 0 << -1 << "";
    }

    void targets()
    {
        QFETCH(bool, store);
        QFETCH(QList<int>, params);
        QFETCH(int, last);
        QFETCH(int, index);
        QFETCH(QString, name);
        settings->setCurrentSnapshotIndex(4);
        settings->setLastSnapshotIndex(last);
        WvKeyAssign target;
        target.setKeyFuncParam(1, params);
        if (store) {
            QCOMPARE(manager->handleStoreSnapshotEvent(&target), qMakePair(index, name));
        } else {
            QCOMPARE(manager->handleRecallSnapshotEvent(&target), index);
        }
    }

    void snapshotListReadsInBatches()
    {
        Zatta::instance()->setHontaiProtocolVersion(512);
        SentCapture sent(manager);
        manager->getAppSnapshotSetting(10);
        QCOMPARE(sent.traces(), (QStringList{
                                    "R a026:0000 a026:0001 a026:0002 a026:0003",
                                    "R a026:0004 a026:0005 a026:0006 a026:0007",
                                    "R a026:0008 a026:0009 a027:0000",
                                }));
    }

    // ---- user-defined-control functions ----

    void afvEmulateLatch()
    {
        WvKeyAssign afv;
        afv.setKeyFuncParam(8, {2, 3, 1});
        SentCapture sent(manager);
        const QList<QPair<char, QStringList>> steps{
            {1, {"W e42c:0003 01"}}, {0, {}}, {1, {}}, {0, {"W e42c:0003 00"}}};
        for (const auto& step : steps) {
            sent.messages.clear();
            manager->handleUserDefinedControlsEvent(&afv, step.first, false, false);
            QCOMPARE(writes(sent), step.second);
        }
    }

    void afvModuleSwitchOnlyFromGpio()
    {
        WvKeyAssign afv;
        afv.setKeyFuncParam(8, {1, 5, 0});
        SentCapture sent(manager);
        manager->handleUserDefinedControlsEvent(&afv, 1, true, false);
        manager->handleUserDefinedControlsEvent(&afv, 0, true, false);
        QVERIFY(writes(sent).isEmpty());
        manager->handleUserDefinedControlsEvent(&afv, 0, false, false);
        QCOMPARE(writes(sent), QStringList{"W e421:0005 00"});
    }

    void mtrKeys()
    {
        KvMultiTrackRecorder* mtr = manager->multiTrackRecorderObject();
        WvKeyAssign repeat;
        repeat.setKeyFuncParam(14, {15, 0, 0});
        mtr->setRepeatMode(3);
        manager->firmwareVersionsObject()->setVersionStringXrWtMain(QString());
        DebugLines lines;
        SentCapture sent(manager);
        manager->handleUserDefinedControlsEvent(&repeat, 1, true, false);
        QVERIFY(writes(sent).isEmpty());
        QCOMPARE(lines.count(QStringLiteral("MTR系のUsrDefConは")), 1);
        manager->firmwareVersionsObject()->setVersionStringXrWtMain(QStringLiteral("1.0"));
        manager->handleUserDefinedControlsEvent(&repeat, 1, true, false);
        QCOMPARE(writes(sent), QStringList{"W f732:0000 00"});
    }

    void busyRefusesPressesOnly()
    {
        WvKeyAssign afv;
        afv.setKeyFuncParam(8, {2, 3, 0});
        manager->appSetInOperationFlag(true, QStringLiteral("test"));
        auto clear = qScopeGuard([this] { manager->appSetInOperationFlag(false, QStringLiteral("test")); });
        DebugLines lines;
        SentCapture sent(manager);
        manager->handleUserDefinedControlsEvent(&afv, 1, true, false);
        QVERIFY(writes(sent).isEmpty());
        QCOMPARE(lines.count(QStringLiteral("忙しいときは何もしない。2")), 1);
        manager->handleUserDefinedControlsEvent(&afv, 0, true, false);
        QCOMPARE(writes(sent), QStringList{"W e42c:0003 00"});
    }

    void nullAssignmentIsLogged()
    {
        DebugLines lines;
        manager->handleUserDefinedControlsEvent(nullptr, 1, true, false);
        manager->enqueueScreen(nullptr);
        manager->handleMenuUserDefinedControlsEvent(nullptr, 2);
        QCOMPARE(lines.count(QStringLiteral("keyAssign nullptr")), 3);
    }

    void snapshotSelectWraps()
    {
        WvKeyAssign select;
        select.setKeyFuncParam(1, {0, 1, 0});
        settings->setCurrentSnapshotIndex(0);
        manager->handleUserDefinedControlsEvent(&select, 1, true, false);
        QCOMPARE(settings->currentSnapshotIndex(), int(settings->snapshotList().size()) - 1);
        select.setKeyFuncParam(1, {0, 0, 0});
        manager->handleUserDefinedControlsEvent(&select, 1, true, false);
        QCOMPARE(settings->currentSnapshotIndex(), 0);
    }

    void targetKeyPairsWithAHeldRecallKey()
    {
        storeEntry(2, QStringLiteral("A"));
        storeEntry(6, QStringLiteral("B"));
        settings->setCurrentSnapshotIndex(2);
        assign(0, 1, {1, 4, 0});
        WvKeyAssign target;
        target.setKeyFuncParam(1, {3, 1, 0});
        DebugLines lines;
        manager->handleUserDefinedControlsEvent(&target, 1, true, false);
        QCOMPARE(lines.count(QStringLiteral("+Target Key is not selected.3")), 1);

        // The console reports key 0 pressed and held: no Target key is held yet.
        manager->keyHandler()->updateStatus(0xE0051000u, 1);
        auto release = qScopeGuard([this] { manager->keyHandler()->updateStatus(0xE0051000u, 0); });
        QCOMPARE(lines.count(QStringLiteral("+Target Key is not selected.1")), 1);
        manager->handleUserDefinedControlsEvent(&target, 1, true, false);
        QCOMPARE(settings->lastSnapshotIndex(), 6);
    }

    void libraryNumbersOutsideTheListDoNothing()
    {
        WvLibraryUserDefCon* library = manager->libraryUserDefConObject();
        library->setSize(10);
        library->setLastUdcLibIndex(1);
        WvKeyAssign recall;
        recall.setKeyFuncParam(23, {0, 3, 200});
        manager->handleUserDefinedControlsEvent(&recall, 1, true, false);
        QCOMPARE(library->lastUdcLibIndex(), 1);
    }

    // ---- MENU shortcuts and the screen queue ----

    void menuShortcuts_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QList<int>>("params");
        QTest::addColumn<QString>("call");
        QTest::newRow("mute group 3") << 18 << QList<int>{1794, 0, 0} << "page 1 42 [1,2] h";
        QTest::newRow("mute of a channel") << 18 << QList<int>{5, 0, 0} << "";
        QTest::newRow("DCA spill 4") << 12 << QList<int>{4, 0, 0} << "page 1 42 [0,4] h";
        QTest::newRow("snapshot") << 1 << QList<int>{0, 0, 0} << "menu 44 0 0";
        QTest::newRow("send to MAIN") << 17 << QList<int>{2, 1024, 0} << "chpage 1 3 2 [-1] h";
        QTest::newRow("send to FX 2") << 17 << QList<int>{2, 513, 0} << "chpage 1 3 2 [23] h";
    }

    void menuShortcuts()
    {
        QFETCH(int, function);
        QFETCH(QList<int>, params);
        QFETCH(QString, call);
        Host host;
        manager->setMainViews({&host});
        WvKeyAssign key;
        key.setKeyFuncParam(function, params);
        manager->handleMenuUserDefinedControlsEvent(&key, 2);
        QCOMPARE(host.calls.join(QLatin1Char('|')), call);
        manager->setMainViews({});
    }

    void onlyTheNewestScreenKeyJumps()
    {
        Host host;
        manager->setMainViews({&host});
        QObject parent;
        auto* first = new WvKeyAssign(&parent);
        first->setKeyFuncParam(21, {39, 3, 0});
        auto* second = new WvKeyAssign(&parent);
        second->setKeyFuncParam(21, {34, 80, 0}); // the return-talkback page of the talkback pair
        manager->enqueueScreen(first);
        manager->enqueueScreen(second);
        QCOMPARE(parent.children().size(), 4);
        QTRY_COMPARE(parent.children().size(), 2);
        QCOMPARE(host.calls, QStringList{"menu 80 -1 0"}); // the pair keys carry no sub-parameter
        manager->setMainViews({});
    }

    void aCopyWhoseParentDiedIsSkipped()
    {
        Host host;
        manager->setMainViews({&host});
        auto* parent = new QObject;
        auto* key = new WvKeyAssign(parent);
        key->setKeyFuncParam(21, {39, 3, 0});
        manager->enqueueScreen(key);
        delete parent;
        QCoreApplication::processEvents();
        QVERIFY(host.calls.isEmpty());
        manager->setMainViews({});
    }

    void homeSendsAreaBeyondTheSends()
    {
        Host host;
        manager->setMainViews({&host});
        manager->setSendsIndexes(QList<int>(16, 0));
        WvKeyAssign home;
        home.setKeyFuncParam(21, {0, 5, 0});
        manager->enqueueScreen(&home);
        QCoreApplication::processEvents();
        home.setKeyFuncParam(21, {0, 3, 0});
        manager->enqueueScreen(&home);
        QTRY_COMPARE(host.calls, QStringList{"resetHome"});
        QCOMPARE(manager->selectedSends4xBlocksIndex(), 3);
        manager->setMainViews({});
    }

    // ---- remote user keys ----

    void offlineMuteOfALinkedPair()
    {
        QList<bool> link(60, false);
        link[2] = true; // CH 3/4
        manager->setLink(link);
        manager->setModuleValue(2, 0xE1D2, 0);
        manager->setModuleValue(3, 0xE1D2, 0);
        assign(6, 18, {2, 0, 0});
        SentCapture sent(manager);
        manager->hardsim_userkey_offline(6, 1);
        QCOMPARE(writes(sent), QStringList{"W e005:1006 01"});
        sent.messages.clear();
        manager->hardsim_userkey_offline(6, 0);
        QCOMPARE(writes(sent), (QStringList{"W e1d2:0002 01", "W e1d2:0003 01", "W e005:1006 00"}));
        manager->setLink(QList<bool>(60, false));
    }

    void offlineTargetPairing()
    {
        assign(0, 1, {1, 4, 0});
        assign(1, 1, {3, 1, 0});
        SentCapture sent(manager); // keeps the simulator's answers out of the key handler
        QSignalSpy events(manager->keyHandler(), &WvKeyHandler::keyEvent);
        manager->hardsim_userkey_offline(0, 1);
        QCOMPARE(manager->userKeyToggle(), 0);
        manager->hardsim_userkey_offline(1, 1);
        QCOMPARE(manager->userKeyToggle(), -1);
        QCOMPARE(events.size(), 4);
        QCOMPARE(events.at(0).at(1).toInt(), 0x1000);
        QCOMPARE(events.at(1).at(1).toInt(), 0x1001);
        QCOMPARE(events.at(3).at(2).toInt(), 0);

        manager->hardsim_userkey_offline(0, 1);
        manager->hardsim_userkey_offline(0, 1);
        QCOMPARE(manager->userKeyToggle(), -1);
    }

    void offlineLedIndicationOnlyLogs()
    {
        assign(3, 9, {0, 0, 0});
        DebugLines lines;
        SentCapture sent(manager);
        manager->hardsim_userkey_offline(3, 1);
        QVERIFY(lines.count(QStringLiteral("unimplemented")) >= 1);
        QCOMPARE(writes(sent), QStringList{"W e005:1003 01"});
    }

    void onlineHoldProtocol()
    {
        manager->link()->setOffline(false);
        assign(6, 18, {2, 0, 0});
        SentCapture sent(manager);
        manager->hardsim_userkey_remote(6, 1);
        QStringList expected{"W e005:1006 01"};
        QCOMPARE(writes(sent), expected);
        for (int tick = 1; tick <= 5; ++tick)
            manager->uiTimer_100msec_tick_forUserKey();
        expected << "W e005:1006 02" << "W e005:1006 03";
        QCOMPARE(writes(sent), expected);
        manager->hardsim_userkey_remote(6, 0);
        expected << "W e005:1006 04";
        QCOMPARE(writes(sent), expected);
        manager->uiTimer_100msec_tick_forUserKey();
        QCOMPARE(writes(sent), expected);
    }

    void onlineSnapshotUndoKey()
    {
        manager->link()->setOffline(false);
        assign(2, 1, {4, 0, 0});
        settings->setRecallUndoRedo(1);
        SentCapture sent(manager);
        manager->hardsim_userkey_remote(2, 1);
        QVERIFY(writes(sent).contains(QStringLiteral("W a028:0000 01")));
    }

    void unknownKeysAreIgnored()
    {
        SentCapture sent(manager);
        manager->hardsim_userkey_offline(18, 1);
        manager->hardsim_userkey_remote(-1, 1);
        QVERIFY(sent.messages.isEmpty());
    }
};

QTEST_MAIN(TstUserKeys)
#include "tst_userkeys.moc"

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
#include "names/kvautomixer.h"
#include "names/kvnames.h"
#include "recorder/kvmultitrackrecorder.h"
#include "recorder/kvrecplay.h"
#include "settings/wvmonitorsetting.h"
#include "settings/wvsolosetting.h"
#include "view/wvviewmanager.h"
#include "viewmodels/library/kvuserdefconlibraryviewmodel.h"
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

// Recorder commands, without the enable list that each card state change rewrites.
QStringList recorderWrites(const SentCapture& sent)
{
    QStringList out = writes(sent);
    out.removeIf([](const QString& line) { return line.startsWith(QLatin1String("W f782:")); });
    return out;
}

// The writes of a key's function, without the key events themselves.
QStringList functionWrites(const SentCapture& sent)
{
    QStringList out = writes(sent);
    out.removeIf([](const QString& line) { return line.startsWith(QLatin1String("W e005:")); });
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
        // A store or recall of the previous case completes first.
        QTRY_COMPARE(settings->procType(), 0);
        manager->appSetInOperationFlag(false, QStringLiteral("init"));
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
        QTRY_COMPARE(settings->getSnapshot(5)->name(), QStringLiteral("Verse"));
    }

    void recallAndUndoOnline()
    {
        manager->link()->setOffline(false);
        SentCapture sent(manager);
        QCOMPARE(manager->recallSnapshotAt(5), 0);
        QCOMPARE(manager->undoSnapshotRecall(), 0);
        // The local undo also puts back the last snapshot number.
        const QStringList sentWrites = writes(sent);
        QCOMPARE(sentWrites.size(), 3);
        QCOMPARE(sentWrites.first(), QStringLiteral("W a01d:0000 05000000"));
        QVERIFY(sentWrites.at(1).startsWith(QLatin1String("W f231:0000 ")));
        QCOMPARE(sentWrites.last(), QStringLiteral("W a028:0000 01"));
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
        QCOMPARE(recorderWrites(sent), QStringList{"W f732:0000 00"});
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

    // ---- remote keys through the setup pages (offline) ----

    void offlineMonitorKeys_data()
    {
        QTest::addColumn<QList<int>>("params");
        QTest::addColumn<bool>("exclusive");
        QTest::addColumn<bool>("monitor2Muted");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("mute monitor 1") << QList<int>{0, 1, 0} << false << false << QStringList{"W e328:0000 01"};
        QTest::newRow("dimmer monitor 2") << QList<int>{1, 2, 0} << false << false << QStringList{"W e383:0000 01"};
        QTest::newRow("PFL monitor 1") << QList<int>{0, 3, 0} << false << false << QStringList{"W e333:0000 01"};
        QTest::newRow("AFL monitor 2") << QList<int>{1, 4, 0} << false << false << QStringList{"W e336:0000 01"};
        QTest::newRow("follow monitor 2") << QList<int>{1, 5, 0} << false << false << QStringList{"W e38d:0000 02"};
        QTest::newRow("add monitor 1") << QList<int>{0, 6, 0} << false << false << QStringList{"W e329:0000 01"};
        QTest::newRow("mono monitor 2") << QList<int>{1, 7, 0} << false << false << QStringList{"W e382:0000 01"};
        QTest::newRow("exclusive toggles to monitor 2")
            << QList<int>{255, 255, 0} << true << false
            << QStringList{"W e390:0000 01", "W e388:0000 00", "W e328:0000 01"};
        QTest::newRow("exclusive selects monitor 1")
            << QList<int>{255, 0, 0} << true << true << QStringList{"W e390:0000 00", "W e328:0000 00", "W e388:0000 01"};
        QTest::newRow("exclusive key outside exclusive mode") << QList<int>{255, 1, 0} << false << false << QStringList{};
        QTest::newRow("the other monitor stays muted in exclusive mode")
            << QList<int>{1, 1, 0} << true << true << QStringList{};
        QTest::newRow("other functions go to the console")
            << QList<int>{0, 9, 0} << false << false
            << QStringList{"W e00a:0000 0200000000000000000000000900000000000000"};
    }

    void offlineMonitorKeys()
    {
        QFETCH(QList<int>, params);
        QFETCH(bool, exclusive);
        QFETCH(bool, monitor2Muted);
        QFETCH(QStringList, expected);
        WvMonitorSetting* monitor = manager->monitorObject();
        for (int m = 0; m < 2; ++m) {
            monitor->setMuteOnAt(m, m == 1 && monitor2Muted);
            monitor->setDimmerAt(m, false);
            monitor->setPflToMonAt(m, false);
            monitor->setAflToMonAt(m, false);
            monitor->setMonAddAt(m, false);
            monitor->setMonoAt(m, false);
        }
        monitor->setMonFollow(0);
        monitor->setExclusive(exclusive);
        monitor->setExclusiveSel(0);
        assign(3, 2, params);
        SentCapture sent(manager);
        manager->hardsim_userkey_offline(3, 1);
        QVERIFY(functionWrites(sent).isEmpty());
        manager->hardsim_userkey_offline(3, 0);
        QCOMPARE(functionWrites(sent), expected);
    }

    void offlineMonitorMuteHeldByLocation()
    {
        WvMonitorSetting* monitor = manager->monitorObject();
        monitor->setExclusive(false);
        monitor->setMuteOnAt(0, true);
        monitor->muteByLocation[0] = true;
        assign(3, 2, {0, 1, 0});
        SentCapture sent(manager);
        manager->hardsim_userkey_offline(3, 1);
        manager->hardsim_userkey_offline(3, 0);
        monitor->muteByLocation[0] = false;
        QVERIFY(functionWrites(sent).isEmpty());
        QVERIFY(monitor->muteOn().at(0));
    }

    void offlineTalkbackTargets_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QList<int>>("params");
        QTest::addColumn<QStringList>("atPress");
        QTest::newRow("talkback") << 5 << QList<int>{0, 0, 0} << QStringList{"W e301:0000 01"};
        QTest::newRow("MIX 3") << 5 << QList<int>{0x302, 0, 0} << QStringList{"W e307:0302 01"};
        QTest::newRow("MIX 1 and its linked MIX 2")
            << 5 << QList<int>{0x300, 0, 0} << QStringList{"W e307:0300 01", "W e307:0301 01"};
        QTest::newRow("MAIN") << 5 << QList<int>{1024, 0, 0} << QStringList{"W e307:0400 01"};
        QTest::newRow("monitor 1") << 5 << QList<int>{3856, 0, 0} << QStringList{"W e307:0f10 01"};
        QTest::newRow("slate key without slate") << 5 << QList<int>{0, 1, 0} << QStringList{"W e301:0000 00"};
        QTest::newRow("return talkback") << 6 << QList<int>{3840, 0, 0} << QStringList{"W e307:1f00 01"};
        QTest::newRow("return talkback to solo") << 6 << QList<int>{3888, 0, 0} << QStringList{"W e307:1f30 01"};
        QTest::newRow("return talkback p1 1") << 6 << QList<int>{1, 0, 0} << QStringList{};
    }

    void offlineTalkbackTargets()
    {
        QFETCH(int, function);
        QFETCH(QList<int>, params);
        QFETCH(QStringList, atPress);
        QList<bool> link(60, false);
        link[39] = true; // MIX 1/2
        manager->setLink(link);
        g_hardsim->setTb_slate(false);
        assign(4, function, params);
        SentCapture sent(manager);
        manager->hardsim_userkey_offline(4, 1);
        manager->setLink(QList<bool>(60, false));
        QCOMPARE(functionWrites(sent), atPress);
    }

    void offlineTalkbackTapLatches()
    {
        assign(0, 5, {0, 0, 0});
        SentCapture sent(manager); // the key handler keeps status 0 for the key
        manager->hardsim_userkey_offline(0, 1);
        manager->hardsim_userkey_offline(0, 0);
        QCOMPARE(functionWrites(sent), (QStringList{"W e301:0000 01", "W e301:0000 01"}));
        sent.messages.clear();
        manager->hardsim_userkey_offline(0, 1);
        QTest::qWait(400);
        manager->hardsim_userkey_offline(0, 0);
        QCOMPARE(functionWrites(sent), (QStringList{"W e301:0000 01", "W e301:0000 00"}));
    }

    void offlineAutoMixerKeys_data()
    {
        QTest::addColumn<int>("p0");
        QTest::addColumn<bool>("inhibit");
        QTest::addColumn<QStringList>("expected");
        // The key's own LED follows the priority it shows.
        QTest::newRow("top priority") << 0 << false << QStringList{"W e054:0011 01", "W e351:0000 01"};
        QTest::newRow("priority B") << 2 << false << QStringList{"W e054:0011 01", "W e354:0001 01"};
        QTest::newRow("band-pass of group B") << 6 << false << QStringList{"W e35a:0001 01"};
        QTest::newRow("group D") << 12 << false << QStringList{"W e353:0003 01"};
        QTest::newRow("beyond the groups") << 13 << false << QStringList{};
        QTest::newRow("priority while inhibited") << 0 << true << QStringList{};
    }

    void offlineAutoMixerKeys()
    {
        QFETCH(int, p0);
        QFETCH(bool, inhibit);
        QFETCH(QStringList, expected);
        KvAutoMixer* mixer = manager->autoMixerObject();
        mixer->setIsPriorityInhibitOn(inhibit);
        mixer->setIsTopPriorityOn(false);
        for (int g = 0; g < KvAutoMixer::kGroups; ++g) {
            mixer->setIsGroupPriorityOn(g, false);
            mixer->setIsGroupOn(g, false);
            mixer->setIsGroupBpfOnAt(g, false);
        }
        assign(5, 7, {p0, 0, 0});
        SentCapture sent(manager);
        manager->hardsim_userkey_offline(5, 1);
        mixer->setIsPriorityInhibitOn(false);
        QCOMPARE(functionWrites(sent), expected);
    }

    void offlineLabelAndSoloKeys_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QList<int>>("params");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("module names") << 22 << QList<int>{0, 2, 0} << QStringList{"W e2f3:0000 02"};
        QTest::newRow("upper line steps on") << 22 << QList<int>{1, 3, 0} << QStringList{"W e2f3:0001 01"};
        QTest::newRow("port names toggle") << 22 << QList<int>{2, 2, 0} << QStringList{"W e2f4:0000 01"};
        QTest::newRow("port names unknown") << 22 << QList<int>{2, 7, 0} << QStringList{};
        QTest::newRow("solo type") << 3 << QList<int>{0, 0, 0} << QStringList{"W e331:0000 01"};
    }

    void offlineLabelAndSoloKeys()
    {
        QFETCH(int, function);
        QFETCH(QList<int>, params);
        QFETCH(QStringList, expected);
        manager->names()->setModuleNameSelect(0);
        manager->names()->setModuleNameUpperSelect(0);
        manager->names()->setPortNameSelect(0);
        manager->soloObject()->setType(0);
        manager->soloObject()->setMode(1);
        assign(7, function, params);
        SentCapture sent(manager);
        manager->hardsim_userkey_offline(7, 1);
        manager->hardsim_userkey_offline(7, 0);
        QCOMPARE(functionWrites(sent), expected);
    }

    // ---- screen keys that go back on a second press ----

    void screenKeysGoBack_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("otherSub");
        QTest::newRow("meter page 3") << int(WvViewManager::KMeterView) << 3 << 4;
        QTest::newRow("routing tab 2") << int(WvViewManager::KKvRoutingView) << 2 << 1;
        QTest::newRow("meter headroom") << int(WvViewManager::KMeterSetupView) << 1 << 0;
    }

    void screenKeysGoBack()
    {
        QFETCH(int, view);
        QFETCH(int, sub);
        QFETCH(int, otherSub);
        Host host;
        manager->setMainViews({&host});
        WvViewManager* views = manager->viewManager();
        views->changeView(view, 0, {otherSub}, true);
        WvKeyAssign key;
        key.setKeyFuncParam(21, {view, sub, 0});
        manager->enqueueScreen(&key);
        QTRY_COMPARE(host.calls, QStringList{QStringLiteral("menu %1 %2 0").arg(view).arg(sub)});
        views->changeView(view, 0, {sub}, true);
        manager->enqueueScreen(&key);
        QTRY_COMPARE(host.calls.size(), 2);
        QCOMPARE(host.calls.last(), QStringLiteral("back 0"));
        views->changeView(WvViewManager::KMainView, 0, {}, false);
        manager->setMainViews({});
    }

    // ---- key colours ----

    void keyColour_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("extColour");
        QTest::newRow("panel key") << 3 << 1 << 0 << 0;
        QTest::newRow("extension key") << 20 << 1 << 0 << 5;
        QTest::newRow("extension solo key keeps its LED colour") << 20 << 3 << 0 << 0;
        QTest::newRow("no such key") << 82 << 1 << -1 << 0;
    }

    void keyColour()
    {
        QFETCH(int, key);
        QFETCH(int, function);
        QFETCH(int, result);
        QFETCH(int, extColour);
        for (int k = 0; k < WvUserDefinedControls::kUserKeyCount; ++k)
            controls->setUserKeyColor(k, 0);
        for (int e = 0; e < WvUserDefinedControls::kExtKeyCount; ++e)
            controls->setExtUserKeyLedColor(e, 0);
        controls->setUserKeyAssign(key, function, {0, 0, 0});
        QSignalSpy changed(controls, &WvUserDefinedControls::userKeyChanged);
        QCOMPARE(controls->setUserKeyColor(key, 5), result);
        QCOMPARE(changed.size(), result == 0 ? 1 : 0);
        if (result == 0) {
            QCOMPARE(changed.first().first().toInt(), key);
            QCOMPARE(controls->userKeyAt(key)->colorId(), 5);
        }
        QCOMPARE(controls->extUserKeyLedColor().at(2), extColour);
    }

    // ---- recorder card commands ----

    void recorderCardChecks_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("card");
        QTest::addColumn<bool>("working");
        QTest::addColumn<bool>("noTake");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("skip next") << "skip" << true << false << false << QStringList{"W f707:0000 00"};
        QTest::newRow("skip next without card") << "skip" << false << false << false << QStringList{};
        QTest::newRow("skip next while working") << "skip" << true << true << false << QStringList{};
        QTest::newRow("skip next without take") << "skip" << true << false << true << QStringList{};
        QTest::newRow("punch without take") << "punch" << true << false << true << QStringList{"W f77e:0000 00"};
        QTest::newRow("punch while working") << "punch" << true << true << false << QStringList{};
        QTest::newRow("undo offered") << "undo2" << true << false << false << QStringList{"W f772:0000 00"};
        QTest::newRow("redo offered") << "undo1" << true << false << false << QStringList{"W f772:0000 01"};
        QTest::newRow("nothing to undo") << "undo0" << true << false << false << QStringList{};
        QTest::newRow("undo in live recording") << "undoLive" << true << false << false << QStringList{};
        QTest::newRow("stop without card") << "stop" << false << true << true << QStringList{"W a0d1:0000 000002f7"};
    }

    void recorderCardChecks()
    {
        QFETCH(QString, command);
        QFETCH(bool, card);
        QFETCH(bool, working);
        QFETCH(bool, noTake);
        QFETCH(QStringList, expected);
        KvMultiTrackRecorder* mtr = manager->multiTrackRecorderObject();
        manager->firmwareVersionsObject()->setVersionStringXrWtMain(card ? QStringLiteral("1.0") : QString());
        mtr->setIsWorking(working);
        mtr->setProjectName(QStringLiteral("Project"));
        mtr->setTakeName(noTake ? QStringLiteral("- NO TAKE -") : QStringLiteral("Take"));
        mtr->setMtrMode(command == QLatin1String("undoLive"));
        mtr->setVirtualRouting(false);
        mtr->setUndoRedoStatus(command == QLatin1String("undo1") ? 1 : command == QLatin1String("undo0") ? 0 : 2);
        SentCapture sent(manager);
        if (command == QLatin1String("skip"))
            mtr->sendSkipNextCmd();
        else if (command == QLatin1String("punch"))
            mtr->sendPunchInOutCmd();
        else if (command == QLatin1String("stop"))
            mtr->sendStopCmd();
        else
            mtr->sendUndoRedoCmd();
        mtr->setIsWorking(false);
        mtr->setMtrMode(false);
        QCOMPARE(recorderWrites(sent), expected);
    }

    void recorderRewindTapAndStop()
    {
        KvMultiTrackRecorder* mtr = manager->multiTrackRecorderObject();
        manager->firmwareVersionsObject()->setVersionStringXrWtMain(QStringLiteral("1.0"));
        mtr->setProjectName(QStringLiteral("Project"));
        mtr->setTakeName(QStringLiteral("Take"));
        mtr->setTransportStatus(0x10);
        SentCapture sent(manager);
        mtr->sendRewCmd(true);
        mtr->sendRewCmd(false); // a tap keeps winding
        QCOMPARE(recorderWrites(sent), QStringList{"W f700:0000 01"});
        mtr->setTransportStatus(0x14);
        mtr->sendRewCmd(true); // already winding: the release stops it
        QCOMPARE(recorderWrites(sent), QStringList{"W f700:0000 01"});
        mtr->sendRewCmd(false);
        QCOMPARE(recorderWrites(sent), (QStringList{"W f700:0000 01", "W f700:0000 00"}));
        mtr->setTransportStatus(0x10);
    }

    void recorderMediaFlags_data()
    {
        QTest::addColumn<QString>("take");
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("noMedia");
        QTest::newRow("no media") << "- NO MEDIA -" << "- NO MEDIA -" << true;
        QTest::newRow("card error") << "- SD CARD ERROR -" << "- NO MEDIA -" << true;
        QTest::newRow("a project") << "- NO MEDIA -" << "Live" << false;
    }

    void recorderMediaFlags()
    {
        QFETCH(QString, take);
        QFETCH(QString, project);
        QFETCH(bool, noMedia);
        KvMultiTrackRecorder* mtr = manager->multiTrackRecorderObject();
        mtr->setTakeName(QStringLiteral("Take"));
        mtr->setProjectName(QStringLiteral("Project"));
        mtr->setTakeName(take);
        mtr->setProjectName(project);
        QCOMPARE(mtr->isNoMedia(), noMedia);
        manager->firmwareVersionsObject()->setVersionStringXrWtMain(QStringLiteral("1.0"));
        QCOMPARE(mtr->isUserKeyInactive(), noMedia);
        mtr->setTakeName(QStringLiteral("Take"));
        mtr->setProjectName(QStringLiteral("Project"));
    }

    void playerKeyReleases()
    {
        KvRecPlay* player = manager->recPlayObject();
        WvKeyAssign skip;
        skip.setKeyFuncParam(13, {1, 6, 0});
        player->setIsFileSkipNextButtonPressed(true);
        player->setPlayFiles({});
        manager->handleUserDefinedControlsEvent(&skip, 0, true, false);
        QVERIFY(player->isFileSkipNextButtonPressed()); // nothing to play: the key is left alone
        player->setPlayFiles({QStringLiteral("a.wav")});
        manager->handleUserDefinedControlsEvent(&skip, 0, true, false);
        QVERIFY(!player->isFileSkipNextButtonPressed());

        player->setIsWorking_ff(true);
        QSignalSpy working(player, &KvRecPlay::working_ffChanged);
        WvKeyAssign ff;
        ff.setKeyFuncParam(13, {1, 4, 0});
        manager->handleUserDefinedControlsEvent(&ff, 0, true, false);
        QVERIFY(!player->isWorking_ff());
        QCOMPARE(working.size(), 1);
        player->setPlayFiles({});
    }

    // ---- snapshot manager ----

    void storeNameProposals_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QString>("proposal");
        QTest::newRow("first copy") << QStringList{"Intro"} << 5 << "Intro_00" << "";
        QTest::newRow("after the highest number")
            << QStringList{"Intro", "Intro_00", "Intro_03"} << 5 << "Intro_04" << "";
        QTest::newRow("over the last slot") << QStringList{"Intro"} << 0 << "Intro" << "";
        QTest::newRow("next letter") << QStringList{"Intro_03", "Intro_03a"} << 5 << "Intro_03b" << "";
        QTest::newRow("no letter after z") << QStringList{"Intro_03", "Intro_03z"} << 5 << "" << "Intro_03";
        QTest::newRow("lettered name") << QStringList{"Intro_03a"} << 5 << "" << "Intro_03a";
        QTest::newRow("empty name") << QStringList{""} << 5 << "Snapshot_00" << "";
        QTest::newRow("too long") << QStringList{"ABCDEFGHIJKLMNO"} << 5 << "" << "ABCDEFGHIJKLMNO_00";
    }

    void storeNameProposals()
    {
        QFETCH(QStringList, names);
        QFETCH(int, target);
        QFETCH(QString, pending);
        QFETCH(QString, proposal);
        for (int i = 0; i < names.size(); ++i)
            storeEntry(i, names.at(i));
        settings->setLastSnapshotIndex(0);
        settings->setPendingStoreName(QString());
        QCOMPARE(settings->makeStoreSnapshotName(target), proposal);
        QCOMPARE(settings->pendingStoreName(), pending);
    }

    void nameSuffixes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("number");
        QTest::newRow("A_12b") << "A_12b" << 2 << "A_" << 12;
        QTest::newRow("A_12") << "A_12" << 1 << "A_" << 12;
        QTest::newRow("A_1b") << "A_1b" << 0 << "A_1b" << -1;
        QTest::newRow("X_Y_12") << "X_Y_12" << 1 << "X_Y_" << 12;
        QTest::newRow("_12") << "_12" << 1 << "_" << 12;
        QTest::newRow("Ab_12x3") << "Ab_12x3" << 0 << "Ab_12x3" << -1;
    }

    void nameSuffixes()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QString, base);
        QFETCH(int, number);
        QString gotBase;
        int gotNumber = 0;
        QChar letter;
        QCOMPARE(WvSettings::splitNameSuffix(name, gotBase, gotNumber, letter), kind);
        QCOMPARE(gotBase, base);
        QCOMPARE(gotNumber, number);
    }

    void storedSnapshotSearch_data()
    {
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("previous");
        QTest::newRow("none stored") << QList<int>{} << 0 << -1 << -1;
        QTest::newRow("only the current one") << QList<int>{5} << 5 << -1 << -1;
        QTest::newRow("from a preset") << QList<int>{5, 90} << 129 << 5 << 90;
        QTest::newRow("around the current one") << QList<int>{2, 90} << 5 << 90 << 2;
    }

    void storedSnapshotSearch()
    {
        QFETCH(QList<int>, stored);
        QFETCH(int, current);
        QFETCH(int, next);
        QFETCH(int, previous);
        for (int index : stored)
            storeEntry(index, QStringLiteral("S%1").arg(index));
        QCOMPARE(settings->setCurrentSnapshotIndex(current), 0);
        QCOMPARE(settings->nextStoredSnapshotIndex(), next);
        QCOMPARE(settings->previousStoredSnapshotIndex(), previous);
    }

    void storeRefusals()
    {
        QCOMPARE(settings->storeSnapshot(-3), -1);
        QCOMPARE(settings->storeSnapshot(WvSettings::kSnapshotCount + 2), -1);
        manager->appSetInOperationFlag(true, QStringLiteral("test"));
        QCOMPARE(settings->storeSnapshot(5), -1);
        manager->appSetInOperationFlag(false, QStringLiteral("test"));
        settings->setPendingStoreName(QStringLiteral("Verse"));
        QCOMPARE(settings->storeSnapshot(5), 0);
        QCOMPARE(settings->storeSnapshot(6), -1); // one store at a time
        QCOMPARE(settings->procType(), 1);
        QTRY_COMPARE(settings->procType(), 0);
        QVERIFY(!manager->appInOperationFlag());
        QCOMPARE(settings->storeSnapshotIndex(), 5);
    }

    void recallUndoRedoOffline()
    {
        storeEntry(3, QStringLiteral("Chorus"));
        QSignalSpy status(settings, &WvSettings::recallUndoRedoChanged);
        QSignalSpy recalled(settings, &WvSettings::completeRecall);
        SentCapture sent(manager);
        QCOMPARE(settings->recallSnapshot(3), 0);
        QVERIFY(manager->appInOperationFlag());
        QCOMPARE(settings->recallSnapshot(4), -1);
        QTRY_COMPARE(recalled.size(), 1);
        QTRY_COMPARE(settings->procType(), 0);
        QVERIFY(!manager->appInOperationFlag());
        QCOMPARE(status.last().first().toInt(), 1);
        QVERIFY(writes(sent).contains(QStringLiteral("W a027:0000 01")));
        QVERIFY(writes(sent).contains(QStringLiteral("W f232:0000 00")));

        QSignalSpy undone(settings, &WvSettings::completeUndo);
        QCOMPARE(settings->recallUndoSnapshot(), 0);
        QTRY_COMPARE(undone.size(), 1);
        QCOMPARE(settings->recallUndoRedo(), 2);
        QCOMPARE(settings->recallSnapshotIndex(), -1);
        QTRY_COMPARE(settings->procType(), 0);

        QSignalSpy redone(settings, &WvSettings::completeRedo);
        QCOMPARE(settings->recallRedoSnapshot(), 0);
        QTRY_COMPARE(redone.size(), 1);
        QCOMPARE(settings->recallUndoRedo(), 1);
        QTRY_COMPARE(settings->procType(), 0);
        manager->appSetInOperationFlag(false, QStringLiteral("test"));
    }

    // ---- user-defined-control library ----

    void libraryLastIndex_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("inside the list") << 5 << 5 << QStringList{"W f2c6:0000 05000000"};
        QTest::newRow("below the list") << -5 << 0 << QStringList{"W f2c6:0000 00000000"};
        QTest::newRow("unchanged") << 7 << 7 << QStringList{};
    }

    void libraryLastIndex()
    {
        QFETCH(int, value);
        QFETCH(int, stored);
        QFETCH(QStringList, sent);
        WvLibraryUserDefCon* library = manager->libraryUserDefConObject();
        library->setLastUdcLibIndex(7);
        SentCapture capture(manager);
        library->setLastUdcLibIndex(value);
        QCOMPARE(library->lastUdcLibIndex(), stored);
        QCOMPARE(writes(capture), sent);
    }

    void libraryStoredSearch_data()
    {
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("previous");
        QTest::newRow("around the last one") << QList<int>{2, 90} << 5 << 90 << 2;
        QTest::newRow("only the last one") << QList<int>{5} << 5 << -1 << -1;
        QTest::newRow("none") << QList<int>{} << 5 << -1 << -1;
        QTest::newRow("past the user entries") << QList<int>{127} << 128 << 127 << 127;
        QTest::newRow("entry 0 after the user entries") << QList<int>{0, 127} << 128 << 0 << 127;
    }

    void libraryStoredSearch()
    {
        QFETCH(QList<int>, stored);
        QFETCH(int, last);
        QFETCH(int, next);
        QFETCH(int, previous);
        WvLibraryUserDefCon* library = manager->libraryUserDefConObject();
        if (library->entries().size() < 130)
            library->setSize(130);
        for (int i = 0; i < 128; ++i)
            library->entry(i)->setEmpty(!stored.contains(i));
        library->setLastUdcLibIndex(last);
        QCOMPARE(library->nextStoredIndex(), next);
        QCOMPARE(library->previousStoredIndex(), previous);
        for (int i = 0; i < 128; ++i)
            library->entry(i)->setEmpty(true);
    }

    void libraryViewOnline_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("request");
        QTest::newRow("recall") << "recall" << "W a133:0000 03000000";
        QTest::newRow("store") << "store" << "W a133:0001 03000000";
        QTest::newRow("undo or redo") << "undo" << "W a133:0009 00000000";
    }

    void libraryViewOnline()
    {
        QFETCH(QString, operation);
        QFETCH(QString, request);
        manager->link()->setOffline(false);
        WvLibraryUserDefCon* library = manager->libraryUserDefConObject();
        if (library->entries().size() < 130)
            library->setSize(130);
        auto* model = qobject_cast<KvUserDefConLibraryViewModel*>(
            manager->viewManager()->getViewModel(WvViewManager::KUserDefConLibraryView, 0));
        QVERIFY(model);
        library->entry(3)->setEmpty(false);
        SentCapture sent(manager);
        QCOMPARE(model->setSelectedIndex(3), 0);
        QCOMPARE(writes(sent), QStringList{"W a050:0008 03000000"});
        sent.messages.clear();
        if (operation == QLatin1String("recall"))
            model->recallLibrary();
        else if (operation == QLatin1String("store"))
            QVERIFY(model->storeLibrary(QStringLiteral("Show")));
        else
            model->undo_redo();
        bool found = false;
        for (const QString& line : writes(sent))
            found = found || line.startsWith(request);
        QVERIFY2(found, qPrintable(writes(sent).join(QLatin1Char('|'))));
        library->entry(3)->setEmpty(true);
    }

    void libraryUndoRedoOffline()
    {
        WvLibraryUserDefCon* library = manager->libraryUserDefConObject();
        if (library->entries().size() < 130)
            library->setSize(130);
        auto* model = qobject_cast<KvUserDefConLibraryViewModel*>(
            manager->viewManager()->getViewModel(WvViewManager::KUserDefConLibraryView, 0));
        QVERIFY(model);
        library->setUndoOrRedo(0);
        library->setLastUdcLibIndex(7);
        library->previousUdcLibIndex = 2;
        QSignalSpy popups(manager, &WvDataManager::messagePopup);
        model->undo_redo();
        QCOMPARE(library->lastUdcLibIndex(), 2);
        QCOMPARE(library->previousUdcLibIndex, 7);
        QCOMPARE(popups.last().at(1).toString(), QStringLiteral("REDO complete"));
        model->undo_redo();
        QCOMPARE(library->lastUdcLibIndex(), 7);
        QCOMPARE(popups.last().at(1).toString(), QStringLiteral("UNDO complete"));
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

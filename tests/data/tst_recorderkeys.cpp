// The recorder card's commands that carry a time, the clock, the shared IN/OUT
// markers and the metering point; what the console shows of recorder keys.
// Messages are read as the link would send them ("W f710:0000 01020304").
#include <QtTest>

#include "../link/linklogcapture.h"
#include "sentcapture.h"

#include "app/processobjects.h"
#include "app/zatta.h"
#include "data/wvdatamanager.h"
#include "did/wvloadsetting.h"
#include "recorder/kvmultitrackrecorder.h"
#include "settings/wvuserdefinedcontrols.h"
#include "sim/zhardsim.h"
#include "surface/wvkeyhandler.h"
#include "viewmodels/setup/kvfirmwareversions.h"

namespace {
QStringList writes(const SentCapture& sent, const QString& prefix = QStringLiteral("W "))
{
    QStringList out;
    for (const QString& line : sent.traces()) {
        if (line.startsWith(prefix))
            out.append(line);
    }
    return out;
}

// Enable entries in the order they are written, as "entry=value".
QString enableEntries(const SentCapture& sent)
{
    QStringList out;
    for (const QString& line : writes(sent, QStringLiteral("W f782:"))) {
        const int entry = line.mid(7, 4).toInt(nullptr, 16);
        out.append(QStringLiteral("%1=%2").arg(entry).arg(line.mid(12)));
    }
    return out.join(QLatin1Char(' '));
}
} // namespace

class TstRecorderKeys : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;
    KvMultiTrackRecorder* mtr = nullptr;
    WvUserDefinedControls* controls = nullptr;

    void cardPresent(bool present)
    {
        manager->firmwareVersionsObject()->setVersionStringXrWtMain(present ? QStringLiteral("V1.10")
                                                                            : QString());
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
        mtr = manager->multiTrackRecorderObject();
        controls = manager->userDefinedControls();
        QVERIFY(mtr && controls);
    }

    void cleanupTestCase()
    {
        LinkLogCapture quiet;
        delete manager;
    }

    void init()
    {
        manager->link()->setOffline(true);
        for (int key = 0; key < WvUserDefinedControls::kUserKeyCount; ++key)
            controls->setUserKeyAssign(key, 0, {0, 0, 0});
        cardPresent(true);
        mtr->setTakeName(QStringLiteral("Take 1"));
        mtr->setProjectName(QStringLiteral("Project"));
        mtr->setMtrMode(false);
        mtr->setSoundCheck(false);
        mtr->setAutoPunch(false);
        mtr->setTransportStatus(0x10);
        mtr->setRhslOnOff(false);
        mtr->setInPoint({});
        mtr->setOutPoint({});
        mtr->setInPoint_X({});
        mtr->setOutPoint_X({});
        manager->flushReadRequests();
    }

    // ---- commands ----

    void timeCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<int>>("time");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("IN point") << "in" << QList<int>{1, 2, 3, 4} << QStringList{"W f710:0000 01020304"};
        QTest::newRow("OUT point, fifth value ignored")
            << "out" << QList<int>{0, 59, 58, 99, 7} << QStringList{"W f711:0000 003b3a63"};
        QTest::newRow("IN point too short") << "in" << QList<int>{1, 2, 3} << QStringList{};
        QTest::newRow("OUT point empty") << "out" << QList<int>{} << QStringList{};
        QTest::newRow("low bytes only") << "in" << QList<int>{0x101, 2, 3, 4} << QStringList{"W f710:0000 01020304"};
    }

    void timeCommands()
    {
        QFETCH(QString, command);
        QFETCH(QList<int>, time);
        QFETCH(QStringList, expected);
        // No card: IN and OUT are not checked against the card.
        cardPresent(false);
        SentCapture sent(manager);
        if (command == QLatin1String("in"))
            mtr->sendSetInPointCmd(time);
        else
            mtr->sendSetOutPointCmd(time);
        QCOMPARE(writes(sent), expected);
    }

    void dateTimeBytes()
    {
        const QDateTime when(QDate(2026, 3, 5), QTime(14, 7, 9));
        QCOMPARE(KvMultiTrackRecorder::dateTimeBytes(when), QByteArray::fromHex("141a03050e070900"));
        SentCapture sent(manager);
        mtr->sendDateTimeCmd();
        const QStringList lines = writes(sent);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(QLatin1String("W f77d:0000 14")), qPrintable(lines.first()));
        QCOMPARE(lines.first().size(), QStringLiteral("W f77d:0000 ").size() + 16);
        QVERIFY(lines.first().endsWith(QLatin1String("00")));
    }

    void syncPoints()
    {
        mtr->setInPoint({1, 2, 3, 4, 5, 6, 7, 8});
        mtr->setInPoint_X({100, -2});
        // A list written shorter than eight is padded, never read past its end.
        mtr->setOutPoint({9});
        SentCapture sent(manager);
        mtr->sendSyncInPoint();
        mtr->sendSyncOutPoint();
        QCOMPARE(writes(sent),
                 (QStringList{"W a0d4:0000 01000000020000000300000004000000050000000600000007000000080000006400"
                              "0000feffffff",
                              "W a0d5:0000 09000000" + QString(QStringLiteral("ffffffff")).repeated(9)}));
    }

    void meteringPointRestore_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("point");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("after");
        QTest::newRow("new point") << 1 << 3 << QStringList{"W f000:0000 03"} << 3;
        QTest::newRow("same point still written") << 3 << 3 << QStringList{"W f000:0000 03"} << 3;
        QTest::newRow("above 5 only logged") << 2 << 6 << QStringList{} << 2;
        QTest::newRow("negative only logged") << 2 << -1 << QStringList{} << 2;
    }

    void meteringPointRestore()
    {
        QFETCH(int, before);
        QFETCH(int, point);
        QFETCH(QStringList, expected);
        QFETCH(int, after);
        manager->setMeterPointCh(before);
        SentCapture sent(manager);
        mtr->restoreMeteringPoint(point);
        QCOMPARE(writes(sent), expected);
        QCOMPARE(manager->meterPointCh(), after);
    }

    // ---- user-key LEDs and the enable list ----

    void enableList_data()
    {
        QTest::addColumn<bool>("card");
        QTest::addColumn<QString>("take");
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("transport");
        QTest::addColumn<QString>("expected");
        QTest::newRow("card absent") << false << "Take 1" << false << 0x10
                                     << "0=00 1=00 2=00 3=00 4=00 5=00 6=00 7=00 8=00 9=00 11=00 12=00 13=00 17=00";
        QTest::newRow("no take, overdub")
            << true << "- NO TAKE -" << false << 0x10
            << "0=01 1=00 2=01 3=00 4=00 5=00 6=00 7=00 8=00 9=00 11=01 12=00 13=00 17=01";
        QTest::newRow("no take, live stopped")
            << true << "- NO TAKE -" << true << 0x10
            << "0=01 1=00 2=01 3=00 4=00 5=00 6=00 7=00 8=00 9=00 11=00 12=00 13=01 17=01";
        QTest::newRow("live playing") << true << "Take 1" << true << 0x11
                                      << "0=01 1=01 2=01 3=01 4=01 5=01 6=01 7=01 8=01 9=01 11=00 12=01 13=00 17=01";
    }

    void enableList()
    {
        QFETCH(bool, card);
        QFETCH(QString, take);
        QFETCH(bool, live);
        QFETCH(int, transport);
        QFETCH(QString, expected);
        cardPresent(card);
        mtr->setTakeName(take);
        mtr->setMtrMode(live);
        mtr->setTransportStatus(transport);
        SentCapture sent(manager);
        mtr->updateUserKeyLed();
        QCOMPARE(enableEntries(sent), expected);
    }

    void keyLeds_data()
    {
        QTest::addColumn<QList<int>>("function");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("expected");
        // Key 6 is LED 0.
        const QString none;
        QTest::newRow("repeat, card absent") << QList<int>{15} << "absent" << 1 << "06";
        QTest::newRow("repeat shows its state") << QList<int>{15} << "" << 1 << "01";
        QTest::newRow("undo/redo, card absent") << QList<int>{10, 2, 3} << "absent" << 0 << "06";
        QTest::newRow("undo/redo possible") << QList<int>{10, 2, 3} << "undo" << 0 << "01";
        QTest::newRow("undo/redo nothing to undo") << QList<int>{10, 2, 3} << "" << 1 << "00";
        QTest::newRow("sound check YES, overdub") << QList<int>{13, 1} << "" << 1 << "06";
        QTest::newRow("sound check YES, live stopped") << QList<int>{13, 1} << "live" << 1 << "01";
        QTest::newRow("sound check opener never") << QList<int>{13, 0} << "live" << 1 << none;
        QTest::newRow("SET IN while recording") << QList<int>{14, 0} << "recording" << 1 << "06";
        QTest::newRow("SET OUT, no medium") << QList<int>{14, 1} << "nomedia" << 1 << "06";
        QTest::newRow("SET OUT") << QList<int>{14, 1} << "" << 1 << "01";
        QTest::newRow("I-O CLEAR never") << QList<int>{14, 2} << "" << 1 << none;
        QTest::newRow("rehearsal, punch off") << QList<int>{16} << "" << 1 << "06";
        QTest::newRow("rehearsal, running and off") << QList<int>{16} << "punch running" << 1 << "06";
        QTest::newRow("rehearsal, running and on") << QList<int>{16} << "punch running rhsl" << 1 << "01";
        QTest::newRow("rehearsal, stopped") << QList<int>{16} << "punch" << 0 << "00";
        QTest::newRow("REC gets no LED") << QList<int>{0} << "" << 1 << none;
    }

    void keyLeds()
    {
        QFETCH(QList<int>, function);
        QFETCH(QString, state);
        QFETCH(int, held);
        QFETCH(QString, expected);
        cardPresent(!state.contains(QLatin1String("absent")));
        mtr->setUndoRedoStatus(state.contains(QLatin1String("undo")) ? 2 : 0);
        mtr->setMtrMode(state.contains(QLatin1String("live")));
        if (state.contains(QLatin1String("recording")))
            mtr->setTransportStatus(0x81);
        if (state.contains(QLatin1String("running")))
            mtr->setTransportStatus(0x11);
        if (state.contains(QLatin1String("nomedia"))) {
            mtr->setProjectName(QStringLiteral("- NO MEDIA -"));
            mtr->setTakeName(QStringLiteral("- NO MEDIA -"));
        }
        mtr->setAutoPunch(state.contains(QLatin1String("punch")));
        mtr->setRhslOnOff(state.contains(QLatin1String("rhsl")));
        controls->setUserKeyAssign(6, 14, function);
        manager->keyHandler()->setUserKeyLedStatus(0, held);
        SentCapture sent(manager);
        mtr->updateUserKeyLed();
        const QStringList leds = writes(sent, QStringLiteral("W e054:"));
        QCOMPARE(leds, expected.isEmpty() ? QStringList{} : QStringList{"W e054:0000 " + expected});
    }

    void noWritesWhileAnImageIsApplied()
    {
        controls->setUserKeyAssign(6, 14, {15});
        manager->setRiffChunksApplying(true);
        SentCapture sent(manager);
        mtr->updateUserKeyLed();
        mtr->setTransportStatus(0x11);
        manager->setRiffChunksApplying(false);
        QVERIFY(writes(sent).isEmpty());
        mtr->setTransportStatus(0x10);
        QCOMPARE(writes(sent, QStringLiteral("W e054:")), QStringList{"W e054:0000 01"});
    }

    void stateChangesRefresh_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("transport") << "transport";
        QTest::newRow("mode") << "mode";
        QTest::newRow("take") << "take";
        QTest::newRow("card version") << "card";
        QTest::newRow("auto punch") << "punch";
        QTest::newRow("sound check") << "soundcheck";
    }

    void stateChangesRefresh()
    {
        QFETCH(QString, change);
        SentCapture sent(manager);
        if (change == QLatin1String("transport"))
            mtr->setTransportStatus(0x11);
        else if (change == QLatin1String("mode"))
            mtr->setMtrMode(true);
        else if (change == QLatin1String("take"))
            mtr->setTakeName(QStringLiteral("- NO TAKE -"));
        else if (change == QLatin1String("card"))
            cardPresent(false);
        else if (change == QLatin1String("punch"))
            mtr->setAutoPunch(true);
        else
            mtr->setSoundCheck(true);
        QCOMPARE(writes(sent, QStringLiteral("W f782:")).size(), 14);
    }

    void pointAndRehearsalSetters()
    {
        controls->setUserKeyAssign(6, 14, {14, 0});  // SET IN, LED 0
        controls->setUserKeyAssign(0, 14, {14, 1});  // SET OUT, LED 12
        controls->setUserKeyAssign(7, 14, {16});     // REHEARSAL, LED 1
        WvKeyHandler* keys = manager->keyHandler();
        {
            SentCapture sent(manager);
            mtr->setInPoint({0, 0, 1, 0, 0, 0, 0, 0});
            QCOMPARE(writes(sent), QStringList{"W e054:0000 01"});
            QCOMPARE(keys->userKeyLedStatus(0), 1);
        }
        {
            // The same list again writes nothing.
            SentCapture sent(manager);
            mtr->setInPoint({0, 0, 1, 0, 0, 0, 0, 0});
            QVERIFY(writes(sent).isEmpty());
        }
        {
            // While recording the key keeps its state but the console shows it inactive.
            mtr->setTransportStatus(0x81);
            SentCapture sent(manager);
            mtr->setOutPoint({3, -1});
            QCOMPARE(writes(sent), QStringList{"W e054:000c 06"});
            QCOMPARE(keys->userKeyLedStatus(12), 1);
        }
        {
            SentCapture sent(manager);
            mtr->clearInOutPoints();
            QCOMPARE(writes(sent), (QStringList{"W e054:0000 06", "W e054:000c 06", "W f712:0000 00"}));
            QCOMPARE(keys->userKeyLedStatus(0), 0);
        }
        {
            // Rehearsal rewrites its LEDs even with an unchanged value.
            mtr->setTransportStatus(0x10);
            mtr->setAutoPunch(true);
            SentCapture sent(manager);
            mtr->setRhslOnOff(mtr->rhslOnOff());
            QCOMPARE(writes(sent), QStringList{"W e054:0001 00"});
        }
    }
};

QTEST_MAIN(TstRecorderKeys)
#include "tst_recorderkeys.moc"

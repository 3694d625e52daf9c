// Library, backup, all-system-data and session-control procedures: their DID
// sets, the block download against scripted answers, the watchdogs and the
// time-out switch.
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "did/wvloadsetting.h"
#include "link/wvallsystemdatarecallproc.h"
#include "link/wvallsystemdatastoreproc.h"
#include "link/wvcomplibraryrecallproc.h"
#include "link/wveqlibraryrecallproc.h"
#include "link/wvfxlibraryrecallproc.h"
#include "link/wvgatelibraryrecallproc.h"
#include "link/wvgeqlibraryrecallproc.h"
#include "link/wvmodulefxrtnlibraryrecallproc.h"
#include "link/wvmoduleinputlibraryrecallproc.h"
#include "link/wvmoduleoutputlibraryrecallproc.h"
#include "link/wvsessioncontrolproc.h"
#include "link/wvsnapshotlibraryrecallproc.h"
#include "link/wvsystembackuprecallproc.h"
#include "link/wvsystembackupstoreproc.h"
#include "link/wvsystemdatalog.h"
#include "linklogcapture.h"
#include "proctesthelpers.h"
#include "qmlwarningguard.h"
#include "sentcapture.h"
#include "sim/zhardsim.h"

namespace {

QStringList hexLines(const QList<QByteArray>& messages)
{
    QStringList out;
    for (const QByteArray& m : messages)
        out.append(QString::fromLatin1(m.toHex(' ').toUpper()));
    return out;
}

QByteArray counting(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char(i));
    return b;
}
} // namespace

class TstSysDataProcs : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;
    SentCapture* sent = nullptr;

    // An EQ library recall whose buffer holds `size` bytes.
    std::unique_ptr<WvEQLibraryRecallProc> eqRecall(int size)
    {
        auto proc = std::make_unique<WvEQLibraryRecallProc>(0x12, 0, manager);
        proc->appendChunk(QByteArray(), QByteArray(), counting(size));
        return proc;
    }

    std::unique_ptr<WvSystemDataRecallProc> make(const QString& kind)
    {
        WvDataManager* m = manager;
        if (kind == "eq") return std::make_unique<WvEQLibraryRecallProc>(0, 0, m);
        if (kind == "fx") return std::make_unique<WvFXLibraryRecallProc>(0, 0, m);
        if (kind == "geq") return std::make_unique<WvGEQLibraryRecallProc>(0, 0, m);
        if (kind == "comp") return std::make_unique<WvCompLibraryRecallProc>(0, 0, m);
        if (kind == "gate") return std::make_unique<WvGateLibraryRecallProc>(0, 0, m);
        if (kind == "input") return std::make_unique<WvModuleInputLibraryRecallProc>(0, 0, m);
        if (kind == "fxrtn") return std::make_unique<WvModuleFxRtnLibraryRecallProc>(0, 0, m);
        if (kind == "output") return std::make_unique<WvModuleOutputLibraryRecallProc>(0, 0, m);
        if (kind == "snapshot") return std::make_unique<WvSnapshotLibraryRecallProc>(0, 0, m);
        return std::make_unique<WvSystemBackupRecallProc>(41, 0xF100, m, kind == "backup+net");
    }

private Q_SLOTS:
    void initTestCase()
    {
        setGlobalLoadSetting(new WvLoadSetting(qApp));
        g_hardsim = new ZHardSim(qApp);
        LinkLogCapture quiet;
        manager = new WvDataManager(2, nullptr);
        sent = new SentCapture(manager);
        // The simulator answers the start-up reads late (it retries once it is
        // ready); the protocol version's write-back is the last of them.
        QTRY_VERIFY(sent->traces().contains(QStringLiteral("W a003:0000 fc080000")));
    }

    void cleanupTestCase()
    {
        LinkLogCapture quiet;
        delete sent;
        delete manager;
    }

    void init()
    {
        sent->messages.clear();
        // Every 16th read of the process sends the batch early.
        WvNetApplication::resetReadRequestCount();
        WvSystemDataRecallProc::setTimeoutDisabled(false);
        WvSystemDataStoreProc::setTimeoutDisabled(false);
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("groups");
        QTest::newRow("EQ") << "eq" << "eql " << 18;
        QTest::newRow("effect") << "fx" << "fxl " << 12;
        QTest::newRow("graphic EQ") << "geq" << "gel " << 31;
        QTest::newRow("comp") << "comp" << "cml " << 10;
        QTest::newRow("gate") << "gate" << "gtl " << 15;
        QTest::newRow("input module") << "input" << "mil " << 190;
        QTest::newRow("FX-return module") << "fxrtn" << "mfl " << 163;
        QTest::newRow("output module") << "output" << "mol " << 197;
        QTest::newRow("snapshot") << "snapshot" << "snp " << 0;
        QTest::newRow("backup") << "backup" << "ALL " << 0;
    }

    void kinds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, form);
        QFETCH(int, groups);
        std::unique_ptr<WvSystemDataRecallProc> a = make(kind);
        std::unique_ptr<WvSystemDataRecallProc> b = make(kind);
        QCOMPARE(a->formType(), form);
        QCOMPARE(int(a->didSet().size()), groups);
        // One set per kind, shared.
        QCOMPARE(&a->didSet(), &b->didSet());
        if (kind != "backup")
            QCOMPARE(a->acceptsDid(0x1234), false);
    }

    void acceptance_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("gate E111") << "gate" << 0xE111 << true;
        QTest::newRow("gate E150") << "gate" << 0xE150 << false;
        QTest::newRow("EQ E151") << "eq" << 0xE151 << true;
        QTest::newRow("EQ E164") << "eq" << 0xE164 << true;
        for (int g : {0xE150, 0xE162, 0xE163, 0xE165})
            QTest::addRow("EQ %x", g) << "eq" << g << false;
        QTest::newRow("EQ out of range") << "eq" << 0x1E151 << false;
        QTest::newRow("backup F211") << "backup" << 0xF211 << false;
        QTest::newRow("backup F212") << "backup" << 0xF212 << true;
        QTest::newRow("backup F224") << "backup" << 0xF224 << false;
        QTest::newRow("backup F217") << "backup" << 0xF217 << true;
        QTest::newRow("backup with network F211") << "backup+net" << 0xF211 << true;
        QTest::newRow("backup with network F212") << "backup+net" << 0xF212 << true;
        QTest::newRow("snapshot takes nothing") << "snapshot" << 0xF230 << false;
    }

    void acceptance()
    {
        QFETCH(QString, kind);
        QFETCH(int, group);
        QFETCH(bool, accepted);
        QCOMPARE(make(kind)->acceptsDid(group), accepted);
    }

    // The console's answers scripted as counters of transfer-data answers.
    void download_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("blockLength");
        QTest::addColumn<QList<int>>("answers"); // counters of the transfer-data answers
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("shorter than a block") << 5 << 8 << QList<int>{}
                                              << QStringList{"34 12 44 00 00 00 00 00 00 00 05", "37 00 01 02 03 04"};
        QTest::newRow("exact multiple") << 8 << 4 << QList<int>{1, 2}
                                        << QStringList{"34 12 44 00 00 00 00 00 00 00 08", "36 01 00 01 02 03",
                                                       "36 02 04 05 06 07", "37"};
        QTest::newRow("one block exactly") << 4 << 4 << QList<int>{1}
                                           << QStringList{"34 12 44 00 00 00 00 00 00 00 04", "36 01 00 01 02 03",
                                                          "37"};
        QTest::newRow("2.5 blocks") << 10 << 4 << QList<int>{1, 2}
                                    << QStringList{"34 12 44 00 00 00 00 00 00 00 0A", "36 01 00 01 02 03",
                                                   "36 02 04 05 06 07", "37 08 09"};
        QTest::newRow("counter follows the answer and wraps") << 9 << 3 << QList<int>{0xFF, 0x10}
                                                              << QStringList{"34 12 44 00 00 00 00 00 00 00 09",
                                                                             "36 01 00 01 02", "36 00 03 04 05",
                                                                             "36 11 06 07 08"};
        QTest::newRow("empty buffer") << 0 << 4 << QList<int>{}
                                      << QStringList{"34 12 44 00 00 00 00 00 00 00 00", "37"};
    }

    void download()
    {
        QFETCH(int, size);
        QFETCH(int, blockLength);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, messages);
        auto proc = eqRecall(size);
        QSignalSpy completed(proc.get(), &WvSystemDataRecallProc::completed);
        QCOMPARE(proc->start(), 0);
        QVERIFY(proc->timeoutSentinel()->isActive());
        QCOMPARE(proc->timeoutSentinel()->interval(), 30000);
        Q_EMIT manager->downloadResponseReceived(uint(blockLength));
        QByteArray none;
        for (int counter : answers)
            Q_EMIT manager->transferDataResponseReceived(uchar(counter), none);
        QCOMPARE(hexLines(sent->messages), messages);
        Q_EMIT manager->transferExitResponseReceived(none);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.first().first().toInt(), 0);
        QVERIFY(!proc->timeoutSentinel()->isActive());

        // Once complete, the data manager's answers no longer reach it.
        sent->messages.clear();
        Q_EMIT manager->downloadResponseReceived(uint(blockLength));
        Q_EMIT manager->transferExitResponseReceived(none);
        QVERIFY(sent->messages.isEmpty());
        QCOMPARE(completed.size(), 1);
    }

    void blockLengthZeroEnds()
    {
        auto proc = eqRecall(6);
        QSignalSpy completed(proc.get(), &WvSystemDataRecallProc::completed);
        LinkLogCapture quiet;
        proc->start();
        sent->messages.clear();
        Q_EMIT manager->downloadResponseReceived(0);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.first().first().toInt(), -1);
        QVERIFY(sent->messages.isEmpty());
        QVERIFY(!proc->timeoutSentinel()->isActive());
    }

    void sentinel_data()
    {
        QTest::addColumn<bool>("disabled");
        QTest::newRow("switch off: ends with -1") << false;
        QTest::newRow("switch on: nothing") << true;
    }

    void sentinel()
    {
        QFETCH(bool, disabled);
        WvSystemDataRecallProc::setTimeoutDisabled(disabled);
        WvSystemDataStoreProc::setTimeoutDisabled(disabled);
        auto recall = eqRecall(4);
        WvSystemDataStoreProc store(0x29, 0xF100, manager);
        QSignalSpy recallDone(recall.get(), &WvSystemDataRecallProc::completed);
        QSignalSpy storeDone(&store, &WvSystemDataStoreProc::completed);
        LinkLogCapture log;
        recall->start();
        QVERIFY(fireTimer(recall->timeoutSentinel()));
        QVERIFY(fireTimer(store.timeoutSentinel()));
        if (disabled) {
            QCOMPARE(recallDone.size(), 0);
            QCOMPARE(storeDone.size(), 0);
            QVERIFY(!log.contains(QStringLiteral("timeout")));
        } else {
            QCOMPARE(recallDone.size(), 1);
            QCOMPARE(recallDone.first().first().toInt(), -1);
            QCOMPARE(storeDone.size(), 1);
            QCOMPARE(storeDone.first().first().toInt(), -1);
            QVERIFY(log.contains(QStringLiteral("m_timeoutSentinel(eql ): timeout.")));
            QVERIFY(log.contains(QStringLiteral("m_timeoutSentinel: timeout.")));
        }
    }

    void store_data()
    {
        QTest::addColumn<uint>("total");
        QTest::addColumn<QString>("message");
        QTest::newRow("total 0: empty exit") << 0u << "37";
        QTest::newRow("first block asked for") << 300u << "36 01";
    }

    void store()
    {
        QFETCH(uint, total);
        QFETCH(QString, message);
        WvSystemBackupStoreProc proc(0x29, 0xF100, manager);
        QCOMPARE(proc.start(), -1);
        QVERIFY(sent->messages.isEmpty());
        proc.procResRU(64, total);
        QCOMPARE(hexLines(sent->messages), QStringList{message});
        QVERIFY(proc.timeoutSentinel()->isActive());
        QCOMPARE(proc.timeoutSentinel()->interval(), 30000);
        QByteArray data("x");
        proc.procResTD(1, data);
        QCOMPARE(sent->messages.size(), 1);
    }

    void readBack()
    {
        auto proc = std::make_unique<WvGateLibraryRecallProc>(0, 0, manager);
        // A chunk image with two items, then one that is no number.
        proc->appendChunk("RIFF", QByteArray("\x1a\x00", 2), "gtl ");
        proc->appendChunk("E111", QByteArray("\x01\x00", 2), QByteArray("\x02\x00", 2));
        proc->appendChunk("E120", QByteArray("\x02\x00", 2), QByteArray("\x05\x06", 2));
        proc->appendChunk("name", QByteArray("\x00\x00", 2), QByteArray());
        QCOMPARE(proc->buffer().size(), 10 + 8 + 8 + 6);
        proc->requestReadBack();
        QCOMPARE(hexLines(sent->messages), QStringList{"25 E1 11 00 00 E1 20 00 00"});
    }

    void timeoutSwitchValues_data()
    {
        QTest::addColumn<QVariant>("value"); // null: unset
        QTest::addColumn<bool>("on");
        QTest::newRow("unset") << QVariant() << false;
        QTest::newRow("1") << QVariant("1") << true;
        QTest::newRow("blanks round 1") << QVariant(" 1 ") << true;
        QTest::newRow("tab and newline") << QVariant("\t1\n") << true;
        QTest::newRow("01") << QVariant("01") << false;
        QTest::newRow("true") << QVariant("true") << false;
        QTest::newRow("1.0") << QVariant("1.0") << false;
        QTest::newRow("empty") << QVariant("") << false;
        QTest::newRow("0") << QVariant("0") << false;
        QTest::newRow("1 1") << QVariant("1 1") << false;
    }

    void timeoutSwitchValues()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, on);
        if (value.isNull())
            qunsetenv("WV_ALLSYSDATA_PROC_TIMEOUT_DISABLED");
        else
            qputenv("WV_ALLSYSDATA_PROC_TIMEOUT_DISABLED", value.toByteArray());
        QCOMPARE(readSysDataTimeoutSwitch(), on);
        qunsetenv("WV_ALLSYSDATA_PROC_TIMEOUT_DISABLED");
    }

    // With the switch on nothing ends the wait but the inner procedure itself.
    void allSystemDataRecallWaitsForTheInnerProcedure()
    {
        WvSystemDataRecallProc::setTimeoutDisabled(true);
        WvAllSystemDataRecallProc all(manager, false);
        QStringList steps;
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            steps.append("fired");
            QVERIFY(fireTimer(all.overallTimer()));
            QVERIFY(fireTimer(all.inner()->timeoutSentinel()));
            QTimer::singleShot(0, &context, [&] {
                steps.append("answered");
                QByteArray none;
                Q_EMIT manager->transferExitResponseReceived(none);
            });
        });
        LinkLogCapture log;
        const int result = all.start();
        QCOMPARE(steps, (QStringList{"fired", "answered"}));
        QCOMPARE(result, 0);
        QCOMPARE(hexLines(sent->messages), QStringList{"34 29 44 00 00 00 00 00 00 00 00"});
        QVERIFY(log.contains(QStringLiteral("virtual int WvAllSystemDataRecallProc::start() ENTER")));
        QVERIFY(log.contains(QStringLiteral("virtual int WvAllSystemDataRecallProc::start() EXIT")));
    }

    void allSystemDataRecallResult_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("result");
        QTest::newRow("transfer done") << "exit" << 0;
        QTest::newRow("inner watchdog") << "sentinel" << -1;
        QTest::newRow("overall timer") << "overall" << -1;
    }

    void allSystemDataRecallResult()
    {
        QFETCH(QString, ending);
        QFETCH(int, result);
        WvAllSystemDataRecallProc all(manager, true);
        QVERIFY(all.inner()->includeNetworkSettings());
        QCOMPARE(all.overallTimer()->interval(), 30000);
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            QByteArray none;
            if (ending == "exit")
                Q_EMIT manager->transferExitResponseReceived(none);
            else if (ending == "sentinel")
                fireTimer(all.inner()->timeoutSentinel());
            else
                fireTimer(all.overallTimer());
        });
        LinkLogCapture quiet;
        QCOMPARE(all.start(), result);
    }

    void allSystemDataStoreDoesNotWait()
    {
        WvAllSystemDataStoreProc all(manager);
        QCOMPARE(all.start(), -1);
        QVERIFY(!all.overallTimer()->isActive());
        QVERIFY(sent->messages.isEmpty());
        QCOMPARE(all.inner()->dataFormat(), 41);
    }

    void sessionControl_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("result");
        QTest::newRow("answer") << true << 0;
        QTest::newRow("watchdog") << false << -1;
    }

    void sessionControl()
    {
        QFETCH(bool, answered);
        QFETCH(int, result);
        WvSessionControlProc proc(WvNetApplication::KExtendedSession, manager);
        QSignalSpy completed(&proc, &WvSessionControlProc::completed);
        QCOMPARE(proc.start(), 0);
        QCOMPARE(hexLines(sent->messages), QStringList{"10 03"});
        QCOMPARE(proc.watchdog()->interval(), 5000);
        QVERIFY(proc.watchdog()->isActive());
        if (answered)
            Q_EMIT manager->dscResponseReceived(WvNetApplication::KDefaultSession);
        else
            QVERIFY(fireTimer(proc.watchdog()));
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.first().first().toInt(), result);
        // The answer connection went with the completion.
        Q_EMIT manager->dscResponseReceived(WvNetApplication::KExtendedSession);
        QCOMPARE(completed.size(), 1);
    }

    void runSessionControlInTheLocalLoop()
    {
        WvAllSystemDataRecallProc all(manager, false);
        QObject context;
        bool answered = false;
        QTimer::singleShot(0, &context, [&] {
            answered = true;
            Q_EMIT manager->dscResponseReceived(WvNetApplication::KProgrammingSession);
        });
        QCOMPARE(all.runSessionControl(WvNetApplication::KProgrammingSession), 0);
        QVERIFY(answered);
        QCOMPARE(hexLines(sent->messages), QStringList{"10 02"});
    }
};

AURIVOX_TEST_MAIN(TstSysDataProcs)
#include "tst_sysdataprocs.moc"

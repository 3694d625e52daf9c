// The snapshot store and recall procedures against the data manager's
// request layer, the snapshot manager's files and a recording image builder.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "did/wvloadsetting.h"
#include "library/wvfileio.h"
#include "library/wvsettings.h"
#include "library/wvsnapshot.h"
#include "link/wvsnapshotrecallproc.h"
#include "link/wvsnapshotstoreproc.h"
#include "linklogcapture.h"
#include "proctesthelpers.h"
#include "qmlwarningguard.h"
#include "sentcapture.h"
#include "sim/zhardsim.h"

namespace {
// Records the model code it is asked for and gives a fixed image (or none).
class RecordingSim : public ZHardSim
{
public:
    void makeSnapshotRiff(int model, QByteArray& image) override
    {
        models.append(model);
        if (!leaveEmpty)
            image = QByteArray("RIFF\x08\x00snp F23B", 14);
    }
    QList<int> models;
    bool leaveEmpty = false;
};

// Records what the recall's decoder hands to the procedure.
class RecordingRecall : public WvSnapshotRecallProc
{
public:
    using WvSnapshotRecallProc::WvSnapshotRecallProc;
    void procResRC(char type, ushort id, char status) override { calls.append({"RC", int(type), int(id), int(status)}); }
    void procResRD(quint32 length) override { calls.append({"RD", length}); }
    void procResTD(uchar counter, QByteArray& data) override { calls.append({"TD", int(counter), data}); }
    void procResRTE(QByteArray& data) override { calls.append({"RTE", data}); }
    QList<QVariantList> calls;
};

QString bufferPath(int index)
{
    return WvFileIO::rootFolder() + (index == -1 ? "snapshotUndoBuffer" : "snapshotRedoBuffer");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

class TstSnapshotProcs : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;
    RecordingSim* sim = nullptr;
    SentCapture* sent = nullptr;

    WvSettings* settings() { return manager->settingsObject(); }

private Q_SLOTS:
    void initTestCase()
    {
        setGlobalLoadSetting(new WvLoadSetting(qApp));
        sim = new RecordingSim;
        g_hardsim = sim;
        LinkLogCapture quiet;
        manager = new WvDataManager(2, nullptr);
        manager->init();
        QVERIFY(settings());
        sent = new SentCapture(manager);
        // The simulator answers the start-up reads late (it retries once it is
        // ready); the protocol version's write-back is the last of them.
        QTRY_VERIFY(sent->traces().contains(QStringLiteral("W a003:0000 fc080000")));
    }

    void cleanupTestCase()
    {
        LinkLogCapture quiet;
        delete sent;
        manager->fileSaveThread()->quit();
        manager->fileSaveThread()->wait();
        delete manager;
        delete sim;
    }

    void init()
    {
        sent->messages.clear();
        // Every 16th read of the process sends the batch early.
        WvNetApplication::resetReadRequestCount();
        sim->models.clear();
        sim->leaveEmpty = false;
        QFile::remove(bufferPath(-1));
        QFile::remove(bufferPath(-2));
    }

    void storeCompletesAfterStartReturned_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("undo buffer") << -1;
        QTest::newRow("redo buffer") << -2;
    }

    void storeCompletesAfterStartReturned()
    {
        QFETCH(int, index);
        WvSnapshotStoreProc proc(manager);
        proc.setSnapshotIndex(index);
        QSignalSpy complete(&proc, &WvSnapshotStoreProc::complete);
        LinkLogCapture log;
        QCOMPARE(proc.start(), 0);
        QCOMPARE(complete.size(), 0);
        QTRY_COMPARE(complete.size(), 1);
        QCOMPARE(complete.first().first().toInt(), 0);
        QCOMPARE(proc.state(), 0);
        QCOMPARE(readFile(bufferPath(index)), QByteArray("RIFF\x08\x00snp F23B", 14));
        QVERIFY(log.contains(QStringLiteral("virtual int WvSnapshotStoreProc::start()")));
        QVERIFY2(sent->messages.isEmpty(), qPrintable(sent->traces().join(QLatin1Char('|'))));
    }

    void storeAsksForTheModelCode_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<int>("model");
        QTest::newRow("24-fader") << 3 << 1;
        QTest::newRow("16-fader") << 2 << 0;
    }

    void storeAsksForTheModelCode()
    {
        QFETCH(int, screens);
        QFETCH(int, model);
        LinkLogCapture quiet;
        manager->set_numScreens(screens);
        WvSnapshotStoreProc proc(manager);
        proc.setSnapshotIndex(-1);
        QSignalSpy complete(&proc, &WvSnapshotStoreProc::complete);
        QCOMPARE(proc.start(), 0);
        QTRY_COMPARE(complete.size(), 1);
        QCOMPARE(sim->models, QList<int>{model});
        manager->set_numScreens(2);
    }

    void busyStoreRefusesToStart()
    {
        LinkLogCapture log;
        WvSnapshotStoreProc proc(manager);
        proc.setSnapshotIndex(-1);
        QSignalSpy complete(&proc, &WvSnapshotStoreProc::complete);
        // A completion still pending.
        QCOMPARE(proc.start(), 0);
        QCOMPARE(proc.start(), -1);
        QVERIFY(log.contains(QStringLiteral("Error. State mismatch:")));
        QTRY_COMPARE(complete.size(), 1);

        // Waiting for an upload.
        log.lines.clear();
        proc.waitForUpload();
        QCOMPARE(proc.start(), -1);
        QVERIFY(log.contains(QStringLiteral("virtual int WvSnapshotStoreProc::start() Error. State mismatch: 1")));
        EventsDrained drained;
        QTRY_VERIFY(drained());
        QCOMPARE(complete.size(), 1);
    }

    void idleStoreOnlyLogsAnswers()
    {
        WvSnapshotStoreProc proc(manager);
        QSignalSpy complete(&proc, &WvSnapshotStoreProc::complete);
        LinkLogCapture log;
        Q_EMIT manager->uploadResponseReceived(16, 64);
        QByteArray data("abc");
        Q_EMIT manager->transferDataResponseReceived(1, data);
        Q_EMIT manager->transferExitResponseReceived(data);
        QCOMPARE(log.lines.filter(QStringLiteral("Error. State mismatch: 0")).size(), 3);
        QCOMPARE(complete.size(), 0);
        QCOMPARE(proc.state(), 0);
        QVERIFY(sent->messages.isEmpty());
        QVERIFY(!proc.watchdog()->isActive());
    }

    void uploadCounterWraps()
    {
        WvSnapshotStoreProc proc(manager);
        proc.setSnapshotIndex(-2);
        QSignalSpy complete(&proc, &WvSnapshotStoreProc::complete);
        LinkLogCapture log;
        proc.waitForUpload();
        const int total = 258;
        Q_EMIT manager->uploadResponseReceived(1, total);
        QCOMPARE(sent->messages, QList<QByteArray>{hexBytes("36 01")});
        QCOMPARE(proc.watchdog()->interval(), 5000);
        QVERIFY(proc.watchdog()->isActive());

        QByteArray expected;
        for (int block = 1; block < total; ++block) {
            QByteArray data(1, char(block));
            expected.append(data);
            Q_EMIT manager->transferDataResponseReceived(uchar(block), data);
            QCOMPARE(sent->messages.last(), (QByteArray("\x36", 1) + char(block + 1)));
        }
        // The expected counter went 255 -> 0 -> 1 on the way.
        QCOMPARE(sent->messages.at(255), hexBytes("36 00"));
        // A wrong counter is asked for again.
        QByteArray stray("zz");
        Q_EMIT manager->transferDataResponseReceived(7, stray);
        QVERIFY(log.contains(QStringLiteral("procResTD Retry transfer data. 2 7")));
        QCOMPARE(sent->messages.last(), hexBytes("36 02"));
        QByteArray last("L");
        Q_EMIT manager->transferDataResponseReceived(2, last);
        QCOMPARE(complete.size(), 1);
        QCOMPARE(complete.first().first().toInt(), 0);
        QCOMPARE(readFile(bufferPath(-2)), expected + "L");
        QVERIFY(!proc.watchdog()->isActive());
    }

    void storeFailures_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("upload watchdog") << "watchdog";
        QTest::newRow("save fails") << "save";
        QTest::newRow("entry without file") << "entry";
        QTest::newRow("nothing built") << "empty";
    }

    void storeFailures()
    {
        QFETCH(QString, failure);
        WvSnapshotStoreProc proc(manager);
        proc.setSnapshotIndex(failure == "entry" ? 5 : -1);
        QSignalSpy complete(&proc, &WvSnapshotStoreProc::complete);
        LinkLogCapture log;
        if (failure == "watchdog") {
            proc.waitForUpload();
            QVERIFY(fireTimer(proc.watchdog()));
            QVERIFY(log.contains(QStringLiteral("\33[41mError. Time out SnapshotStore.\33[m")));
        } else {
            if (failure == "save")
                QVERIFY(QDir().mkpath(bufferPath(-1))); // a folder where the file goes
            sim->leaveEmpty = failure == "empty";
            QCOMPARE(proc.start(), 0);
        }
        QTRY_COMPARE(complete.size(), 1);
        // An entry without a file gets a new one.
        QCOMPARE(complete.first().first().toInt(), failure == "entry" ? 0 : -1);
        if (failure == "save")
            QDir(bufferPath(-1)).removeRecursively();
        if (failure == "empty")
            QVERIFY(!QFile::exists(bufferPath(-1)));
    }

    void recallRefusesToStart_data()
    {
        QTest::addColumn<QString>("file"); // "missing", "empty"
        QTest::addColumn<QString>("logged");
        QTest::newRow("unreadable slot") << "missing" << "Error. getSnapshotData failed -2 -1";
        QTest::newRow("empty file") << "empty" << "Error. Recall data is empty.";
    }

    void recallRefusesToStart()
    {
        QFETCH(QString, file);
        QFETCH(QString, logged);
        if (file == "empty")
            writeFile(bufferPath(-2), QByteArray());
        WvSnapshotRecallProc proc(manager);
        proc.setSnapshotIndex(-2);
        QSignalSpy complete(&proc, qOverload<int>(&WvSnapshotRecallProc::complete));
        LinkLogCapture log;
        QCOMPARE(proc.start(), -1);
        QVERIFY2(log.contains(logged), qPrintable(log.joined()));
        EventsDrained drained;
        QTRY_VERIFY(drained());
        QCOMPARE(complete.size(), 0);
    }

    void recallOfAnEntry()
    {
        WvSnapShot* entry = settings()->getSnapshot(3);
        entry->setFileName(QStringLiteral("004_00_Test.snp7"));
        writeFile(settings()->snapshotFilePath(3), QByteArray("RIFF\x04\x00snp ", 10));
        WvSnapshotRecallProc proc(manager);
        proc.setSnapshotIndex(3);
        QSignalSpy complete(&proc, qOverload<int>(&WvSnapshotRecallProc::complete));
        QCOMPARE(proc.start(), 0);
        QCOMPARE(complete.size(), 0);
        QTRY_COMPARE(complete.size(), 1);
        QCOMPARE(complete.first().first().toInt(), 0);
        QCOMPARE(settings()->recallSnapshotIndex(), 3);
        QCOMPARE(proc.image().size(), 10);
        entry->setFileName(QString());
        settings()->setRecallSnapshotIndex(-1);
    }

    void requestRCStatus()
    {
        WvSnapshotRecallProc proc(manager);
        LinkLogCapture log;
        proc.requestRCStatus();
        QCOMPARE(sent->messages, QList<QByteArray>{hexBytes("31 03 F0 20")});
        QVERIFY(log.contains(QStringLiteral("SnapshotRecall requestRCStatus")));
        QCOMPARE(proc.watchdog()->interval(), 5000);
        QVERIFY(proc.watchdog()->isActive());
        proc.procResRC(1, 0xF020, 2);
        QVERIFY(log.contains(QStringLiteral("SnapshotRecall procResRC 1 61472 2")));
    }

    void download_data()
    {
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<int>("blockLength");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("result");
        QTest::newRow("2.5 blocks") << 10 << 4
                                    << QStringList{"36 01 00 01 02 03", "36 02 04 05 06 07", "37 08 09"} << 0;
        QTest::newRow("exact multiple") << 8 << 4 << QStringList{"36 01 00 01 02 03", "36 02 04 05 06 07", "37"}
                                        << 0;
        QTest::newRow("image shorter than a block") << 3 << 16 << QStringList{"37 00 01 02"} << 0;
        QTest::newRow("block length 0") << 3 << 0 << QStringList{} << -1;
    }

    void download()
    {
        QFETCH(int, imageSize);
        QFETCH(int, blockLength);
        QFETCH(QStringList, messages);
        QFETCH(int, result);
        QByteArray image;
        for (int i = 0; i < imageSize; ++i)
            image.append(char(i));
        writeFile(bufferPath(-1), image);
        WvSnapshotRecallProc proc(manager);
        proc.setSnapshotIndex(-1);
        QSignalSpy complete(&proc, qOverload<int>(&WvSnapshotRecallProc::complete));
        QCOMPARE(proc.start(), 0);
        QTRY_COMPARE(complete.size(), 1);
        complete.clear();

        LinkLogCapture log;
        proc.waitForDownload();
        proc.resRD(quint32(blockLength));
        QByteArray none;
        for (int guard = 0; proc.state() == WvSnapshotRecallProc::KSending && guard < 10; ++guard)
            proc.resTD(0x55, none); // the counter in the answer is not compared
        if (proc.state() == WvSnapshotRecallProc::KExitSent)
            proc.resRTE(none);
        QStringList got;
        for (const QByteArray& m : std::as_const(sent->messages))
            got.append(QString::fromLatin1(m.toHex(' ').toUpper()));
        QCOMPARE(got, messages);
        QCOMPARE(complete.size(), 1);
        QCOMPARE(complete.first().first().toInt(), result);
        QCOMPARE(proc.state(), 0);
        QVERIFY(!proc.watchdog()->isActive());
    }

    void recallAnswersInTheWrongState()
    {
        WvSnapshotRecallProc proc(manager);
        QSignalSpy complete(&proc, qOverload<int>(&WvSnapshotRecallProc::complete));
        LinkLogCapture log;
        QByteArray none;
        proc.resRD(4);
        proc.resTD(1, none);
        proc.resRTE(none);
        QCOMPARE(log.lines.filter(QStringLiteral("State mismatch: 0")).size(), 3);
        QVERIFY(log.contains(QStringLiteral("virtual void WvSnapshotRecallProc::procResRTE(QByteArray&)")));
        QCOMPARE(complete.size(), 0);
        QVERIFY(sent->messages.isEmpty());
    }

    void recallTimeout()
    {
        WvSnapshotRecallProc proc(manager);
        QSignalSpy complete(&proc, qOverload<int>(&WvSnapshotRecallProc::complete));
        LinkLogCapture log;
        proc.waitForDownload();
        QVERIFY(fireTimer(proc.watchdog()));
        QCOMPARE(complete.size(), 1);
        QCOMPARE(complete.first().first().toInt(), -1);
        QCOMPARE(proc.state(), 0);
        QVERIFY(log.contains(QStringLiteral("timeout \33[41mError. Time out SnapshotRecallProc.\33[m 1")));
    }

    void mailboxDecoding_data()
    {
        QTest::addColumn<int>("sid");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QVariantList>("call"); // empty: none
        QTest::newRow("rc") << 0x71 << hexBytes("01 F0 20 02") << QVariantList{"RC", 1, 0xF020, 2};
        QTest::newRow("rc short") << 0x71 << hexBytes("01 F0 20") << QVariantList{};
        QTest::newRow("rd width 1") << 0x74 << hexBytes("10 80") << QVariantList{"RD", 0x80u};
        QTest::newRow("rd width 2") << 0x74 << hexBytes("20 04 00") << QVariantList{"RD", 0x400u};
        QTest::newRow("rd width 4") << 0x74 << hexBytes("40 01 02 03 04") << QVariantList{"RD", 0x01020304u};
        QTest::newRow("rd width 3 gives 0") << 0x74 << hexBytes("30 01 02 03") << QVariantList{"RD", 0u};
        QTest::newRow("rd width 0 gives 0") << 0x74 << hexBytes("00") << QVariantList{"RD", 0u};
        QTest::newRow("rd width 4 short") << 0x74 << hexBytes("40 01 02") << QVariantList{};
        QTest::newRow("rd empty") << 0x74 << QByteArray() << QVariantList{};
        QTest::newRow("td") << 0x76 << hexBytes("07 AA BB") << QVariantList{"TD", 7, hexBytes("AA BB")};
        QTest::newRow("td empty") << 0x76 << QByteArray() << QVariantList{};
        QTest::newRow("rte") << 0x77 << hexBytes("01 02") << QVariantList{"RTE", hexBytes("01 02")};
        QTest::newRow("rte empty") << 0x77 << QByteArray() << QVariantList{"RTE", QByteArray()};
        QTest::newRow("other service") << 0x65 << hexBytes("E1 D1 00 00 01") << QVariantList{};
    }

    void mailboxDecoding()
    {
        QFETCH(int, sid);
        QFETCH(QByteArray, data);
        QFETCH(QVariantList, call);
        RecordingRecall proc(manager);
        LinkLogCapture quiet;
        proc.mailBoxDataArrival(0, data, WvNetMailBox::eSID(sid));
        QCOMPARE(proc.calls.size(), call.isEmpty() ? 0 : 1);
        if (!call.isEmpty())
            QCOMPARE(proc.calls.first(), call);
    }

    void readBack()
    {
        WvSnapshotRecallProc proc(manager);
        proc.setReadBackList({0xE1D1, 0xF230});
        proc.requestReadBack();
        QCOMPARE(sent->messages, QList<QByteArray>{hexBytes("25 E1 D1 00 00 F2 30 00 00")});
    }
};

AURIVOX_TEST_MAIN(TstSnapshotProcs)
#include "tst_snapshotprocs.moc"

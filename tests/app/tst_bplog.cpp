// The log with default settings (no settings file): no "log.txt" is written.
#include "debugcapture.h"
#include "qmlwarningguard.h"

#include "app/bplog.h"
#include "app/printsegdebug.h"
#include "app/rootpath.h"
#include "app/zatta.h"
#include "app/zdatasettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {
const QByteArray kOldLogFile = "previous run\n";

QString logFilePath()
{
    return aurivoxRootFolder() + QStringLiteral("log.txt");
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void drain(BPLog* log)
{
    while (log->lineCount() > 0)
        log->dequeue();
}
} // namespace

class TestBPLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A log file of an earlier run must survive a start with dbgFileout = 0.
        QVERIFY(QDir().mkpath(aurivoxRootFolder()));
        QFile old(logFilePath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(kOldLogFile);
        old.close();

        QVERIFY(!ZDataSettings::instance());
        m_settings = new ZDataSettings();
        QCOMPARE(ZDataSettings::instance(), m_settings);
        QCOMPARE(m_settings->manualIp(), QString());
        QCOMPARE(m_settings->lastRecallSnapshotNo(), 128);
        QCOMPARE(m_settings->dbgFileout(), 0);
        QCOMPARE(m_settings->dragFineCoarse(), 0);
        QCOMPARE(m_settings->asdImpExpDir(), QString());
        QCOMPARE(m_settings->snpImpExpDir(), QString());

        m_log = BPLog::instance();
        QVERIFY(m_log);
        QCOMPARE(BPLog::instance(), m_log);
    }

    // Runs first, while the log is still empty.
    void logToUiShowsLinesInOrder()
    {
        QCOMPARE(m_log->lineCount(), 0);
        QSignalSpy changed(m_log, &BPLog::logChanged);
        m_log->logToUI();
        QCOMPARE(m_log->logStr(), QString());
        QCOMPARE(changed.count(), 1);

        DebugCapture quiet;
        m_log->enq(QStringLiteral("a"));
        m_log->enq(QStringLiteral("b"));
        QCOMPARE(m_log->logStr(), QString()); // only logToUI() changes it
        m_log->logToUI();
        QCOMPARE(m_log->logStr(), QStringLiteral("a\nb\n"));
        QCOMPARE(m_log->property("logStr").toString(), QStringLiteral("a\nb\n"));
        QCOMPARE(changed.count(), 2);
    }

    void lineBuiltFromPiecesEndsWithSpace()
    {
        DebugCapture quiet;
        drain(m_log);
        m_log->appendText(BPLog::currentTimeText().toUtf8().constData())
            .appendText("launched")
            .flushLine();
        m_log->appendText("Grüße").appendText("2").flushLine(); // the buffer was emptied
        m_log->logLine(QStringLiteral("via logLine"));

        QCOMPARE(m_log->lineCount(), 3);
        const QRegularExpression launched(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d launched $"));
        QVERIFY(launched.match(m_log->dequeue()).hasMatch());
        QCOMPARE(m_log->dequeue(), QStringLiteral("Grüße 2 "));
        const QRegularExpression viaLogLine(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d via logLine $"));
        QVERIFY(viaLogLine.match(m_log->dequeue()).hasMatch());
        QCOMPARE(m_log->dequeue(), QString()); // empty log
    }

    void meterLinesAreNotEchoed_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("echoed");
        QTest::newRow("meter") << QStringLiteral("getData METER 0 12 ") << false;
        QTest::newRow("meter inside") << QStringLiteral("x getData METER y") << false;
        QTest::newRow("lower case") << QStringLiteral("getdata meter 0 12") << true;
        QTest::newRow("upper case") << QStringLiteral("GETDATA METER 0 12") << true;
        QTest::newRow("no trailing space") << QStringLiteral("getData METER") << true;
        QTest::newRow("plain") << QStringLiteral("login ok") << true;
    }

    void meterLinesAreNotEchoed()
    {
        QFETCH(QString, line);
        QFETCH(bool, echoed);
        DebugCapture capture;
        m_log->enq(line);
        QCOMPARE(m_log->lineCount() > 0, true);
        m_log->logToUI();
        QVERIFY(m_log->logStr().endsWith(line + QLatin1Char('\n')));
        const QStringList expected = echoed ? QStringList { QLatin1Char('"') + line + QLatin1Char('"') }
                                            : QStringList {};
        QCOMPARE(capture.messages, expected);
    }

    void feedsTheUtilityObjectWhileItExists()
    {
        DebugCapture quiet;
        m_log->enq(QStringLiteral("before")); // no utility object yet: nothing to feed
        {
            Zatta zatta;
            QSignalSpy changed(&zatta, &Zatta::didhackStrsChanged);
            m_log->enq(QStringLiteral("fed"));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(zatta.didhackStrs().size(), 34);
            QCOMPARE(zatta.didhackStrs().last(), QStringLiteral("fed"));
            QCOMPARE(zatta.didhackStrs().at(32), QString());
        }
        QVERIFY(!Zatta::instance());
        m_log->enq(QStringLiteral("after")); // a late line after the object is gone
        m_log->logToUI();
        QVERIFY(m_log->logStr().endsWith(QStringLiteral("fed\nafter\n")));
    }

    void trimKeepsLatestThousandLines()
    {
        DebugCapture quiet;
        drain(m_log);
        for (int i = 1; i <= 1024; ++i)
            m_log->enq(QStringLiteral("line %1").arg(i));
        QCOMPARE(m_log->lineCount(), 1024);
        m_log->enq(QStringLiteral("line 1025"));
        QCOMPARE(m_log->lineCount(), 1000);
        m_log->logToUI();
        QVERIFY(m_log->logStr().startsWith(QStringLiteral("line 26\nline 27\n")));
        QVERIFY(m_log->logStr().endsWith(QStringLiteral("line 1024\nline 1025\n")));
        QCOMPARE(m_log->dequeue(), QStringLiteral("line 26"));
        QCOMPARE(m_log->lineCount(), 999);
        QCOMPARE(quiet.messages.size(), 1025); // every line was echoed
    }

    void saveLogRefusesSecondFileInSameSecond()
    {
        {
            DebugCapture quiet;
            drain(m_log);
            m_log->enq(QStringLiteral("first"));
            m_log->enq(QStringLiteral("zweite Zeile ü"));
        }
        const QString folder = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0)
            + QStringLiteral("/plorvane/logs");
        QString expectedName;
        QStringList messages;
        // Both saves must fall within one second; retry if a second boundary got in between.
        for (int attempt = 0; attempt < 5; ++attempt) {
            QDir(folder).removeRecursively();
            DebugCapture capture;
            const QDateTime before = QDateTime::currentDateTime();
            m_log->saveLog();
            QCOMPARE(capture.messages, QStringList()); // the first save succeeds silently
            m_log->saveLog();
            const QDateTime after = QDateTime::currentDateTime();
            if (before.toSecsSinceEpoch() == after.toSecsSinceEpoch()) {
                expectedName = before.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) + QStringLiteral("_log.txt");
                messages = capture.messages;
                break;
            }
        }
        QVERIFY(!expectedName.isEmpty());

        const QStringList files = QDir(folder).entryList(QDir::Files);
        QCOMPARE(files, QStringList { expectedName });
        QCOMPARE(readAll(folder + QLatin1Char('/') + expectedName),
                 QByteArray("first\r\nzweite Zeile \xc3\xbc\r\n"));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("saveLog")) && messages.first().contains(QStringLiteral(" 131 ")),
                 qPrintable(messages.first()));
    }

    void statsListsEverySocketError()
    {
        const QString report = m_log->property("stats").toString();
        const QStringList lines = report.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("TCP STATS from this application Launched."));
        QVERIFY(lines.contains(QStringLiteral("NG RETRY: 0")));
        QVERIFY(lines.contains(QStringLiteral("TIMEOUT ERROR: 0")));
        QVERIFY(lines.contains(QStringLiteral("max send packet size: 0[bytes]")));
        QVERIFY(report.endsWith(
            QStringLiteral("max response count: 0 (1 count is approximately 1 second. but this timer low precision.) \n")));

        const int start = int(lines.indexOf(QStringLiteral("[ QT-TCP DETECT ERRORS (unit : times) ]")));
        QVERIFY(start > 0);
        const int end = int(lines.indexOf(QStringLiteral("---"), start));
        QCOMPARE(end - start - 1, 24);
        QCOMPARE(lines.at(start + 1), QStringLiteral("UnknownSocketError 0"));
        QCOMPARE(lines.at(start + 2), QStringLiteral("ConnectionRefusedError 0"));
        QCOMPARE(lines.at(end - 1), QStringLiteral("TemporaryError 0"));
        for (int i = start + 1; i < end; ++i)
            QVERIFY2(QRegularExpression(QStringLiteral("^[A-Za-z]+Error 0$")).match(lines.at(i)).hasMatch(),
                     qPrintable(lines.at(i)));
        QCOMPARE(m_log->stats(), report);
    }

    void printSegDebugLineForm()
    {
        DebugCapture capture;
        printSegDebug(QStringLiteral("static WvDid::DID WvDid::sendLevelCh(int)"), QStringLiteral("Index invalid"),
                      QStringLiteral("42"));
        QCOMPARE(capture.messages,
                 QStringList { QStringLiteral("\"static WvDid::DID WvDid::sendLevelCh(int)\" \x1b[45;30m[Seg] "
                                              "\"Index invalid\" \x1b[m \"42\"") });
    }

    void noLogFileWithoutDbgFileout()
    {
        QCOMPARE(readAll(logFilePath()), kOldLogFile);
    }

private:
    ZDataSettings* m_settings = nullptr;
    BPLog* m_log = nullptr;
};

AURIVOX_TEST_MAIN(TestBPLog)
#include "tst_bplog.moc"

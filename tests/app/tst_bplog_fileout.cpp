// The log with dbgFileout = 1 in the settings file: "log.txt" is emptied at start
// and receives every line.
#include "debugcapture.h"
#include "qmlwarningguard.h"

#include "app/bplog.h"
#include "app/rootpath.h"
#include "app/zdatasettings.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

namespace {
QString logFilePath()
{
    return aurivoxRootFolder() + QStringLiteral("log.txt");
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}
} // namespace

class TestBPLogFileout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The settings file where Qt keeps it for this organization and application.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY2(!config.isEmpty(), "run through tests/isolate.sh");
        QVERIFY(QDir().mkpath(config + QStringLiteral("/Vantrel")));
        QVERIFY(writeFile(config + QStringLiteral("/Vantrel/AurivoxContorl.ini"),
                          "[AURIVOX16-24]\n"
                          "MANUALIP=192.168.0.128\n"
                          "LASTRECALLSNAPSHOTNO=17\n"
                          "dbgFileout=1\n"
                          "dragFineCoarse=1\n"
                          "ASD_IMP_EXP_DIR=/home/u/asd\n"
                          "SNP_IMP_EXP_DIR=/home/u/snp\n"));
        QVERIFY(QDir().mkpath(aurivoxRootFolder()));
        QVERIFY(writeFile(logFilePath(), "previous run\n"));
    }

    void settingsAreLoaded()
    {
        ZDataSettings settings;
        QCOMPARE(settings.manualIp(), QStringLiteral("192.168.0.128"));
        QCOMPARE(settings.lastRecallSnapshotNo(), 17);
        QCOMPARE(settings.dbgFileout(), 1);
        QCOMPARE(settings.dragFineCoarse(), 1);
        QCOMPARE(settings.asdImpExpDir(), QStringLiteral("/home/u/asd"));
        QCOMPARE(settings.snpImpExpDir(), QStringLiteral("/home/u/snp"));
        QCOMPARE(settings.property("dbgFileout").toInt(), 1);
    }

    void settingsReferenceEndsWithObject()
    {
        {
            ZDataSettings settings;
            QCOMPARE(ZDataSettings::instance(), &settings);
        }
        QVERIFY(!ZDataSettings::instance());
    }

    void logFileStartsEmptyAndGetsEveryLine()
    {
        ZDataSettings settings;
        BPLog* log = BPLog::instance();
        QCOMPARE(readAll(logFilePath()), QByteArray()); // truncated at start

        DebugCapture capture;
        log->enq(QStringLiteral("alpha"));
        log->enq(QStringLiteral("getData METER 3 4 "));
        log->logLine(QStringLiteral("launched"));
        QCOMPARE(capture.messages.size(), 2); // the meter line is not echoed

        const QByteArray text = readAll(logFilePath());
        const QRegularExpression form(QStringLiteral("^alpha\ngetData METER 3 4 \n\\d\\d:\\d\\d:\\d\\d launched \n$"));
        QVERIFY2(form.match(QString::fromUtf8(text)).hasMatch(), text.constData());
    }

    void writerOutlivesSettingsObject()
    {
        // dbgFileout is read once; the log keeps its writer without a settings object.
        QVERIFY(!ZDataSettings::instance());
        DebugCapture quiet;
        BPLog::instance()->enq(QStringLiteral("omega"));
        QVERIFY(readAll(logFilePath()).endsWith("launched \nomega\n"));
    }
};

AURIVOX_TEST_MAIN(TestBPLogFileout)
#include "tst_bplog_fileout.moc"

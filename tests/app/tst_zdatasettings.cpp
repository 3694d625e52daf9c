// Settings file, password store and traces of the settings object, with an
// in-memory password store (the platform store is never touched here).
#include "debugcapture.h"
#include "qmlwarningguard.h"

#include "app/bplog.h"
#include "app/passwordstore.h"
#include "app/zdatasettings.h"

#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
QSettings* openIni()
{
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vantrel"),
                         QStringLiteral("AurivoxContorl"));
}

QString iniPath()
{
    std::unique_ptr<QSettings> ini(openIni());
    return ini->fileName();
}

QByteArray iniBytes()
{
    QFile f(iniPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList drainLog()
{
    QStringList lines;
    BPLog* log = BPLog::instance();
    while (log->lineCount() > 0)
        lines.append(log->dequeue());
    return lines;
}

// Lets queued store answers arrive.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
} // namespace

class TestZDataSettings : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QFile::remove(iniPath());
        DebugCapture quiet;
        drainLog();
    }

    void defaultsWithoutFile()
    {
        MemoryPasswordStore store;
        ZDataSettings settings(&store);
        QCOMPARE(ZDataSettings::instance(), &settings);
        QCOMPARE(settings.lastRecallSnapshotNo(), 128);
        QCOMPARE(settings.manualIp(), QString());
        QCOMPARE(settings.manualPassword(), QString());
        QCOMPARE(settings.dbgFileout(), 0);
        QCOMPARE(settings.dragFineCoarse(), 0);
        QCOMPARE(settings.asdImpExpDir(), QString());
        QCOMPARE(settings.snpImpExpDir(), QString());
        settle();
        // Nothing remembered: the secret store is not asked at all.
        QCOMPARE(store.operationCount(), 0);
        QVERIFY(!QFile::exists(iniPath()));
        QCOMPARE(drainLog(), QStringList());
    }

    void propertySetters_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("trace");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("manualIp") << QByteArray("manualIp") << QVariant(QStringLiteral("192.168.0.128"))
                                  << QStringLiteral("setManualIp 192.168.0.128")
                                  << QByteArray(SIGNAL(manualIpChanged()));
        QTest::newRow("lastRecallSnapshotNo") << QByteArray("lastRecallSnapshotNo") << QVariant(7)
                                              << QStringLiteral("setLastRecallSnapshotNo 7")
                                              << QByteArray(SIGNAL(lastRecallSnapshotNoChanged()));
        QTest::newRow("dbgFileout") << QByteArray("dbgFileout") << QVariant(1) << QStringLiteral("setdbgFileout 1")
                                    << QByteArray(SIGNAL(dbgFileoutChanged()));
        QTest::newRow("dragFineCoarse") << QByteArray("dragFineCoarse") << QVariant(1)
                                        << QStringLiteral("set_dragFineCoarse 1")
                                        << QByteArray(SIGNAL(fineCoarseChanged()));
    }

    // A new value is traced, saved and signalled; the same value again is traced only.
    void propertySetters()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QString, trace);
        QFETCH(QByteArray, signal);
        DebugCapture quiet;
        MemoryPasswordStore store;
        {
            ZDataSettings settings(&store);
            QSignalSpy changed(&settings, signal.constData());
            QVERIFY(settings.setProperty(property.constData(), value));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(settings.property(property.constData()), value);
            QStringList lines = drainLog();
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().endsWith(QLatin1Char(' ') + trace + QLatin1Char(' ')), qPrintable(lines.first()));
            QVERIFY(QFile::exists(iniPath()));

            QVERIFY(QFile::remove(iniPath()));
            QVERIFY(settings.setProperty(property.constData(), value));
            QCOMPARE(changed.count(), 1);
            QVERIFY(!QFile::exists(iniPath())); // not saved again
            lines = drainLog();
            QCOMPARE(lines.size(), 1);
            QVERIFY(lines.first().endsWith(QLatin1Char(' ') + trace + QLatin1Char(' ')));
            settings.saveAllSettings();
        }
        ZDataSettings reloaded(&store);
        QCOMPARE(reloaded.property(property.constData()), value);
    }

    void folderSettersSaveWithoutSignals()
    {
        DebugCapture quiet;
        MemoryPasswordStore store;
        {
            ZDataSettings settings(&store);
            QList<std::shared_ptr<QSignalSpy>> spies;
            const QMetaObject* meta = settings.metaObject();
            for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
                if (meta->method(i).methodType() == QMetaMethod::Signal)
                    spies.append(std::make_shared<QSignalSpy>(&settings, meta->method(i)));
            }
            QVERIFY(spies.size() >= 5);
            settings.setAsdImpExpDir(QStringLiteral("/data/asd"));
            settings.setSnpImpExpDir(QStringLiteral("/data/snp"));
            for (const auto& spy : std::as_const(spies))
                QCOMPARE(spy->count(), 0);
            const QStringList lines = drainLog();
            QCOMPARE(lines.size(), 2);
            QVERIFY(lines.at(0).endsWith(QStringLiteral(" setAsdImpExpDir /data/asd ")));
            QVERIFY(lines.at(1).endsWith(QStringLiteral(" setSnpImpExpDir /data/snp ")));
        }
        ZDataSettings reloaded(&store);
        QCOMPARE(reloaded.asdImpExpDir(), QStringLiteral("/data/asd"));
        QCOMPARE(reloaded.snpImpExpDir(), QStringLiteral("/data/snp"));
    }

    // Console-A then console-a: one entry, the later name and password, also after a restart.
    void namesIgnoreCase()
    {
        DebugCapture quiet;
        MemoryPasswordStore store;
        const QString address = QStringLiteral("192.168.0.10");
        {
            ZDataSettings settings(&store);
            settings.setPassword(QStringLiteral("Console-A"), QStringLiteral("first-pw"), address);
            settings.saveAllSettings();
            settings.setPassword(QStringLiteral("console-a"), QStringLiteral("second-pw"), address);
            QCOMPARE(settings.getPassword(QStringLiteral("CONSOLE-A"), address), QStringLiteral("second-pw"));
            settings.saveAllSettings();
            settle();
        }
        QCOMPARE(store.secrets().size(), 1);
        {
            std::unique_ptr<QSettings> ini(openIni());
            ini->beginGroup(QStringLiteral("PASSWORDHOSTS"));
            QCOMPARE(ini->childKeys(), QStringList{QStringLiteral("console-a")});
            QCOMPARE(ini->value(QStringLiteral("console-a")).toString(), address);
        }

        ZDataSettings reloaded(&store);
        QSignalSpy filled(&reloaded, &ZDataSettings::passwordListChanged);
        // The store answers later; until then nothing is offered.
        QCOMPARE(reloaded.getPassword(QStringLiteral("CONSOLE-A"), address), QString());
        QVERIFY(filled.wait(2000));
        QCOMPARE(filled.count(), 1);
        QCOMPARE(reloaded.getPassword(QStringLiteral("CONSOLE-A"), address), QStringLiteral("second-pw"));
        reloaded.saveAllSettings();
        std::unique_ptr<QSettings> ini(openIni());
        ini->beginGroup(QStringLiteral("PASSWORDHOSTS"));
        QCOMPARE(ini->childKeys(), QStringList{QStringLiteral("console-a")});
    }

    void passwordOfferedOnlyForNameAndAddress_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("same") << "FOH" << "10.0.0.5" << "pw";
        QTest::newRow("name in other case") << "foh" << "10.0.0.5" << "pw";
        QTest::newRow("other address") << "FOH" << "10.0.0.6" << "";
        QTest::newRow("no address") << "FOH" << "" << "";
        QTest::newRow("address as prefix") << "FOH" << "10.0.0.50" << "";
        QTest::newRow("other name") << "Monitor" << "10.0.0.5" << "";
    }

    void passwordOfferedOnlyForNameAndAddress()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, expected);
        DebugCapture quiet;
        MemoryPasswordStore store;
        ZDataSettings settings(&store);
        settings.setPassword(QStringLiteral("FOH"), QStringLiteral("pw"), QStringLiteral("10.0.0.5"));
        QCOMPARE(settings.getPassword(name, address), expected);
        // Recorded without an address (the login did not say where): never offered.
        settings.setPassword(QStringLiteral("Stage"), QStringLiteral("pw2"));
        QCOMPARE(settings.getPassword(QStringLiteral("Stage"), QString()), QString());
        QCOMPARE(settings.getPassword(QStringLiteral("Stage"), QStringLiteral("10.0.0.5")), QString());
    }

    // The settings file holds no password text; the store holds them; the manual
    // password comes back asynchronously with one change signal.
    void fileNeverHoldsPasswords()
    {
        const QString manual = QStringLiteral("Manual-S3cret");
        const QString console = QStringLiteral("Console-S3cret");
        MemoryPasswordStore store;
        DebugCapture capture;
        {
            ZDataSettings settings(&store);
            settings.setManualIp(QStringLiteral("10.1.1.1"));
            settings.setManualPassword(manual);
            settings.setPassword(QStringLiteral("FOH"), console, QStringLiteral("10.1.1.2"));
            QCOMPARE(settings.getPassword(QStringLiteral("FOH"), QStringLiteral("10.1.1.2")), console);
            settings.saveAllSettings();
            settle();
        }
        const QByteArray bytes = iniBytes();
        QVERIFY(bytes.contains("10.1.1.1"));
        QVERIFY(bytes.contains("FOH"));
        QVERIFY(!bytes.contains(manual.toUtf8()));
        QVERIFY(!bytes.contains(console.toUtf8()));
        QVERIFY(!bytes.contains("S3cret"));
        QCOMPARE(store.secrets().size(), 2);
        QVERIFY(store.secrets().values().contains(manual));
        QVERIFY(store.secrets().values().contains(console));

        ZDataSettings reloaded(&store);
        QSignalSpy manualChanged(&reloaded, &ZDataSettings::manualPasswordChanged);
        QCOMPARE(reloaded.manualPassword(), QString());
        QVERIFY(manualChanged.wait(2000));
        QCOMPARE(reloaded.manualPassword(), manual);
        settle();
        QCOMPARE(manualChanged.count(), 1);
        QCOMPARE(reloaded.getPassword(QStringLiteral("FOH"), QStringLiteral("10.1.1.2")), console);

        // No trace, debug line or log line carries a password.
        for (const QString& line : std::as_const(capture.messages))
            QVERIFY2(!line.contains(QStringLiteral("S3cret")), qPrintable(line));
        const QStringList logLines = drainLog();
        QVERIFY(logLines.join(QLatin1Char('\n')).contains(QStringLiteral(" setManualPassword ")));
        for (const QString& line : logLines)
            QVERIFY2(!line.contains(QStringLiteral("S3cret")), qPrintable(line));
    }

    void clearedManualPasswordLeavesTheStore()
    {
        DebugCapture quiet;
        MemoryPasswordStore store;
        {
            ZDataSettings settings(&store);
            settings.setManualPassword(QStringLiteral("pw"));
            settle();
            QCOMPARE(store.secrets().size(), 1);
            settings.setManualPassword(QString());
            settle();
        }
        QCOMPARE(store.secrets().size(), 0);
        const int before = store.operationCount();
        ZDataSettings reloaded(&store);
        settle();
        QCOMPARE(store.operationCount(), before); // nothing to read
    }

    // Clear text left by an earlier version is read once, moved to the store and
    // removed from the file.
    void clearTextIsMigrated()
    {
        DebugCapture capture;
        {
            std::unique_ptr<QSettings> ini(openIni());
            ini->setValue(QStringLiteral("AURIVOX16-24/MANUALPASSWORD"), QStringLiteral("Legacy-Manual"));
            ini->setValue(QStringLiteral("AURIVOX16-24/MANUALIP"), QStringLiteral("10.2.2.2"));
            ini->setValue(QStringLiteral("PASSWORDLIST/FOH"), QStringLiteral("Legacy-Foh"));
            ini->setValue(QStringLiteral("PASSWORDLIST/Monitor"), QStringLiteral("Legacy-Mon"));
        }
        QVERIFY(iniBytes().contains("Legacy-Foh"));
        MemoryPasswordStore store;
        {
            ZDataSettings settings(&store);
            QCOMPARE(settings.manualPassword(), QStringLiteral("Legacy-Manual"));
            QCOMPARE(settings.manualIp(), QStringLiteral("10.2.2.2"));
            // The clear text stays until the store has confirmed its copy.
            QVERIFY(iniBytes().contains("Legacy-Foh"));
            settle();
            QVERIFY(!iniBytes().contains("Legacy"));
            QVERIFY(!iniBytes().contains("PASSWORDLIST"));
            QCOMPARE(store.secrets().size(), 3);
            QVERIFY(store.secrets().values().contains(QStringLiteral("Legacy-Foh")));
            // Nothing tells where the old password was used: not offered until a login records it.
            QCOMPARE(settings.getPassword(QStringLiteral("FOH"), QStringLiteral("10.2.2.3")), QString());
            settings.setPassword(QStringLiteral("FOH"), QStringLiteral("Legacy-Foh"), QStringLiteral("10.2.2.3"));
            settings.saveAllSettings();
        }
        ZDataSettings reloaded(&store);
        QSignalSpy manualChanged(&reloaded, &ZDataSettings::manualPasswordChanged);
        QVERIFY(manualChanged.wait(2000));
        settle();
        QCOMPARE(reloaded.manualPassword(), QStringLiteral("Legacy-Manual"));
        QCOMPARE(reloaded.getPassword(QStringLiteral("FOH"), QStringLiteral("10.2.2.3")), QStringLiteral("Legacy-Foh"));
        QVERIFY(!iniBytes().contains("Legacy"));
        for (const QString& line : std::as_const(capture.messages))
            QVERIFY2(!line.contains(QStringLiteral("Legacy-")), qPrintable(line));
    }

    // The bound on a console's login answers: kept in the file, a value that is
    // no positive number gives the default.
    void loginBoundFromTheFile_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("none") << QString() << 10000;
        QTest::newRow("set") << QStringLiteral("2500") << 2500;
        QTest::newRow("zero") << QStringLiteral("0") << 10000;
        QTest::newRow("negative") << QStringLiteral("-40") << 10000;
        QTest::newRow("not a number") << QStringLiteral("soon") << 10000;
    }

    void loginBoundFromTheFile()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        DebugCapture quiet;
        if (!stored.isNull()) {
            std::unique_ptr<QSettings> ini(openIni());
            ini->setValue(QStringLiteral("AURIVOX16-24/LOGINTIMEOUT_MS"), stored);
        }
        MemoryPasswordStore store;
        ZDataSettings settings(&store);
        QCOMPARE(settings.loginTimeoutMs(), expected);
        QSignalSpy changed(&settings, &ZDataSettings::loginTimeoutMsChanged);
        settings.setLoginTimeoutMs(expected + 1);
        QCOMPARE(changed.size(), 1);
        ZDataSettings reloaded(&store);
        QCOMPARE(reloaded.loginTimeoutMs(), expected + 1);
    }

    // A store that refuses or never answers must not cost the old clear-text
    // passwords: the file stays as it was and a later run moves them.
    void migrationKeepsClearTextUntilStored_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("held");
        QTest::newRow("store fails") << false << false;
        QTest::newRow("store never answers") << true << true;
    }

    void migrationKeepsClearTextUntilStored()
    {
        QFETCH(bool, available);
        QFETCH(bool, held);
        DebugCapture capture;
        {
            std::unique_ptr<QSettings> ini(openIni());
            ini->setValue(QStringLiteral("AURIVOX16-24/MANUALPASSWORD"), QStringLiteral("Old-Manual"));
            ini->setValue(QStringLiteral("PASSWORDLIST/FOH"), QStringLiteral("Old-Foh"));
        }
        MemoryPasswordStore store;
        store.setAvailable(available);
        store.setHeld(held);
        {
            ZDataSettings settings(&store);
            QCOMPARE(settings.manualPassword(), QStringLiteral("Old-Manual"));
            settle();
            settings.setManualIp(QStringLiteral("10.4.4.4")); // any later save keeps them too
            settle();
            const QByteArray ini = iniBytes();
            QVERIFY(ini.contains("MANUALPASSWORD=Old-Manual"));
            QVERIFY(ini.contains("FOH=Old-Foh"));
            const QStringList lines = drainLog();
            QCOMPARE(lines.filter(QStringLiteral("secret store")).size(), available ? 0 : 1);
            for (const QString& line : lines)
                QVERIFY2(!line.contains(QStringLiteral("Old-")), qPrintable(line));
        }
        QVERIFY(iniBytes().contains("Old-Foh"));

        // The next run with a working store moves them and only then clears the file.
        MemoryPasswordStore working;
        {
            ZDataSettings settings(&working);
            settle();
            QCOMPARE(working.secrets().size(), 2);
            QVERIFY(working.secrets().values().contains(QStringLiteral("Old-Manual")));
            QVERIFY(!iniBytes().contains("Old-"));
        }
        for (const QString& line : std::as_const(capture.messages))
            QVERIFY2(!line.contains(QStringLiteral("Old-")), qPrintable(line));
    }

    // No store: one log line without a value; nothing reaches the file; nothing crashes.
    void unreachableStoreForgetsPasswords()
    {
        DebugCapture capture;
        MemoryPasswordStore store;
        store.setAvailable(false);
        {
            ZDataSettings settings(&store);
            settings.setManualPassword(QStringLiteral("Lost-1"));
            settings.setPassword(QStringLiteral("FOH"), QStringLiteral("Lost-2"), QStringLiteral("10.3.3.3"));
            settings.saveAllSettings();
            settle();
            const QStringList lines = drainLog();
            QCOMPARE(lines.filter(QStringLiteral("secret store")).size(), 1);
            for (const QString& line : lines)
                QVERIFY(!line.contains(QStringLiteral("Lost-")));
        }
        QVERIFY(!iniBytes().contains("Lost-"));
        ZDataSettings reloaded(&store);
        settle();
        QCOMPARE(reloaded.manualPassword(), QString());
        QCOMPARE(reloaded.getPassword(QStringLiteral("FOH"), QStringLiteral("10.3.3.3")), QString());
        QCOMPARE(drainLog().filter(QStringLiteral("secret store")).size(), 1);
        for (const QString& line : std::as_const(capture.messages))
            QVERIFY2(!line.contains(QStringLiteral("Lost-")), qPrintable(line));
    }

    // A value set while the store read is pending is not overwritten by the late answer.
    void lateStoreAnswerDoesNotOverwrite()
    {
        DebugCapture quiet;
        MemoryPasswordStore store;
        {
            ZDataSettings settings(&store);
            settings.setManualPassword(QStringLiteral("old"));
            settings.setPassword(QStringLiteral("FOH"), QStringLiteral("old"), QStringLiteral("10.4.4.4"));
            settings.saveAllSettings();
            settle();
        }
        store.setHeld(true);
        ZDataSettings settings(&store);
        QSignalSpy manualChanged(&settings, &ZDataSettings::manualPasswordChanged);
        settings.setManualPassword(QStringLiteral("new"));
        settings.setPassword(QStringLiteral("foh"), QStringLiteral("new"), QStringLiteral("10.4.4.4"));
        QCOMPARE(manualChanged.count(), 1);
        store.flush();
        QCOMPARE(settings.manualPassword(), QStringLiteral("new"));
        QCOMPARE(settings.getPassword(QStringLiteral("FOH"), QStringLiteral("10.4.4.4")), QStringLiteral("new"));
        QCOMPARE(manualChanged.count(), 1);
        settings.saveAllSettings();
        store.flush();
        QCOMPARE(store.secrets().value(QStringLiteral("manual")), QStringLiteral("new"));
    }

    // A file entry whose secret the store no longer has is dropped at the next save.
    void entryMissingInStoreIsDropped()
    {
        DebugCapture quiet;
        MemoryPasswordStore store;
        {
            ZDataSettings settings(&store);
            settings.setPassword(QStringLiteral("FOH"), QStringLiteral("pw"), QStringLiteral("10.5.5.5"));
            settings.setPassword(QStringLiteral("Mon"), QStringLiteral("pw2"), QStringLiteral("10.5.5.6"));
            settings.saveAllSettings();
            settle();
        }
        const QString fohKey = store.secrets().key(QStringLiteral("pw"));
        store.remove(fohKey);
        settle();
        ZDataSettings settings(&store);
        settle();
        QCOMPARE(settings.getPassword(QStringLiteral("Mon"), QStringLiteral("10.5.5.6")), QStringLiteral("pw2"));
        settings.saveAllSettings();
        std::unique_ptr<QSettings> ini(openIni());
        ini->beginGroup(QStringLiteral("PASSWORDHOSTS"));
        QCOMPARE(ini->childKeys(), QStringList{QStringLiteral("Mon")});
    }

    // A console name with the file's group separators round-trips.
    void namesWithSeparatorsRoundTrip()
    {
        DebugCapture quiet;
        MemoryPasswordStore store;
        const QString name = QStringLiteral("FOH/A\\B 100%");
        {
            ZDataSettings settings(&store);
            settings.setPassword(name, QStringLiteral("pw"), QStringLiteral("10.6.6.6"));
            settings.saveAllSettings();
            settle();
        }
        ZDataSettings reloaded(&store);
        settle();
        QCOMPARE(reloaded.getPassword(name, QStringLiteral("10.6.6.6")), QStringLiteral("pw"));
    }
};

AURIVOX_TEST_MAIN(TestZDataSettings)
#include "tst_zdatasettings.moc"

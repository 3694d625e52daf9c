// The settings object against the platform's secret store (run by
// keychain-session.sh inside a private D-Bus session with gnome-keyring).
// Skips outside that session or when no secret store answers.
#include "debugcapture.h"
#include "qmlwarningguard.h"

#include "app/passwordstore.h"
#include "app/zdatasettings.h"

#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {
QByteArray iniBytes()
{
    QSettings ini(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vantrel"),
                  QStringLiteral("AurivoxContorl"));
    QFile f(ini.fileName());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestZDataSettingsKeychain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Never the user's own keyring.
        if (qEnvironmentVariable("AURIVOX_PRIVATE_KEYRING") != QLatin1String("1"))
            QSKIP("not inside keychain-session.sh");
        KeychainPasswordStore probe(QStringLiteral("Vantrel AurivoxControl probe"));
        QSignalSpy written(&probe, &PasswordStore::writeFinished);
        probe.write(QStringLiteral("probe"), QStringLiteral("probe"));
        QVERIFY(written.wait(20000));
        const auto result = written.first().at(1).value<PasswordStore::Result>();
        if (result != PasswordStore::Result::Ok)
            QSKIP("no secret store reachable");
    }

    // The application's own construction: passwords go to the keyring, not the file,
    // and come back after a restart.
    void passwordsRoundTripThroughTheKeyring()
    {
        DebugCapture quiet;
        {
            ZDataSettings settings;
            settings.setManualPassword(QStringLiteral("Keyring-Manual"));
            settings.setPassword(QStringLiteral("FOH"), QStringLiteral("Keyring-Console"),
                                 QStringLiteral("10.7.7.7"));
            settings.saveAllSettings();
            // Let both writes finish before the object goes.
            KeychainPasswordStore check(QStringLiteral("Vantrel AurivoxControl"));
            QSignalSpy read(&check, &PasswordStore::readFinished);
            check.read(QStringLiteral("console/foh"));
            QVERIFY(read.wait(20000));
            QCOMPARE(read.first().at(2).toString(), QStringLiteral("Keyring-Console"));
        }
        QVERIFY(!iniBytes().isEmpty());
        QVERIFY(!iniBytes().contains("Keyring-"));

        ZDataSettings reloaded;
        QSignalSpy manual(&reloaded, &ZDataSettings::manualPasswordChanged);
        QSignalSpy list(&reloaded, &ZDataSettings::passwordListChanged);
        QTRY_COMPARE_WITH_TIMEOUT(manual.count() == 1 && list.count() == 1, true, 20000);
        QCOMPARE(reloaded.manualPassword(), QStringLiteral("Keyring-Manual"));
        QCOMPARE(reloaded.getPassword(QStringLiteral("foh"), QStringLiteral("10.7.7.7")),
                 QStringLiteral("Keyring-Console"));
        QCOMPARE(reloaded.getPassword(QStringLiteral("foh"), QStringLiteral("10.7.7.8")), QString());

        // Clearing the manual password removes it from the keyring.
        reloaded.setManualPassword(QString());
        KeychainPasswordStore check(QStringLiteral("Vantrel AurivoxControl"));
        QSignalSpy read(&check, &PasswordStore::readFinished);
        check.read(QStringLiteral("manual"));
        QVERIFY(read.wait(20000));
        QCOMPARE(read.first().at(1).value<PasswordStore::Result>(), PasswordStore::Result::NotFound);
    }
};

AURIVOX_TEST_MAIN(TestZDataSettingsKeychain)
#include "tst_zdatasettings_keychain.moc"

// Login against the scripted test console on loopback.
#include <QDir>
#include <QElapsedTimer>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include "app/bplog.h"
#include "app/passwordstore.h"
#include "app/zdatasettings.h"
#include "blackholeport.h"
#include "link/zpreconnect.h"
#include "linklogcapture.h"
#include "qmlwarningguard.h"
#include "testconsole.h"

namespace {
struct Result
{
    int code;
    int model;
    QString address;
    QString password;
};

const QByteArray kQuery = QByteArray::fromHex("5841549a01ea0c0070000925f2500000f2180000");
} // namespace

class TstLogin : public QObject
{
    Q_OBJECT

private:
    TestConsole* console = nullptr;
    ZPreConnect* login = nullptr;
    QList<Result> results;

    void start(const QString& password = QStringLiteral("secret"), bool manual = false)
    {
        login->startConnectTest(QStringLiteral("127.0.0.1"), password, manual);
    }
    bool waitResult(int timeoutMs = 5000)
    {
        return QTest::qWaitFor(
            [this] { return !results.isEmpty() && results.last().code != ZPreConnect::KConnectionClosed; },
            timeoutMs);
    }

    MemoryPasswordStore* store = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        {
            // The log also goes to "log.txt", so the file can be searched too.
            QSettings ini(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vantrel"),
                          QStringLiteral("AurivoxContorl"));
            ini.setValue(QStringLiteral("AURIVOX16-24/dbgFileout"), 1);
        }
        store = new MemoryPasswordStore(qApp);
        new ZDataSettings(store, qApp);
    }

    void init()
    {
        results.clear();
        console = new TestConsole(this);
        QVERIFY(console->listen());
        login = new ZPreConnect(this, console->port());
        login->setLoginTimeoutMs(5000);
        connect(login, &ZPreConnect::sig_result, this, [this](int code, int model, QString address, QString pw) {
            results.append({code, model, address, pw});
        });
    }

    void cleanup()
    {
        delete login;
        login = nullptr;
        delete console;
        console = nullptr;
    }

    void successReadsModelAndName()
    {
        BPLog::instance()->logLine(QStringLiteral("login test marker"));
        LinkLogCapture capture;
        start();
        QVERIFY(waitResult());
        QCOMPARE(results.last().code, int(ZPreConnect::KSuccess));
        QCOMPARE(results.last().model, 1);
        QCOMPARE(results.last().address, QStringLiteral("127.0.0.1"));
        QCOMPARE(results.size(), 1);
        QCOMPARE(login->phase(), ZPreConnect::Kconnected);
        QCOMPARE(console->loginBytes(), QByteArray("\r\nsecret\r\n"));
        QCOMPARE(console->received(), QByteArray("\r\nsecret\r\n") + kQuery);
        QCOMPARE(ZPreConnect::modelQueryPacket(), kQuery);

        QCOMPARE(ZDataSettings::instance()->getPassword(QStringLiteral("console-a"), QStringLiteral("127.0.0.1")),
                 QStringLiteral("secret"));
        QTRY_COMPARE(store->secrets().size(), 1);

        // No log line, debug line or file carries the password.
        BPLog::instance()->logToUI();
        QVERIFY(!BPLog::instance()->logStr().contains(QStringLiteral("secret")));
        QVERIFY(!capture.joined().contains(QStringLiteral("secret")));
        int files = 0;
        QDirIterator it(QDir::homePath(), {QStringLiteral("log.txt")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray text = f.readAll();
            QVERIFY(text.contains("login test marker"));
            QVERIFY(!text.contains("secret"));
            ++files;
        }
        QCOMPARE(files, 1);
    }

    void manualLoginStoresManualPassword()
    {
        start(QStringLiteral("secret"), true);
        QVERIFY(waitResult());
        QCOMPARE(results.last().code, int(ZPreConnect::KSuccess));
        QCOMPARE(ZDataSettings::instance()->manualPassword(), QStringLiteral("secret"));
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("prompt");
        QTest::addColumn<QByteArray>("verdict");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("code");
        QTest::newRow("another user") << QByteArray("Another User Already Connected\r\n") << QByteArray()
                                      << "secret" << int(ZPreConnect::KAnotherUserAlreadyConnected);
        QTest::newRow("busy") << QByteArray("Device busy. Try again.\r\n") << QByteArray() << "secret"
                              << int(ZPreConnect::KDeviceBusy);
        QTest::newRow("odd prompt") << QByteArray("Hello there\r\n") << QByteArray() << "secret"
                                    << int(ZPreConnect::KUnexpectedError1);
        QTest::newRow("wrong password") << QByteArray("Enter Password\r\n") << QByteArray() << "wrong"
                                        << int(ZPreConnect::KWrongPassword);
        QTest::newRow("odd verdict") << QByteArray("Enter Password\r\n") << QByteArray("Welcome!\r\n") << "secret"
                                     << int(ZPreConnect::KUnexpectedError2);
    }

    void refusals()
    {
        QFETCH(QByteArray, prompt);
        QFETCH(QByteArray, verdict);
        QFETCH(QString, password);
        QFETCH(int, code);
        console->promptText = prompt;
        console->verdictOverride = verdict;
        start(password);
        QVERIFY(waitResult());
        QCOMPARE(results.last().code, code);
        QCOMPARE(results.last().model, 0);
        QCOMPARE(login->phase(), ZPreConnect::Kdisconnect);
        // The socket's close is reported first, the specific code last.
        QCOMPARE(results.first().code, int(ZPreConnect::KConnectionClosed));
        // A new attempt may start at once.
        console->promptText = "Enter Password\r\n";
        console->verdictOverride.clear();
        results.clear();
        start();
        QVERIFY(waitResult());
        QCOMPARE(results.last().code, int(ZPreConnect::KSuccess));
    }

    void modelReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("model");
        const QByteArray good = TestConsole::packet(
            'R', 0x9A, 0x01,
            TestConsole::mailbox(0x65, QByteArray::fromHex("f250000000f2180000") + QByteArray("Con\0sole", 8)
                                     + QByteArray(9, '\0')));
        QByteArray wrongService = good;
        wrongService[11] = 0x62;
        QByteArray wrongDid = good;
        wrongDid[13] = 0x51;
        QByteArray negative = good;
        negative[16] = char(0xFF);
        QTest::newRow("model 0") << good << int(ZPreConnect::KSuccess) << 0;
        QTest::newRow("model -1") << negative << int(ZPreConnect::KSuccess) << -1;
        QTest::newRow("wrong service") << wrongService << int(ZPreConnect::KUnexpectedError3) << 0;
        QTest::newRow("wrong did") << wrongDid << int(ZPreConnect::KUnexpectedError3) << 0;
        // Whole but too short to hold the model byte.
        QTest::newRow("short reply") << TestConsole::packet('R', 0x9A, 0x01, QByteArray::fromHex("70000165"))
                                     << int(ZPreConnect::KUnexpectedError3) << 0;
    }

    void modelReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, code);
        QFETCH(int, model);
        console->modelReplyOverride = reply;
        start();
        QVERIFY(waitResult());
        QCOMPARE(results.last().code, code);
        QCOMPARE(results.last().model, model);
    }

    void textsInPiecesAreAwaited()
    {
        console->splitTexts = true;
        start();
        QVERIFY(waitResult());
        QCOMPARE(results.last().code, int(ZPreConnect::KSuccess));
    }

    void unreachableConsoleCannotConnect_data()
    {
        QTest::addColumn<bool>("blackHole");
        QTest::newRow("closed port") << false;
        QTest::newRow("no answer at all") << true;
    }

    // The connect runs in the event loop: the window keeps drawing while it waits.
    void unreachableConsoleCannotConnect()
    {
        QFETCH(bool, blackHole);
        BlackHolePort hole;
        if (blackHole && hole.port() == 0)
            QSKIP("no loopback black hole on this system");
        login->setPort(blackHole ? hole.port() : TestConsole::closedPort());
        int turns = 0;
        QTimer ticker;
        ticker.setInterval(20);
        connect(&ticker, &QTimer::timeout, this, [&turns] { ++turns; });
        ticker.start();
        QElapsedTimer clock;
        clock.start();
        start();
        if (blackHole) {
            // A second attempt while the connect is under way is refused as running.
            start(QStringLiteral("again"));
            QCOMPARE(results.size(), 1);
            QCOMPARE(results.last().code, int(ZPreConnect::KTestingNow));
        }
        QVERIFY(QTest::qWaitFor([this] { return !results.isEmpty() && results.last().code != ZPreConnect::KTestingNow; },
                                3500 - int(clock.elapsed())));
        QCOMPARE(results.last().code, int(ZPreConnect::KCanNotConnectHost));
        QCOMPARE(results.size(), blackHole ? 2 : 1);
        QCOMPARE(login->phase(), ZPreConnect::Kdisconnect);
        if (blackHole)
            QVERIFY2(turns >= 20, qPrintable(QString::number(turns)));

        // Nothing is left running: the next attempt to a console goes through.
        results.clear();
        login->setPort(console->port());
        start();
        QVERIFY(waitResult());
        QCOMPARE(results.last().code, int(ZPreConnect::KSuccess));
    }

    // The bound on the console's answers is a setting, read when the login object is made.
    void loginBoundComesFromTheSettings()
    {
        ZDataSettings* settings = ZDataSettings::instance();
        QCOMPARE(settings->loginTimeoutMs(), 10000);
        QCOMPARE(ZPreConnect().loginTimeoutMs(), 10000);
        settings->setLoginTimeoutMs(150);
        {
            QSettings ini(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vantrel"),
                          QStringLiteral("AurivoxContorl"));
            QCOMPARE(ini.value(QStringLiteral("AURIVOX16-24/LOGINTIMEOUT_MS")).toInt(), 150);
        }
        ZPreConnect bounded(this, console->port());
        QCOMPARE(bounded.loginTimeoutMs(), 150);
        settings->setLoginTimeoutMs(10000);
        connect(&bounded, &ZPreConnect::sig_result, this, [this](int code, int model, QString address, QString pw) {
            results.append({code, model, address, pw});
        });
        console->silentLogin = true;
        bounded.startConnectTest(QStringLiteral("127.0.0.1"), QStringLiteral("secret"), false);
        QVERIFY(waitResult(3000));
        QCOMPARE(results.last().code, int(ZPreConnect::KTimeOut));
    }

    void secondAttemptWhileRunning()
    {
        console->silentLogin = true;
        start();
        QTRY_COMPARE(console->loginWrites(), 1);
        login->startConnectTest(QStringLiteral("127.0.0.2"), QStringLiteral("other"), true);
        QCOMPARE(results.size(), 1);
        QCOMPARE(results.last().code, int(ZPreConnect::KTestingNow));
        QCOMPARE(results.last().address, QStringLiteral("127.0.0.2"));
        QCOMPARE(login->ipAddress(), QStringLiteral("127.0.0.2"));
        QVERIFY(login->isManualIp());
    }

    void silentConsoleTimesOut_data()
    {
        QTest::addColumn<bool>("silentModel");
        QTest::newRow("text phase") << false;
        QTest::newRow("model read") << true;
    }

    void silentConsoleTimesOut()
    {
        QFETCH(bool, silentModel);
        login->setLoginTimeoutMs(150);
        console->silentLogin = !silentModel;
        console->silentModelQuery = silentModel;
        start();
        QVERIFY(waitResult(3000));
        QCOMPARE(results.last().code, int(ZPreConnect::KTimeOut));
        QCOMPARE(login->phase(), ZPreConnect::Kdisconnect);
    }

    void badModelBytesWaitForTimeout_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("no magic") << QByteArray("garbage bytes here");
        QTest::newRow("short header") << QByteArray("XA");
        QTest::newRow("declared longer") << QByteArray::fromHex("5841529a01000001700001");
    }

    void badModelBytesWaitForTimeout()
    {
        QFETCH(QByteArray, reply);
        login->setLoginTimeoutMs(200);
        console->modelReplyOverride = reply;
        start();
        QVERIFY(waitResult(3000));
        QCOMPARE(results.last().code, int(ZPreConnect::KTimeOut));
    }

    void consoleClosesDuringLogin()
    {
        console->silentLogin = true;
        start();
        QTRY_COMPARE(console->loginWrites(), 1);
        console->closeClient();
        QTRY_COMPARE(results.size(), 1);
        QCOMPARE(results.last().code, int(ZPreConnect::KConnectionClosed));
        QCOMPARE(login->phase(), ZPreConnect::Kdisconnect);
    }

    void resultTexts()
    {
        QCOMPARE(ZPreConnect::resultText(ZPreConnect::KTestingNow),
                 QStringLiteral("Testing Phase Now... handshake failure"));
        QCOMPARE(ZPreConnect::resultText(ZPreConnect::KCanNotConnectHost), QStringLiteral("Cannot Connect Host"));
        QCOMPARE(ZPreConnect::resultText(ZPreConnect::KUnexpectedError3), QStringLiteral("Unexpected Error (3)"));
    }
};

AURIVOX_TEST_MAIN(TstLogin)
#include "tst_login.moc"

// The outbound request layer: byte-exact writes, the local echo of byte writes
// into the remote's user-key mirrors, read batching and the auto-submit switch,
// the transfer requests' ranges, and the network password kept out of every log.
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QtTest>
#include <climits>
#include <functional>

#include "../link/linklogcapture.h"
#include "app/bplog.h"
#include "app/processobjects.h"
#include "app/zatta.h"
#include "data/wvdatamanager.h"
#include "did/wvloadsetting.h"
#include "link/zpreconnect.h"
#include "qmlwarningguard.h"
#include "sentcapture.h"
#include "settings/wvuserdefinedcontrols.h"
#include "sim/zhardsim.h"
#include "testconsole.h"

namespace {
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}
} // namespace

class TstSend : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;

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
    }

    void cleanupTestCase()
    {
        LinkLogCapture quiet;
        delete manager;
    }

    void init()
    {
        manager->flushReadRequests();
        WvNetApplication::resetReadRequestCount();
        WvNetApplication::setAutoSubmitEnabled(false);
    }

    void writes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<uint>("did");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("message");
        enum { U8, I8, I16, U32, I32, F, B };

        QTest::newRow("16-bit, sends-on-fader bus") << int(I16) << 0xE3700000u << QVariant(0x0301)
                                                   << hex("32 E3 70 00 00 01 03");
        QTest::newRow("16-bit negative") << int(I16) << 0xE1D10005u << QVariant(-2) << hex("32 E1 D1 00 05 FE FF");
        QTest::newRow("float 1.0") << int(F) << 0xE2C00001u << QVariant(1.0) << hex("32 E2 C0 00 01 00 00 80 3F");
        QTest::newRow("float -0.5") << int(F) << 0xE2C00001u << QVariant(-0.5) << hex("32 E2 C0 00 01 00 00 00 BF");
        QTest::newRow("unsigned byte 255") << int(U8) << 0xE1D20003u << QVariant(255) << hex("32 E1 D2 00 03 FF");
        QTest::newRow("signed byte -1") << int(I8) << 0xE1D20003u << QVariant(-1) << hex("32 E1 D2 00 03 FF");
        QTest::newRow("signed byte -128") << int(I8) << 0xE1D20003u << QVariant(-128) << hex("32 E1 D2 00 03 80");
        QTest::newRow("unsigned 32-bit") << int(U32) << 0xA0D10000u << QVariant(0xA0D40000u)
                                        << hex("32 A0 D1 00 00 00 00 D4 A0");
        QTest::newRow("signed 32-bit -2") << int(I32) << 0xA0400000u << QVariant(-2) << hex("32 A0 40 00 00 FE FF FF FF");
        QTest::newRow("bytes unchanged") << int(B) << 0xE2F00102u << QVariant(QByteArray("ab\0c", 4))
                                        << hex("32 E2 F0 01 02 61 62 00 63");
        QTest::newRow("no bytes") << int(B) << 0xE2F00102u << QVariant(QByteArray()) << hex("32 E2 F0 01 02");
    }

    void writes()
    {
        QFETCH(int, kind);
        QFETCH(uint, did);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, message);
        SentCapture sent(manager);
        int result = 0;
        switch (kind) {
        case 0: result = manager->sendUInt8(did, value.toInt()); break;
        case 1: result = manager->sendInt8(did, value.toInt()); break;
        case 2: result = manager->sendInt16(did, value.toInt()); break;
        case 3: result = manager->sendUInt32(did, value.toUInt()); break;
        case 4: result = manager->sendInt32(did, value.toInt()); break;
        case 5: result = manager->sendFloat(did, value.toDouble()); break;
        default: result = manager->sendBytes(did, value.toByteArray()); break;
        }
        QCOMPARE(result, 1);
        QCOMPARE(sent.messages.size(), 1);
        QCOMPARE(sent.messages.first().toHex(' '), message.toHex(' '));
    }

    // The byte writes echo user-key LED, colour and colour-setting writes into the
    // remote's mirrors, at the LED position of the key; the wider writes never do.
    void localEcho_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("function"); // of user key 0, -1: leave unassigned
        QTest::addColumn<QList<int>>("params");
        QTest::addColumn<int>("kind");     // 0 unsigned byte, 1 signed byte, 2 16-bit
        QTest::addColumn<uint>("did");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("ledEntry");    // changed entry of remoteUserkeyLed, -1 none
        QTest::addColumn<int>("colourEntry"); // changed entry of remoteUserkeyColor, -1 none
        QTest::addColumn<int>("expected");

        QTest::newRow("LED status, last key") << false << -1 << QList<int>{} << 0 << 0xE0540051u << 3 << 81 << -1 << 3;
        QTest::newRow("LED colour past the keys") << false << -1 << QList<int>{} << 0 << 0xE05C0052u << 3 << -1 << -1 << 0;
        QTest::newRow("LED colour") << false << -1 << QList<int>{} << 0 << 0xE05C0007u << 5 << -1 << 7 << 5;
        QTest::newRow("signed -1 as 255") << false << -1 << QList<int>{} << 1 << 0xE0540005u << -1 << 5 << -1 << 255;
        QTest::newRow("unsigned 255") << false << -1 << QList<int>{} << 0 << 0xE0540006u << 255 << 6 << -1 << 255;
        QTest::newRow("colour setting key A") << false << -1 << QList<int>{} << 0 << 0xF2030000u << 4 << -1 << 12 << 4;
        QTest::newRow("colour setting key 1") << false << -1 << QList<int>{} << 0 << 0xF2030006u << 4 << -1 << 0 << 4;
        QTest::newRow("colour setting extension key") << false << -1 << QList<int>{} << 0 << 0xF2030014u << 4 << -1
                                                      << 20 << 4;
        QTest::newRow("16-bit write: no echo") << false << -1 << QList<int>{} << 2 << 0xE0540004u << 2 << -1 << -1 << 0;
        QTest::newRow("online, snapshot undo key") << true << 1 << QList<int>{4} << 0 << 0xF2030000u << 6 << -1 << -1 << 0;
        QTest::newRow("offline, snapshot undo key") << false << 1 << QList<int>{4} << 0 << 0xF2030000u << 6 << -1 << 12 << 6;
        QTest::newRow("online, snapshot recall key") << true << 1 << QList<int>{0} << 0 << 0xF2030000u << 6 << -1 << 12 << 6;
        QTest::newRow("online, monitor mono key") << true << 2 << QList<int>{0, 7} << 0 << 0xF2030000u << 2 << -1 << -1 << 0;
        QTest::newRow("online, solo key") << true << 3 << QList<int>{0} << 0 << 0xF2030000u << 2 << -1 << -1 << 0;
        QTest::newRow("online, input source toggle") << true << 15 << QList<int>{0, 2} << 0 << 0xF2030000u << 2 << -1 << -1 << 0;
        QTest::newRow("online, library undo key") << true << 23 << QList<int>{3} << 0 << 0xF2030000u << 2 << -1 << -1 << 0;
    }

    void localEcho()
    {
        QFETCH(bool, online);
        QFETCH(int, function);
        QFETCH(QList<int>, params);
        QFETCH(int, kind);
        QFETCH(uint, did);
        QFETCH(int, value);
        QFETCH(int, ledEntry);
        QFETCH(int, colourEntry);
        QFETCH(int, expected);

        WvUserDefinedControls* controls = manager->userDefinedControls();
        QVERIFY(controls);
        controls->setUserKeyAssign(0, function < 0 ? 0 : function, params);
        ZNetDataLink* link = manager->link();
        link->setOffline(!online);
        auto restore = qScopeGuard([&] {
            link->setOffline(true);
            controls->setUserKeyAssign(0, 0, {});
        });

        // Start from mirrors that hold 0 everywhere.
        for (int i = 0; i < 82; ++i) {
            manager->setRemoteUserkeyLed(i, 0);
            manager->setRemoteUserkeyColor(i, 0);
        }
        const QList<int> ledBefore = manager->remoteUserkeyLed();
        const QList<int> colourBefore = manager->remoteUserkeyColor();

        SentCapture sent(manager);
        LinkLogCapture quiet;
        if (kind == 0)
            manager->sendUInt8(did, value);
        else if (kind == 1)
            manager->sendInt8(did, value);
        else
            manager->sendInt16(did, value);
        QCOMPARE(sent.messages.size(), 1);

        QList<int> ledAfter = ledBefore;
        QList<int> colourAfter = colourBefore;
        if (ledEntry >= 0)
            ledAfter[ledEntry] = expected;
        if (colourEntry >= 0)
            colourAfter[colourEntry] = expected;
        QCOMPARE(manager->remoteUserkeyLed(), ledAfter);
        QCOMPARE(manager->remoteUserkeyColor(), colourAfter);
    }

    void readBatching()
    {
        SentCapture sent(manager);
        for (quint32 i = 0; i < 17; ++i)
            QCOMPARE(manager->requestReadDid(0xE1D10000 + i), 1);
        // The 16th request sends its batch; the 17th waits.
        QCOMPARE(sent.messages.size(), 1);
        QCOMPARE(sent.messages.first().size(), 1 + 16 * 4);
        QCOMPARE(sent.messages.first().left(5), hex("25 E1 D1 00 00"));
        QCOMPARE(manager->flushReadRequests(), 1);
        QCOMPARE(sent.traces().last(), QStringLiteral("R e1d1:0010"));
        QCOMPARE(manager->flushReadRequests(), 1);
        QCOMPARE(sent.messages.size(), 2); // nothing left to send
    }

    // The switch is read once at program start: a separate process per setting.
    void autoSubmitSwitch_data()
    {
        QTest::addColumn<QString>("setting"); // "-" leaves the variable unset
        QTest::addColumn<QStringList>("messages");
        const QStringList one = {"25 e1 d1 00 00", "25 e1 d1 00 01", "25 e1 d1 00 02"};
        const QStringList batched = {"25 e1 d1 00 00 e1 d1 00 01 e1 d1 00 02"};
        QTest::newRow("\" 1 \"") << " 1 " << one;
        QTest::newRow("\"1\"") << "1" << one;
        QTest::newRow("tab and newline") << "\t1\n" << one;
        QTest::newRow("\"true\"") << "true" << batched;
        QTest::newRow("\"0\"") << "0" << batched;
        QTest::newRow("\"11\"") << "11" << batched;
        QTest::newRow("empty") << "" << batched;
        QTest::newRow("unset") << "-" << batched;
    }

    void autoSubmitSwitch()
    {
        QFETCH(QString, setting);
        QFETCH(QStringList, messages);
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("WV_AUTO_SUBMIT_ENABLED"));
        if (setting != QLatin1String("-"))
            env.insert(QStringLiteral("WV_AUTO_SUBMIT_ENABLED"), setting);
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(AUTOSUBMIT_PROBE), {});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        const QStringList lines =
            QString::fromLatin1(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines, messages);
    }

    // With the switch on every read message carries one address; the last read
    // waits for the next request or flush.
    void autoSubmitInProcess()
    {
        WvNetApplication::setAutoSubmitEnabled(true);
        auto off = qScopeGuard([] { WvNetApplication::setAutoSubmitEnabled(false); });
        SentCapture sent(manager);
        manager->requestLocalInputParams();
        QVERIFY(!sent.messages.isEmpty());
        for (const QByteArray& m : sent.messages)
            QCOMPARE(m.size(), 5);
        manager->flushReadRequests();
        QCOMPARE(sent.reads().size(), 16 + 32 + 2 + 42);
    }

    void transferRanges_data()
    {
        QTest::addColumn<int>("service"); // 0x36 transfer data, 0x37 transfer exit
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("message"); // empty: 0 and nothing sent

        QTest::newRow("data inside") << 0x36 << 2 << 3 << hex("36 09 02 03 04");
        QTest::newRow("data to the end") << 0x36 << 17 << 2 << hex("36 09 11 12");
        QTest::newRow("data empty range") << 0x36 << 19 << 0 << hex("36 09");
        QTest::newRow("data 10+10 of 19") << 0x36 << 10 << 10 << QByteArray();
        QTest::newRow("data negative start") << 0x36 << -1 << 2 << QByteArray();
        QTest::newRow("data negative length") << 0x36 << 4 << -2 << QByteArray();
        QTest::newRow("data start past the end") << 0x36 << 20 << 0 << QByteArray();
        QTest::newRow("data length overflows") << 0x36 << 1 << INT_MAX << QByteArray();
        QTest::newRow("data both huge") << 0x36 << INT_MAX << INT_MAX << QByteArray();
        QTest::newRow("exit inside") << 0x37 << 0 << 2 << hex("37 00 01");
        QTest::newRow("exit 10+10 of 19") << 0x37 << 10 << 10 << QByteArray();
        QTest::newRow("exit negative start") << 0x37 << INT_MIN << 1 << QByteArray();
        QTest::newRow("exit negative length") << 0x37 << 0 << -1 << QByteArray();
        QTest::newRow("exit length overflows") << 0x37 << 5 << INT_MAX << QByteArray();
    }

    void transferRanges()
    {
        QFETCH(int, service);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QByteArray, message);
        QByteArray buffer;
        for (int i = 0; i < 19; ++i)
            buffer.append(char(i));
        SentCapture sent(manager);
        const int result = service == 0x36 ? manager->requestTransferData(9, buffer, start, length)
                                           : manager->requestTransferExit(buffer, start, length);
        QCOMPARE(result, message.isEmpty() ? 0 : 1);
        QCOMPARE(sent.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(sent.messages.first().toHex(' '), message.toHex(' '));
    }

    // A download reply of width 1: block length 200.
    void downloadReply()
    {
        QSignalSpy spy(manager, &WvDataManager::downloadResponseReceived);
        QByteArray reply = hex("10 C8");
        manager->resRD(reply);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toUInt(), 200u);
    }

    // The console's network password goes out in a write and comes back in a read
    // answer, with every logging category on: it must not show in any log line, the
    // in-application log or the list of recent writes.
    void passwordNeverLogged()
    {
        const QByteArray password = "Pw#7731xq";
        QByteArray value = password;
        value.resize(17, '\0');

        TestConsole console;
        QVERIFY(console.listen());
        console.expectedPassword = "pw";
        console.readValues.insert(0xF2170000u, value);
        ZPreConnect login(nullptr, console.port());
        int result = -1;
        connect(&login, &ZPreConnect::sig_result, this, [&result](int code) { result = code; });
        login.startConnectTest(QStringLiteral("127.0.0.1"), QStringLiteral("pw"), false);
        QTRY_COMPARE(result, int(ZPreConnect::KSuccess));

        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        auto rules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        LinkLogCapture log;
        ZNetDataLink* link = manager->link();
        link->setPreConnect(&login);
        link->setOffline(false);
        link->tcp_connect_to_host();
        console.clearPackets();
        auto offline = qScopeGuard([&] {
            console.closeClient();
            QTRY_VERIFY(manager->isConsoleLinkOffline());
            link->setPreConnect(nullptr);
            link->setOffline(true);
        });

        int readAnswers = 0;
        const auto counter = connect(&manager->application(), &WvNetApplication::newData, this,
                                     [&readAnswers](QByteArray&, WvNetApplication::eSID sid) {
                                         readAnswers += sid == WvNetApplication::KReadDataByExIdentifierRes;
                                     });
        auto dropCounter = qScopeGuard([counter] { disconnect(counter); });
        manager->sendBytes(0xF2170000u, value);
        manager->requestReadDid(0xF2170000u);
        manager->flushReadRequests();
        QTRY_COMPARE(readAnswers, 1);

        // The password did reach the console: the capture is not vacuous.
        QVERIFY(console.received().contains(password));
        BPLog::instance()->logToUI();
        const QStringList places = {
            log.joined(),
            Zatta::instance()->didhackStrs().join(QLatin1Char('\n')),
            BPLog::instance()->logStr(),
        };
        const QString hexText = QString::fromLatin1(password.toHex(' '));
        const QString hexPlain = QString::fromLatin1(password.toHex());
        for (const QString& text : places) {
            QVERIFY2(!text.contains(QString::fromLatin1(password)), qPrintable(text.left(2000)));
            QVERIFY2(!text.contains(hexText, Qt::CaseInsensitive), qPrintable(text.left(2000)));
            QVERIFY2(!text.contains(hexPlain, Qt::CaseInsensitive), qPrintable(text.left(2000)));
        }
    }
};

AURIVOX_TEST_MAIN(TstSend)
#include "tst_send.moc"

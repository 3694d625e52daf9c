// The packet link online (logged in to the test console on loopback) and
// offline (the simulator road).
#include <QDateTime>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include "app/bplog.h"
#include "app/processobjects.h"
#include "did/wvloadsetting.h"
#include "link/wvnetapplication.h"
#include "link/znetdatalink.h"
#include "link/zpacketdump.h"
#include "link/zpreconnect.h"
#include "linklogcapture.h"
#include "qmlwarningguard.h"
#include "sim/zhardsim.h"
#include "testconsole.h"

namespace {
struct Inbound
{
    QByteArray data;
    int sid;
};

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray be32(quint32 v)
{
    QByteArray out;
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
    return out;
}

qint64 le64(const QByteArray& a, int offset)
{
    quint64 v = 0;
    for (int i = 7; i >= 0; --i)
        v = v << 8 | quint8(a[offset + i]);
    return qint64(v);
}
} // namespace

class TstPacketLink : public QObject
{
    Q_OBJECT

    TestConsole* console = nullptr;
    ZPreConnect* login = nullptr;
    WvNetApplication* app = nullptr;
    ZNetDataLink* link = nullptr;
    QList<Inbound> inbound;

    void tick(int n)
    {
        for (int i = 0; i < n; ++i)
            link->sendBuffer().notifyTick100msec(1);
    }
    // Packets of the console's input with direction 'T' type 0x01 after the login.
    QList<QByteArray> requests() const { return console->packetsOf('T', 0x01).mid(0); }
    int requestCount() const { return int(console->packetsOf('T', 0x01).size()); }
    QList<QByteArray> requestsAfterLogin() const
    {
        QList<QByteArray> out;
        for (const QByteArray& p : console->packetsOf('T', 0x01))
            if (quint8(p[3]) != 0x9A)
                out.append(p);
        return out;
    }
    bool waitRequests(int n)
    {
        return QTest::qWaitFor([&] { return requestsAfterLogin().size() >= n; }, 3000);
    }
    bool waitInbound(int n)
    {
        return QTest::qWaitFor([&] { return inbound.size() >= n; }, 3000);
    }
    QList<QByteArray> consoleGot(char direction, quint8 type) const
    {
        return console->packetsOf(direction, type);
    }
    // Proof that the link has handled every byte the console sent so far: a
    // read-result notification sent behind them reaches the service layer.
    // The marker is taken off the inbound list again.
    bool consoleMarkerArrives()
    {
        const int before = int(inbound.size());
        console->sendNotification(0xA3, QByteArray("marker"), 0x6D);
        if (!waitInbound(before + 1) || inbound.last().data != QByteArray("marker"))
            return false;
        inbound.removeLast();
        return true;
    }
    // Proof that everything the link wrote so far has reached the console: the
    // acknowledgement of a notification sent now arrives behind it.
    bool linkWritesArrived()
    {
        const qsizetype acks = consoleGot('R', 0xA3).size();
        if (!consoleMarkerArrives())
            return false;
        return QTest::qWaitFor([&] { return consoleGot('R', 0xA3).size() > acks; }, 3000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        setGlobalLoadSetting(new WvLoadSetting(qApp));
        QVERIFY(g_loadsetting && !g_loadsetting->rows().isEmpty());
    }

    void init()
    {
        inbound.clear();
        console = new TestConsole(this);
        QVERIFY(console->listen());
        login = new ZPreConnect(this, console->port());
        console->expectedPassword = "pw";
        int result = -1;
        connect(login, &ZPreConnect::sig_result, this, [&result](int code) { result = code; });
        login->startConnectTest(QStringLiteral("127.0.0.1"), QStringLiteral("pw"), false);
        QTRY_COMPARE(result, int(ZPreConnect::KSuccess));
        disconnect(login, &ZPreConnect::sig_result, this, nullptr);

        app = new WvNetApplication(this);
        link = app->link();
        link->setPreConnect(login);
        link->setOffline(false);
        link->setConsoleAddress(QStringLiteral("127.0.0.1"));
        link->tcp_connect_to_host();
        connect(app, &WvNetApplication::newData, this,
                [this](QByteArray& data, WvNetApplication::eSID sid) { inbound.append({data, int(sid)}); });
        console->clearPackets();
    }

    void cleanup()
    {
        delete app;
        app = nullptr;
        link = nullptr;
        delete login;
        login = nullptr;
        delete console;
        console = nullptr;
        g_hardsim = nullptr;
    }

    void faderWriteFrame()
    {
        app->requestEXWDBIInt32(0xE1D10005, 816);
        QVERIFY(waitRequests(1));
        QCOMPARE(requestsAfterLogin().first(), hex("58 41 54 00 01 95 0C 00 70 00 09 32 E1 D1 00 05 30 03 00 00"));
        // The write acknowledgement (service 0x72) never reaches the service layer.
        QTRY_COMPARE(link->sendBuffer().count(), 0);
        QVERIFY(consoleMarkerArrives());
        QVERIFY(inbound.isEmpty());
    }

    void unansweredRequestIsResent()
    {
        console->answer = TestConsole::Answer::Silent;
        app->requestEXWDBIInt32(0xE1D10005, 816);
        QVERIFY(waitRequests(1));
        tick(29);
        QVERIFY(linkWritesArrived());
        QCOMPARE(requestsAfterLogin().size(), 1);
        tick(1);
        QVERIFY(waitRequests(2));
        const QByteArray again = requestsAfterLogin().at(1);
        QCOMPARE(quint8(again[3]), quint8(0x01));
        QCOMPARE(again.mid(4), requestsAfterLogin().at(0).mid(4));
        // Answered: the clock stops and nothing more is sent.
        console->answerRequest(again);
        QTRY_COMPARE(link->sendBuffer().count(), 0);
        tick(60);
        QVERIFY(linkWritesArrived());
        QCOMPARE(requestsAfterLogin().size(), 2);
    }

    void waitingWritesMerge()
    {
        console->answer = TestConsole::Answer::Silent;
        app->requestEXWDBIInt32(0xE1D20000, 1); // on the way
        app->requestEXWDBIInt32(0xE1D10005, 100);
        app->requestEXWDBIInt32(0xE1D10005, 200);
        QCOMPARE(link->sendBuffer().count(), 2);
        QVERIFY(waitRequests(1));
        console->answerRequest(requestsAfterLogin().first());
        QVERIFY(waitRequests(2));
        const QByteArray merged = requestsAfterLogin().at(1);
        QCOMPARE(merged.mid(12, 8), hex("E1 D1 00 05 C8 00 00 00"));
        QCOMPARE(quint8(merged[3]), quint8(0x00));
    }

    void filteredGroupsStayHome_data()
    {
        QTest::addColumn<quint32>("did");
        QTest::addColumn<bool>("sent");
        QTest::newRow("LEDStatusSel") << 0xE0500000u << false;
        QTest::newRow("LEDStatusUserSw online") << 0xE0540003u << false;
        QTest::newRow("LEDColorUserSw online") << 0xE05C0003u << false;
        QTest::newRow("app internal") << 0x9F010000u << false;
        QTest::newRow("module library") << 0xA2050000u << false;
        QTest::newRow("ex dante") << 0xF6120000u << false;
        QTest::newRow("XRWTUserKeyEnable") << 0xF7820000u << false;
        QTest::newRow("LEDColorLayerSw") << 0xE05E0000u << true;
        QTest::newRow("FaderPosAllv2") << 0xE0430000u << true;
    }

    void filteredGroupsStayHome()
    {
        QFETCH(quint32, did);
        QFETCH(bool, sent);
        QCOMPARE(app->requestEXWDBIUInt8(did, 1), 1);
        // A read of the same group is never filtered.
        app->requestEXRDBI(did);
        app->flushReadRequests();
        QVERIFY(waitRequests(sent ? 2 : 1));
        QVERIFY(linkWritesArrived());
        const QList<QByteArray> got = requestsAfterLogin();
        QCOMPARE(got.size(), sent ? 2 : 1);
        QCOMPARE(quint8(got.last()[11]), quint8(0x25));
    }

    void consoleWriteIsPassedUpAndAcknowledged()
    {
        console->sendConsoleWrite(0xE1D10005, hex("30 03 00 00"), 0x33);
        QVERIFY(waitInbound(1));
        QCOMPARE(inbound.first().sid, 0x32);
        QCOMPARE(inbound.first().data, hex("E1 D1 00 05 30 03 00 00"));
        QTRY_COMPARE(consoleGot('R', 0x01).size(), 1);
        QCOMPARE(consoleGot('R', 0x01).first(), hex("58 41 52 33 01 9E 08 00 70 00 05 72 E1 D1 00 05"));
    }

    void unknownConsoleWriteStillAcknowledged()
    {
        LinkLogCapture capture;
        console->sendConsoleWrite(0x12340000, hex("01"), 0x34);
        QTRY_COMPARE(consoleGot('R', 0x01).size(), 1);
        QCOMPARE(consoleGot('R', 0x01).first().size(), 16);
        QVERIFY(capture.contains(QStringLiteral("unsupported EXRDID: ")));
    }

    void notificationsAcknowledged_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("ackType");
        QTest::newRow("read result") << 0xA3 << 0xA3;
        QTest::newRow("riff") << 0xA4 << 0xA4;
        QTest::newRow("firmware") << 0xA6 << 0xA4;
    }

    void notificationsAcknowledged()
    {
        QFETCH(int, type);
        QFETCH(int, ackType);
        console->sendNotification(quint8(type), QByteArray("{\"v\":1}"), 0x44);
        QVERIFY(waitInbound(1));
        QCOMPARE(inbound.first().sid, type);
        QCOMPARE(inbound.first().data, QByteArray("{\"v\":1}"));
        QTRY_COMPARE(consoleGot('R', quint8(ackType)).size(), 1);
        QCOMPARE(consoleGot('R', quint8(ackType)).first(), QByteArray("XAR\x44", 4) + char(ackType) + QByteArray(3, '\0'));
    }

    void wrongChecksumEmptiesBuffer()
    {
        QByteArray bad = TestConsole::packet('T', 0x10, 0x01, TestConsole::mailbox(0x32, hex("E1D10005 30030000")));
        bad[5] = char(bad[5] + 1);
        const QByteArray good = TestConsole::packet('T', 0x11, 0xA3, "x");
        console->sendRaw(bad + good);
        QTRY_COMPARE(consoleGot('T', 0xE1).size(), 1);
        QCOMPARE(consoleGot('T', 0xE1).first(), hex("58 41 54 9A E1 00 00 00"));
        QVERIFY(consoleMarkerArrives());
        QVERIFY(inbound.isEmpty()); // the good packet behind was dropped too
        QVERIFY(link->receiveBuffer().isEmpty());
        // The link still works.
        console->sendRaw(good);
        QVERIFY(waitInbound(1));
    }

    void negativeAnswer()
    {
        console->answer = TestConsole::Answer::Refuse;
        app->requestEXWDBIInt32(0xE1D10005, 816);
        app->requestEXWDBIInt32(0xE1D10006, 817);
        QVERIFY(waitInbound(2));
        QCOMPARE(inbound.first().sid, 0x32);
        const QByteArray text = inbound.first().data.mid(4);
        QCOMPARE(inbound.first().data.left(4), hex("AF 03 00 00"));
        QCOMPARE(inbound.first().data.size(), 516);
        QVERIFY(text.startsWith("Negative From Host:\n58 41 54 00 01 95 0c 00  - 70 00 09 32 e1 d1 00 05 \n30 03 00 00 "));
        // The next request went out.
        QCOMPARE(requestsAfterLogin().size(), 2);
        QCOMPARE(link->sendBuffer().count(), 0);
    }

    void refusedPasswordWriteIsRedacted()
    {
        LinkLogCapture capture;
        console->answer = TestConsole::Answer::Refuse;
        app->requestEXWDBI(0xF2170000, QByteArray("hunter2").leftJustified(17, '\0'));
        QVERIFY(waitInbound(1));
        const QString hunter = QString::fromLatin1(QByteArray("hunter2").toHex(' '));
        QVERIFY(!QString::fromLatin1(inbound.first().data).contains(hunter));
        QVERIFY(!capture.contains(hunter));
        QVERIFY(!capture.contains(QStringLiteral("hunter2")));
        BPLog::instance()->logToUI();
        QVERIFY(!BPLog::instance()->logStr().contains(hunter));
        // The console itself received the value as written.
        QVERIFY(requestsAfterLogin().first().contains("hunter2"));
    }

    void answerWithUnknownSequenceKeepsClock()
    {
        console->answer = TestConsole::Answer::Silent;
        app->requestEXWDBIInt32(0xE1D10005, 816);
        QVERIFY(waitRequests(1));
        console->sendPacket('R', 0x42, 0x01, TestConsole::mailbox(0x72, hex("E1D10005")));
        QVERIFY(consoleMarkerArrives());
        QVERIFY(link->sendBuffer().isResendClockRunning());
        tick(30);
        QVERIFY(waitRequests(2));
        QCOMPARE(quint8(requestsAfterLogin().at(1)[3]), quint8(0x01));
    }

    void consoleChecksumErrorResends()
    {
        console->answer = TestConsole::Answer::Silent;
        app->requestEXWDBIInt32(0xE1D10005, 816);
        QVERIFY(waitRequests(1));
        console->sendPacket('T', 0x9A, 0xE1, QByteArray());
        QVERIFY(waitRequests(2));
        QCOMPARE(quint8(requestsAfterLogin().at(1)[3]), quint8(0x01));
    }

    void keepAliveCarriesBothTimes()
    {
        QSignalSpy spy(link, &ZNetDataLink::sig_newData);
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        link->postLinkRequest(2);
        QVERIFY(waitInbound(1));
        QCOMPARE(inbound.first().sid, 0xAF);
        const QByteArray payload = inbound.first().data;
        QCOMPARE(payload.size(), 24);
        const qint64 sent = le64(payload, 0), received = le64(payload, 8);
        QVERIFY(sent >= before);
        QVERIFY(received >= sent);
        QVERIFY(received <= QDateTime::currentMSecsSinceEpoch());
        const QByteArray out = consoleGot('T', 0xAF).first();
        QCOMPARE(out.left(8), hex("58 41 54 9A AF") + out.mid(5, 1) + hex("18 00"));
    }

    void shortKeepAliveAnswerIsPadded()
    {
        console->sendPacket('R', 0x9A, 0xAF, hex("0102"));
        QVERIFY(waitInbound(1));
        QCOMPARE(inbound.first().data.size(), 16);
        QCOMPARE(inbound.first().data.left(2), hex("0102"));
    }

    void linkRequests()
    {
        link->postLinkRequest(1);
        QTRY_COMPARE(consoleGot('T', 0xA5).size(), 1);
        QCOMPARE(consoleGot('T', 0xA5).first(), hex("58 41 54 9A A5 00 00 00"));
        link->postLinkRequest(4);
        link->postLinkRequest(3);
        QCOMPARE(inbound.size(), 1);
        QCOMPARE(inbound.first().data, hex("AF 01 00 00 05"));
        BPLog::instance()->logToUI();
        QVERIFY(BPLog::instance()->logStr().contains(QStringLiteral("ERROR CODE: SocketTimeoutError")));
        link->sendRemoteReadRequest(0xF2500000);
        QTRY_COMPARE(consoleGot('T', 0xA2).size(), 1);
        QCOMPARE(consoleGot('T', 0xA2).first(), hex("58 41 54 9A A2 42 04 00 F2 50 00 00"));
    }

    void splitAndBatchedPackets()
    {
        const QByteArray a = TestConsole::packet('T', 0x01, 0xA3, "first");
        const QByteArray b = TestConsole::packet('T', 0x02, 0xA3, "second");
        console->sendRaw(a + b.left(5)); // header of b in pieces
        QVERIFY(waitInbound(1));
        // The pieces are in once the buffer holds them; only then is "one" a result.
        QTRY_COMPARE(link->receiveBuffer(), b.left(5));
        QCOMPARE(inbound.size(), 1);
        console->sendRaw(b.mid(5, 6));
        QTRY_COMPARE(link->receiveBuffer(), b.left(11));
        QCOMPARE(inbound.size(), 1);
        console->sendRaw(b.mid(11) + a);
        QVERIFY(waitInbound(3));
        QCOMPARE(inbound.at(1).data, QByteArray("second"));
        QCOMPARE(inbound.at(2).data, QByteArray("first"));
    }

    void garbageIsDropped_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no magic") << QByteArray("HELLO WORLD, not a packet");
        QTest::newRow("magic later") << QByteArray("zz") + TestConsole::packet('T', 1, 0xA3, "x");
        QTest::newRow("mailbox too short") << TestConsole::packet('T', 1, 0x01, hex("70"));
        QTest::newRow("mailbox length beyond") << TestConsole::packet('T', 1, 0x01, hex("70 3F FF 32 E1"));
        QTest::newRow("unknown type") << TestConsole::packet('T', 1, 0x77, "abc");
        QTest::newRow("unknown direction") << TestConsole::packet('Q', 1, 0x01, "abc");
        QTest::newRow("answer type") << TestConsole::packet('R', 1, 0xA2, "abc");
    }

    void garbageIsDropped()
    {
        QFETCH(QByteArray, bytes);
        LinkLogCapture capture;
        QSignalSpy arrived(&login->socket(), &QTcpSocket::readyRead);
        console->sendRaw(bytes);
        QTRY_VERIFY(arrived.size() >= 1);
        QVERIFY(inbound.isEmpty());
        const QByteArray good = TestConsole::packet('T', 0x05, 0xA3, "ok");
        console->sendRaw(good);
        QVERIFY(waitInbound(1));
        QCOMPARE(inbound.last().data, QByteArray("ok"));
    }

    void hugeDeclaredLengthWaits()
    {
        QByteArray header("XAT\x01\xA3\x00\xFF\xFF", 8);
        console->sendRaw(header + QByteArray(1000, 'a'));
        QTRY_COMPARE(link->receiveBuffer().size(), 1008);
        console->sendRaw(QByteArray(65535 - 1000, 'a'));
        QTRY_VERIFY(link->receiveBuffer().isEmpty());
        // The checksum was tested once the whole packet was there.
        QTRY_COMPARE(consoleGot('T', 0xE1).size(), 1);
    }

    void floodIsParsed()
    {
        QByteArray flood;
        for (int i = 0; i < 3000; ++i)
            flood += TestConsole::packet('T', quint8(i), 0xA3, QByteArray(i % 50, char(i)));
        LinkLogCapture quiet;
        console->sendRaw(flood);
        QTRY_COMPARE_WITH_TIMEOUT(inbound.size(), 3000, 10000);
        QTRY_COMPARE(consoleGot('R', 0xA3).size(), 3000);
    }

    void closedSocketMidPacket()
    {
        // Announces 16 payload bytes, carries 3: the link keeps the piece waiting.
        console->sendRaw(QByteArray("XAT\x01\xA3\x00\x10\x00" "abc", 11));
        QTRY_COMPARE(link->receiveBuffer(), QByteArray("XAT\x01\xA3\x00\x10\x00" "abc", 11));
        console->closeClient();
        QTRY_VERIFY(link->isOffline());
        QCOMPARE(login->phase(), ZPreConnect::Kdisconnect);
        // Offline now, and without a simulator the message is dropped.
        QCOMPARE(app->requestEXWDBIInt32(0xE1D10005, 1), 1);
    }

    void oversizedMailboxRefused()
    {
        LinkLogCapture capture;
        QCOMPARE(link->postMB0(QByteArray(16384, 'x')), 0);
        QCOMPARE(link->sendBuffer().count(), 0);
        BPLog::instance()->logToUI();
        QVERIFY(BPLog::instance()->logStr().contains(QStringLiteral("message refused")));
        QCOMPARE(link->postMB0(QByteArray(16383, 'x')), 1);
        QCOMPARE(link->sendBuffer().count(), 1);
    }

    void internalMessages()
    {
        link->sendMessageRtosPacket(QString(600, QLatin1Char('m')));
        link->sendMessageRtosPacket(QString());
        link->injectRejectRequest(0xA01C0000);
        link->injectRejectRequest(0xE1D10005);
        QCOMPARE(inbound.size(), 4);
        QCOMPARE(inbound.at(0).data.size(), 516);
        QCOMPARE(inbound.at(0).data.mid(4), QByteArray(512, 'm'));
        QCOMPARE(inbound.at(1).data, hex("AF 03 00 00") + QByteArray(512, '\0'));
        QVERIFY(inbound.at(2).data.mid(4).startsWith("The Unit is busy.\nReject the request : Snapshot Store\0"));
        QVERIFY(inbound.at(3).data.mid(4).startsWith("The Unit is busy.\nReject the request : e1d10005 ???\0"));
    }

    void offlineGoesToSimulator()
    {
        ZHardSim sim;
        g_hardsim = &sim;
        link->setOffline(true);
        link->tcp_connect_to_host();
        QCOMPARE(link->simulator(), &sim);
        app->requestEXWDBIInt32(0xE1D10005, 816);
        app->requestEXWDBIUInt8(0xE0540003, 1); // user-key LED: offline it reaches the simulator
        app->requestEXWDBIUInt8(0xE0500000, 1); // never
        QCOMPARE(sim.dispatchedCount(), 2);
        QCOMPARE(link->sendBuffer().count(), 0);
        // Replies come up one event-loop turn later, never inside the call.
        sim.queueReply(TestConsole::mailbox(0x65, hex("F2500000 01")));
        sim.queueReply(TestConsole::mailbox(0x72, hex("E1D10005")));
        // A reply behind the acknowledgement proves the acknowledgement was handled.
        sim.queueReply(TestConsole::mailbox(0x65, hex("F2510000 02")));
        link->tickOfflineSimulator();
        QVERIFY(inbound.isEmpty());
        QVERIFY(waitInbound(2));
        QCOMPARE(inbound.first().sid, 0x65);
        QCOMPARE(inbound.first().data, hex("F2500000 01"));
        QCOMPARE(inbound.at(1).data, hex("F2510000 02"));
        QCOMPARE(sim.replyQueueLength(), 0);
        QCOMPARE(inbound.size(), 2);
        QCOMPARE(console->packets().size(), 0);
    }

    void dumpsRedactPasswords()
    {
        const QByteArray net = hex("70 00 16 32 F2 17 00 00") + QByteArray("topsecret").leftJustified(17, '\0');
        const QByteArray unique = hex("70 00 15 32 E0 F0 F1 8D") + QByteArray("uniqsecret").leftJustified(16, '\0');
        QVERIFY(!ZPacketDump::hex(net).contains(QString::fromLatin1(QByteArray("topsecret").toHex(' '))));
        QVERIFY(!ZPacketDump::hex(unique).contains(QString::fromLatin1(QByteArray("uniqsecret").toHex(' '))));
        QVERIFY(ZPacketDump::hex(net).startsWith(QStringLiteral("70 00 16 32 f2 17 00 00 **")));
        QVERIFY(!ZPacketDump::redacted(unique).contains("uniqsecret"));
        // A truncated record masks only what is there.
        QCOMPARE(ZPacketDump::hex(hex("F2 17 00 00 41")), QStringLiteral("f2 17 00 00 **"));
    }
};

AURIVOX_TEST_MAIN(TstPacketLink)
#include "tst_packetlink.moc"

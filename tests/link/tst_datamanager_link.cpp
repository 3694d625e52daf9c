// The data manager's side of the link: send functions, the inbound door for
// link messages, the keep-alive and link time-out of the 100 ms tick.
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

#include "app/bplog.h"
#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "did/wvloadsetting.h"
#include "link/znetdatalink.h"
#include "consolelogin.h"
#include "linklogcapture.h"
#include "qmlwarningguard.h"
#include "link/zpreconnect.h"
#include "sim/zhardsim.h"
#include "testconsole.h"

namespace {
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray keepAlive(qint64 sent, qint64 received)
{
    QByteArray p(24, '\0');
    for (int i = 0; i < 8; ++i) {
        p[i] = char(quint64(sent) >> (8 * i));
        p[8 + i] = char(quint64(received) >> (8 * i));
    }
    return p;
}
} // namespace

class TstDataManagerLink : public QObject
{
    Q_OBJECT

    ZHardSim* sim = nullptr;
    WvDataManager* manager = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        setGlobalLoadSetting(new WvLoadSetting(qApp));
        sim = new ZHardSim(qApp);
        g_hardsim = sim;
        LinkLogCapture quiet;
        manager = new WvDataManager(2, nullptr);
        manager->ulx_mainBooted();
    }

    void cleanupTestCase()
    {
        LinkLogCapture quiet;
        delete manager;
    }

    void offlineWritesGoToTheSimulator()
    {
        QVERIFY(manager->link());
        QVERIFY(manager->isConsoleLinkOffline());
        const int before = sim->dispatchedCount();
        QCOMPARE(manager->sendInt32(0xE1D10005, 816), 1);
        QCOMPARE(manager->sendUInt8(0xE1D20005, 1), 1);
        QCOMPARE(manager->sendBytes(0xF2180000, QByteArray(17, 'n')), 1);
        QCOMPARE(sim->dispatchedCount(), before + 3);
        // Every 16th read since start sends its batch: begin on a boundary.
        manager->flushReadRequests();
        while (WvNetApplication::readRequestCount() % 16 != 0)
            manager->requestReadDid(0xE1D10000);
        const int aligned = sim->dispatchedCount();
        for (uint i = 0; i < 5; ++i)
            manager->requestReadDid(0xE1D10000 + i);
        QCOMPARE(sim->dispatchedCount(), aligned);
        QCOMPARE(manager->flushReadRequests(), 1);
        QCOMPARE(sim->dispatchedCount(), aligned + 1);
    }

    void userKeyWritesFollowTheLocalMirror()
    {
        manager->sendUInt8(0xE0540003, 0x12); // LEDStatusUserSw: key 3, status in the low 4 bits
        QCOMPARE(manager->internalUserKeyLeds().at(3), 2);
        manager->setInternalUserKeyLed(14, 1);
        manager->setInternalUserKeyLed(0, 1);
        manager->sendUInt8(0xF2040002, 5); // UserKeyAsign key 2 -> LED 14 off
        QCOMPARE(manager->internalUserKeyLeds().at(14), 0);
        manager->sendUInt8(0xF2040006, 5); // key 6 -> LED 0 off
        QCOMPARE(manager->internalUserKeyLeds().at(0), 0);
        manager->setInternalUserKeyLed(15, 1);
        manager->sendUInt8(0xF2040003, 4); // another function: the LED stays
        QCOMPARE(manager->internalUserKeyLeds().at(15), 1);
    }

    void simulatorRepliesArriveOnThe50msTick()
    {
        QSignalSpy messages(manager, &WvDataManager::sig_messageDisplay);
        QByteArray reply = ZNetDataLink::makeInternalTextMessage(QStringLiteral("from the simulator"));
        sim->queueReply(reply);
        manager->uiTimer_50msec_tick();
        QTRY_COMPARE(messages.size(), 1);
        QVERIFY(messages.first().first().toString().endsWith(QStringLiteral("from the simulator")));
    }

    void keepAliveSetsRadioStrength_data()
    {
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<int>("strength");
        QTest::newRow("5 ms") << 5 << 5;
        QTest::newRow("9 ms") << 9 << 5;
        QTest::newRow("10 ms") << 10 << 4;
        QTest::newRow("49 ms") << 49 << 1;
        QTest::newRow("50 ms") << 50 << 0;
        QTest::newRow("clock went back") << -3 << 5;
    }

    // The sent time is the console's to choose: one near INT64_MIN must not
    // overflow the difference (the sanitizer runs and the fuzz replay catch it).
    // Only the low 32 bits of the difference count.
    void keepAliveWithUnusableSentTime()
    {
        QByteArray slow = keepAlive(1'700'000'000'000, 1'700'000'000'060);
        manager->data(slow, WvNetApplication::eSID(0xAF));
        QCOMPARE(manager->radioStrength(), 0);
        QSignalSpy changed(manager, &WvDataManager::radioStrengthChanged);
        manager->link()->receiveBytes(
            hex("58 41 52 9a af 80 10 00 00 00 00 00 00 00 00 80 00 00 00 00 00 00 00 00"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(manager->radioStrength(), 5);
        QByteArray farFuture = keepAlive(-10, std::numeric_limits<qint64>::max() - 45);
        manager->data(farFuture, WvNetApplication::eSID(0xAF));
        QCOMPARE(changed.size(), 2);
        // max - 45 + 10 leaves 0xFFFFFFDC in the low 32 bits: a negative difference.
        QCOMPARE(manager->radioStrength(), 5);
        QByteArray shortOne = keepAlive(0, 100).left(15);
        manager->data(shortOne, WvNetApplication::eSID(0xAF));
        QCOMPARE(changed.size(), 2);
    }

    void keepAliveSetsRadioStrength()
    {
        QFETCH(int, elapsed);
        QFETCH(int, strength);
        QSignalSpy changed(manager, &WvDataManager::radioStrengthChanged);
        QByteArray payload = keepAlive(1'700'000'000'000, 1'700'000'000'000 + elapsed);
        manager->data(payload, WvNetApplication::eSID(0xAF));
        QCOMPARE(manager->radioStrength(), strength);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(manager->keepAliveTicks(), 0);
    }

    void keepAliveAndLinkTimeout()
    {
        ZNetDataLink* link = manager->link();
        QSignalSpy requests(link, &ZNetDataLink::sig_requestToZNetDatalink);
        QSignalSpy errors(manager, &WvDataManager::sig_appNetworkErrorCode);
        LinkLogCapture quiet;
        for (int i = 0; i < 21; ++i)
            manager->uiTimer_100msec_tick(0);
        const auto keepAlives = [&requests] {
            int n = 0;
            for (const QList<QVariant>& r : std::as_const(requests))
                n += r.first().toInt() == 2;
            return n;
        };
        QCOMPARE(keepAlives(), 1);
        // An answer resets the count; the next keep-alive follows 21 ticks later.
        QByteArray answer = keepAlive(1, 2);
        manager->data(answer, WvNetApplication::eSID(0xAF));
        for (int i = 0; i < 21; ++i)
            manager->uiTimer_100msec_tick(0);
        QCOMPARE(keepAlives(), 2);
        // No answers: the link is declared lost once, with error 5.
        for (int i = 0; i < 700 && errors.isEmpty(); ++i)
            manager->uiTimer_100msec_tick(0);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(0).toInt(), 5);
        QCOMPARE(errors.first().at(1).toString(), QStringLiteral("SocketTimeout"));
        QCOMPARE(manager->keepAliveTicks(), -1);
        BPLog::instance()->logToUI();
        QVERIFY(BPLog::instance()->logStr().contains(QStringLiteral("TCP TIMEOUT")));
        for (int i = 0; i < 700; ++i)
            manager->uiTimer_100msec_tick(0);
        QCOMPARE(errors.size(), 1);
    }

    void tickDrivesTheResendClock()
    {
        KvSendBuffer& queue = manager->link()->sendBuffer();
        QSignalSpy again(&queue, &KvSendBuffer::sig_sendAgain);
        queue.restartResendClock(true);
        LinkLogCapture quiet;
        for (int i = 0; i < 30; ++i)
            manager->uiTimer_100msec_tick(0);
        QCOMPARE(again.size(), 1);
        queue.restartResendClock(false);
    }

    void busyRefusalIsShown()
    {
        QSignalSpy messages(manager, &WvDataManager::sig_messageDisplay);
        QByteArray records = hex("A0 0F 00 00 00 00 1C A0");
        manager->data(records, WvNetApplication::eSID(0x32));
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().first().toString().contains(
            QStringLiteral("The Unit is busy.\nReject the request : Snapshot Store")));
    }

    void badRecordsAreDropped_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<int>("sid");
        QTest::newRow("truncated value") << hex("E1 D1 00 05 30 03") << 0x32;
        QTest::newRow("truncated did") << hex("E1 D1") << 0x65;
        QTest::newRow("unknown did") << hex("12 34 00 00 01 02 03 04 05") << 0x65;
        QTest::newRow("empty") << QByteArray() << 0x65;
        QTest::newRow("short message text") << hex("AF 03 00 00 41 42") << 0x32;
        QTest::newRow("short keep-alive") << hex("01 02 03") << 0xAF;
    }

    void badRecordsAreDropped()
    {
        QFETCH(QByteArray, records);
        QFETCH(int, sid);
        QSignalSpy messages(manager, &WvDataManager::sig_messageDisplay);
        LinkLogCapture quiet;
        manager->data(records, WvNetApplication::eSID(sid));
        QCOMPARE(messages.size(), 0);
    }

    // End to end against the test console: a write goes out framed, and the
    // keep-alive answer comes back to the data manager with both times.
    void onlineRoundTrip()
    {
        TestConsole console;
        QVERIFY(console.listen());
        ConsoleLogin login(console, manager);
        QVERIFY(login.bringOnline());
        QVERIFY(!manager->isConsoleLinkOffline());
        console.clearPackets();

        manager->sendInt32(0xE1D10005, 816);
        QTRY_COMPARE(console.packetsOf('T', 0x01).size(), 1);
        QCOMPARE(console.packetsOf('T', 0x01).first(),
                 hex("58 41 54 00 01 95 0C 00 70 00 09 32 E1 D1 00 05 30 03 00 00"));

        // A connection start counts keep-alives from zero (an answer does the same).
        QByteArray fresh = keepAlive(1, 2);
        manager->data(fresh, WvNetApplication::eSID(0xAF));
        QSignalSpy strength(manager, &WvDataManager::radioStrengthChanged);
        LinkLogCapture quiet;
        for (int i = 0; i < 21 && console.packetsOf('T', 0xAF).isEmpty(); ++i)
            manager->uiTimer_100msec_tick(0);
        QTRY_COMPARE(console.packetsOf('T', 0xAF).size(), 1);
        QTRY_COMPARE(strength.size(), 1);
        QCOMPARE(manager->keepAliveTicks(), 0);

        // The console goes away: the link falls back to the offline road.
        console.closeClient();
        QTRY_VERIFY(manager->isConsoleLinkOffline());
    }
};

AURIVOX_TEST_MAIN(TstDataManagerLink)
#include "tst_datamanager_link.moc"

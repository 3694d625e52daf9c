// Console discovery on loopback only: replies are unicast datagrams to 127.0.0.1
// (or handed to addReply with a documentation address, sending nothing); the
// search goes to a local socket. Ticks are driven by calling the tick directly.
#include "qmlwarningguard.h"

#include "link/udpmachinelist.h"
#include "link/udpmachinenode.h"

#include <QGuiApplication>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <memory>

namespace {
const QString kIdentifier = QStringLiteral("vantrel.com");

QByteArray reply(const QByteArray& name, const QByteArray& model = "Brelkatum73",
                 const QByteArray& extra = QByteArray(), const QByteArray& identifier = "vantrel.com")
{
    return "HTTP/1.1 200 OK\r\n"
           "CACHE-CONTROL: max-age=1800\r\n"
           "USN: uuid:5a1c-0042::urn:schemas-upnp-org:device:Basic:1\r\n"
           + identifier + ":model=\"" + model + "\",version=\"V2.31\",name=\"" + name + "\"" + extra
           + "\r\n\r\n";
}

// A sender that is not loopback, for the list's own logic; nothing is sent to it.
const QHostAddress kRemote(QStringLiteral("192.0.2.10"));
} // namespace

class TestDiscovery : public QObject
{
    Q_OBJECT

private:
    // A started list that listens on 127.0.0.1 and searches nowhere.
    std::unique_ptr<UdpMachineList> startedList()
    {
        auto list = std::make_unique<UdpMachineList>();
        list->setBindAddress(QHostAddress::LocalHost);
        list->setIdentifier(kIdentifier);
        list->udpStartStop(true);
        return list;
    }

    bool sendTo(UdpMachineList& list, const QByteArray& datagram, const QHostAddress& from = QHostAddress::LocalHost)
    {
        QUdpSocket sender;
        if (!sender.bind(from, 0))
            return false;
        return sender.writeDatagram(datagram, QHostAddress::LocalHost, list.localPort()) == datagram.size();
    }

private slots:
    void replyOnLoopbackAddsOneConsole()
    {
        auto list = startedList();
        QVERIFY(list->isStarted());
        QVERIFY(list->localPort() != 0);
        QSignalSpy changed(list.get(), &UdpMachineList::machineListChanged);
        QVERIFY(sendTo(*list, reply("FOH%20Desk")));
        QVERIFY(changed.wait(2000));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(list->machineList().size(), 1);
        const UdpMachineNode* node = list->machineList().first();
        QCOMPARE(node->nickName(), QStringLiteral("FOH Desk"));
        QCOMPARE(node->modelId(), 1);
        QCOMPARE(node->model(), QStringLiteral("Brelkatum73"));
        QCOMPARE(node->version(), QStringLiteral("V2.31"));
        QCOMPARE(node->uuid(), QStringLiteral("5a1c-0042"));
        QCOMPARE(node->ipaddr(), QStringLiteral("127.0.0.1"));
        QVERIFY(node->isLoopback());
        QCOMPARE(list->getNodeFromIP(QStringLiteral("127.0.0.1")), node);
        QCOMPARE(list->getNodeFromIP(QStringLiteral("127.0.0.2")), nullptr);
    }

    void rejectedDatagramsAddNothing_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::newRow("unknown model") << reply("Desk", "Brelkatum99");
        QTest::newRow("model in other case") << reply("Desk", "brelkatum73");
        QTest::newRow("no identifier line") << reply("Desk", "Brelkatum73", QByteArray(), "example.org");
        QTest::newRow("one line") << QByteArray("vantrel.com:model=\"Brelkatum73\",name=\"Desk\"\r\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("oversized") << reply("Desk", "Brelkatum73", ",pad=\"" + QByteArray(9000, 'x') + "\"");
        QTest::newRow("not UTF-8") << reply("Desk\xff\xfe");
        QTest::newRow("binary") << QByteArray(300, '\0');
    }

    // The bad datagram goes first from 127.0.0.1, a good one after it from 127.0.0.2:
    // once the good one is listed, the bad one has been handled.
    void rejectedDatagramsAddNothing()
    {
        QFETCH(QByteArray, datagram);
        auto list = startedList();
        QSignalSpy changed(list.get(), &UdpMachineList::machineListChanged);
        QVERIFY(sendTo(*list, datagram));
        if (!sendTo(*list, reply("Sentinel"), QHostAddress(QStringLiteral("127.0.0.2"))))
            QSKIP("127.0.0.2 cannot be bound here");
        QTRY_COMPARE_WITH_TIMEOUT(list->machineList().size() >= 1, true, 2000);
        QCoreApplication::processEvents();
        QCOMPARE(list->machineList().size(), 1);
        QCOMPARE(list->machineList().first()->ipaddr(), QStringLiteral("127.0.0.2"));
        QCOMPARE(list->machineList().first()->nickName(), QStringLiteral("Sentinel"));
        QVERIFY(list->isStarted()); // no error path was taken
    }

    void replyParsing_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<int>("modelId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("manualIp");
        QTest::newRow("24 faders") << reply("A") << 1 << "A" << false;
        QTest::newRow("16 faders") << reply("B", "Brelkatum52") << 0 << "B" << false;
        QTest::newRow("manual ip") << reply("C", "Brelkatum52", ",manual_ip=\"yes\"") << 0 << "C" << true;
        QTest::newRow("manual ip not yes") << reply("C", "Brelkatum52", ",manual_ip=\"YES\"") << 0 << "C" << false;
        QTest::newRow("percent and UTF-8") << reply("Mon%20%C3%A9tage") << 1 << "Mon \u00e9tage" << false;
        QTest::newRow("control characters dropped") << reply("A%00B%0AC") << 1 << "ABC" << false;
        QTest::newRow("long name cut") << reply(QByteArray(200, 'n')) << 1 << QString(64, QLatin1Char('n')) << false;
    }

    void replyParsing()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(int, modelId);
        QFETCH(QString, name);
        QFETCH(bool, manualIp);
        UdpMachineNode node(datagram, kRemote, kIdentifier);
        QVERIFY(node.isIdentified());
        QCOMPARE(node.modelId(), modelId);
        QCOMPARE(node.nickName(), name);
        QCOMPARE(node.isManualIp(), manualIp);
        QCOMPARE(node.ipaddr(), QStringLiteral("192.0.2.10"));
        QVERIFY(!node.isLoopback());
        // No identifier configured: nothing is taken for a console.
        UdpMachineNode unconfigured(datagram, kRemote, QString());
        QVERIFY(!unconfigured.isIdentified());
    }

    // One node per address; later replies update the name, never the model id.
    void laterReplyUpdatesTheNode()
    {
        UdpMachineList list;
        list.setIdentifier(kIdentifier);
        QVERIFY(list.addReply(reply("First"), kRemote));
        QVERIFY(!list.addReply(reply("First"), kRemote)); // nothing differs
        QVERIFY(list.addReply(reply("Second", "Brelkatum52"), kRemote));
        QCOMPARE(list.machineList().size(), 1);
        QCOMPARE(list.machineList().first()->nickName(), QStringLiteral("Second"));
        QCOMPARE(list.machineList().first()->model(), QStringLiteral("Brelkatum52"));
        QCOMPARE(list.machineList().first()->modelId(), 1);
        QVERIFY(list.addReply(reply("Other"), QHostAddress(QStringLiteral("192.0.2.11"))));
        QCOMPARE(list.machineList().size(), 2);
        QCOMPARE(list.machineList().at(1)->nickName(), QStringLiteral("Other"));
    }

    // A silent console leaves on the 12th tick after its last reply, with one change
    // signal; loopback and manual-IP consoles stay; a reply resets the age.
    void silentConsolesAgeOut()
    {
        UdpMachineList list;
        list.setIdentifier(kIdentifier);
        QVERIFY(list.addReply(reply("Remote"), kRemote));
        QVERIFY(list.addReply(reply("Manual", "Brelkatum73", ",manual_ip=\"yes\""),
                              QHostAddress(QStringLiteral("192.0.2.11"))));
        QVERIFY(list.addReply(reply("Local"), QHostAddress(QStringLiteral("127.0.0.1"))));
        QSignalSpy changed(&list, &UdpMachineList::machineListChanged);

        for (int i = 0; i < 6; ++i)
            list.searchTick();
        list.addReply(reply("Remote"), kRemote); // answers again: age back to 0
        for (int i = 0; i < 11; ++i)
            list.searchTick();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(list.machineList().size(), 3);
        QPointer<UdpMachineNode> remote = list.getNodeFromIP(QStringLiteral("192.0.2.10"));
        QVERIFY(remote);

        list.searchTick();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(list.machineList().size(), 2);
        QVERIFY(!list.getNodeFromIP(QStringLiteral("192.0.2.10")));
        QVERIFY(remote); // released from the event loop, not under a reader's feet
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!remote);

        for (int i = 0; i < 20; ++i)
            list.searchTick();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(list.machineList().size(), 2);
    }

    void stoppingEmptiesTheListWithoutSignal()
    {
        auto list = startedList();
        QSignalSpy changed(list.get(), &UdpMachineList::machineListChanged);
        QVERIFY(sendTo(*list, reply("Desk")));
        QVERIFY(changed.wait(2000));
        QCOMPARE(list->machineList().size(), 1);

        list->udpStartStop(false);
        QVERIFY(!list->isStarted());
        QCOMPARE(list->machineList().size(), 0);
        QCOMPARE(changed.count(), 1);
        list->udpStartStop(false); // already stopped: nothing happens
        QCOMPARE(changed.count(), 1);

        list->udpStartStop(true);
        QVERIFY(sendTo(*list, reply("Desk")));
        QVERIFY(changed.wait(2000));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(list->machineList().size(), 1);
    }

    // Searches go to the configured target only, through the interfaces in turn:
    // with three of them, started right after construction, 1, 2, 0, 1.
    void searchRotatesOverInterfaces()
    {
        const QNetworkInterface lo = QNetworkInterface::interfaceFromName(QStringLiteral("lo"));
        if (!lo.isValid())
            QSKIP("no loopback interface named lo");
        QUdpSocket target;
        QVERIFY(target.bind(QHostAddress::LocalHost, 0));

        UdpMachineList list;
        list.setBindAddress(QHostAddress::LocalHost);
        list.setSearchTarget(QHostAddress::LocalHost, target.localPort(), {lo, lo, lo});
        list.udpStartStop(true);
        QList<int> chosen;
        for (int i = 0; i < 4; ++i) {
            list.searchTick();
            chosen.append(list.lastInterfaceIndex());
        }
        QCOMPARE(chosen, (QList<int>{1, 2, 0, 1}));

        QList<QByteArray> received;
        QTRY_COMPARE_WITH_TIMEOUT(
            [&] {
                while (target.hasPendingDatagrams())
                    received.append(target.receiveDatagram().data());
                return received.size();
            }(),
            4, 2000);
        const QByteArray expected = "M-SEARCH * HTTP/1.1\r\nHost: 239.255.255.250:1900\r\n"
                                    "Man: \"ssdp:discover\"\r\nMX: 3\r\n\r\n";
        QCOMPARE(expected.size(), 80);
        for (const QByteArray& datagram : std::as_const(received))
            QCOMPARE(datagram, expected);
    }

    // A default-constructed list searches nowhere, even when started.
    void defaultListSendsNothing()
    {
        UdpMachineList list;
        list.setBindAddress(QHostAddress::LocalHost);
        list.udpStartStop(true);
        for (int i = 0; i < 3; ++i)
            list.searchTick();
        QCOMPARE(list.lastInterfaceIndex(), -1);
        QCOMPARE(list.tickCount(), 3);
    }

    // The application's multicast search is refused while the test switch is set.
    void multicastRefusedUnderTests()
    {
        qputenv("AURIVOX_NO_MULTICAST", "1"); // whether or not isolate.sh set it
        UdpMachineList list;
        list.setBindAddress(QHostAddress::LocalHost);
        list.enableMulticastSearch();
        list.udpStartStop(true);
        list.searchTick();
        list.searchTick();
        QCOMPARE(list.lastInterfaceIndex(), -1);
    }

    // A restart empties the list at once and starts again later, without blocking.
    void restartDoesNotBlock()
    {
        auto list = startedList();
        QSignalSpy changed(list.get(), &UdpMachineList::machineListChanged);
        QVERIFY(sendTo(*list, reply("Desk")));
        QVERIFY(changed.wait(2000));
        list->udpRestart();
        QVERIFY(!list->isStarted());
        QCOMPARE(list->machineList().size(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(list->isStarted(), 5000);
        QVERIFY(sendTo(*list, reply("Desk")));
        QVERIFY(changed.wait(2000));
        QCOMPARE(list->machineList().size(), 1);
    }

    // A gap of more than 9 s between sleep checks ends a live connection 100 ms later;
    // offline, or with a gap of exactly 9 s, nothing happens.
    void sleepCheckEndsLiveConnection()
    {
        UdpMachineList list;
        qint64 now = 1000000;
        bool online = false;
        list.setClock([&now] { return now; });
        list.setOnlineQuery([&online] { return online; });
        QSignalSpy close(&list, &UdpMachineList::closeNetworkRequestToUI);
        auto check = [&list] { QVERIFY(QMetaObject::invokeMethod(&list, "sleepCheck")); };

        check();
        now += 20000; // offline gap
        check();
        online = true;
        now += 9000; // not more than 9 s
        check();
        now += 9001;
        check();
        QVERIFY(close.wait(2000));
        QCoreApplication::processEvents();
        QCOMPARE(close.count(), 1);
    }

    // QML reads the list and the nodes' properties.
    void qmlSeesTheList()
    {
        UdpMachineList list;
        list.setIdentifier(kIdentifier);
        QVERIFY(list.addReply(reply("FOH%20Desk", "Brelkatum52"), kRemote));
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("zupnp"), &list);
        QQmlComponent component(&engine);
        component.setData("import QtQml\nQtObject {\n"
                          "  property int count: zupnp.machineList.length\n"
                          "  property string name: zupnp.machineList[0].nickName\n"
                          "  property string ip: zupnp.machineList[0].ipaddr\n"
                          "  property int model: zupnp.machineList[0].modelId\n"
                          "  property string byIp: zupnp.getNodeFromIP('192.0.2.10').nickName\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("count").toInt(), 1);
        QCOMPARE(object->property("name").toString(), QStringLiteral("FOH Desk"));
        QCOMPARE(object->property("ip").toString(), QStringLiteral("192.0.2.10"));
        QCOMPARE(object->property("model").toInt(), 0);
        QCOMPARE(object->property("byIp").toString(), QStringLiteral("FOH Desk"));
        // The node returned to QML stays the list's.
        engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(list.machineList().size(), 1);
        QCOMPARE(list.machineList().first()->nickName(), QStringLiteral("FOH Desk"));
    }
};

AURIVOX_TEST_MAIN(TestDiscovery)
#include "tst_discovery.moc"

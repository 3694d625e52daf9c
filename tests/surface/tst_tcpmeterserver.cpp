// The loopback meter server: the reply record, peaks since the last reply,
// client address slots and the guard against endless request lines.
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtEndian>
#include <QtTest>

#include "surface/kvtcpmeterserver.h"

namespace {
quint16 word16(const QByteArray& b, int offset)
{
    return qFromLittleEndian<quint16>(b.constData() + offset);
}
quint32 word32(const QByteArray& b, int offset)
{
    return qFromLittleEndian<quint32>(b.constData() + offset);
}
} // namespace

class TstTcpMeterServer : public QObject
{
    Q_OBJECT

    KvTcpMeterServer* m_server = nullptr;

    // Sends one request line and returns what came back (empty after 5 s of nothing).
    QByteArray ask(QTcpSocket& socket, const QByteArray& line = "x\r\n")
    {
        QCoreApplication::sendPostedEvents();
        socket.write(line);
        QByteArray got;
        QTest::qWaitFor([&] {
            got += socket.readAll();
            return got.size() >= KvTcpMeterServer::kReplySize;
        }, 5000);
        return got;
    }

    bool connectClient(QTcpSocket& socket)
    {
        socket.connectToHost(QHostAddress(QHostAddress::LocalHost), m_server->serverPort());
        return socket.waitForConnected(5000) && QTest::qWaitFor([&] { return m_server->hasClient(); }, 5000);
    }

private Q_SLOTS:
    void init()
    {
        m_server = new KvTcpMeterServer;
        m_server->setListenPort(0);
        m_server->onStarted();
        Q_EMIT m_server->sig_tcp_server_request(0);
        QTRY_VERIFY(m_server->isListening());
    }
    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
    }

    void replyRecord()
    {
        Q_EMIT m_server->changeNumScreens(3);
        Q_EMIT m_server->changeRtaChid(1, 0x0102);
        Q_EMIT m_server->changeRtaChid(6, 0x0304); // no such slot
        Q_EMIT m_server->changeUdpPort(0x1234);
        Q_EMIT m_server->changeIp(QStringLiteral("127.0.0.5"), true);
        QTcpSocket socket;
        QVERIFY(connectClient(socket));
        const QByteArray reply = ask(socket);
        QCOMPARE(reply.size(), KvTcpMeterServer::kReplySize);
        QCOMPARE(reply.left(5), QByteArray("XA\x00\x00\x01", 5));
        QCOMPARE(word16(reply, 8), quint16(0xFFFF));
        QCOMPARE(word16(reply, 10), quint16(0x0102));
        QCOMPARE(word16(reply, 18), quint16(0xFFFF));
        QCOMPARE(word16(reply, 20), quint16(0x1234));
        QCOMPARE(word32(reply, 24), quint32(0x7F000005));
        QCOMPARE(word32(reply, 28), quint32(0));

        // Two screens is the other product.
        Q_EMIT m_server->changeNumScreens(2);
        QCOMPARE(ask(socket).at(4), char(0));
    }

    void metersArePeaksSinceLastReply()
    {
        QTcpSocket socket;
        QVERIFY(connectClient(socket));
        m_server->onMtrMeterUpdated({100, 7});
        m_server->onMtrMeterUpdated({50, 9, 3});
        m_server->setPlayMeter(0.5f, 0.25f);
        m_server->setPlayMeter(0.25f, 1.0f);
        Q_EMIT m_server->requestPeakClear();
        QByteArray reply = ask(socket);
        QCOMPARE(reply.at(5), char(1));
        QCOMPARE(word16(reply, 88), quint16(16383));
        QCOMPARE(word16(reply, 90), quint16(32767));
        QCOMPARE(word16(reply, 96), quint16(100));
        QCOMPARE(word16(reply, 98), quint16(9));
        QCOMPARE(word16(reply, 100), quint16(3));

        reply = ask(socket);
        QCOMPARE(reply.at(5), char(0));
        QCOMPARE(reply.mid(88, 72), QByteArray(72, '\0'));
    }

    void requestSplitOverWrites()
    {
        QTcpSocket socket;
        QVERIFY(connectClient(socket));
        socket.write("ab");
        socket.flush();
        QCOMPARE(ask(socket, "c\r\n").size(), KvTcpMeterServer::kReplySize);
    }

    void clientSlots_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("dotted quad") << QStringLiteral("127.0.0.5") << true;
        QTest::newRow("short form") << QStringLiteral("127.1") << false;
        QTest::newRow("octet too big") << QStringLiteral("127.0.0.256") << false;
        QTest::newRow("sign") << QStringLiteral("127.0.0.+5") << false;
        QTest::newRow("zero") << QStringLiteral("0.0.0.0") << false;
        QTest::newRow("ipv6") << QStringLiteral("::1") << false;
        QTest::newRow("text") << QStringLiteral("host") << false;
    }
    void clientSlots()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        quint32 parsed = 0;
        KvTcpMeterServer::parseDottedQuad(address, parsed);
        m_server->setIp(address, true);
        QCOMPARE(m_server->clientAddress(0), valid ? parsed : 0u);
        m_server->setIp(address, true); // renewal keeps one slot
        QCOMPARE(m_server->clientAddress(1), 0u);
        m_server->setIp(address, false);
        QCOMPARE(m_server->clientAddress(0), 0u);
    }

    void fullSlotsTakeNoMore()
    {
        for (int i = 1; i <= KvTcpMeterServer::kClientSlots + 1; ++i)
            m_server->setIp(QStringLiteral("127.0.0.%1").arg(i), true);
        QCOMPARE(m_server->clientAddress(KvTcpMeterServer::kClientSlots - 1), 0x7F00000Cu);
        m_server->setIp(QStringLiteral("127.0.0.3"), false);
        m_server->setIp(QStringLiteral("127.0.0.13"), true);
        QCOMPARE(m_server->clientAddress(2), 0x7F00000Du);
    }

    void endlessRequestDropsClient()
    {
        QTcpSocket socket;
        QVERIFY(connectClient(socket));
        socket.write(QByteArray(KvTcpMeterServer::kMaxRequest + 1, 'a'));
        QTRY_VERIFY_WITH_TIMEOUT(socket.state() == QAbstractSocket::UnconnectedState, 5000);
        QVERIFY(!m_server->hasClient());
    }

    void newestClientWins()
    {
        QTcpSocket first;
        QVERIFY(connectClient(first));
        QTcpSocket second;
        second.connectToHost(QHostAddress(QHostAddress::LocalHost), m_server->serverPort());
        QVERIFY(second.waitForConnected(5000));
        QTRY_VERIFY_WITH_TIMEOUT(first.state() == QAbstractSocket::UnconnectedState, 5000);
        QCOMPARE(ask(second).size(), KvTcpMeterServer::kReplySize);
    }
};

QTEST_GUILESS_MAIN(TstTcpMeterServer)
#include "tst_tcpmeterserver.moc"

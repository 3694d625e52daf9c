// The CRC-16 frame transport: checksum, frame building, the receive loop's
// hand-over, the data processor, the hex dump and the keep-alive clock.
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include "link/wvkeepalive.h"
#include "link/wvnetdatalink.h"
#include "link/wvnetdatalinkoutput.h"
#include "link/wvnetframe.h"
#include "link/wvnetprocessdata.h"
#include "linklogcapture.h"

namespace {
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray frame(quint8 port, const QByteArray& payload = QByteArray(), bool goodCrc = true)
{
    QByteArray f(WvNetFrame::kFrameSize, char(0xFF));
    f[0] = char(port);
    f.replace(1, int(payload.size()), payload);
    setFrameCrc(f);
    if (!goodCrc)
        f[255] = char(f[255] ^ 0x01);
    return f;
}

const uchar* bytes(const QByteArray& a)
{
    return reinterpret_cast<const uchar*>(a.constData());
}
} // namespace

class TstFrameTransport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void crc_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("crc");
        QTest::newRow("check string") << QByteArray("123456789") << 0x29B1;
        QTest::newRow("nothing") << QByteArray() << 0xFFFF;
        QTest::newRow("one zero byte") << hex("00") << 0xE1F0;
    }

    void crc()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, crc);
        QCOMPARE(int(crc16(bytes(data), int(data.size()), 0xFFFF)), crc);
        // Continued over two pieces, the same value.
        const int half = int(data.size()) / 2;
        const quint16 first = crc16(bytes(data), half, 0xFFFF);
        QCOMPARE(int(crc16(bytes(data) + half, int(data.size()) - half, first)), crc);
    }

    void sendDataBuildsOneFrame()
    {
        WvNetDataLinkOutput output;
        WvNetProcessData process(nullptr, &output);
        QList<QByteArray> frames;
        connect(&output, &WvNetDataLinkOutput::send, this, [&](QByteArray f) { frames.append(f); });
        QVERIFY(process.sendData(hex("05 01 02")));
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames[0], hex("05 01 02") + QByteArray(251, char(0xFF)) + hex("62 F7"));

        // 254 bytes fill the frame up to the CRC; one more would overwrite it.
        LinkLogCapture log;
        QVERIFY(process.sendData(QByteArray(254, 'a')));
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames[1].size(), 256);
        QVERIFY(!process.sendData(QByteArray(255, 'a')));
        QCOMPARE(frames.size(), 2);
    }

    void outputGoesNowhere()
    {
        WvNetDataLinkOutput output;
        LinkLogCapture log;
        output.onStarted();
        QVERIFY(log.contains(QStringLiteral("void WvNetDataLinkOutput::onStarted()")));
        QSignalSpy sent(&output, &WvNetDataLinkOutput::send);
        QVERIFY(output.sendFrame(frame(1)));
        QCOMPARE(sent.size(), 1);
    }

    void mailboxLength()
    {
        QCOMPARE(::mailboxLength(bytes(hex("70 00 09"))), 9);
        QCOMPARE(::mailboxLength(bytes(hex("70 FF FF"))), 0x3FFF);
        QCOMPARE(::mailboxLength(bytes(hex("71 C1 02"))), 0x0102);
    }

    void dataFramesQueueAndLeave()
    {
        LinkLogCapture log;
        WvNetDataLink link;
        QList<QVariantList> ready;
        QList<QVariantList> delivered;
        // Connected ahead of the processor, so it sees the queue before the hand-on.
        connect(&link, &WvNetDataLink::processDataReady, this, [&](int port, uint id) {
            ready.append({port, id, link.queuedCount()});
        });
        WvNetDataLinkOutput output;
        WvNetProcessData process(&link, &output);
        connect(&process, &WvNetProcessData::newData, this, [&](int port, QByteArray data) {
            delivered.append({port, data});
        });

        QVERIFY(!link.processSlot()); // starts empty
        link.putFrame(frame(0x05, "first").constData());
        QVERIFY(link.processSlot());
        link.putFrame(frame(0x06, "second").constData());
        QVERIFY(link.processSlot());
        QVERIFY(!link.processSlot());

        QCOMPARE(ready.size(), 2);
        QCOMPARE(ready[0][0].toInt(), 5);
        QCOMPARE(ready[1][1].toUInt(), ready[0][1].toUInt() + 1);
        QCOMPARE(ready[0][2].toInt(), 1); // queued when announced
        QCOMPARE(delivered.size(), 2);
        QCOMPARE(delivered[1][0].toInt(), 6);
        const QByteArray payload = delivered[1][1].toByteArray();
        QCOMPARE(payload.size(), 254);
        QVERIFY(payload.startsWith("second"));
        QCOMPARE(link.queuedCount(), 0);

        // An id that is not queued changes nothing.
        QSignalSpy more(&process, &WvNetProcessData::newData);
        process.processDataArrival(5, 4711);
        QCOMPARE(more.size(), 0);
    }

    void rejectedFrames_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("readyPort"); // -1: no ready
        QTest::addColumn<QString>("logged");
        QTest::addColumn<bool>("ng");
        QTest::newRow("bad crc") << frame(0x05, "x", false) << 1 << -1 << "CRC Error" << false;
        QTest::newRow("bad crc on a mailbox frame") << frame(0x70, "x", false) << 1 << -1 << "CRC Error" << false;
        QTest::newRow("mailbox 0") << frame(0x70, hex("00 03 AA")) << 0 << 0x70 << "port 112" << false;
        QTest::newRow("mailbox 1") << frame(0x71) << 0 << 0x71 << "port 113" << false;
        QTest::newRow("rejected port still handed on") << frame(0x72) << 0 << 0x72 << "Log200" << true;
        QTest::newRow("highest port") << frame(0x7F) << 0 << 0x7F << "Log200" << true;
    }

    void rejectedFrames()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, errors);
        QFETCH(int, readyPort);
        QFETCH(QString, logged);
        QFETCH(bool, ng);

        WvNetDataLink link;
        QSignalSpy error(&link, &WvNetDataLink::error);
        QSignalSpy readySpy(&link, &WvNetDataLink::ready);
        QSignalSpy data(&link, &WvNetDataLink::processDataReady);
        LinkLogCapture log;
        link.putFrame(input.constData());
        QVERIFY(link.processSlot());

        QCOMPARE(error.size(), errors);
        if (errors)
            QCOMPARE(error.first().first().toInt(), 1);
        QCOMPARE(readySpy.size(), readyPort < 0 ? 0 : 1);
        if (readyPort >= 0) {
            QCOMPARE(readySpy.first().at(0).toInt(), readyPort);
            QCOMPARE(readySpy.first().at(1).toByteArray(), input);
        }
        QCOMPARE(data.size(), 0);
        QCOMPARE(link.queuedCount(), 0);
        QVERIFY2(log.contains(logged), qPrintable(log.joined()));
        QCOMPARE(log.contains(QStringLiteral("NG")), ng);
    }

    void slotMarkedEmptyStaysUnread_data()
    {
        QTest::addColumn<int>("port");
        QTest::newRow("0x80") << 0x80;
        QTest::newRow("0xC5") << 0xC5;
        QTest::newRow("0xFF") << 0xFF;
    }

    void slotMarkedEmptyStaysUnread()
    {
        QFETCH(int, port);
        WvNetDataLink link;
        QSignalSpy error(&link, &WvNetDataLink::error);
        QSignalSpy readySpy(&link, &WvNetDataLink::ready);
        link.putFrame(frame(quint8(port)).constData());
        QVERIFY(!link.processSlot());
        QCOMPARE(error.size() + readySpy.size(), 0);
        // A real frame put afterwards is taken.
        link.putFrame(frame(0x71).constData());
        LinkLogCapture quiet;
        QVERIFY(link.processSlot());
        QCOMPARE(readySpy.size(), 1);
    }

    // The loop in a thread of its own, polling every few milliseconds; the
    // destructor stops it and ends its thread.
    void loopInItsOwnThread()
    {
        LinkLogCapture quiet;
        QThread worker;
        auto* link = new WvNetDataLink(nullptr, 5);
        link->moveToThread(&worker);
        QList<int> ports;
        QList<int> errors;
        connect(link, &WvNetDataLink::ready, this, [&](int port, QByteArray) { ports.append(port); });
        connect(link, &WvNetDataLink::processDataReady, this, [&](int port, uint) { ports.append(port); });
        connect(link, &WvNetDataLink::error, this, [&](int err) { errors.append(err); });
        worker.start();
        QMetaObject::invokeMethod(link, &WvNetDataLink::receiveProcess, Qt::QueuedConnection);

        const QList<QByteArray> frames = {frame(0x71), frame(0x03, "abc"), frame(0x04, "bad", false)};
        for (const QByteArray& f : frames) {
            const int before = int(ports.size() + errors.size());
            link->putFrame(f.constData());
            QTRY_COMPARE_WITH_TIMEOUT(int(ports.size() + errors.size()), before + 1, 5000);
        }
        QCOMPARE(ports, (QList<int>{0x71, 0x03}));
        QCOMPARE(errors, QList<int>{1});

        delete link; // the loop is asleep in the worker now
        QVERIFY(worker.isFinished());
    }

    void hexDumpLines()
    {
        LinkLogCapture log;
        const QByteArray text("0123456789ABCDEFGHIJ");
        const QStringList lines = hexDump(bytes(text), int(text.size()));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral(
                     "00000000: 30 31 32 33 34 35 36 37  38 39 41 42 43 44 45 46 : 0123456789ABCDEF"));
        QCOMPARE(lines[1].size(), lines[0].size());
        QCOMPARE(lines[1], QStringLiteral("00000010: 47 48 49 4a") + QString(38, QLatin1Char(' '))
                               + QStringLiteral(": GHIJ") + QString(12, QLatin1Char(' ')));
        QCOMPARE(log.lines, lines);

        // Nine bytes: the middle gap comes from the bytes themselves; unprintable bytes as ".".
        const QByteArray nine = hex("00 20 21 7E 7F 41 42 43 FF");
        const QStringList one = hexDump(bytes(nine), int(nine.size()));
        QCOMPARE(one, QStringList{QStringLiteral("00000000: 00 20 21 7e 7f 41 42 43  ff") + QString(22, QLatin1Char(' '))
                                  + QStringLiteral(": ..!~.ABC.       ")});
        QVERIFY(hexDump(bytes(nine), 0).isEmpty());
    }

    void keepAliveInterval_data()
    {
        QTest::addColumn<QVariant>("value"); // null: unset
        QTest::addColumn<int>("interval");    // 0: no timer
        QTest::newRow("unset") << QVariant() << 500;
        QTest::newRow("abc") << QVariant("abc") << 500;
        QTest::newRow("empty") << QVariant("") << 500;
        QTest::newRow("250") << QVariant("250") << 250;
        QTest::newRow("with blanks") << QVariant(" 250 ") << 250;
        QTest::newRow("1") << QVariant("1") << 1;
        QTest::newRow("0: no timer") << QVariant("0") << 0;
        QTest::newRow("negative: no timer") << QVariant("-5") << 0;
        QTest::newRow("2.5 is no number") << QVariant("2.5") << 500;
    }

    void keepAliveInterval()
    {
        QFETCH(QVariant, value);
        QFETCH(int, interval);
        if (value.isNull())
            qunsetenv("WV_KEEP_ALIVE_INTERVAL");
        else
            qputenv("WV_KEEP_ALIVE_INTERVAL", value.toByteArray());
        WvKeepAlive alive(nullptr);
        LinkLogCapture log;
        alive.start();
        QVERIFY(log.contains(QStringLiteral("void WvKeepAlive::start()")));
        if (interval == 0) {
            QVERIFY(alive.timer() == nullptr);
        } else {
            QVERIFY(alive.timer());
            QCOMPARE(alive.timer()->interval(), interval);
            QVERIFY(alive.timer()->isActive());
            QVERIFY(log.contains(QStringLiteral("started. interval = %1").arg(interval)));
        }
        alive.stop();
        QVERIFY(!alive.timer() || !alive.timer()->isActive());
        qunsetenv("WV_KEEP_ALIVE_INTERVAL");
    }

    void keepAliveTicksToggle()
    {
        qputenv("WV_KEEP_ALIVE_INTERVAL", "1");
        WvKeepAlive alive(nullptr);
        LinkLogCapture quiet;
        alive.start();
        qunsetenv("WV_KEEP_ALIVE_INTERVAL");
        QSignalSpy ticks(alive.timer(), &QTimer::timeout);
        QTRY_VERIFY(ticks.size() >= 2);
        const bool before = alive.toggle();
        alive.keepalive();
        QCOMPARE(alive.toggle(), !before);
    }
};

QTEST_GUILESS_MAIN(TstFrameTransport)
#include "tst_frametransport.moc"

// The data manager's transfer services: request layouts, the decoding of the
// console's answers (short ones included) and the user-key mirror echo.
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "did/wvloadsetting.h"
#include "link/zpreconnect.h"
#include "link/znetdatalink.h"
#include "consolelogin.h"
#include "linklogcapture.h"
#include "qmlwarningguard.h"
#include "sim/zhardsim.h"
#include "testconsole.h"

namespace {
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Stands for the service layer's own dscResponseReceived, which its dispatch never raises.
constexpr int kRaiseDsc = -1;
} // namespace

class TstDataManagerTransfer : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;
    QList<QByteArray> sent;
    // Every decoded answer, as its signal name followed by its arguments.
    QList<QVariantList> events;
    QMetaObject::Connection capture;

    void catchOutbound()
    {
        WvNetApplication* app = &manager->application();
        QVERIFY(disconnect(app, &WvNetApplication::sendToMB0, manager->link(), &ZNetDataLink::postMB0));
        // Takes ownership as the link does.
        capture = connect(app, &WvNetApplication::sendToMB0, this, [this](const QByteArray& m) {
            sent.append(m);
        });
    }

    void releaseOutbound()
    {
        disconnect(capture);
        connect(&manager->application(), &WvNetApplication::sendToMB0, manager->link(), &ZNetDataLink::postMB0,
                Qt::DirectConnection);
    }

private Q_SLOTS:
    void initTestCase()
    {
        setGlobalLoadSetting(new WvLoadSetting(qApp));
        g_hardsim = new ZHardSim(qApp);
        LinkLogCapture quiet;
        manager = new WvDataManager(2, nullptr);

        connect(manager, &WvDataManager::routineControlResponseReceived, this,
                [this](char type, ushort id, char status) {
                    events.append({"RC", int(type), int(id), int(status)});
                });
        connect(manager, &WvDataManager::downloadResponseReceived, this,
                [this](uint length) { events.append({"RD", length}); });
        connect(manager, &WvDataManager::uploadResponseReceived, this,
                [this](uint length, uint total) { events.append({"RU", length, total}); });
        connect(manager, &WvDataManager::transferDataResponseReceived, this,
                [this](uchar counter, QByteArray& data) { events.append({"TD", int(counter), data}); });
        connect(manager, &WvDataManager::transferExitResponseReceived, this,
                [this](QByteArray& data) { events.append({"RTE", data}); });
        connect(manager, &WvDataManager::dscResponseReceived, this,
                [this](WvNetApplication::eSessionType type) { events.append({"DSC", int(type)}); });
        catchOutbound();
    }

    void cleanupTestCase()
    {
        LinkLogCapture quiet;
        delete manager;
    }

    void init()
    {
        sent.clear();
        events.clear();
    }

    void answers_data()
    {
        QTest::addColumn<int>("service");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QVariantList>("expected"); // empty: nothing emitted
        QTest::addColumn<int>("logLines");

        // Routine control: type, id big-endian, status (signed chars as they come).
        QTest::newRow("rc") << 0x71 << hex("01 12 34 02") << QVariantList{"RC", 1, 0x1234, 2} << 0;
        QTest::newRow("rc high bytes") << 0x71 << hex("81 FF FE 90 AA")
                                      << QVariantList{"RC", int(char(0x81)), 0xFFFE, int(char(0x90))} << 0;
        QTest::newRow("rc short") << 0x71 << hex("01 12 34") << QVariantList{} << 1;
        QTest::newRow("rc empty") << 0x71 << QByteArray() << QVariantList{} << 1;

        // Download: width in the high nibble of byte 0, then the block length.
        QTest::newRow("rd width 1") << 0x74 << hex("10 80") << QVariantList{"RD", 0x80u} << 0;
        QTest::newRow("rd width 2") << 0x74 << hex("20 04 00") << QVariantList{"RD", 0x400u} << 0;
        QTest::newRow("rd width 4") << 0x74 << hex("40 FF 00 10 00") << QVariantList{"RD", 0xFF001000u} << 0;
        QTest::newRow("rd low nibble ignored") << 0x74 << hex("2F 01 00") << QVariantList{"RD", 0x100u} << 0;
        QTest::newRow("rd width 3 gives 0") << 0x74 << hex("30 01 02 03") << QVariantList{"RD", 0u} << 0;
        QTest::newRow("rd width 0 gives 0") << 0x74 << hex("00") << QVariantList{"RD", 0u} << 0;
        QTest::newRow("rd short") << 0x74 << hex("40 00 00 10") << QVariantList{} << 1;
        QTest::newRow("rd empty") << 0x74 << QByteArray() << QVariantList{} << 1;

        // Upload: the same block length, then the total size.
        QTest::newRow("ru width 2") << 0x75 << hex("20 04 00 00 01 00 00")
                                   << QVariantList{"RU", 0x400u, 0x10000u} << 0;
        QTest::newRow("ru width 1") << 0x75 << hex("10 20 00 00 00 40") << QVariantList{"RU", 0x20u, 0x40u} << 0;
        QTest::newRow("ru width 4") << 0x75 << hex("40 00 00 08 00 FF FF FF FF")
                                   << QVariantList{"RU", 0x800u, 0xFFFFFFFFu} << 0;
        QTest::newRow("ru total short") << 0x75 << hex("20 04 00 00 01 00") << QVariantList{} << 1;
        QTest::newRow("ru length short") << 0x75 << hex("40 00") << QVariantList{} << 1;
        QTest::newRow("ru unknown width") << 0x75 << hex("30 00 04 00 00 00 01 00")
                                         << QVariantList{"RU", 0u, 0x100u} << 0;
        QTest::newRow("ru unknown width short") << 0x75 << hex("30 00 04 00 00 00 01") << QVariantList{} << 1;
        QTest::newRow("ru empty") << 0x75 << QByteArray() << QVariantList{} << 1;

        // Transfer data: counter, then the data.
        QTest::newRow("td") << 0x76 << hex("05 AA BB CC") << QVariantList{"TD", 5, hex("AA BB CC")} << 0;
        QTest::newRow("td counter only") << 0x76 << hex("FF") << QVariantList{"TD", 0xFF, QByteArray()} << 0;
        QTest::newRow("td empty") << 0x76 << QByteArray() << QVariantList{} << 1;

        // Transfer exit: the data whole, none at all included.
        QTest::newRow("rte") << 0x77 << hex("00 11 22") << QVariantList{"RTE", hex("00 11 22")} << 0;
        QTest::newRow("rte empty") << 0x77 << QByteArray() << QVariantList{"RTE", QByteArray()} << 0;

        // Session control: the layer drops 0x50; its own signal is relayed by the first byte.
        QTest::newRow("dsc dropped by the layer") << 0x50 << hex("03") << QVariantList{} << 0;
        QTest::newRow("dsc relayed") << kRaiseDsc << hex("03 00") << QVariantList{"DSC", 3} << 0;
        QTest::newRow("dsc empty") << kRaiseDsc << QByteArray() << QVariantList{} << 1;
    }

    void answers()
    {
        QFETCH(int, service);
        QFETCH(QByteArray, reply);
        QFETCH(QVariantList, expected);
        QFETCH(int, logLines);

        LinkLogCapture log;
        if (service == kRaiseDsc)
            Q_EMIT manager->application().dscResponseReceived(reply);
        else
            manager->application().mailBoxDataArrival(0, reply, WvNetMailBox::eSID(service));

        QCOMPARE(events.size(), expected.isEmpty() ? 0 : 1);
        if (!expected.isEmpty())
            QCOMPARE(events.first(), expected);
        QCOMPARE(log.lines.size(), logLines);
        QVERIFY(sent.isEmpty());
    }

    void requests()
    {
        const QByteArray block = hex("00 01 02 03 04 05 06 07 08 09");
        struct Case {
            const char* name;
            std::function<int()> call;
            int result;
            QByteArray message; // empty: nothing sent
        };
        const QList<Case> cases = {
            {"session control", [&] { return manager->requestSessionControl(2); }, 1, hex("10 02")},
            {"routine control", [&] { return manager->requestRoutineControl(1, 0xFF02); }, 1, hex("31 01 FF 02")},
            {"download", [&] { return manager->requestDownload(0x11, 0x01020304, 0x100); }, 1,
             hex("34 11 44 01 02 03 04 00 00 01 00")},
            {"download, negative numbers as 32 bits", [&] { return manager->requestDownload(0, -1, -2); }, 1,
             hex("34 00 44 FF FF FF FF FF FF FF FE")},
            {"upload", [&] { return manager->requestUpload(0x22, 0, 0x12345678); }, 1,
             hex("35 22 44 00 00 00 00 12 34 56 78")},
            {"transfer data", [&] { return manager->requestTransferData(7, block, 2, 3); }, 1, hex("36 07 02 03 04")},
            {"transfer data to the end", [&] { return manager->requestTransferData(0x101, block, 8, 2); }, 1,
             hex("36 01 08 09")},
            {"transfer data past the end", [&] { return manager->requestTransferData(1, block, 8, 4); }, 0, {}},
            {"transfer data negative start", [&] { return manager->requestTransferData(1, block, -1, 2); }, 0, {}},
            {"transfer exit", [&] { return manager->requestTransferExit(block, 9, 1); }, 1, hex("37 09")},
            {"transfer exit without data", [&] { return manager->requestTransferExit(block, 10, 0); }, 1, hex("37")},
            {"transfer exit past the end", [&] { return manager->requestTransferExit(block, 0, 11); }, 0, {}},
            {"debug hooks", [&] {
                 manager->debugEraseNextAck();
                 manager->debugChangeToIdleMailboxMaster();
                 return 0;
             }, 0, {}},
        };
        for (const Case& c : cases) {
            sent.clear();
            QCOMPARE(c.call(), c.result);
            QVERIFY2(sent.size() == (c.message.isEmpty() ? 0 : 1), c.name);
            if (!c.message.isEmpty())
                QVERIFY2(sent.first() == c.message, qPrintable(QLatin1String(c.name) + ": " + sent.first().toHex(' ')));
        }
    }

    // The service layer mirrors user-key LED writes; the send functions must not do it a second time.
    void userKeyLedEchoedOnce()
    {
        QSignalSpy changed(manager, &WvDataManager::appInternalUserkeyLedChanged);
        QCOMPARE(manager->sendUInt8(0xE0540004, 0x13), 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(manager->internalUserKeyLeds().at(4), 3);
        QCOMPARE(manager->sendInt8(0xE0540004, -15), 1); // 0xF1: status 1
        QCOMPARE(changed.size(), 2);
        QCOMPARE(manager->internalUserKeyLeds().at(4), 1);
        QCOMPARE(manager->sendUInt8(0xE05C0004, 5), 1); // colour: no status mirror
        QCOMPARE(changed.size(), 2);
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.last(), hex("32 E0 5C 00 04 05"));
    }

    // A request goes out framed to the test console and its answer comes back decoded.
    void downloadRoundTrip()
    {
        releaseOutbound();
        auto restore = qScopeGuard([this] { catchOutbound(); });
        TestConsole console;
        QVERIFY(console.listen());
        console.answer = TestConsole::Answer::Silent;
        ConsoleLogin login(console, manager);
        QVERIFY(login.bringOnline());
        console.clearPackets();

        QCOMPARE(manager->requestDownload(0x01, 0, 0x2000), 1);
        QTRY_COMPARE(console.packetsOf('T', 0x01).size(), 1);
        const QByteArray request = console.packetsOf('T', 0x01).first();
        QCOMPARE(request.mid(8), hex("70 00 0B 34 01 44 00 00 00 00 00 00 20 00"));

        console.sendPacket('R', quint8(request[3]), 0x01, TestConsole::mailbox(0x74, hex("20 08 00")));
        QTRY_COMPARE(events.size(), 1);
        QCOMPARE(events.first(), (QVariantList{"RD", 0x800u}));

        LinkLogCapture quiet;
        console.closeClient();
        QTRY_VERIFY(manager->isConsoleLinkOffline());
    }
};

AURIVOX_TEST_MAIN(TstDataManagerTransfer)
#include "tst_datamanager_transfer.moc"

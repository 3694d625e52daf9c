// The mailbox service layer: read batches, write encodings and the dispatch.
#include <QSignalSpy>
#include <QtTest>

#include "link/wvnetapplication.h"
#include "link/znetdatalink.h"
#include "linklogcapture.h"
#include "qmlwarningguard.h"

namespace {
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}
} // namespace

class TstNetApplication : public QObject
{
    Q_OBJECT

    WvNetApplication* app = nullptr;
    QList<QByteArray> sent;

private Q_SLOTS:
    void init()
    {
        sent.clear();
        WvNetApplication::resetReadRequestCount();
        WvNetApplication::setAutoSubmitEnabled(false);
        app = new WvNetApplication(this);
        // Catch what would go to the link.
        QVERIFY(disconnect(app, &WvNetApplication::sendToMB0, app->link(), &ZNetDataLink::postMB0));
        connect(app, &WvNetApplication::sendToMB0, this, [this](const QByteArray& m) {
            sent.append(m);
        });
    }

    void cleanup()
    {
        delete app;
        app = nullptr;
    }

    // A message is a value: the link, a second receiver and a queued one all see
    // the same bytes, and none of them frees it under the others.
    void everyReceiverGetsTheMessage()
    {
        ZNetDataLink* link = app->link();
        link->setOffline(false); // queued for a console, not handed to a simulator
        const int before = link->sendBuffer().count();
        QVERIFY(connect(app, &WvNetApplication::sendToMB0, link, &ZNetDataLink::postMB0, Qt::DirectConnection));
        QList<QByteArray> queued;
        QVERIFY(connect(app, &WvNetApplication::sendToMB0, this, [&queued](QByteArray m) { queued.append(m); },
                Qt::QueuedConnection));
        QVERIFY(connect(app, &WvNetApplication::sendToMB1, this, [&queued](QByteArray m) { queued.append(m); },
                Qt::QueuedConnection));

        app->requestEXWDBIInt8(0xE1D10005, 1);
        app->sendWriteConfirmation(0xF2180000, true);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(link->sendBuffer().count(), before + 2);
        QTRY_COMPARE_WITH_TIMEOUT(queued.size(), 2, 2000);
        QCOMPARE(queued.at(0), sent.at(0));
        QCOMPARE(queued.at(1), hex("72 F2 18 00 00"));
    }

    void sixteenReadsMakeOneMessage()
    {
        for (quint32 i = 0; i < 16; ++i)
            app->requestEXRDBI(0xE1D10000 + i);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().size(), 65);
        QCOMPARE(quint8(sent.first()[0]), quint8(0x25));
        QCOMPARE(sent.first().mid(1, 4), hex("E1 D1 00 00"));
        QCOMPARE(sent.first().mid(61, 4), hex("E1 D1 00 0F"));
        app->flushReadRequests();
        QCOMPARE(sent.size(), 1); // both batches empty: nothing
    }

    void flushSplitsTheBurst()
    {
        for (quint32 i = 0; i < 5; ++i)
            app->requestEXRDBI(0xE1D10000 + i);
        QCOMPARE(app->flushReadRequests(), 1);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).size(), 21);
        for (quint32 i = 0; i < 11; ++i)
            app->requestEXRDBI(0xE1D20000 + i);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(1).size(), 45);
    }

    void autoSubmitSendsOneLate()
    {
        WvNetApplication::setAutoSubmitEnabled(true);
        app->requestEXRDBI(0xF2500000);
        app->requestEXRDBI(0xF2180000);
        app->requestEXRDBI(0xF2170000);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0), hex("25 F2 50 00 00"));
        QCOMPARE(sent.at(1), hex("25 F2 18 00 00"));
        app->flushReadRequests();
        QCOMPARE(sent.at(2), hex("25 F2 17 00 00"));
    }

    void writeEncodings()
    {
        app->requestEXWDBIInt8(0xE1D20001, -1);
        app->requestEXWDBIUInt8(0xE1D20001, 255);
        app->requestEXWDBIFloat(0xE1D10000, 1.0);
        app->requestEXWDBIInt16(0xE1D10000, 816);
        app->requestEXWDBIInt32(0xE1D10005, 816);
        app->requestEXWDBIUInt32(0xE1D10005, 0xFFFFFFFFu);
        app->requestEXWDBIInt32(0xE1D10005, -1);
        app->requestEXWDBIRecords(hex("E1D10005 30030000 E1D10006 31030000"));
        QCOMPARE(sent.size(), 8);
        QCOMPARE(sent.at(0), hex("32 E1 D2 00 01 FF"));
        QCOMPARE(sent.at(1), sent.at(0));
        QCOMPARE(sent.at(2), hex("32 E1 D1 00 00 00 00 80 3F"));
        QCOMPARE(sent.at(3), hex("32 E1 D1 00 00 30 03"));
        QCOMPARE(sent.at(4), hex("32 E1 D1 00 05 30 03 00 00"));
        QCOMPARE(sent.at(5), hex("32 E1 D1 00 05 FF FF FF FF"));
        QCOMPARE(sent.at(6), sent.at(5));
        QCOMPARE(sent.at(7), hex("32 E1D10005 30030000 E1D10006 31030000"));
    }

    void otherRequests()
    {
        app->requestSessionControl(3);
        app->requestRoutineControl(1, 0x1234);
        app->requestDownload(0, 0x01020304, 0x0A0B0C0D);
        app->requestUpload(0, 0x01020304, 0x10);
        QCOMPARE(app->requestTransferData(7, hex("00 01 02 03 04 05 06 07 08 09"), 2, 3), 1);
        QCOMPARE(app->requestTransferData(7, QByteArray(10, 'x'), 8, 4), 0);
        QCOMPARE(app->requestTransferExit(hex("AA BB CC"), 1, 2), 1);
        QCOMPARE(app->requestTransferExit(hex("AA BB CC"), 2, 2), 0);
        QCOMPARE(app->requestTransferExit(hex("AA"), -1, 1), 0);
        QCOMPARE(sent.size(), 6);
        QCOMPARE(sent.at(0), hex("10 03"));
        QCOMPARE(sent.at(1), hex("31 01 12 34"));
        QCOMPARE(sent.at(2), hex("34 00 44 01 02 03 04 0A 0B 0C 0D"));
        QCOMPARE(sent.at(3), hex("35 00 44 01 02 03 04 00 00 00 10"));
        QCOMPARE(sent.at(4), hex("36 07 02 03 04"));
        QCOMPARE(sent.at(5), hex("37 BB CC"));
    }

    void dispatch()
    {
        QList<int> newData;
        QList<QByteArray> payloads;
        connect(app, &WvNetApplication::newData, this, [&](QByteArray& d, WvNetApplication::eSID sid) {
            newData.append(int(sid));
            payloads.append(d);
        });
        QSignalSpy negative(app, &WvNetApplication::negativeResponse);
        QStringList transfers;
        const auto note = [&transfers](const char* name) {
            return [&transfers, name](QByteArray& d) { transfers.append(QLatin1String(name) + QLatin1Char(':') + QString::fromLatin1(d.toHex())); };
        };
        connect(app, &WvNetApplication::routineControlRes, this, note("rc"));
        connect(app, &WvNetApplication::requestDownloadRes, this, note("rd"));
        connect(app, &WvNetApplication::requestUploadRes, this, note("ru"));
        connect(app, &WvNetApplication::transferDataRes, this, note("td"));
        connect(app, &WvNetApplication::requestTransferExitRes, this, note("rte"));
        ZNetDataLink* link = app->link();
        const auto up = [link](const char* message) { link->splitMailboxMessage(hex(message)); };
        up("70 00 02 50 03");
        up("70 00 06 65 F2 50 00 00 01");
        up("70 00 03 7F 31 22");
        up("70 00 05 71 01 12 34 00");
        up("70 00 03 74 20 10 00");
        up("70 00 02 75 10");
        up("70 00 02 76 01");
        up("70 00 01 77");
        up("70 00 05 72 E1 D1 00 05"); // write acknowledgements stay below
        QCOMPARE(newData, QList<int>{0x65});
        QCOMPARE(payloads.first(), hex("F2 50 00 00 01"));
        QCOMPARE(negative.size(), 1);
        QCOMPARE(int(negative.first().at(0).value<WvNetApplication::eSID>()), 0x7F);
        QCOMPARE(int(negative.first().at(1).value<WvNetApplication::eNRC>()), 0x31);
        QCOMPARE(transfers, QStringList({"rc:01123400", "rd:2010", "ru:10", "td:01", "rte:"}));
        // Notifications are passed with their packet type.
        app->mailBoxDataArrival(1, hex("01 02"), WvNetMailBox::eSID(0xA5));
        QCOMPARE(newData.last(), 0xA5);
    }

    void makeDidMessage()
    {
        const QByteArray v = hex("01 02");
        QCOMPARE(WvNetApplication::makeDidMessage(0x32, 0xA0410003, &v), hex("32 A0 41 00 03 01 02"));
        QCOMPARE(WvNetApplication::makeDidMessage(0x72, 0xA0410003, nullptr), hex("72 A0 41 00 03"));
    }
};

AURIVOX_TEST_MAIN(TstNetApplication)
#include "tst_netapplication.moc"

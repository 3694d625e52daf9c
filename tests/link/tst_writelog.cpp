// The line a parameter write leaves in the recent-writes list: DID, firmware
// name and storage flags, never the value.
#include <QGuiApplication>
#include <QtTest>

#include "app/zatta.h"
#include "link/wvnetapplication.h"
#include "link/znetdatalink.h"
#include "linklogcapture.h"
#include "proctesthelpers.h"
#include "qmlwarningguard.h"

class TstWriteLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void line_data()
    {
        QTest::addColumn<uint>("did");
        QTest::addColumn<QString>("line");
        // Flags from the firmware table: F000 ASD only, E100 SNP and ASD, F258
        // none; F217 ASD with other bits. No parameter carries SNP alone.
        QTest::newRow("ASD only") << 0xF0000003u << "f0000003 kParmMeteringPoint_CHINP  ASD";
        QTest::newRow("SNP and ASD") << 0xE1000011u << "e1000011 kParmPreAmpGain  ASD  SNP";
        QTest::newRow("volatile") << 0xF2580000u << "f2580000 kParmRemoteAppModules  Volatile";
        QTest::newRow("ASD with other bits") << 0xF2170000u << "f2170000 kParmNetPassword  ASD";
        QTest::newRow("not in the table") << 0x12340005u << "12340005   Volatile";
    }

    void line()
    {
        QFETCH(uint, did);
        QFETCH(QString, line);
        Zatta zatta;
        WvNetApplication app;
        QList<QByteArray> sent;
        QVERIFY(disconnect(&app, &WvNetApplication::sendToMB0, app.link(), &ZNetDataLink::postMB0));
        connect(&app, &WvNetApplication::sendToMB0, this, [&](auto m) { sent.append(takeMailboxMessage(m)); });
        LinkLogCapture quiet;
        app.requestEXWDBIInt32(did, 0x7A7B7C7D);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(zatta.didhackStrs().last(), line);
    }

    void passwordWriteShowsNoValue()
    {
        Zatta zatta;
        WvNetApplication app;
        QVERIFY(disconnect(&app, &WvNetApplication::sendToMB0, app.link(), &ZNetDataLink::postMB0));
        QList<QByteArray> sent;
        connect(&app, &WvNetApplication::sendToMB0, this, [&](auto m) { sent.append(takeMailboxMessage(m)); });
        LinkLogCapture log;
        const QByteArray secret("hunter2-secret\0\0", 16);
        app.requestEXWDBI(0xF2170000u, secret);
        QCOMPARE(sent.size(), 1);
        const QString line = zatta.didhackStrs().last();
        QCOMPARE(line, QStringLiteral("f2170000 kParmNetPassword  ASD"));
        QVERIFY(!line.contains(QStringLiteral("hunter2")));
        QVERIFY(!log.contains(QStringLiteral("hunter2")));
    }
};

AURIVOX_TEST_MAIN(TstWriteLog)
#include "tst_writelog.moc"

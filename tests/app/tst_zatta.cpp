#include "debugcapture.h"
#include "qmlwarningguard.h"

#include "app/bplog.h"
#include "app/zatta.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

class TestZatta : public QObject
{
    Q_OBJECT

private slots:
    void validators_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");

        for (int index : { -1, 0, 2, 5, 8, 9, 10, 11, 99 })
            QTest::addRow("empty, index %d", index) << index << QString() << true;

        QTest::newRow("pan L63") << 2 << "L63" << true;
        QTest::newRow("pan C") << 2 << "C" << true;
        QTest::newRow("pan 63L") << 2 << "63L" << false;
        QTest::newRow("pan four digits") << 2 << "R1234" << false;
        QTest::newRow("pan lower case") << 2 << "l63" << false;

        QTest::newRow("uint six digits") << 8 << "+123456" << true;
        QTest::newRow("uint seven digits") << 8 << "1234567" << false;
        QTest::newRow("uint minus") << 8 << "-1" << false;
        QTest::newRow("uint point") << 8 << "1.5" << false;

        QTest::newRow("udec 5.3") << 9 << "12345.678" << true;
        QTest::newRow("udec four decimals") << 9 << "1.2345" << false;
        QTest::newRow("udec lone point") << 9 << "." << true;
        QTest::newRow("udec minus") << 9 << "-1.0" << false;

        QTest::newRow("int lone minus") << 10 << "-" << true;
        QTest::newRow("int signed six") << 10 << "-123456" << true;
        QTest::newRow("int seven") << 10 << "+1234567" << false;
        QTest::newRow("int two signs") << 10 << "+-1" << false;

        QTest::newRow("dec signed 5.3") << 11 << "-12345.678" << true;
        QTest::newRow("dec six before point") << 11 << "123456.7" << false;
        QTest::newRow("dec trailing text") << 11 << "1.5dB" << false;

        QTest::newRow("default 12.34") << 99 << "12.34" << true;
        QTest::newRow("default six digits") << 99 << "123456" << false;
        QTest::newRow("default three decimals") << 0 << "1.234" << false;
        QTest::newRow("default index 5") << 5 << "-999.99" << true;
        QTest::newRow("default negative index") << -3 << "12.34" << true;
        QTest::newRow("default prefix only") << 0 << "12x" << false;
    }

    void validators()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        Zatta zatta;
        DebugCapture quiet;
        QCOMPARE(zatta.regexpZ(index, text), valid);
    }

    void validatorDebugLine()
    {
        Zatta zatta;
        DebugCapture capture;
        zatta.regexpZ(2, QStringLiteral("L63"));
        zatta.regexpZ(2, QStringLiteral("63L"));
        QCOMPARE(capture.messages,
                 (QStringList { QStringLiteral("bool Zatta::regexpZ(int, QString) 2 \"L63\" true \"L63\""),
                                QStringLiteral("bool Zatta::regexpZ(int, QString) 2 \"63L\" false \"\"") }));
    }

    void moduleName2lines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("laidOut");
        QTest::newRow("two words") << "CH 1" << "CH\n1";
        QTest::newRow("three words") << "ST IN 1" << "ST IN\n1";
        QTest::newRow("double blank") << "A  B" << "A\nB";
        QTest::newRow("outer blanks") << " FX RTN 2 " << "FX RTN\n2";
        QTest::newRow("one word") << "MAIN" << "MAIN";
        QTest::newRow("four words") << "A B C D" << "A B C D";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blanks only") << "   " << "   ";
    }

    void moduleName2lines()
    {
        QFETCH(QString, name);
        QFETCH(QString, laidOut);
        Zatta zatta;
        QCOMPARE(zatta.moduleName2linesZ(name), laidOut);
    }

    void localPathFromUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("path");
        QTest::newRow("unix path keeps its slash") << "file:///home/u/x" << "/home/u/x";
        QTest::newRow("windows drive") << "file:///C:/data" << "C:/data";
        QTest::newRow("windows lower drive") << "file:///d:/snp" << "d:/snp";
        QTest::newRow("root") << "file:///" << "/";
        QTest::newRow("qrc prefix") << "qrc:/remoteqml/main.qml" << "remoteqml/main.qml";
        QTest::newRow("qrc in the middle") << "/a/qrc:/b" << "/a/b";
        QTest::newRow("plain path") << "/home/u/x" << "/home/u/x";
        QTest::newRow("empty") << "" << "";
    }

    void localPathFromUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, path);
        QCOMPARE(Zatta::localPathFromUrl(url), path);
    }

    void urlFromLocalPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::newRow("already a url") << "file:///C:/x" << "file:///C:/x";
        QTest::newRow("odd url kept") << "file:whatever" << "file:whatever";
        QTest::newRow("windows drive") << "C:/x" << "file:///C:/x";
        QTest::newRow("unix path") << "/home/u/My Docs" << "file:///home/u/My Docs";
    }

    void urlFromLocalPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, url);
        Zatta zatta;
        QCOMPARE(zatta.urlFromLocalPath(path), url);
    }

    void pathUrlRoundTrip_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("unix") << "/home/u/Documents/Vantrel";
        QTest::newRow("windows") << "C:/Users/u/Documents";
    }

    void pathUrlRoundTrip()
    {
        QFETCH(QString, path);
        Zatta zatta;
        QCOMPARE(Zatta::localPathFromUrl(zatta.urlFromLocalPath(path)), path);
    }

    void indexOfBytes_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<int>("index");
        QTest::newRow("inside") << QByteArray("xE111y") << QByteArray("E111") << 1;
        QTest::newRow("at start") << QByteArray("E191xx") << QByteArray("E191") << 0;
        QTest::newRow("last position") << QByteArray("xxE111") << QByteArray("E111") << 2;
        QTest::newRow("first of two") << QByteArray("E111E111") << QByteArray("E111") << 0;
        QTest::newRow("absent") << QByteArray("xxE11") << QByteArray("E111") << -1;
        QTest::newRow("same length, equal") << QByteArray("E111") << QByteArray("E111") << 0;
        QTest::newRow("same length, different") << QByteArray("E112") << QByteArray("E111") << -1;
        QTest::newRow("longer pattern") << QByteArray("E11") << QByteArray("E111") << -1;
        QTest::newRow("empty pattern") << QByteArray("abc") << QByteArray() << -1;
        QTest::newRow("both empty") << QByteArray() << QByteArray() << -1;
        QTest::newRow("binary") << QByteArray("\x00\xff\x00\x01", 4) << QByteArray("\x00\x01", 2) << 2;
    }

    void indexOfBytes()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, pattern);
        QFETCH(int, index);
        QCOMPARE(Zatta::indexOfBytes(data, pattern), index);
    }

    void didhackWindowStaysAt34()
    {
        Zatta::pushDidhackStr(QStringLiteral("nobody listens")); // no object: nothing happens
        Zatta zatta;
        QCOMPARE(Zatta::instance(), &zatta);
        QCOMPARE(zatta.didhackStrs(), QStringList(34, QString()));
        QSignalSpy changed(&zatta, &Zatta::didhackStrsChanged);
        for (int i = 1; i <= 40; ++i)
            Zatta::pushDidhackStr(QStringLiteral("line %1").arg(i));
        QCOMPARE(changed.count(), 40);
        const QStringList window = zatta.didhackStrs();
        QCOMPARE(window.size(), 34);
        QCOMPARE(window.first(), QStringLiteral("line 7"));
        QCOMPARE(window.last(), QStringLiteral("line 40"));
    }

    void instanceClearedWithItsObject()
    {
        auto* first = new Zatta;
        {
            Zatta second;
            QCOMPARE(Zatta::instance(), &second);
        }
        QVERIFY(!Zatta::instance());
        delete first; // not the current one: leaves the reference alone
        QVERIFY(!Zatta::instance());
    }

    void bplogOutReachesLogAndWindow()
    {
        Zatta zatta;
        DebugCapture quiet;
        zatta.bplog_out(QStringLiteral("hello"));
        const QRegularExpression form(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d hello $"));
        QVERIFY2(form.match(zatta.didhackStrs().last()).hasMatch(), qPrintable(zatta.didhackStrs().last()));

        QSignalSpy changed(BPLog::instance(), &BPLog::logChanged);
        zatta.bplog_refresh();
        QCOMPARE(changed.count(), 1);
        QVERIFY(form.match(BPLog::instance()->logStr().chopped(1)).hasMatch());
    }

    void afvOfflineTriggerBounds_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("stored");
        QTest::newRow("first") << 0 << true;
        QTest::newRow("last") << 255 << true;
        QTest::newRow("past the end") << 256 << false;
        QTest::newRow("negative") << -1 << false;
    }

    void afvOfflineTriggerBounds()
    {
        QFETCH(int, index);
        QFETCH(bool, stored);
        Zatta zatta;
        QSignalSpy changed(&zatta, &Zatta::afvOfflineTriggerChanged);
        zatta.setAfvOfflineTrigger(index, true);
        const QList<bool> triggers = zatta.afvOfflineTrigger();
        QCOMPARE(triggers.size(), 256);
        QCOMPARE(int(triggers.count(true)), stored ? 1 : 0);
        QCOMPARE(changed.count(), stored ? 1 : 0);
        if (stored) {
            QVERIFY(triggers.at(index));
            QCOMPARE(changed.first().first().toInt(), index);
        }
    }

    void protocolVersionAndPlatform()
    {
        Zatta zatta;
        QCOMPARE(zatta.hontaiProtocolVersion(), 0);
        QSignalSpy changed(&zatta, &Zatta::hontaiProtocolVersionChanged);
        zatta.setHontaiProtocolVersion(3);
        QCOMPARE(zatta.property("hontaiProtocolVersion").toInt(), 3);
        QCOMPARE(changed.count(), 1);
#ifdef Q_OS_LINUX
        QCOMPARE(zatta.property("platformType").toInt(), int(Zatta::PlatformType_Linux));
#endif
    }
};

AURIVOX_TEST_MAIN(TestZatta)
#include "tst_zatta.moc"

// The data manager's inbound door: notification routing, the DID record walk with
// its reports and flush rules, setData's dispatch frame, receiveDid, the test feed,
// the masked hex dumps and the start values of a fresh instance.
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "app/bplog.h"
#include "app/processobjects.h"
#include "data/inboundhexdump.h"
#include "data/wvdatamanager.h"
#include "did/wvloadsetting.h"
#include "model/wvblock.h"
#include "model/wvmodule.h"
#include "model/wvresourcepool.h"
#include "did/wvdataset.h"
#include "names/kvfxparams.h"
#include "qmlwarningguard.h"
#include "sim/zhardsim.h"

namespace {
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Every message while alive, with its category; other handlers still see them.
class LogLines
{
public:
    LogLines()
    {
        s_active = this;
        s_previous = qInstallMessageHandler(&LogLines::handler);
    }
    ~LogLines()
    {
        qInstallMessageHandler(s_previous);
        s_active = nullptr;
    }
    bool has(const QString& text, const char* category = nullptr) const
    {
        for (const auto& line : lines) {
            if (line.second.contains(text) && (!category || line.first == QLatin1String(category)))
                return true;
        }
        return false;
    }
    QString all() const
    {
        QStringList out;
        for (const auto& line : lines)
            out.append(line.first + QLatin1String(": ") + line.second);
        return out.join(QLatin1Char('\n'));
    }
    QList<QPair<QString, QString>> lines;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (s_active && (type == QtDebugMsg || type == QtInfoMsg)) {
            s_active->lines.append({QString::fromLatin1(context.category ? context.category : ""), message});
            return;
        }
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline LogLines* s_active = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
};

struct Param
{
    int chid;
    int did;
    int value;
};
} // namespace
Q_DECLARE_METATYPE(QList<Param>)

class TstInbound : public QObject
{
    Q_OBJECT

    ZHardSim* sim = nullptr;
    WvDataManager* manager = nullptr;

    int param(int chid, int did) const { return manager->moduleByChid(chid)->param(did); }

    // One read waits in the batch; it leaves only when the walk flushes.
    bool flushes(QByteArray message, int sid)
    {
        manager->flushReadRequests();
        // Every so many reads go out by themselves; make sure one is left pending.
        const int start = sim->dispatchedCount();
        manager->requestReadDid(0xE1D10000);
        if (sim->dispatchedCount() != start)
            manager->requestReadDid(0xE1D10000);
        manager->data(message, WvNetApplication::eSID(sid));
        // Other messages may go out on the way; the pending read tells whether it was flushed.
        const int before = sim->dispatchedCount();
        manager->flushReadRequests();
        return sim->dispatchedCount() == before;
    }

private Q_SLOTS:
    void initTestCase()
    {
        sim = new ZHardSim(qApp);
        g_hardsim = sim;
        manager = new WvDataManager(2, nullptr);
        manager->ulx_mainBooted();
        // The link reaches the simulator once it is ready; wait for the first read to pass.
        const int before = sim->dispatchedCount();
        manager->requestReadDid(0xE1D10000);
        manager->flushReadRequests();
        QTRY_VERIFY(sim->dispatchedCount() > before);
    }

    void cleanupTestCase() { delete manager; }

    void walk_data()
    {
        QTest::addColumn<int>("sid");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QList<Param>>("after");
        QTest::addColumn<bool>("flush");
        QTest::addColumn<QString>("report");
        // Parameters the row names start at 7 (sentinel: untouched).
        QTest::newRow("empty message only flushes") << 0x65 << QByteArray() << QList<Param>{} << true << QString();
        QTest::newRow("three records in order")
            << 0x65 << hex("E1D10000 64000000  E1D20001 02  E1D10000 C8000000")
            << QList<Param>{{0, 0xE1D1, 200}, {1, 0xE1D2, 2}} << true << QString();
        QTest::newRow("unknown second record stops the message")
            << 0x32 << hex("E1D10002 2C010000  12340000 01  E1D20002 01")
            << QList<Param>{{2, 0xE1D1, 300}, {2, 0xE1D2, 7}} << false
            << QStringLiteral("Error (invalid DID)\x1b[m 1234 0 before received did: KDID_FaderLvl e1d10002");
        QTest::newRow("signed byte 0xff") << 0x32 << hex("E1E20003 FF") << QList<Param>{{3, 0xE1E2, -1}} << true
                                          << QString();
        QTest::newRow("unsigned byte 0xff") << 0x32 << hex("E1160000 FF") << QList<Param>{{0, 0xE116, 255}}
                                            << true << QString();
        QTest::newRow("16-bit 0xffff") << 0x32 << hex("E1120003 FFFF") << QList<Param>{{3, 0xE112, 65535}} << true
                                       << QString();
        QTest::newRow("one above max is skipped, the next applied")
            << 0x65 << hex("E1D10004 00040000  E1D20004 01") << QList<Param>{{4, 0xE1D1, 7}, {4, 0xE1D2, 1}}
            << true << QStringLiteral("Error (Invalid Data)\x1b[m 1024 e1d1 4 value: 1024 0 ~ 1023");
        QTest::newRow("cut 4-byte value") << 0x65 << hex("E1D20005 03  E1D10005 000000")
                                          << QList<Param>{{5, 0xE1D2, 3}, {5, 0xE1D1, 7}} << false
                                          << QStringLiteral("Error (Wrong Data Size 2)\x1b[m e1d1");
        QTest::newRow("cut 1-byte value") << 0x65 << hex("E1D20005") << QList<Param>{{5, 0xE1D2, 7}} << false
                                          << QStringLiteral("Error (Wrong Data Size 0)\x1b[m e1d2");
        QTest::newRow("cut text value") << 0x65 << hex("E3600000 41424344") << QList<Param>{} << false
                                        << QStringLiteral("Error (Wrong Data Size 3)\x1b[m 4 17 e360");
        QTest::newRow("fragment shorter than an address")
            << 0x65 << hex("E1D20006 01 E1D1") << QList<Param>{{6, 0xE1D2, 1}} << false
            << QStringLiteral("Error (Wrong DID Size)\x1b[m 2 4");
        QTest::newRow("2-byte addresses are refused") << 0x62 << hex("E1D1 00000000") << QList<Param>{} << false
                                                      << QStringLiteral("Error (invalid DID)\x1b[m 0 e1d1");
    }

    void walk()
    {
        QFETCH(int, sid);
        QFETCH(QByteArray, message);
        QFETCH(QList<Param>, after);
        QFETCH(bool, flush);
        QFETCH(QString, report);
        for (const Param& p : after)
            manager->moduleByChid(p.chid)->setParam(p.did, 7);
        LogLines log;
        QCOMPARE(flushes(message, sid), flush);
        for (const Param& p : after)
            QCOMPARE(param(p.chid, p.did), p.value);
        if (!report.isEmpty())
            QVERIFY2(log.has(report, "data.debug"), qPrintable(log.all()));
        else
            QVERIFY2(!log.has(QStringLiteral("Error ("), "data.debug"), qPrintable(log.all()));
    }

    void invalidDidGoesToTheLog()
    {
        QByteArray first = hex("E1D20009 01");
        manager->data(first, WvNetApplication::eSID(0x32));
        QByteArray bad = hex("ABCD0001 00");
        manager->data(bad, WvNetApplication::eSID(0x32));
        BPLog::instance()->logToUI();
        const QString text = BPLog::instance()->logStr();
        QVERIFY(text.contains(QStringLiteral("data -> ")));
        QVERIFY(text.contains(QStringLiteral("Error (invalid DID) abcd 1 before: e1d2 e1d20009 ")));
        QVERIFY(text.contains(QStringLiteral("ab cd 00 01 00 ")));
        QVERIFY(text.contains(QStringLiteral("data <- ")));
    }

    void textValueFillsTheBufferStart()
    {
        // A longer text first, so that stale bytes would show.
        QByteArray longer = hex("F2180000") + QByteArray(17, 'x');
        manager->data(longer, WvNetApplication::eSID(0x32));
        QByteArray text = hex("E3600000") + QByteArray("Hall Reverb 2\0\0\0\0", 17);
        manager->data(text, WvNetApplication::eSID(0x32));
        QCOMPARE(manager->kvFxParamsObject()->libraryName().value(0), QStringLiteral("Hall Reverb 2"));
        const auto* buffer = reinterpret_cast<const char*>(manager->valueBuffer());
        QCOMPARE(QByteArray(buffer, 13), QByteArray("Hall Reverb 2"));
        QCOMPARE(QByteArray(buffer + 13, 64), QByteArray(64, '\0'));
        // A short value leaves the buffer all zeros.
        QByteArray shortValue = hex("E1D20001 01");
        manager->data(shortValue, WvNetApplication::eSID(0x32));
        QCOMPARE(QByteArray(buffer, 64), QByteArray(64, '\0'));
    }

    void notificationsDoNotWalk_data()
    {
        QTest::addColumn<int>("sid");
        QTest::newRow("read result") << 0xA3;
        QTest::newRow("riff") << 0xA4;
        QTest::newRow("meters") << 0xA5;
        QTest::newRow("firmware json") << 0xA6;
    }

    void notificationsDoNotWalk()
    {
        QFETCH(int, sid);
        manager->moduleByChid(8)->setParam(0xE1D2, 7);
        LogLines log;
        // As records this would set a mute; a notification never reads it so, nor flushes.
        QVERIFY(!flushes(hex("E1D20008 01"), sid));
        QCOMPARE(param(8, 0xE1D2), 7);
        QVERIFY(!log.has(QStringLiteral("Error ("), "data.debug"));
    }

    void setDataFrame_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("taken");
        const int noEffect[] = {0xA005, 0xA028, 0xA050, 0xA053, 0xA063, 0xA073, 0xA083, 0xA093, 0xA0A3,
                                0xA0B3, 0xA0C3, 0xA133, 0xA0D1, 0xA0D3, 0xAE01, 0xE343, 0xE42C, 0xF102,
                                0xF107, 0xF23A, 0xF259, 0xF280, 0xF281};
        for (int did : noEffect)
            QTest::addRow("no effect %04x", did) << did << 0 << true;
        for (int did = 0xA210; did <= 0xA21F; ++did)
            QTest::addRow("stage-box gain %04x", did) << did << 0 << true;
        QTest::newRow("first DID past the map") << 0xF7BA << 0 << false;
        QTest::newRow("top DID") << 0xFFFF << 0 << false;
        QTest::newRow("rtos alive index 0") << 0xE0F0 << 0 << false;
        QTest::newRow("serial number") << 0xE0F0 << 0xF18C << true;
        QTest::newRow("unique password") << 0xE0F0 << 0xF18D << true;
        QTest::newRow("mute switch") << 0xE1D2 << 3 << false;
        QTest::newRow("EQ gain") << 0xE160 << 3 << false;
        QTest::newRow("internal message") << 0xAF03 << 0 << true;
    }

    void setDataFrame()
    {
        QFETCH(int, did);
        QFETCH(int, index);
        QFETCH(bool, taken);
        WvDid::sEXDID exdid;
        exdid.did = quint16(did);
        exdid.index = quint16(index);
        QSignalSpy messages(manager, &WvDataManager::sig_messageDisplay);
        // Null data: a handler that reads the bytes does nothing.
        QCOMPARE(manager->setData(exdid, 5, nullptr), taken);
        QCOMPARE(messages.size(), 0);
    }

    void firstSynchronisationEndsOnResultOneIndexZero()
    {
        WvDataManager fresh(2, nullptr);
        QSignalSpy initialized(&fresh, &WvDataManager::initializedChanged);
        WvDid::sEXDID exdid;
        exdid.did = 0xA001;
        exdid.index = 1;
        QVERIFY(fresh.setData(exdid, 0, nullptr));
        QVERIFY(!fresh.initialized());
        QVERIFY(fresh.appInitializingScreen());
        exdid.index = 0;
        QVERIFY(fresh.setData(exdid, 0, nullptr));
        QVERIFY(fresh.initialized());
        QVERIFY(!fresh.appInitializingScreen());
        QVERIFY(fresh.setData(exdid, 0, nullptr));
        QCOMPARE(initialized.size(), 1);
    }

    void readResultShownAsHexLines()
    {
        QByteArray bytes;
        for (int i = 0; i <= 0x10; ++i)
            bytes.append(char(i));
        manager->appReadResult(bytes);
        QCOMPARE(manager->appReadResultHex(),
                 QStringLiteral("00 01 02 03 04 05 06 07  - 08 09 0a 0b 0c 0d 0e 0f \n10 "));
    }

    void noEffectDidsNeverReachTheModule()
    {
        // Through the walk: a false result would apply the value to the module of the index.
        const int dids[] = {0xA005, 0xA028, 0xA0D1, 0xA210, 0xA21F, 0xAE01, 0xE343, 0xF102, 0xF107, 0xF259};
        for (int did : dids) {
            const quint32 address = quint32(did) << 16;
            bool valid = false;
            const DidDictionaryRow row = manager->loadSetting()->findDid(address, &valid);
            if (!valid || row.size < 1 || row.size > 4)
                continue;
            manager->moduleByChid(0)->setParam(did, 7);
            QByteArray message;
            for (int shift = 24; shift >= 0; shift -= 8)
                message.append(char(address >> shift));
            message.append(WvLoadSetting::recordBytes(row, row.rangeValid ? row.max : 1));
            manager->data(message, WvNetApplication::eSID(0x32));
            QVERIFY2(param(0, did) == 7, qPrintable(QString::number(did, 16)));
        }
    }

    // Families whose handler does not take the DID yet: the value must not land
    // in the data set of the module whose channel id equals the index.
    void unhandledFamiliesStayOutOfTheModules_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("did");
        // Families with a handler of their own never log the missing-handler line.
        QTest::addColumn<int>("missingHandlerLines");
        QTest::newRow("system") << hex("F2030003 05") << 0xF203 << 0;
        QTest::newRow("sync clock") << hex("F3100003 04") << 0xF310 << 0;
        QTest::newRow("console dante") << hex("F3600001 01") << 0xF360 << 0;
        QTest::newRow("recorder card") << hex("F7320000 01") << 0xF732 << 0;
        QTest::newRow("ST 2110 card") << hex("F7A10000 01") << 0xF7A1 << 0;
        QTest::newRow("application status") << hex("A0300000 01") << 0xA030 << 0;
        QTest::newRow("monitor") << hex("E3010000 01") << 0xE301 << 0;
        QTest::newRow("rtos alive, index 0") << hex("E0F00000 01") << 0xE0F0 << 1;
    }

    void unhandledFamiliesStayOutOfTheModules()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, did);
        QFETCH(int, missingHandlerLines);
        bool valid = false;
        manager->loadSetting()->findDid(quint32(did) << 16, &valid);
        QVERIFY2(valid, "the dictionary knows the DID");
        QList<int> chids = WvResourcePool::creationList();
        for (int chid : chids)
            QVERIFY(!manager->moduleByChid(chid)->dataSet()->contains(WvDid::DID(did)));
        LogLines log;
        manager->data(message, WvNetApplication::eSID(0x32));
        manager->data(message, WvNetApplication::eSID(0x32));
        for (int chid : chids)
            QVERIFY2(!manager->moduleByChid(chid)->dataSet()->contains(WvDid::DID(did)), qPrintable(QString::number(chid)));
        const QString line = QStringLiteral("no handler yet for DID %1").arg(did, 0, 16);
        QCOMPARE(log.all().count(line), missingHandlerLines);
    }

    void moduleDidsStillReachTheModule()
    {
        manager->moduleByChid(12)->setParam(0xE1D2, 7);
        manager->moduleByChid(12)->setParam(0xE421, 7);
        QByteArray message = hex("E1D2000C 01  E421000C 01");
        manager->data(message, WvNetApplication::eSID(0x32));
        QCOMPARE(param(12, 0xE1D2), 1);
        QCOMPARE(param(12, 0xE421), 1);
    }

    void receiveDidBuildsOneWrite_data()
    {
        QTest::addColumn<uint>("did");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("talkback switch") << 0xE301u << 1 << QStringLiteral("e3:01:00:00:01");
        QTest::newRow("fader level, with index") << 0xE1D10003u << 1023 << QStringLiteral("e1:d1:00:03:ff:03:00:00");
        QTest::newRow("take control") << 0xF3A20005u << 7
                                      << QStringLiteral("f3:a2:00:05:07:78:61:00:00") + QStringLiteral(":00").repeated(28);
        QTest::newRow("unknown DID") << 0x1234u << 0 << QStringLiteral("12340000 is invalid DID");
        QTest::newRow("unsupported size")
            << 0xF2170000u << 0
            << QStringLiteral("Sorry f2170000 is required 17 bytes data but it is not supported in this function so far");
    }

    void receiveDidBuildsOneWrite()
    {
        QFETCH(uint, did);
        QFETCH(int, value);
        QFETCH(QString, line);
        LogLines log;
        manager->receiveDid(did, value);
        QVERIFY2(log.has(line), qPrintable(log.all()));
    }

    void receiveDidIsAppliedLikeAConsoleWrite()
    {
        manager->moduleByChid(0)->setParam(0xE1D2, 3);
        manager->receiveDid(0xE1D2, 1);
        QCOMPARE(param(0, 0xE1D2), 1);
    }

    void receiveDidTogglesTheTwelveByteMarker()
    {
        LogLines log;
        manager->receiveDid(0xF251, 0);
        manager->receiveDid(0xF251, 0);
        QStringList built;
        for (const auto& l : log.lines) {
            if (l.first == QLatin1String("wvnet") && l.second.startsWith(QLatin1String("f2:51:00:00:")))
                built.append(l.second);
        }
        QCOMPARE(built.size(), 2);
        QCOMPARE(built.at(0), QStringLiteral("f2:51:00:00:00:00:00:00:00:00:00:00:00:10:00:00"));
        QCOMPARE(built.at(1), QStringLiteral("f2:51:00:00:00:00:00:00:00:00:00:00:00:00:00:00"));
    }

    void passwordsAreMasked_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("dump");
        const QByteArray password = QByteArray("topsecret-pass-17", 17);
        QTest::newRow("net password record")
            << hex("E1D20001 01 F2170000") + password << 4
            << QStringLiteral("e1 d2 00 01 01 f2 17 00 00 ") + QStringList(QList<QString>(17, QStringLiteral("**"))).join(u' ');
        QTest::newRow("unique password")
            << hex("E0F0F18D") + QByteArray(16, 'k') + hex("E1D20001 01") << 4
            << QStringLiteral("e0 f0 f1 8d ") + QStringList(QList<QString>(16, QStringLiteral("**"))).join(u' ')
                   + QStringLiteral(" e1 d2 00 01 01");
        QTest::newRow("serial number stays")
            << hex("E0F0F18C") + QByteArray(8, 'A') << 4
            << QStringLiteral("e0 f0 f1 8c 41 41 41 41 41 41 41 41");
        QTest::newRow("password after an unknown record")
            << hex("12340000 99 F2170000") + password << 4
            << QStringLiteral("12 34 00 00 99 f2 17 00 00 ") + QStringList(QList<QString>(17, QStringLiteral("**"))).join(u' ');
        QTest::newRow("cut password") << hex("F2170000 7071") << 4 << QStringLiteral("f2 17 00 00 ** **");
    }

    void passwordsAreMasked()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, width);
        QFETCH(QString, dump);
        QCOMPARE(maskedMessageHex(message, width, manager->loadSetting()), dump);
    }

    void reportsNeverShowThePassword()
    {
        LogLines log;
        QByteArray message = hex("F2170000") + QByteArray("topsecret-pass-17", 17) + hex("12340000");
        manager->data(message, WvNetApplication::eSID(0x32));
        QVERIFY(log.has(QStringLiteral("Error (invalid DID)")));
        QVERIFY2(!log.all().contains(QStringLiteral("74 6f 70")), qPrintable(log.all()));
        BPLog::instance()->logToUI();
        QVERIFY(!BPLog::instance()->logStr().contains(QStringLiteral("74 6f 70")));
    }

    void feedTestData_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("asUrl");
        QTest::addColumn<int>("mute");
        QTest::newRow("type 1, file URL") << (hex("32") + hex("E1D2000A 02")) << 1 << true << 2;
        QTest::newRow("type 1, plain path") << (hex("32") + hex("E1D2000A 03")) << 1 << false << 3;
        QTest::newRow("type 0 only reads") << (hex("32") + hex("E1D2000A 02")) << 0 << true << 7;
        QTest::newRow("empty file") << QByteArray() << 1 << true << 7;
    }

    void feedTestData()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, type);
        QFETCH(bool, asUrl);
        QFETCH(int, mute);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("notice.bin"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        manager->moduleByChid(10)->setParam(0xE1D2, 7);
        manager->feedTestData(asUrl ? QUrl::fromLocalFile(path).toString() : path, type);
        QCOMPARE(param(10, 0xE1D2), mute);
    }

    void feedTestDataWithoutFile()
    {
        manager->moduleByChid(10)->setParam(0xE1D2, 7);
        manager->feedTestData(QStringLiteral("file:///nonexistent/aurivox/notice.bin"), 1);
        QCOMPARE(param(10, 0xE1D2), 7);
    }

    void busyAndNetworkErrorStillArrive()
    {
        QSignalSpy errors(manager, &WvDataManager::sig_appNetworkErrorCode);
        QByteArray error = hex("AF010000 63");
        manager->data(error, WvNetApplication::eSID(0x32));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(0).toInt(), 99);
        QCOMPARE(errors.first().at(1).toString(), QStringLiteral("Unkown code:99"));
    }

    void oversizedRowEndsTheMessage()
    {
        WvDataManager fresh(2, nullptr);
        fresh.loadSetting()->loadFromData("ID,DID,Counts,Symbol,Size,Min,Max,Signed,Type,Comment\n"
                                          "1,e1d20000,40,MuteSw,1,0,3,,I,\n"
                                          "2,f2510000,1,Huge,70000,,,,o,\n");
        fresh.moduleByChid(1)->setParam(0xE1D2, 7);
        LogLines log;
        QByteArray message = hex("F2510000") + QByteArray(12, 'x') + hex("E1D20001 01");
        fresh.data(message, WvNetApplication::eSID(0x32));
        QVERIFY2(log.has(QStringLiteral("Error (Too large Data Size 0)\x1b[m f251"), "data.debug"),
                 qPrintable(log.all()));
        QCOMPARE(fresh.moduleByChid(1)->param(0xE1D2), 7);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(fresh.valueBuffer()), 16), QByteArray(16, '\0'));
        g_dataManager = manager;
        setGlobalLoadSetting(manager->loadSetting());
    }

    void freshInstanceStartValues()
    {
        WvDataManager fresh(2, nullptr);
        QCOMPARE(fresh.numScreens(), 2);
        QCOMPARE(fresh.lockedLayer(), (QList<int>{-1, -1, -1}));
        QCOMPARE(fresh.faderStarted(), QList<bool>(40, false));
        QCOMPARE(fresh.slotCardNameArray(), (QStringList{QString(), QString()}));
        QCOMPARE(fresh.radioStrength(), 1);
        QVERIFY(fresh.inputSrcStatic());
        QCOMPARE(fresh.inputSrcStatic()->parent(), &fresh);
        WvBlock* empty = fresh.empty_blocks();
        QVERIFY(empty);
        QVERIFY(empty->isEmpty());
        QCOMPARE(empty->parent(), nullptr);
        QCOMPARE(empty->block(), QList<QObject*>(8, fresh.moduleByChid(0xFFFF)));
        QCOMPARE(fresh.selectedDcaIndex(0), -1);
        const QByteArray zeros(WvDataManager::kValueBufferSize, '\0');
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(fresh.valueBuffer()), zeros.size()), zeros);
        QCOMPARE(g_dataManager.data(), &fresh);
        QCOMPARE(g_loadsetting, fresh.loadSetting());
        // Start values published as properties.
        const QList<QPair<const char*, QVariant>> props = {
            {"appInitializingScreen", true}, {"appMeterEnable", true},     {"radioStrength", 1},
            {"supportedVersion", 11},        {"sendsOnFaderMix", 0xFFFF}, {"dcaSpillOver", -1},
            {"availableMemoryPercent", -1},
        };
        for (const auto& p : props) {
            const QVariant v = fresh.property(p.first);
            QVERIFY2(v.isValid() && v.toInt() == p.second.toInt(), p.first);
        }
        g_dataManager = manager;
        setGlobalLoadSetting(manager->loadSetting());
    }
};

AURIVOX_TEST_MAIN(TstInbound)
#include "tst_inbound.moc"

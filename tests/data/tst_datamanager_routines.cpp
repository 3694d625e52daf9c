// Home-screen meter modules, view notices, solo clearing, the user-key LED
// mirrors, the send/pan bulk packets and the recorder card's lists.
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include "debuglines.h"
#include "qmlwarningguard.h"
#include "sentcapture.h"

#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "model/wvblock.h"
#include "model/wvmodule.h"
#include "recorder/kvmultitrackrecorder.h"
#include "settings/wvsolosetting.h"
#include "settings/wvuserdefinedcontrols.h"

namespace {
QByteArray be16(int v)
{
    QByteArray b;
    b.append(char(v >> 8 & 0xFF)).append(char(v & 0xFF));
    return b;
}

QByteArray utf16le(const QString& text)
{
    QByteArray b;
    for (QChar c : text)
        b.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return b;
}

struct Take {
    int id;
    quint32 seconds;
    QString name;
    bool protect;
};

QByteArray takeEntry(const Take& t)
{
    QByteArray e = be16(t.id);
    e.append(4, '\0');
    e.append(char(0)).append(char(t.protect ? 1 : 0));
    e.append(2, '\0');
    e.append(be16(int(t.seconds >> 16))).append(be16(int(t.seconds & 0xFFFF)));
    const QByteArray name = utf16le(t.name);
    e.append(be16(int(name.size()))).append(name);
    return e;
}

QByteArray listRecord(int part, int count, const QByteArray& entries)
{
    QByteArray r;
    r.append(char(part)).append(2, '\0').append(be16(count)).append(4, '\0').append(entries);
    return r;
}

QByteArray projectEntry(int id, int num, const QString& name, bool protect)
{
    QByteArray e = be16(id);
    e.append(char(1)).append(char(protect ? 0 : 1));
    e.append(be16(num));
    const QByteArray n = utf16le(name);
    e.append(be16(int(n.size()))).append(n);
    return e;
}

QStringList takeLines(const KvMultiTrackRecorder* recorder)
{
    QStringList lines;
    for (const auto& e : recorder->takeList())
        lines.append(QStringLiteral("%1 %2 %3 %4 %5").arg(e.id).arg(e.num).arg(e.name, e.time).arg(e.protect));
    return lines;
}

quint32 address(int did, int index)
{
    return quint32(did) << 16 | quint32(index);
}
} // namespace

class TstDataManagerRoutines : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;

    void setBlockChids(int block, int firstChid)
    {
        QList<QObject*> modules;
        for (int i = 0; i < WvBlock::kSlots; ++i)
            modules.append(manager->moduleByChid(firstChid + i));
        manager->blocks().at(block)->setBlock(modules);
    }

private Q_SLOTS:
    void initTestCase() { manager = new WvDataManager(2, nullptr); }

    void cleanupTestCase()
    {
        manager->fileSaveThread()->quit();
        manager->fileSaveThread()->wait();
        delete manager;
    }

    // -------------------------------------------------------------- home screen

    void viewNoticeWithoutBlockOnlyRecordsTheView()
    {
        SentCapture sent(manager);
        QSignalSpy changed(manager, &WvDataManager::appViewType_by_noticeViewChanged);
        manager->noticeViewChange(14, 1, -1);
        manager->noticeViewChange(14, 1, -1);
        QCOMPARE(manager->appViewType_by_noticeView(), 14);
        QCOMPARE(changed.count(), 2); // also when unchanged
        QVERIFY(sent.messages.isEmpty());
    }

    void viewNoticeWithBlockSendsTheHomeModules()
    {
        setBlockChids(0, 0);
        manager->set_blockIndexes({0, 1});
        SentCapture sent(manager);
        manager->noticeViewChange(0, 0, 0);
        QCOMPARE(manager->appViewType_by_noticeView(), 0);
        QCOMPARE(sent.traces(), QStringList{QStringLiteral("W f258:0000 00000100020003000400050006000700")});
    }

    void homeModulesOfAnUnknownBlockSendNothing()
    {
        manager->set_blockIndexes({99, 1});
        SentCapture sent(manager);
        DebugLines lines;
        manager->send_home_module_for_meter();
        QCOMPARE(lines.count(QStringLiteral("ERROR")), 1);
        QVERIFY(sent.messages.isEmpty());
        manager->set_blockIndexes({0, 1});
    }

    // --------------------------------------------------------------------- solo

    void clearAllSoloTurnsEveryModuleOff()
    {
        WvSoloSetting* solo = manager->soloObject();
        for (int chid : {3, 770}) {
            manager->setModuleValue(chid, WvDid::KDID_SoloStat, 1);
            solo->setChannelSolo(chid, true);
        }
        solo->setChannelSolo(4, false);
        QVERIFY(solo->soloSelected());
        SentCapture sent(manager);
        manager->clear_all_solo();
        for (int chid : {3, 770}) {
            int value = -1;
            manager->getModuleValue(chid, WvDid::KDID_SoloStat, value);
            QCOMPARE(value, 0);
        }
        QVERIFY(!solo->soloSelected());
        QVERIFY(solo->soloStates().isEmpty());
        QVERIFY(sent.messages.isEmpty());
    }

    // ----------------------------------------------------------------- user keys

    void echoMapsLedAndColourWrites_data()
    {
        QTest::addColumn<uint>("did");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("colourKey"); // -1: no colour stored
        QTest::addColumn<int>("ledKey");
        QTest::newRow("colour setting 2 -> remote 14") << 0xF203u << 2 << 14 << -1;
        QTest::newRow("colour setting 9 -> remote 3") << 0xF203u << 9 << 3 << -1;
        QTest::newRow("colour setting 30 stays") << 0xF203u << 30 << 30 << -1;
        QTest::newRow("LED colour") << 0xE05Cu << 5 << 5 << -1;
        QTest::newRow("LED status") << 0xE054u << 81 << -1 << 81;
        QTest::newRow("key past 81") << 0xE054u << 82 << -1 << -1;
        QTest::newRow("other DID") << 0xE1D3u << 3 << -1 << -1;
    }

    void echoMapsLedAndColourWrites()
    {
        QFETCH(uint, did);
        QFETCH(int, index);
        QFETCH(int, colourKey);
        QFETCH(int, ledKey);
        const QList<int> colours = manager->remoteUserkeyColor();
        const QList<int> leds = manager->remoteUserkeyLed();
        const int value = 0x100 | (index & 0x7F); // the mirror keeps the low byte
        manager->echoUserKeyLed(address(int(did), index), value);
        QList<int> expectedColours = colours;
        QList<int> expectedLeds = leds;
        if (colourKey >= 0)
            expectedColours[colourKey] = value & 0xFF;
        if (ledKey >= 0)
            expectedLeds[ledKey] = value & 0xFF;
        QCOMPARE(manager->remoteUserkeyColor(), expectedColours);
        QCOMPARE(manager->remoteUserkeyLed(), expectedLeds);
    }

    void consoleDrivenColoursAreNotEchoedOnline_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QList<int>>("params");
        QTest::addColumn<bool>("echoedOnline");
        QTest::newRow("snapshot undo/redo") << 1 << QList<int>{4, 0, 0} << false;
        QTest::newRow("snapshot recall") << 1 << QList<int>{1, 0, 0} << true;
        QTest::newRow("monitor 7") << 2 << QList<int>{0, 7, 0} << false;
        QTest::newRow("solo clear") << 3 << QList<int>{0, 0, 0} << false;
        QTest::newRow("input source 2") << 15 << QList<int>{0, 2, 0} << false;
        QTest::newRow("udc library undo") << 23 << QList<int>{3, 0, 0} << false;
        QTest::newRow("no function") << 0 << QList<int>{0, 0, 0} << true;
    }

    void consoleDrivenColoursAreNotEchoedOnline()
    {
        QFETCH(int, function);
        QFETCH(QList<int>, params);
        QFETCH(bool, echoedOnline);
        WvUserDefinedControls* controls = manager->userDefinedControls();
        controls->setUserKeyAssign(6, function, params); // console key 6 = remote key 0

        manager->setRemoteUserkeyColor(0, 0);
        manager->link()->setOffline(false);
        manager->echoUserKeyLed(address(0xF203, 6), 5);
        manager->link()->setOffline(true);
        QCOMPARE(manager->remoteUserkeyColor().at(0), echoedOnline ? 5 : 0);

        manager->echoUserKeyLed(address(0xF203, 6), 7); // offline: always
        QCOMPARE(manager->remoteUserkeyColor().at(0), 7);
        controls->setUserKeyAssign(6, 0, {});
    }

    void mirrorsSignalEvenWhenUnchanged()
    {
        QSignalSpy led(manager, &WvDataManager::remoteUserkeyLedChanged);
        QSignalSpy internal(manager, &WvDataManager::appInternalUserkeyLedChanged);
        manager->setRemoteUserkeyLed(3, 2);
        manager->setRemoteUserkeyLed(3, 2);
        manager->setAppInternalUserkeyLed(3, 1);
        manager->setAppInternalUserkeyLed(-1, 1);
        manager->setAppInternalUserkeyLed(82, 1);
        QCOMPARE(led.count(), 2);
        QCOMPARE(internal.count(), 1);
    }

    // ---------------------------------------------------------- send/pan packets

    void panPacketOfTheFxReturnsMovesTheirFxSendPans()
    {
        manager->setBulkPacketPanBal(512, QByteArray::fromHex("0a1e9664"));
        const int pans[] = {10, 30, 150, 100};
        for (int k = 0; k < 4; ++k) {
            WvModule* fxReturn = manager->moduleByChid(512 + k);
            QCOMPARE(fxReturn->param(WvDid::KDID_PanBal), pans[k]);
            for (int n = 21; n < 25; ++n)
                QCOMPARE(fxReturn->param(WvDid::sendPanMixCh(n)), pans[k]);
        }
    }

    void panOutsideItsRangeIsLoggedAndSkipped()
    {
        WvModule* in1 = manager->moduleByChid(256);
        WvModule* in2 = manager->moduleByChid(257);
        manager->setBulkPacketPanBal(256, QByteArray::fromHex("2828"));
        DebugLines lines;
        manager->setBulkPacketPanBal(256, QByteArray::fromHex("c950")); // 201, 80
        QCOMPARE(lines.count(QStringLiteral("Error (Wrong value)")), 1);
        QCOMPARE(in1->param(WvDid::KDID_PanBal), 40);
        QCOMPARE(in2->param(WvDid::KDID_PanBal), 80);
        // A packet shorter than its channel type stops at its end.
        manager->setBulkPacketPanBal(0, QByteArray(3, char(50)));
        QCOMPARE(manager->moduleByChid(2)->param(WvDid::KDID_PanBal), 50);
        manager->setBulkPacketPanBal(4096, QByteArray(8, char(1)));
    }

    void collectivePanLinkWithFxFlagsOnlyKeepsTheMixPans()
    {
        WvModule* ch = manager->moduleByChid(7);
        for (int n = 0; n < 25; ++n)
            ch->setParamQuiet(WvDid::sendPanMixCh(n), 20);
        QByteArray packet(26, '\0');
        packet[0] = char(150);
        for (int b = 22; b <= 25; ++b)
            packet[b] = 1;
        QCOMPARE(manager->setBulkPacketCollectiveSetPanLink(7, packet), 0);
        for (int n = 0; n < 25; ++n)
            QCOMPARE(ch->param(WvDid::sendPanMixCh(n)), n >= 21 ? 150 : 20);
        QCOMPARE(manager->setBulkPacketCollectiveSetPanLink(1024, packet), 0); // not taken
        QCOMPARE(manager->setBulkPacketCollectiveSetPanLink(7, packet.left(10)), -1);
    }

    void collectivePanWriteFollowsTheDefaultPanLinks()
    {
        WvModule* ch = manager->moduleByChid(9);
        ch->setParam(WvDid::KDID_PanBal, 100);
        SentCapture sent(manager);
        manager->sendCollectiveSetPanBal(9);
        QCOMPARE(sent.traces(), QStringList{QStringLiteral("W b810:0009 64") + QString(21 * 2, QLatin1Char('0'))
                                            + QStringLiteral("01010101")});
        for (int n = 21; n < 25; ++n)
            QCOMPARE(ch->param(WvDid::sendPanMixCh(n)), 100);
    }

    void sendPacketsStoreEveryField()
    {
        // Levels 100 + n, pans 50 + n, on/off and pre/post alternating.
        QByteArray mix(352, '\0');
        for (int n = 0; n < 22; ++n) {
            mix[4 * n] = char(100 + n);
            mix[176 + 4 * n] = char(n % 2);
            mix[264 + 4 * n] = char((n + 1) % 2);
        }
        for (int n = 0; n < 21; ++n)
            mix[88 + 4 * n] = char(50 + n);
        QCOMPARE(manager->setBulkPacketMixSendParam(3, mix), 0);
        WvModule* ch = manager->moduleByChid(3);
        QCOMPARE(ch->param(WvDid::sendLevelCh(0)), 100);
        QCOMPARE(ch->param(WvDid::sendLevelCh(21)), 121);
        QCOMPARE(ch->param(WvDid::sendPanMixCh(20)), 70);
        QCOMPARE(ch->param(WvDid::sendSwMixCh(0)), 0);
        QCOMPARE(ch->param(WvDid::sendSwMixCh(21)), 1);
        QCOMPARE(ch->param(WvDid::sendPreMixCh(21)), 0);
        QCOMPARE(ch->param(WvDid::sendPreMixCh(20)), 1);
        QCOMPARE(manager->setBulkPacketMixSendParam(3, mix.left(100)), -1);

        QByteArray fx(64, '\0');
        for (int n = 0; n < 4; ++n) {
            fx[4 * n] = char(200 + n);
            fx[16 + 4 * n] = char(60 + n);
            fx[32 + 4 * n] = char(n == 1);
            fx[48 + 4 * n] = char(n == 3);
        }
        QCOMPARE(manager->setBulkPacketFxSendParam(513, fx), 0);
        WvModule* ret = manager->moduleByChid(513);
        QCOMPARE(ret->param(WvDid::sendLevelCh(25)), 203);
        QCOMPARE(ret->param(WvDid::sendPanMixCh(21)), 60);
        QCOMPARE(ret->param(WvDid::sendSwMixCh(23)), 1);
        QCOMPARE(ret->param(WvDid::sendPreMixCh(25)), 1);
        QCOMPARE(ret->param(WvDid::sendPreMixCh(22)), 0);
    }

    void gpioGroupPacketsStopAtTheirEnd()
    {
        DebugLines lines;
        manager->setBulkPacket_GPIOGrpMute(0, QByteArray(40, '\0'));
        QCOMPARE(lines.count(QStringLiteral("Error (short packet)")), 1);
        manager->setBulkPacket_GPIOGrpSolo(8, QByteArray(344, '\0')); // no such output
        manager->setBulkPacket_GPIOGrpSolo(1, QByteArray(344, '\0'));
        QCOMPARE(lines.count(QStringLiteral("setBulkPacket_GPIOGrpSolo")), 85);
    }

    // ------------------------------------------------------------ recorder lists

    void takeListReplacesThenAppends()
    {
        KvMultiTrackRecorder* recorder = manager->multiTrackRecorderObject();
        QSignalSpy announced(recorder, &KvMultiTrackRecorder::browseTakeChanged);
        const QByteArray first = listRecord(
            0, 2, takeEntry({1, 3725, QStringLiteral("Take 1"), false}) + takeEntry({2, 360000, QStringLiteral("Ä"), true}));
        manager->parseTakeList(first);
        QCOMPARE(takeLines(recorder),
                 QStringList({"1 1 Take 1 01h02m05s 0", QStringLiteral("2 1 Ä 00h00m00s 1")}));
        QCOMPARE(announced.count(), 2);

        manager->parseTakeList(listRecord(2, 1, takeEntry({7, 59, QStringLiteral("x"), false})));
        QCOMPARE(takeLines(recorder).size(), 3);
        QCOMPARE(takeLines(recorder).last(), QStringLiteral("7 1 x 00h00m59s 0"));
        QCOMPARE(announced.count(), 5); // the whole list again

        manager->parseTakeList(listRecord(1, 0, {}));
        QVERIFY(recorder->takeList().isEmpty());
    }

    void takeRecordsRunningPastTheirEndAreCut_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("entries");
        const QByteArray one = takeEntry({1, 10, QStringLiteral("ab"), false});
        QTest::newRow("count larger than the entries") << listRecord(0, 5, one + one) << 2;
        QByteArray longName = takeEntry({3, 1, QStringLiteral("abc"), false});
        longName[14] = char(0x7F); // name length far past the record
        QTest::newRow("name past the end") << listRecord(0, 2, one + longName) << 1;
        QTest::newRow("entry header cut") << listRecord(0, 2, one + one.left(9)) << 1;
        QTest::newRow("header only") << listRecord(0, 3, {}) << 0;
        QByteArray huge = listRecord(0, 0xFFFF, {});
        while (huge.size() < 5000)
            huge.append(one);
        QTest::newRow("past 4096 bytes") << huge << (4096 - 9) / one.size();
    }

    void takeRecordsRunningPastTheirEndAreCut()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, entries);
        manager->parseTakeList(record);
        QCOMPARE(manager->multiTrackRecorderObject()->takeList().size(), entries);
    }

    void shortRecordsChangeNothing()
    {
        KvMultiTrackRecorder* recorder = manager->multiTrackRecorderObject();
        manager->parseTakeList(listRecord(0, 1, takeEntry({1, 1, QStringLiteral("a"), false})));
        DebugLines lines;
        manager->parseTakeList(QByteArray(5, '\0'));
        manager->parseProjectList(QByteArray());
        QCOMPARE(recorder->takeList().size(), 1);
        QCOMPARE(lines.count(QStringLiteral("Error (short record)")), 2);
    }

    void projectListReadsItsOwnLayout()
    {
        KvMultiTrackRecorder* recorder = manager->multiTrackRecorderObject();
        manager->parseProjectList(listRecord(
            0, 3, projectEntry(4, 12, QStringLiteral("Show"), true) + projectEntry(5, 1, QString(), false)
                      + projectEntry(6, 2, QStringLiteral("cut"), false).left(10)));
        QCOMPARE(recorder->projectList().size(), 2);
        const auto& p = recorder->projectList().first();
        QCOMPARE(p.id, 4);
        QCOMPARE(p.num, 12);
        QCOMPARE(p.name, QStringLiteral("Show"));
        QCOMPARE(p.time, QStringLiteral("--h--m--s"));
        QVERIFY(p.protect);
        QVERIFY(!recorder->projectList().at(1).protect);
        manager->parseProjectList(listRecord(3, 1, projectEntry(8, 3, QStringLiteral("more"), false)));
        QCOMPARE(recorder->projectList().size(), 3);
    }
};

AURIVOX_TEST_MAIN(TstDataManagerRoutines)
#include "tst_datamanager_routines.moc"

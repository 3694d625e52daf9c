// The analyser path: band decoding with its diagnostic strings, the band fall,
// the display-to-slot assignment with its console writes, and the meter
// index pairs of the meter-point receiver.
#include <QHash>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

#include "debuglines.h"
#include "qmlwarningguard.h"

#include "data/wvdatamanager.h"
#include "did/kvdouble.h"
#include "did/wvdid.h"
#include "model/wvblock.h"
#include "model/wvmodule.h"
#include "surface/kvmeterreceiver.h"
#include "surface/kvrtareceiver.h"
#include "surface/wvrtadata.h"
#include "surface/wvrtadatamanager.h"

namespace {
void putWord(QByteArray& p, int at, quint16 w)
{
    p[at] = char(w & 0xFF);
    p[at + 1] = char(w >> 8);
}

QList<double> levels(double value)
{
    return QList<double>(WvRtaData::kBands, value);
}

// The console writes of a standalone analyser manager, as "did:index hex".
struct Console {
    QStringList writes;
    QHash<int, int> links;
    QSet<int> rightHalves;

    WvRtaDataManager::Console hooks()
    {
        WvRtaDataManager::Console c;
        const auto line = [this](quint32 address, const QByteArray& bytes) {
            writes.append(QStringLiteral("%1:%2 %3")
                              .arg(address >> 16, 4, 16, QLatin1Char('0'))
                              .arg(address & 0xFFFF, 4, 16, QLatin1Char('0'))
                              .arg(QString::fromLatin1(bytes.toHex())));
        };
        c.sendUInt8 = [line](quint32 a, int v) { line(a, QByteArray(1, char(v))); };
        c.sendUInt16 = [line](quint32 a, int v) {
            QByteArray bytes(2, '\0');
            bytes[0] = char(v & 0xFF);
            bytes[1] = char(v >> 8);
            line(a, bytes);
        };
        c.sendBytes = line;
        c.linkValue = [this](int chid) { return links.value(chid); };
        c.isLinkedRight = [this](int chid) { return rightHalves.contains(chid); };
        return c;
    }
};
} // namespace

class TstRta : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startValuesOfTheSharedBlock_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<int>("model");
        QTest::newRow("16 faders") << 2 << 0;
        QTest::newRow("24 faders") << 3 << 1;
    }
    void startValuesOfTheSharedBlock()
    {
        QFETCH(int, screens);
        QFETCH(int, model);
        KvRtaReceiver receiver(screens);
        QCOMPARE(int(receiver.sharedByte(KvRtaReceiver::kModelByte)), model);
        QCOMPARE(receiver.sharedWord(KvRtaReceiver::kBlockMeterOffset + 4 * 23), 0xFFFFFFFFu);
        QCOMPARE(receiver.sharedWord(KvRtaReceiver::kChEditMeterSelOffset + 4 * 4), 0xFFFF0000u);
        QCOMPARE(int(receiver.sharedByte(KvRtaReceiver::kMeterPointOffset)), 0);
        QCOMPARE(receiver.elapsedTime(), qint64(-1));
        QVERIFY(receiver.isUpdateTimerActive());
        QVERIFY(receiver.meterRtaStrs().isEmpty());
    }

    void sharedBlockWords()
    {
        KvRtaReceiver receiver(2);
        QList<bool> fixed(22, false);
        fixed[8] = true; // MIX 9 only
        receiver.setMixMode(fixed);
        QCOMPARE(int(receiver.sharedByte(2584)), 0);
        QCOMPARE(int(receiver.sharedByte(2585)), 0x01);
        QCOMPARE(int(receiver.sharedByte(2586)), 0);
        receiver.setChEditMeterSel(1, 768, 4);
        QCOMPARE(receiver.sharedWord(2724), 768u * 65536u + 4u);
        receiver.setChEditMeterSel(5, 1, 1); // no such screen
        QCOMPARE(receiver.sharedWord(2740), 0u);
    }

    void decodeOneChannelOf31()
    {
        KvRtaReceiver receiver(2);
        WvRtaData rta0, rta1;
        QByteArray p(284 + 64, '\0');
        putWord(p, 284, 0x7FFF);
        putWord(p, 286, 0xFFFF);
        QSignalSpy strings(&receiver, &KvRtaReceiver::meterRtaStrsChanged);
        receiver.decodeRtaBands(p, 284, false, 31, &rta0, &rta1);
        QCOMPARE(strings.size(), 1);
        QVERIFY(std::abs(rta0.band(0)) < 1e-5);
        QVERIFY(std::abs(rta0.band(1) - 6.02) < 0.01);
        QCOMPARE(rta0.band(2), -100.0);
        QCOMPARE(rta1.band(0), -100.0);
        const QStringList s = receiver.meterRtaStrs();
        QCOMPARE(s.size(), 9);
        QVERIFY(s.at(0).startsWith(QLatin1String("7fff ")));
        QVERIFY(s.at(0).section(QLatin1Char(' '), 1, 1).contains(QLatin1Char('-')));
        for (int i = 4; i < 9; ++i)
            QVERIFY(s.at(i).isEmpty());
        QCOMPARE(s.at(3).count(QLatin1Char(' ')), 7); // bands 24-30
    }

    void decodeTwoChannelsOf61()
    {
        KvRtaReceiver receiver(2);
        WvRtaData rta0, rta1;
        QByteArray p(284 + 128 + 122, '\0');
        putWord(p, 284 + 128, 0x1234);
        putWord(p, 284 + 128 + 2 * 40, 0x4321); // band 40: not in the strings
        receiver.decodeRtaBands(p, 284, true, 61, &rta0, &rta1);
        const QStringList s = receiver.meterRtaStrs();
        QVERIFY(s.at(5).startsWith(QLatin1String("1234 ")));
        QVERIFY(!s.join(QString()).contains(QLatin1String("4321")));
        // 61-band lists never move the bands.
        QCOMPARE(rta1.band(0), -100.0);
    }

    void sectionLongerThanThePacketIsSkipped()
    {
        KvRtaReceiver receiver(2);
        WvRtaData rta0, rta1;
        QByteArray p(284 + 64 + 40, '\0'); // the second channel is cut short
        putWord(p, 284, 0x7FFF);
        DebugLines quiet;
        receiver.decodeRtaBands(p, 284, true, 31, &rta0, &rta1);
        QCOMPARE(rta0.band(0), -100.0);
        QVERIFY(receiver.meterRtaStrs().isEmpty());
    }

    void bandsFallAt45DbPerSecond_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<double>("expected");
        QTest::newRow("falls by the floor") << -20.0 << -90.0 << qint64(1000) << -65.0;
        QTest::newRow("holds before the first tick") << -20.0 << -90.0 << qint64(-1) << -20.0;
        QTest::newRow("rises at once") << -20.0 << -10.0 << qint64(1000) << -10.0;
        QTest::newRow("a small fall is taken") << -20.0 << -30.0 << qint64(1000) << -30.0;
        QTest::newRow("floor stops at silence") << -90.0 << -120.0 << qint64(1000) << -100.0;
    }
    void bandsFallAt45DbPerSecond()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(qint64, elapsed);
        QFETCH(double, expected);
        WvRtaData rta;
        rta.setBands(levels(from), 1000);
        rta.setBands(levels(to), elapsed);
        QCOMPARE(rta.band(30), expected);
    }

    void clearSkipsThreeUpdatesAndIgnoresOtherLengths()
    {
        WvRtaData rta;
        rta.setBands(levels(-20.0), 1000);
        auto* band0 = static_cast<KvDouble*>(rta.bandData().at(0));
        QSignalSpy changed(band0, &KvDouble::valueChanged);
        QSignalSpy data(&rta, &WvRtaData::bandDataChanged);
        rta.clearBands();
        QCOMPARE(rta.band(0), -100.0);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(data.size(), 1);
        for (int i = 0; i < 3; ++i)
            rta.setBands(levels(-10.0), 1000);
        QCOMPARE(rta.band(0), -100.0);
        rta.setBands(QList<double>(61, -10.0), 1000);
        QCOMPARE(rta.band(0), -100.0);
        rta.setBands(levels(-10.0), 1000);
        QCOMPARE(rta.band(0), -10.0);
    }

    void startRtaRefusals_data()
    {
        QTest::addColumn<int>("chid");
        QTest::newRow("MAIN has one channel") << 1025;
        QTest::newRow("past the channel ids") << 0x800;
        QTest::newRow("linked right half") << 3;
        QTest::newRow("CH 41") << 40;
    }
    void startRtaRefusals()
    {
        QFETCH(int, chid);
        Console console;
        console.rightHalves.insert(3);
        WvRtaDataManager rta(2);
        rta.setConsole(console.hooks());
        DebugLines lines;
        QVERIFY(!rta.startRta(WvRtaDataManager::LcdL, chid));
        QCOMPARE(lines.count(QStringLiteral("中断")), 1);
        QVERIFY(console.writes.isEmpty());
        QVERIFY(rta.rtaAssignList().isEmpty());
    }

    void startRtaWritesTheSlotsMeterIndexes_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("link");
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("ST IN 2") << 257 << 0 << QStringList{"e341:0000 020100", "e341:0001 030100"};
        QTest::newRow("linked CH 5") << 4 << 1 << QStringList{"e341:0000 040000", "e341:0001 050000"};
        QTest::newRow("single MIX 1") << 768 << 0 << QStringList{"e341:0000 000300", "e341:0001 ffff00"};
        QTest::newRow("FX RTN 3") << 514 << 0 << QStringList{"e341:0000 040200", "e341:0001 050200"};
    }
    void startRtaWritesTheSlotsMeterIndexes()
    {
        QFETCH(int, chid);
        QFETCH(int, link);
        QFETCH(QStringList, writes);
        Console console;
        console.links.insert(chid, link);
        WvRtaDataManager rta(2);
        rta.setConsole(console.hooks());
        QVERIFY(rta.startRta(WvRtaDataManager::LcdL, chid));
        QCOMPARE(console.writes, writes + QStringList{"a030:0000 01"});
        QCOMPARE(rta.screenToRtaAssign(), (QList<int>{0, -1, -1, -1}));
    }

    void aFourthDisplayTakesTheOldestSlot()
    {
        Console console;
        WvRtaDataManager rta(2);
        rta.setConsole(console.hooks());
        QSignalSpy appIndex(&rta, &WvRtaDataManager::appRtaIndexChanged);
        for (int lcd = 0; lcd < 3; ++lcd)
            QVERIFY(rta.startRta(lcd, lcd));
        console.writes.clear();
        QVERIFY(rta.startRta(WvRtaDataManager::LcdApp, 10));
        QCOMPARE(rta.rtaAssignTable(), (QList<int>{3, 1, 2}));
        QCOMPARE(rta.rtaAssignList(), (QList<int>{1, 2, 3}));
        QCOMPARE(console.writes.filter(QStringLiteral("a030:")),
                 (QStringList{"a030:0000 00", "a030:0000 01"}));
        QCOMPARE(appIndex.size(), 1);
        QCOMPARE(appIndex.at(0).at(0).toInt(), 0);

        // The same display again only re-targets its slot.
        QVERIFY(rta.startRta(WvRtaDataManager::LcdC, 20));
        QCOMPARE(rta.rtaAssignTable(), (QList<int>{3, 1, 2}));
        QCOMPARE(rta.rtaMeterIndexTable().at(2), 20);
    }

    void emberRequestsRotate()
    {
        Console console;
        WvRtaDataManager rta(2);
        rta.setConsole(console.hooks());
        for (int i = 0; i < 3; ++i)
            rta.startRta(WvRtaDataManager::Ember, i);
        QCOMPARE(rta.rtaAssignTable(), (QList<int>{4, 5, 6}));
        rta.startRta(WvRtaDataManager::Ember, 7);
        QCOMPARE(rta.rtaAssignTable(), (QList<int>{4, 5, 6}));
        QCOMPARE(rta.rtaMeterIndexTable().at(0), 7);
        QCOMPARE(rta.rtaAssignList(), (QList<int>{5, 6, 4}));
    }

    void stopRtaFreesTheSlot()
    {
        Console console;
        WvRtaDataManager rta(2);
        rta.setConsole(console.hooks());
        rta.startRta(WvRtaDataManager::LcdApp, 0);
        console.writes.clear();
        QStringList order;
        connect(&rta, &WvRtaDataManager::appRtaIndexChanged, this,
                [&order](int i) { order.append(QStringLiteral("index %1").arg(i)); });
        connect(&rta, &WvRtaDataManager::screenToRtaAssignChanged, this,
                [&order] { order.append(QStringLiteral("slots")); });
        rta.stopRta(WvRtaDataManager::LcdApp);
        QCOMPARE(order.first(), QStringLiteral("index -1"));
        QCOMPARE(order.last(), QStringLiteral("slots"));
        QCOMPARE(console.writes, (QStringList{"e341:0000 ffff00", "e341:0001 ffff00"}));
        QCOMPARE(rta.screenToRtaAssign(), (QList<int>{-1, -1, -1, -1}));
        QCOMPARE(rta.appRtaSelect(), 0xFFFF);
    }

    void appSelectClearsTheBandsOfItsScreen()
    {
        Console console;
        WvRtaDataManager rta(2);
        rta.setConsole(console.hooks());
        auto* first = static_cast<WvRtaData*>(rta.rtaData().at(0));
        first->setBands(levels(-10.0), 1000);
        rta.setAppRtaSelect(0x0102);
        QCOMPARE(console.writes, QStringList{"a031:0000 0201"});
        QCOMPARE(first->band(0), -100.0);
        QCOMPARE(first->skipCount(), 3);
    }

    void meterIndexPairs_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("visible");
        QTest::addColumn<int>("link");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("ST IN 2") << 257 << 1 << 0 << 258 << -1;
        QTest::newRow("linked CH 5") << 4 << 1 << 1 << 4 << 5;
        QTest::newRow("link value 2") << 4 << 1 << 2 << 4 << -1;
        QTest::newRow("hidden") << 4 << 0 << 1 << -1 << -1;
        QTest::newRow("FX send 2") << 1281 << 1 << 0 << 1282 << -1;
    }
    void meterIndexPairs()
    {
        QFETCH(int, chid);
        QFETCH(int, visible);
        QFETCH(int, link);
        QFETCH(int, left);
        QFETCH(int, right);
        WvDataManager data(3, nullptr);
        WvModule* module = data.moduleByChid(chid);
        QVERIFY(module);
        module->setParam(WvDid::KDID_Visible, visible);
        module->setParam(WvDid::KDID_Link, link);
        QCOMPARE(KvMeterReceiver::meterIndexPair(module), qMakePair(left, right));

        // Screen 2's fader block takes words 16-23; the point follows its channel.
        KvMeterReceiver* points = data.meterReceiver();
        WvBlock* block = data.block(data.blockIndexes().at(2));
        QList<QObject*> strips(WvBlock::kSlots, module);
        block->setBlock(strips);
        points->assignBlockMeters(2, block);
        const quint32 word = quint32(right & 0xFFFF) << 16 | quint32(left & 0xFFFF);
        KvRtaReceiver* rta = points->rtaReceiver();
        QCOMPARE(rta->sharedWord(KvRtaReceiver::kBlockMeterOffset + 4 * 16), word);
        QCOMPARE(rta->sharedWord(KvRtaReceiver::kBlockMeterOffset + 4 * 23), word);
        QCOMPARE(rta->sharedWord(KvRtaReceiver::kBlockMeterOffset + 4 * 15), 0xFFFFFFFFu);

        points->assignMeterPoint(6, module);
        QCOMPARE(points->meterPointChannels().at(6), quint16(chid));
        module->setParam(WvDid::KDID_Visible, 1);
        module->setParam(WvDid::KDID_Link, 1);
        points->refreshMeterPointsOfChannel(chid - 1); // chid is the "+1" of the previous channel
        const QPair<int, int> now = KvMeterReceiver::meterIndexPair(module);
        QCOMPARE(rta->sharedWord(KvRtaReceiver::kMeterPointOffset + 4 * 6),
                 quint32(now.second & 0xFFFF) << 16 | quint32(now.first & 0xFFFF));
    }
};

AURIVOX_TEST_MAIN(TstRta)
#include "tst_rta.moc"

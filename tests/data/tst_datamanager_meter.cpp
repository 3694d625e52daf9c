// The meter packet decode: lengths, presence rules, levels and LEDs, the module
// meters of screen 0, the analyser, the home skip and the silent packet.
#include <QSignalSpy>
#include <QtTest>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "debuglines.h"
#include "guardedbytes.h"
#include "qmlwarningguard.h"
#include "sim/zhardsim.h"
#include "surface/wvcheditdynmeter.h"
#include "surface/wvhomescreenmeter.h"
#include "surface/wvmeterdata.h"
#include "surface/wvmetermanager.h"
#include "surface/wvrtadata.h"
#include "surface/wvrtadatamanager.h"
#include "view/wvviewmanager.h"

namespace {
void putWord(QByteArray& p, int offset, int word)
{
    p[offset] = char(word & 0xFF);
    p[offset + 1] = char((word >> 8) & 0xFF);
}

// A packet of n bytes: flags, every level word the given value.
QByteArray packet(int n, quint8 flags, int level = 0)
{
    QByteArray p(n, '\0');
    if (n > 0)
        p[0] = char(flags);
    QList<int> offsets;
    for (int k = 0; k < 8; ++k)
        offsets << 1 + 4 * k << 3 + 4 * k << 35 + 2 * k << 55 + 2 * k;
    offsets << 71 << 73;
    for (const auto& [first, count] : {std::pair{76, 40}, {161, 4}, {170, 8}, {187, 22}, {234, 2}})
        for (int i = 0; i < count; ++i)
            offsets << first + 2 * i;
    offsets << 239 << 241 << 243 << 245;
    for (int offset = 540; offset < 706; offset += 2)
        offsets << offset;
    for (int offset : std::as_const(offsets)) {
        if (offset + 1 < n)
            putWord(p, offset, level);
    }
    return p;
}

constexpr double kHalfScale = -6.0206; // the word 0x4000
} // namespace

class TstDataManagerMeter : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;
    WvMeterManager* meters = nullptr;

    WvMeterData* channel(int i) const { return meters->channelMeter(i); }
    WvHomeScreenMeter* strip(int i) const { return meters->homeStrip(i); }
    int keyInCount() const
    {
        int n = 0;
        for (int i = 0; i < WvMeterManager::kAutoMixerChannels; ++i)
            n += meters->autoMixerKeyIn(i) ? 1 : 0;
        return n;
    }

    void silence()
    {
        meters->resetAllMeters();
        meters->fallToSilence(); // floors to silence as well
        meters->setOverLoadState(false);
        for (QObject* o : meters->autoMixerInputMeter() + meters->autoMixerOutputMeter())
            static_cast<WvMeterData*>(o)->reset();
        for (QObject* o : meters->mtrMeter())
            static_cast<WvMeterData*>(o)->reset();
        meters->monitor2(0)->reset();
        while (meters->skipHomePackets() > 0)
            meters->decrementSkipHomePackets();
    }

    void editChannelOnScreen0(int view, int chid)
    {
        manager->viewManager()->changeView(view, 0, chid, {}, false);
        QCOMPARE(int(manager->viewManager()->currentView(0)), view);
        QCOMPARE(manager->viewManager()->currentChannelId(0), chid);
    }

private Q_SLOTS:
    void initTestCase()
    {
        g_hardsim = new ZHardSim(qApp);
        DebugLines quiet;
        manager = new WvDataManager(2, nullptr);
        meters = manager->meterManager();
        QVERIFY(meters);
    }

    void cleanupTestCase()
    {
        DebugLines quiet;
        delete manager;
    }

    void init() { silence(); }

    void levelWordsToDb_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<double>("db");
        QTest::newRow("zero") << 0 << -100.0;
        QTest::newRow("one") << 1 << -90.309;
        QTest::newRow("-3 dB") << 23198 << -2.9998;
        QTest::newRow("full scale") << 0x7FFF << 0.0;
        QTest::newRow("0xFF9C") << 0xFF9C << 6.0076;
        QTest::newRow("0xFFFF") << 0xFFFF << 6.0206;
    }

    void levelWordsToDb()
    {
        QFETCH(int, word);
        QFETCH(double, db);
        QVERIFY2(qAbs(levelWordToDb(quint16(word)) - db) < 0.001,
                 qPrintable(QString::number(levelWordToDb(quint16(word)))));
    }

    void everyLengthStaysInsideThePacket()
    {
        editChannelOnScreen0(1, 5);
        GuardedBytes guard;
        DebugLines quiet;
        for (quint8 fill : {quint8(0xFF), quint8(0x07)}) {
            for (int n = 0; n <= 708; ++n) {
                QByteArray bytes(n, char(fill));
                if (n > 251) {
                    putWord(bytes, 248, 1); // dynamics record
                    putWord(bytes, 250, 5); // of the edited channel
                }
                manager->decodeMeterPacket(guard.place(bytes));
            }
        }
        manager->decodeMeterPacket(guard.place(meters->silentPacket()));
    }

    void packetsShorterThan267AreIgnored()
    {
        DebugLines quiet;
        manager->decodeMeterPacket(packet(266, 0x07, 0x4000));
        QCOMPARE(channel(0)->level(), -100.0);
        QCOMPARE(strip(0)->meterL()->level(), -100.0);

        manager->decodeMeterPacket(packet(267, 0x07, 0x4000));
        QVERIFY(qAbs(channel(0)->level() - kHalfScale) < 0.001);
        QVERIFY(qAbs(channel(75)->level() - kHalfScale) < 0.001);
        QVERIFY(qAbs(strip(0)->meterL()->level() - kHalfScale) < 0.001);
        QVERIFY(qAbs(strip(8)->meterR()->level() - kHalfScale) < 0.001);
        // Nothing after the first three blocks.
        QCOMPARE(meters->mtr(0)->level(), -100.0);
        QCOMPARE(meters->monitor2(0)->level(), -100.0);
        QCOMPARE(meters->autoMixerInput(0)->level(), -100.0);
    }

    void blocksAreReadOnlyWhenWhole_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("recorder");
        QTest::addColumn<bool>("monitor2");
        QTest::addColumn<bool>("autoMixer");
        QTest::newRow("603") << 603 << false << false << false;
        QTest::newRow("604") << 604 << true << false << false;
        QTest::newRow("607") << 607 << true << false << false;
        QTest::newRow("620") << 620 << true << true << false;
        QTest::newRow("705") << 705 << true << true << false;
        QTest::newRow("706") << 706 << true << true << true;
        QTest::newRow("708") << 708 << true << true << true;
    }

    void blocksAreReadOnlyWhenWhole()
    {
        QFETCH(int, length);
        QFETCH(bool, recorder);
        QFETCH(bool, monitor2);
        QFETCH(bool, autoMixer);
        DebugLines quiet;
        manager->decodeMeterPacket(packet(length, 0x03, 0x4000));
        QCOMPARE(meters->mtr(31)->level() > -100.0, recorder);
        QCOMPARE(meters->monitor2(1)->level() > -100.0, monitor2);
        QCOMPARE(meters->autoMixerOutput(15)->level() > -100.0, autoMixer);
    }

    void homeOverLeds_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<bool>("overLed");
        QTest::addColumn<bool>("overLoadReal");
        QTest::addColumn<bool>("masterOverLed");
        QTest::newRow("23198") << 23198 << false << false << false;
        QTest::newRow("23199") << 23199 << true << false << false;
        QTest::newRow("full scale") << 0x7FFF << true << true << true;
    }

    void homeOverLeds()
    {
        QFETCH(int, word);
        QFETCH(bool, overLed);
        QFETCH(bool, overLoadReal);
        QFETCH(bool, masterOverLed);
        DebugLines quiet;
        QByteArray p = packet(267, 0x01, word);
        p[53] = char(0x02); // strip 0 right signal
        manager->decodeMeterPacket(p);
        QCOMPARE(strip(3)->overLedL(), overLed);
        QCOMPARE(strip(3)->overLedR(), overLed);
        QCOMPARE(strip(3)->meterL()->overLoadReal(), overLoadReal);
        QCOMPARE(strip(8)->overLedL(), masterOverLed);
        QCOMPARE(strip(0)->signalLedL(), false);
        QCOMPARE(strip(0)->signalLedR(), true);
        QCOMPARE(meters->overLoadState(), false); // the home block does not count
    }

    void overloadCountsOnChannelsButNotOnTalkbackOrOscillator()
    {
        DebugLines quiet;
        QByteArray p = packet(267, 0x02, 0x100);
        putWord(p, 239, 0x7FFF); // talkback
        putWord(p, 241, 0x7FFF); // oscillator
        manager->decodeMeterPacket(p);
        QVERIFY(!meters->talkBackMeter()->overLoadReal());
        QVERIFY(!meters->oscillatorMeter()->overLoadReal());
        QVERIFY(!meters->overLoadState());

        putWord(p, 76 + 2 * 7, 0x7FFF); // CH 8
        manager->decodeMeterPacket(p);
        QVERIFY(channel(7)->overLoadReal());
        QVERIFY(!channel(6)->overLoadReal());
        QVERIFY(meters->overLoadState());
        // Never cleared by the decode.
        manager->decodeMeterPacket(packet(267, 0x02, 0x100));
        QVERIFY(!channel(7)->overLoadReal());
        QVERIFY(meters->overLoadState());
    }

    void analyserFlags_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<double>("band0");
        QTest::addColumn<double>("band1");
        // 61-band lists never move the 31 bands shown.
        QTest::newRow("0x07: two channels of 61") << 0x07 << -100.0 << -100.0;
        QTest::newRow("0x03: two channels of 31") << 0x03 << kHalfScale << 0.0;
        QTest::newRow("0x01: one channel of 31") << 0x01 << kHalfScale << -100.0;
        QTest::newRow("0x06: no analyser") << 0x06 << -100.0 << -100.0;
    }

    void analyserFlags()
    {
        QFETCH(int, flags);
        QFETCH(double, band0);
        QFETCH(double, band1);
        auto* rta0 = qobject_cast<WvRtaData*>(manager->rta()->rtaData().at(0));
        auto* rta1 = qobject_cast<WvRtaData*>(manager->rta()->rtaData().at(1));
        // Back to silence: a long tick lets every band fall all the way.
        const QList<double> silence(WvRtaData::kBands, -100.0);
        rta0->setBands(silence, 1000000);
        rta1->setBands(silence, 1000000);
        QByteArray p = packet(708, 0x00);
        p[283] = char(flags);
        putWord(p, 284, 0x4000);   // channel 1, band 1
        putWord(p, 348, 0x7FFF);   // channel 2 with 31 bands
        putWord(p, 412, 0x7FFF);   // channel 2 with 61 bands
        DebugLines quiet;
        manager->decodeMeterPacket(p);
        QVERIFY(qAbs(rta0->band(0) - band0) < 0.001);
        QVERIFY(qAbs(rta1->band(0) - band1) < 0.001);
    }

    void moduleMetersFollowTheEditedChannel()
    {
        editChannelOnScreen0(1, 5);
        auto* dyn1 = static_cast<WvChEditDynMeter*>(meters->moduleDyn1Meter().at(0));
        QByteArray p = packet(267, 0x04);
        putWord(p, 248, 1);
        putWord(p, 250, 5);
        putWord(p, 252, 0x4000); // pre L
        putWord(p, 252 + 13, 0);  // gain reduction word 0
        DebugLines quiet;
        manager->decodeMeterPacket(p);
        QVERIFY(qAbs(dyn1->preMeterL()->level() - kHalfScale) < 0.001);
        QCOMPARE(dyn1->gainReduction(), -100.0);

        // A record of another channel resets the module meters.
        putWord(p, 250, 6);
        manager->decodeMeterPacket(p);
        QCOMPARE(dyn1->preMeterL()->level(), -100.0);
        QCOMPARE(dyn1->gainReduction(), -100.0); // the reset leaves the gain reduction
        editChannelOnScreen0(0, 0);
    }

    void homeMetersSkipTwoPacketsAfterAReset()
    {
        meters->resetHomeScreenMeters();
        DebugLines quiet;
        const QByteArray p = packet(267, 0x01, 0x4000);
        manager->decodeMeterPacket(p);
        manager->decodeMeterPacket(p);
        QCOMPARE(strip(0)->meterL()->level(), -100.0);
        manager->decodeMeterPacket(p);
        QVERIFY(qAbs(strip(0)->meterL()->level() - kHalfScale) < 0.001);
    }

    void silentPacketFallsToSilence()
    {
        DebugLines quiet;
        QByteArray p = packet(708, 0x03, 0x7FFF);
        p[706] = char(0xFF);
        p[707] = char(0xFF);
        manager->decodeMeterPacket(p);
        QVERIFY(channel(0)->level() > -0.001);
        QCOMPARE(keyInCount(), 16);
        manager->decodeMeterPacket(meters->silentPacket());
        // The first step down is 3 dB (30 dB per second of 100 ms).
        QVERIFY(qAbs(channel(0)->level() + 3.0) < 0.001);
        QCOMPARE(keyInCount(), 0);
        for (int i = 0; i < 40; ++i)
            manager->decodeMeterPacket(meters->silentPacket());
        QCOMPARE(channel(0)->level(), -100.0);
        QCOMPARE(strip(0)->meterL()->level(), -100.0);
        QCOMPARE(meters->autoMixerInput(0)->level(), -100.0);
        QVERIFY(!channel(0)->overLoadReal());
    }

    void decodeStopsWhileTheConsoleIsProcessing()
    {
        manager->setConsoleProcessingOpened(true);
        DebugLines quiet;
        manager->decodeMeterPacket(packet(708, 0x07, 0x4000));
        manager->setConsoleProcessingOpened(false);
        QCOMPARE(channel(0)->level(), -100.0);
    }
};

AURIVOX_TEST_MAIN(TstDataManagerMeter)
#include "tst_datamanager_meter.moc"

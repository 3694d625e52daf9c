// Meter values, the meter manager's object model and timing, and the record
// decoders that feed them. Time goes through the manager's clock seam and the
// explicit `now` of the hold steps, never through sleeps.
#include <QSignalSpy>
#include <QtTest>

#include "debuglines.h"
#include "did/kvbool.h"
#include "did/kvdouble.h"
#include "guardedbytes.h"
#include "surface/wvcheditdynmeter.h"
#include "surface/wvcheditinputmeter.h"
#include "surface/wvhomescreenmeter.h"
#include "surface/wvmeterdata.h"
#include "surface/wvmetermanager.h"

namespace {
constexpr double kWord7FFF = -6.363837812273232e-7;
constexpr double kWordFF9C = 6.007603962615242;

void putWord(QByteArray& p, int offset, int word)
{
    p[offset] = char(word & 0xFF);
    p[offset + 1] = char((word >> 8) & 0xFF);
}

// A manager whose clock the test moves.
struct Clocked {
    WvMeterManager manager;
    qint64 t = 1'000'000;
    Clocked()
    {
        manager.setClock([this] { return t; });
    }
    void tick(qint64 ms = 100)
    {
        t += ms;
        manager.updateData();
    }
};
} // namespace

class TstMeters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- meter values ----

    void levelWords()
    {
        QCOMPARE(levelWordToDb(0), -100.0);
        QCOMPARE(levelWordToDb(0x7FFF), kWord7FFF);
        QCOMPARE(levelWordToDb(0xFF9C), kWordFF9C);
        QVERIFY(qAbs(levelWordToDb(1) + 90.309) < 0.001);
        QVERIFY(qAbs(levelWordToDb(23198) + 3.0) < 0.01);
    }

    // Start at -20 (fed with setLevel or feedLevel), then one value.
    void fallsAndRises_data()
    {
        QTest::addColumn<bool>("fedFirst");
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<double>("level");
        QTest::addColumn<int>("emitted");
        QTest::newRow("fall of 100 ms") << false << -50.0 << qint64(100) << -23.0 << 1;
        QTest::newRow("fall without a time") << false << -50.0 << qint64(-1) << -20.0 << 0;
        QTest::newRow("fall onto the floor of the last feed") << true << -50.0 << qint64(100) << -20.0 << 1;
        QTest::newRow("long fall stops at the value") << false << -50.0 << qint64(2000) << -50.0 << 1;
        QTest::newRow("long fall of 60 dB at most") << false << -100.0 << qint64(2000) << -80.0 << 1;
        QTest::newRow("equal") << false << -20.0 << qint64(100) << -20.0 << 0;
        QTest::newRow("rise, whatever the time") << false << -5.0 << qint64(-1) << -5.0 << 1;
    }
    void fallsAndRises()
    {
        QFETCH(bool, fedFirst);
        QFETCH(double, value);
        QFETCH(qint64, elapsed);
        QFETCH(double, level);
        QFETCH(int, emitted);
        WvMeterData m;
        if (fedFirst)
            m.feedLevel(-20, 100);
        else
            m.setLevel(-20, 100);
        QSignalSpy changed(&m, &WvMeterData::levelChanged);
        m.setLevel(value, elapsed);
        QCOMPARE(m.level(), level);
        QCOMPARE(m.rawLevel(), value);
        QCOMPARE(changed.size(), emitted);
        if (emitted)
            QCOMPARE(changed.first().first().toDouble(), level);
    }

    void feedLevelFallsOnePacketLate()
    {
        WvMeterData m;
        m.feedLevel(-20, 100);
        m.feedLevel(-50, 100);
        QCOMPARE(m.level(), -20.0);
        m.feedLevel(-50, 100);
        QCOMPARE(m.level(), -23.0);
    }

    // A peak 10 dB above a level that then falls away, ticks every 100 ms.
    void peakHold_data()
    {
        QTest::addColumn<int>("hold");
        QTest::addColumn<int>("ticksHeld"); // ticks on which the peak still shows -10
        QTest::newRow("off") << 0 << 0;
        QTest::newRow("2 s") << 2 << 19;
        QTest::newRow("endless") << 255 << 40;
    }
    void peakHold()
    {
        QFETCH(int, hold);
        QFETCH(int, ticksHeld);
        WvMeterData m;
        qint64 t = 5000;
        m.setLevel(-10, 100);
        m.updateHold(t, hold); // the peak takes the level and its time
        QCOMPARE(m.peak(), hold == 0 ? -100.0 : -10.0);
        m.setLevel(-40, 1000); // far below, stays there
        int held = 0;
        for (int i = 0; i < 40; ++i) {
            t += 100;
            m.updateHold(t, hold);
            if (m.peak() == -10.0)
                ++held;
            else
                break;
        }
        QCOMPARE(held, ticksHeld);
        if (hold == 2) {
            // At exactly 2000 ms the hold has run out; the next tick takes the level.
            QCOMPARE(t, qint64(5000 + 2000));
            QCOMPARE(m.peak(), -100.0);
            m.updateHold(t + 100, hold);
            QCOMPARE(m.peak(), -40.0);
        }
    }

    void overloadLatch_data()
    {
        QTest::addColumn<int>("hold");
        QTest::addColumn<int>("ticksOn"); // ticks after the real overload ends
        QTest::newRow("off") << 0 << 0;
        QTest::newRow("2 s") << 2 << 19;
        QTest::newRow("endless") << 255 << 40;
    }
    void overloadLatch()
    {
        QFETCH(int, hold);
        QFETCH(int, ticksOn);
        WvMeterData m;
        QSignalSpy latched(&m, &WvMeterData::overLoadChanged);
        qint64 t = 5000;
        m.setOverLoadReal(true);
        m.updateHold(t, hold);
        QVERIFY(m.overLoad());
        QCOMPARE(m.overLoadTime(), t);
        m.setOverLoadReal(false);
        int on = 0;
        for (int i = 0; i < 40 && m.overLoad(); ++i) {
            t += 100;
            m.updateHold(t, hold);
            on += m.overLoad() ? 1 : 0;
        }
        QCOMPARE(on, ticksOn);
        QCOMPARE(latched.size(), hold == 255 ? 1 : 2);
        m.clearOverLoad();
        QVERIFY(!m.overLoad());
    }

    void resetAnnouncesTheLevelAlways()
    {
        WvMeterData m;
        QSignalSpy level(&m, &WvMeterData::levelChanged);
        QSignalSpy peak(&m, &WvMeterData::peakChanged);
        m.reset();
        QCOMPARE(level.size(), 1);
        QCOMPARE(peak.size(), 0);
        m.setLevel(-3, 100);
        m.setOverLoadReal(true);
        m.updateHold(1000, 2);
        m.reset();
        QCOMPARE(m.level(), -100.0);
        QCOMPARE(m.peak(), -100.0);
        QVERIFY(!m.overLoad());
        QVERIFY(!m.overLoadReal());
        QCOMPARE(peak.size(), 2);
    }

    // ---- grouped meters ----

    void groupedMeters()
    {
        WvHomeScreenMeter strip;
        QSignalSpy overL(&strip, &WvHomeScreenMeter::overLedLChanged);
        QSignalSpy overR(&strip, &WvHomeScreenMeter::overLedRChanged);
        QSignalSpy gate(&strip, &WvHomeScreenMeter::gateGRChanged);
        strip.setOverLeds(true, true);
        strip.setOverLeds(true, true);
        QCOMPARE(overL.size(), 1);
        QCOMPARE(overR.size(), 1);
        QVERIFY(strip.setProperty("gateGR", -4.0));
        QVERIFY(strip.setProperty("gateGR", -4.0));
        QCOMPARE(gate.size(), 1);
        QCOMPARE(gate.first().first().toDouble(), -4.0);

        WvChEditDynMeter dyn;
        QSignalSpy gr(&dyn, &WvChEditDynMeter::gainReductionChanged);
        dyn.setGainReduction(-12);
        dyn.setGainReduction(20000); // not a gain reduction
        dyn.setGainReduction(-12);
        QCOMPARE(gr.size(), 1);
        dyn.setKeyInLevels(-1, -1, 100);
        dyn.setPreLevels(-1, -1, 100);
        dyn.setOverLeds(true, false);
        dyn.reset();
        QCOMPARE(dyn.gainReduction(), -12.0);
        QCOMPARE(gr.size(), 1);
        QCOMPARE(dyn.keyInMeterL()->level(), -100.0);
        QCOMPARE(dyn.preMeterL()->level(), -100.0);
        QVERIFY(!dyn.overLedL());

        // The key-in meters take part in the hold step through the base class.
        WvChEditDynMeter held;
        WvChEditInputMeter* block = &held;
        held.keyInMeterR()->setLevel(-10, 100);
        block->updateHold(1000, 2);
        QCOMPARE(held.keyInMeterR()->peak(), -10.0);
        held.keyInMeterR()->setLevel(-40, 1000);
        block->updateHold(3000, 2);
        QCOMPARE(held.keyInMeterR()->peak(), -100.0);
    }

    // ---- meter manager ----

    void serialIndex_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("index");
        QTest::newRow("CH 1") << 0 << 0;
        QTest::newRow("CH 40") << 39 << 39;
        QTest::newRow("CH 41 does not exist") << 40 << -1;
        QTest::newRow("low byte 0x50") << 0x0050 << -1;
        QTest::newRow("ST IN 1") << 256 << 40;
        QTest::newRow("ST IN 2") << 257 << 42;
        QTest::newRow("ST IN 3") << 258 << -1;
        QTest::newRow("FX RTN 1") << 512 << 44;
        QTest::newRow("FX RTN 4") << 515 << 50;
        QTest::newRow("FX RTN 5") << 516 << -1;
        QTest::newRow("MIX 1") << 768 << 52;
        QTest::newRow("MIX 22") << 789 << 73;
        QTest::newRow("MIX 23") << 790 << -1;
        QTest::newRow("MAIN L") << 1024 << 74;
        QTest::newRow("MAIN R") << 1025 << 75;
        QTest::newRow("MAIN 3") << 1026 << -1;
        QTest::newRow("FX send 1") << 1280 << -1;
        QTest::newRow("0xFFFF") << 0xFFFF << -1;
        QTest::newRow("negative") << -1 << -1;
    }
    void serialIndex()
    {
        QFETCH(int, chid);
        QFETCH(int, index);
        WvMeterManager manager;
        QCOMPARE(manager.getMeterSerialIndex(chid), index);
        // QML calls it by name.
        int viaMeta = -2;
        QVERIFY(QMetaObject::invokeMethod(&manager, "getMeterSerialIndex", Q_RETURN_ARG(int, viaMeta),
                                          Q_ARG(int, chid)));
        QCOMPARE(viaMeta, index);
    }

    void objectModel()
    {
        WvMeterManager manager;
        QCOMPARE(manager.meters().size(), 76);
        QCOMPARE(manager.homeScreenMeter().size(), 9);
        QCOMPARE(manager.mtrMeter().size(), 32);
        QCOMPARE(manager.autoMixerGainMeter().size(), 16);
        QVERIFY(qobject_cast<KvDouble*>(manager.autoMixerGainMeter().at(15)));
        QVERIFY(qobject_cast<KvBool*>(manager.autoMixerKeyInIndicator().at(15)));
        QCOMPARE(manager.peakHoldTime(), uchar(2));
        QCOMPARE(manager.meterStrs().size(), 16);
        QCOMPARE(manager.meterGrStrs(), QStringList({"GR   ", "Comp ", "OL-L   ", "OL-R   ", "OLed-L ",
                                                      "OLed-R ", "sig-L  ", "sig-R  "}));
        QCOMPARE(manager.meterStrs().at(13), QString("MainLR/TB/OSC/Mon1LR/Mon2LR "));
        const QByteArray silent = manager.silentPacket();
        QCOMPARE(silent.size(), 708);
        QCOMPARE(int(silent.at(0)), 0x3F);
        QCOMPARE(int(silent.at(283)), 3);
        QCOMPARE(silent.count('\0'), 706);
        QSignalSpy hold(&manager, &WvMeterManager::peakHoldTimeChanged);
        manager.setPeakHoldTime(2);
        QCOMPARE(hold.size(), 0);
        manager.appendMeterWord(WvMeterManager::KRowCh, 0x7F);
        manager.appendMeterGrFlag(WvMeterManager::KRowOverLedL, true);
        QCOMPARE(manager.meterStrs().at(3), QString("Ch 007f "));
        QCOMPARE(manager.meterGrStrs().at(4), QString("OLed-L    1 "));
    }

    // A channel meter in real overload at t, then not; hold 2, ticks of 100 ms.
    void overloadStateHold_data()
    {
        QTest::addColumn<int>("hold");
        QTest::addColumn<int>("ticksOn");
        QTest::newRow("2 s") << 2 << 19;
        QTest::newRow("off") << 0 << 0;
        QTest::newRow("endless") << 255 << 60;
    }
    void overloadStateHold()
    {
        QFETCH(int, hold);
        QFETCH(int, ticksOn);
        Clocked c;
        WvMeterManager& mm = c.manager;
        mm.setPeakHoldTime(uchar(hold));
        QSignalSpy state(&mm, &WvMeterManager::overLoadStateChanged);
        mm.setMeterOverLoadReal(5, true);
        QVERIFY(mm.overLoadState());
        const qint64 t0 = c.t;
        c.tick(0);
        QVERIFY(mm.channelMeter(5)->overLoad());
        mm.setMeterOverLoadReal(5, false);
        int on = 0;
        while (mm.overLoadState() && on < 60) {
            c.tick();
            on += mm.overLoadState() ? 1 : 0;
        }
        QCOMPARE(on, ticksOn);
        if (hold == 2) {
            QCOMPARE(c.t, t0 + 2000);
            QVERIFY(!mm.channelMeter(5)->overLoad()); // cleared with the state
        }
        if (hold == 255) {
            mm.clearOverLoad();
            QVERIFY(!mm.overLoadState());
            QVERIFY(!mm.channelMeter(5)->overLoad());
        }
        QCOMPARE(state.size(), 2);
        mm.setMeterOverLoadReal(76, true);
        mm.setMeterOverLoadReal(-1, true);
        QVERIFY(!mm.overLoadState());
    }

    void overloadStateRestamps()
    {
        Clocked c;
        QSignalSpy state(&c.manager, &WvMeterManager::overLoadStateChanged);
        c.manager.setOverLoadState(true);
        c.t += 500;
        c.manager.setOverLoadState(true);
        QCOMPARE(state.size(), 1);
        QCOMPARE(c.manager.overLoadTime(), c.t);
        c.manager.setOverLoadState(false);
        QCOMPARE(c.manager.overLoadTime(), qint64(-1));
    }

    void clearPeakHoldLeavesTheState()
    {
        Clocked c;
        WvMeterManager& mm = c.manager;
        mm.channelMeter(3)->setLevel(-5, 100);
        mm.homeStrip(2)->meterR()->setLevel(-5, 100);
        mm.setMeterOverLoadReal(3, true);
        c.tick();
        mm.clearPeakHold();
        QCOMPARE(mm.channelMeter(3)->peak(), -100.0);
        QCOMPARE(mm.homeStrip(2)->meterR()->peak(), -100.0);
        QVERIFY(!mm.channelMeter(3)->overLoad());
        QVERIFY(!mm.channelMeter(3)->overLoadReal());
        QVERIFY(mm.overLoadState());
    }

    void resetHomeScreenMetersSparesTheMaster()
    {
        WvMeterManager mm;
        for (int i : {0, 7, 8})
            mm.homeStrip(i)->setLevels(-6, -6, 100);
        mm.homeStrip(0)->setGateGR(-9);
        mm.resetHomeScreenMeters();
        QCOMPARE(mm.skipHomePackets(), 3);
        QCOMPARE(mm.homeStrip(0)->meterL()->level(), -100.0);
        QCOMPARE(mm.homeStrip(7)->meterR()->level(), -100.0);
        QCOMPARE(mm.homeStrip(8)->meterL()->level(), -6.0);
        QCOMPARE(mm.homeStrip(0)->gateGR(), -9.0); // only the meters
    }

    void fallToSilenceTakesOneStep()
    {
        WvMeterManager mm;
        mm.homeStrip(0)->setLevels(-20, -20, 100);
        mm.homeStrip(0)->setLevels(-20, -20, 100); // the floor is -20 now
        mm.channelMeter(0)->setLevel(-20, 100);
        mm.channelMeter(0)->setOverLoadReal(true);
        mm.homeStrip(0)->setSignalLeds(true, true);
        mm.fallToSilence();
        QCOMPARE(mm.homeStrip(0)->meterL()->level(), -23.0);
        QCOMPARE(mm.channelMeter(0)->level(), -23.0);
        QVERIFY(!mm.channelMeter(0)->overLoadReal());
        QVERIFY(!mm.homeStrip(0)->signalLedL());
        QCOMPARE(mm.homeStrip(0)->compGR(), kWordFF9C);
        // The falls go on only with the silent packet: nothing else moves them.
        mm.updateData();
        QCOMPARE(mm.homeStrip(0)->meterL()->level(), -23.0);
    }

    void resetAllMeters()
    {
        WvMeterManager mm;
        mm.homeStrip(8)->setLevels(-1, -1, 100);
        mm.channelMeter(75)->setLevel(-1, 100);
        mm.monitor2(1)->setLevel(-1, 100);
        mm.mtr(31)->setLevel(-1, 100);
        auto* dyn = static_cast<WvChEditDynMeter*>(mm.moduleDyn2Meter().at(0));
        dyn->setPreLevels(-1, -1, 100);
        dyn->setGainReduction(-10);
        static_cast<KvBool*>(mm.autoMixerKeyInIndicator().at(4))->m_value = true;
        mm.setOverLoadState(true);
        QSignalSpy mtr(&mm, &WvMeterManager::mtrMeterUpdated);
        mm.resetAllMeters();
        QCOMPARE(mm.homeStrip(8)->meterL()->level(), -100.0);
        QCOMPARE(mm.homeStrip(3)->gateGR(), kWord7FFF);
        QCOMPARE(mm.channelMeter(75)->level(), -100.0);
        QCOMPARE(mm.monitor2(1)->level(), -100.0);
        QCOMPARE(mm.mtr(31)->level(), -100.0);
        QCOMPARE(dyn->preMeterL()->level(), -100.0);
        QCOMPARE(dyn->gainReduction(), kWord7FFF);
        QCOMPARE(mm.autoMixerGain(0), -100.0);
        QVERIFY(!mm.autoMixerKeyIn(4));
        QVERIFY(!mm.overLoadState());
        QCOMPARE(mtr.size(), 1);
        QCOMPARE(mtr.first().first().value<QList<quint16>>(), QList<quint16>(32, 0));
    }

    // ---- record decoders ----

    // A channel-edit record of a type with 0x4000 levels and 0xF0 in byte 8.
    void chEditRecords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("leds");
        QTest::newRow("input") << 0 << true;
        QTest::newRow("EQ") << 2 << false;
        QTest::newRow("GEQ") << 3 << false;
        QTest::newRow("dynamics 1") << 1 << false;
        QTest::newRow("dynamics 2") << 4 << false;
    }
    void chEditRecords()
    {
        QFETCH(int, type);
        QFETCH(bool, leds);
        WvMeterManager mm;
        QByteArray r(15, '\0');
        for (int w = 0; w < 6; ++w)
            putWord(r, 2 * w, 0x4000);
        r[8] = char(0xF0);
        const bool dynamics = type == 1 || type == 4;
        WvChEditInputMeter* block = dynamics ? mm.dynBlock(type, 1) : mm.inputBlock(type, 1);
        if (dynamics)
            mm.updateChEditDynMeter(r, 0, type, 1, 100);
        else
            mm.updateChEditInputMeter(r, 0, type, 1, 100);
        QVERIFY(qAbs(block->postMeterR()->level() + 6.0206) < 0.001);
        QCOMPARE(block->overLedL() && block->overLedR() && block->signalLedL() && block->signalLedR(), leds);
        QCOMPARE(block->overLedL() || block->signalLedR(), leds);
        // Other blocks and screens stay silent.
        QCOMPARE(mm.inputBlock(0, 0)->preMeterL()->level(), -100.0);
    }

    void dynamicsRecord_data()
    {
        QTest::addColumn<int>("preL");
        QTest::addColumn<int>("grWord");
        QTest::addColumn<double>("preDb");
        QTest::addColumn<bool>("over");
        QTest::addColumn<double>("gr");
        QTest::newRow("no reduction") << 0x4000 << 0x7FFF << -6.0206 << false << kWord7FFF;
        QTest::newRow("word 0 is -100") << 0x4000 << 0 << -6.0206 << false << -100.0;
        QTest::newRow("masked 0xFFFF is full scale") << 0xFFFF << 0x7FFF << 0.0 << true << kWord7FFF;
    }
    void dynamicsRecord()
    {
        QFETCH(int, preL);
        QFETCH(int, grWord);
        QFETCH(double, preDb);
        QFETCH(bool, over);
        QFETCH(double, gr);
        WvMeterManager mm;
        QByteArray r(15, '\0');
        putWord(r, 0, preL);
        r[12] = char(0x55); // not read
        putWord(r, 13, grWord);
        mm.updateChEditDynMeter(r, 0, 1, 0, 100);
        WvChEditDynMeter* block = mm.dynBlock(1, 0);
        QVERIFY(qAbs(block->preMeterL()->level() - preDb) < 0.001);
        QCOMPARE(block->preMeterL()->overLoadReal(), over);
        QCOMPARE(block->gainReduction(), gr);
    }

    void overviewAndUnknownTypes()
    {
        WvMeterManager mm;
        QByteArray r(5, '\0');
        putWord(r, 2, 0x7FFF);
        r[4] = char(0x20 | 0x40);
        mm.updateChEditOverviewMeter(r, 0, 2, 100);
        WvChEditInputMeter* block = mm.inputBlock(5, 2);
        QVERIFY(block->preMeterR()->overLoadReal());
        QVERIFY(block->overLedR() && block->signalLedL() && !block->overLedL());
        // Types the decoders do not own read nothing.
        mm.updateChEditInputMeter(QByteArray(15, char(0x7F)), 0, 1, 0, 100);
        mm.updateChEditDynMeter(QByteArray(15, char(0x7F)), 0, 2, 0, 100);
        mm.updateMeterGroup(5, QByteArray(100, char(0x7F)), 0, 100);
        for (QObject* o : mm.meters())
            QCOMPARE(static_cast<WvMeterData*>(o)->level(), -100.0);
        QCOMPARE(mm.inputBlock(2, 0)->preMeterL()->level(), -100.0);
        QCOMPARE(mm.dynBlock(1, 0)->preMeterL()->level(), -100.0);
    }

    void meterGroupsAndMonitors()
    {
        Clocked c;
        WvMeterManager& mm = c.manager;
        QByteArray p(44, '\0');
        putWord(p, 0, 0x4000);
        putWord(p, 42, 0x7FFF); // MIX 22
        mm.updateMeterGroup(3, p, 0, 100);
        QVERIFY(qAbs(mm.channelMeter(52)->level() + 6.0206) < 0.001);
        QVERIFY(mm.channelMeter(73)->overLoadReal());
        QVERIFY(mm.overLoadState());
        QCOMPARE(mm.overLoadTime(), c.t);
        mm.updateMonitorMeter(1, 0x4000, 0, 100);
        QVERIFY(mm.monitor(0)->level() > -7);
        QCOMPARE(mm.monitor(1)->level(), -100.0);
        mm.updateMonitor2Meter(0, 0x7FFF, 0, 100);
        QVERIFY(mm.monitor2(1)->overLoadReal());
        mm.updateTalkBackMeter(0x7FFF, 100);
        QVERIFY(mm.talkBackMeter()->overLoadReal());
    }

    void keyInIndicators_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::newRow("both on, linked") << 0b11 << true << true << true;
        QTest::newRow("left only, linked") << 0b01 << true << false << false;
        QTest::newRow("left only, not linked") << 0b01 << false << true << false;
        QTest::newRow("right only, linked") << 0b10 << true << false << true;
    }
    void keyInIndicators()
    {
        QFETCH(int, bits);
        QFETCH(bool, linked);
        QFETCH(bool, left);
        QFETCH(bool, right);
        WvMeterManager mm;
        mm.setLinkedLeftLookup([linked](int chid) { return linked && chid == 0; });
        QByteArray p(2, '\0');
        p[0] = char(bits);
        p[1] = char(0x80); // channel 16
        mm.updateAutoMixerKeyInIndicators(p, 0);
        QCOMPARE(mm.autoMixerKeyIn(0), left);
        QCOMPARE(mm.autoMixerKeyIn(1), right);
        QVERIFY(mm.autoMixerKeyIn(15));
    }

    void homeSkipAcrossFivePacketKinds()
    {
        WvMeterManager mm;
        QByteArray levels(120, '\0');
        putWord(levels, 0, 0x4000);
        QByteArray indicators(30, '\0');
        indicators[0] = 0x01;
        mm.resetHomeScreenMeters();
        mm.updateHomeScreenLevels(levels, 0, 100);
        mm.updateHomeScreenIndicators(indicators, 0);
        mm.updateHomeScreenLevels(levels, 0, 100);
        QCOMPARE(mm.homeStrip(0)->meterL()->level(), -100.0);
        QVERIFY(!mm.homeStrip(0)->overLedL());
        mm.updateHomeScreenIndicators(indicators, 0);
        mm.updateHomeScreenLevels(levels, 0, 100);
        QVERIFY(mm.homeStrip(0)->overLedL());
        QVERIFY(mm.homeStrip(0)->meterL()->level() > -7);
    }

    void recorderMetersCarryTheRawWords()
    {
        WvMeterManager mm;
        QSignalSpy words(&mm, &WvMeterManager::mtrMeterUpdated);
        QByteArray p(2 + 64, '\0');
        putWord(p, 2, 0xFFFF);
        putWord(p, 4, 0x7FFF);
        mm.updateMtrMeters(p, 2, 100);
        const auto list = words.first().first().value<QList<quint16>>();
        QCOMPARE(list.size(), 32);
        QCOMPARE(list.at(0), quint16(0xFFFF));
        QVERIFY(!mm.mtr(0)->overLoadReal()); // not masked here
        QVERIFY(mm.mtr(1)->overLoadReal());
    }

    // Every decoder on every length up to its record and a little more: no
    // read past the end (the guard page stops the test), short records leave
    // the meters alone.
    void shortRecordsReadNothing()
    {
        WvMeterManager mm;
        GuardedBytes guard;
        DebugLines quiet;
        for (int n = 0; n <= 130; ++n) {
            const QByteArray p = guard.place(QByteArray(n, char(0x7F)));
            for (int type = 0; type < 6; ++type) {
                mm.updateChEditInputMeter(p, 0, type, 0, 100);
                mm.updateChEditDynMeter(p, 0, type, 0, 100);
            }
            mm.updateChEditOverviewMeter(p, 0, 0, 100);
            for (int kind = 0; kind < 5; ++kind)
                mm.updateMeterGroup(kind, p, 0, 100);
            mm.updateHomeScreenLevels(p, 0, 100);
            mm.updateHomeScreenIndicators(p, 0);
            mm.updateAutoMixerInputMeters(p, 0, 100);
            mm.updateAutoMixerOutputMeters(p, 0, 100);
            mm.updateAutoMixerGainMeters(p, 0);
            mm.updateAutoMixerKeyInIndicators(p, 0);
            mm.updateMtrMeters(p, 0, 100);
            if (n == 8) // one byte short of an input record
                QCOMPARE(mm.inputBlock(0, 0)->preMeterL()->level(), -100.0);
        }
        QVERIFY(mm.inputBlock(0, 0)->preMeterL()->level() > -1);
    }
};

QTEST_GUILESS_MAIN(TstMeters)
#include "tst_meters.moc"

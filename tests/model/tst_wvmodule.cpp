#include "../did/logcapture.h"
#include "data/wvdatamanager.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvmodule.h"
#include "qmlwarningguard.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using D = WvDid;

namespace {

// Raises the initializing-screen flag for one scope.
struct InitializingScreen {
    InitializingScreen() { WvDataManager::initializingScreen = true; }
    ~InitializingScreen() { WvDataManager::initializingScreen = false; }
};

int moduleSignalCount(WvModule& m, const std::function<void()>& action)
{
    QSignalSpy spy(&m, &WvModule::moduleChanged);
    action();
    return int(spy.count());
}

} // namespace

class TstWvModule : public QObject
{
    Q_OBJECT

private slots:
    void freshModule()
    {
        WvModule m;
        QCOMPARE(m.chid(), 65535);
        QCOMPARE(m.routerIn(), 0);
        QVERIFY(!m.meter());
        QCOMPARE(m.inputSrc(), nullptr);
        QCOMPARE(m.inputSrcR(), nullptr);
        QVERIFY(m.dataSet());
        QCOMPARE(m.module(), m.dataSet());
        QCOMPARE(m.dataSet()->parent(), &m);
        QCOMPARE(m.panBal(), 100);
        QCOMPARE(m.sendPanMix0102(), 100);
        QCOMPARE(m.sendPanMix2122(), 100);
        QCOMPARE(m.sendPanFx4(), 100);
        QCOMPARE(m.sendLvl01(), 0);
        QCOMPARE(m.afvPortNum(), 255);
        QCOMPARE(m.afvMaxTime(), 0);
        QVERIFY(m.isAInputAB());
        QVERIFY(m.eqBandSwLO() && m.eqBandSwLM() && m.eqBandSwHM() && m.eqBandSwHI());
        QCOMPARE(m.eqTypeLM(), 0);
        QCOMPARE(m.deesserCenterQ(), 0);
        QCOMPARE(m.duckerRelease(), 0);
        QVERIFY(!m.dyn1KeyInFilterSw());
        QVERIFY(!m.muteGrpAsgn01());
        QVERIFY(!m.dcaAsgn08());
        // A module that was never given an id keeps its pre flags off.
        QVERIFY(!m.sendPreMix01() && !m.sendPreFx4());

        WvDataSet* set = m.dataSet();
        QCOMPARE(set->value(D::KDID_Visible), 1);
        QCOMPARE(set->value(D::KDID_PhantomSw), 1);
        QCOMPARE(set->value(D::KDID_ModuleRecallSafeStatus), 0);
        QVERIFY(set->hasString(D::KDID_ChName));
        QCOMPARE(set->string(D::KDID_ChName), QString());
        QCOMPARE(set->doubleValue(D::KDID_FxParam1), 0.0);
        QCOMPARE(set->doubleValue(D::KDID_FxParam8), 0.7);
        for (int n = 0; n < 26; ++n) {
            QVERIFY(set->hasValue(D::sendLevelCh(n)));
            QVERIFY(set->hasValue(D::sendPreMixCh(n)));
            QVERIFY(set->hasValue(D::sendSwMixCh(n)));
        }
        QVERIFY(set->hasValue(D::sendPanMixCh(24)));
    }

    // Start values are placeholders; only their ranges are fixed.
    void startValueRanges_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("fader") << int(D::KDID_FaderLvl) << 0 << 1023;
        QTest::newRow("eq gain LO") << int(D::KDID_EqGainLO) << -180 << 179;
        QTest::newRow("eq gain HI") << int(D::KDID_EqGainHI) << -180 << 179;
        QTest::newRow("eq freq HM") << int(D::KDID_EqFreqHM) << 0 << 109;
        QTest::newRow("eq Q LM") << int(D::KDID_EqQLM) << 0 << 54;
        QTest::newRow("eq type LO") << int(D::KDID_EqTypeLO) << 0 << 1;
        QTest::newRow("eq type HI") << int(D::KDID_EqTypeHI) << 0 << 2;
        QTest::newRow("dyn1 type") << int(D::KDID_Dyn1Type) << 0 << 2;
        QTest::newRow("dyn1 trigger") << int(D::KDID_Dyn1TriggerSel) << 0 << 39;
        QTest::newRow("gate attack") << int(D::KDID_GateAttack) << 0 << 124;
        QTest::newRow("expander knee") << int(D::KDID_ExpanderKnee) << 0 << 2;
        QTest::newRow("deesser freq") << int(D::KDID_DeesserCenterFreq) << 0 << 90;
        QTest::newRow("key-in freq") << int(D::KDID_KeyInFilterFreq) << 0 << 120;
        QTest::newRow("comp attack") << int(D::KDID_CompAttack) << 0 << 133;
        QTest::newRow("ducker hold") << int(D::KDID_DuckerHoldTime) << 0 << 11;
        QTest::newRow("afv wait") << int(D::KDID_AFVWaitTime) << 0 << 100;
        QTest::newRow("afv on level") << int(D::KDID_AFVOnLevel) << 500 << 999;
        QTest::newRow("afv off level") << int(D::KDID_AFVOffLevel) << 0 << 449;
        QTest::newRow("set: smp delay") << int(D::KDID_SmpDelay) << 0 << 170656;
        QTest::newRow("set: dir out level") << int(D::KDID_DirOutLevel) << -200 << 199;
        QTest::newRow("set: mute") << int(D::KDID_MuteSw) << 0 << 3;
        QTest::newRow("set: icon") << int(D::KDID_ChIcon) << 0 << 67;
        QTest::newRow("set: pre-amp gain") << int(D::KDID_PreAmpGain) << 12 << 61;
        QTest::newRow("set: mix to st pan") << int(D::KDID_Mix2StPan) << 0 << 1023;
    }
    void startValueRanges()
    {
        QFETCH(int, did);
        QFETCH(int, low);
        QFETCH(int, high);
        for (int i = 0; i < 20; ++i) {
            WvModule m;
            const int v = m.param(did);
            QVERIFY2(v >= low && v <= high, qPrintable(QString::number(v)));
            const int ratio = m.expanderRatio();
            QVERIFY(ratio == 1 || ratio == 64);
            QCOMPARE(m.afvMaxTime(), 0);
        }
    }

    // Properties and their change signals are a QML interface: order and names are fixed.
    void metaObjectLayout()
    {
        const QMetaObject& mo = WvModule::staticMetaObject;
        QCOMPARE(mo.propertyCount() - mo.propertyOffset(), 202);
        const char* head[] = {"module", "inputSrc", "inputSrcR", "routerIn", "chid", "meter", "faderLevel",
                              "sendLvl01"};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(mo.property(mo.propertyOffset() + i).name(), head[i]);
        QCOMPARE(mo.property(mo.propertyCount() - 1).name(), "dcaAsgn08");
        QCOMPARE(mo.property(mo.indexOfProperty("sendPanMix2122")).notifySignal().name(),
                 QByteArray("sendPanMix2122Changed"));

        int writable = 0;
        for (int i = 0; i < 202; ++i) {
            const QMetaProperty p = mo.property(mo.propertyOffset() + i);
            const QMetaMethod signal = mo.method(mo.methodOffset() + i);
            QCOMPARE(signal.methodType(), QMetaMethod::Signal);
            QCOMPARE(p.notifySignal().methodIndex(), signal.methodIndex());
            QCOMPARE(signal.name(), QByteArray(p.name()) + "Changed");
            writable += p.isWritable() ? 1 : 0;
        }
        QCOMPARE(mo.method(mo.indexOfSignal("faderLevelChanged(int)")).parameterCount(), 1);
        QCOMPARE(mo.method(mo.indexOfSignal("eqGainLOChanged()")).parameterCount(), 0);
        // 6 identity properties and 72 parameter properties that QML may write.
        QCOMPARE(writable, 6 + 72);
    }

    // A member DID lives in its member: the data set and moduleChanged stay untouched.
    void memberDidsBypassDataSet()
    {
        QCOMPARE(WvModule::memberDids().size(), 200);
        WvModule m;
        WvDataSet* set = m.dataSet();
        QSignalSpy moduleSpy(&m, &WvModule::moduleChanged);
        for (int did : WvModule::memberDids()) {
            QVERIFY(WvModule::isMemberDid(did));
            const bool had = set->hasValue(D::DID(did));
            const int before = set->value(D::DID(did));
            const int value = m.param(did) == 0 ? 1 : 0;
            QCOMPARE(m.setParam(did, value), 1);
            const int expected = did == D::KDID_AFVMaxTime ? 0 : value;
            QVERIFY2(m.param(did) == expected, qPrintable(QString::number(did, 16)));
            QCOMPARE(set->hasValue(D::DID(did)), had);
            QCOMPARE(set->value(D::DID(did)), before);
        }
        QCOMPARE(moduleSpy.count(), 0);
        QVERIFY(!WvModule::isMemberDid(D::KDID_MuteSw));
        QVERIFY(!WvModule::isMemberDid(D::KDID_DcaAsgn01));
    }

    void setParamCases()
    {
        WvModule m;

        // A repeated value writes once and signals once.
        QSignalSpy gainSpy(&m, &WvModule::eqGainLOChanged);
        m.setParam(D::KDID_EqGainLO, m.eqGainLO() == 30 ? 31 : 0);
        gainSpy.clear();
        QCOMPARE(m.setParam(D::KDID_EqGainLO, 30), 1);
        QCOMPARE(m.setParam(D::KDID_EqGainLO, 30), 1);
        QCOMPARE(gainSpy.count(), 1);
        QCOMPARE(m.eqGainLO(), 30);

        // A bool member reduces any non-zero value to 1.
        m.setParam(D::KDID_Dyn1Sw, 0);
        QSignalSpy dynSpy(&m, &WvModule::dyn1SwChanged);
        QCOMPARE(m.setParam(D::KDID_Dyn1Sw, 5), 1);
        QVERIFY(m.dyn1Sw());
        QCOMPARE(m.setParam(D::KDID_Dyn1Sw, 1), 1);
        QCOMPARE(dynSpy.count(), 1);
        QCOMPARE(m.param(D::KDID_Dyn1Sw), 1);
        m.setParam(D::KDID_Dyn1Sw, -3);
        QCOMPARE(m.param(D::KDID_Dyn1Sw), 1);

        // FX-to-FX aliases land on the FX send members.
        QSignalSpy fxSpy(&m, &WvModule::sendLvlFx3Changed);
        QCOMPARE(m.setParam(D::KDID_SendLvlFXtoFX3, 700), 1);
        QCOMPARE(fxSpy.count(), 1);
        QCOMPARE(m.sendLvlFx3(), 700);
        QCOMPARE(m.param(D::KDID_SendLvlFX3), 700);
        QCOMPARE(m.param(D::KDID_SendLvlFXtoFX3), 700);
        m.setParam(D::KDID_SendPreFXtoFX2, 1);
        QVERIFY(m.sendPreFx2());
        m.setParam(D::KDID_SendSwFXtoFX2, 0);
        QVERIFY(!m.sendSwMixFx2());
        m.setParam(D::KDID_SendSwFXtoFX2, 9);
        QVERIFY(m.sendSwMixFx2());

        // afvMaxTime is always 0 and always signals.
        QSignalSpy maxSpy(&m, &WvModule::afvMaxTimeChanged);
        QCOMPARE(m.setParam(D::KDID_AFVMaxTime, 50), 1);
        QCOMPARE(m.afvMaxTime(), 0);
        QCOMPARE(m.param(D::KDID_AFVMaxTime), 0);
        QCOMPARE(maxSpy.count(), 1);

        // The fader compares in the DID write and carries its value.
        QSignalSpy faderSpy(&m, &WvModule::faderLevelChanged);
        m.setParam(D::KDID_FaderLvl, 1024);
        m.setParam(D::KDID_FaderLvl, 1024);
        QCOMPARE(faderSpy.count(), 1);
        QCOMPARE(faderSpy.at(0).at(0).toInt(), 1024);

        // uint members take the value as it comes.
        m.setParam(D::KDID_FxMixLevel, 7);
        QCOMPARE(m.fxMixLevel(), 7u);
    }

    void dataSetWrites_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("heldValue");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("emits");
        QTest::addColumn<int>("quietResult");
        QTest::newRow("equal value") << true << 2 << 2 << 0 << 0 << 1;
        QTest::newRow("new value") << true << 1 << 2 << 1 << 1 << 1;
        QTest::newRow("never written, 0") << false << 0 << 0 << 1 << 1 << 1;
        QTest::newRow("never written, 5") << false << 0 << 5 << 1 << 1 << 1;
    }
    void dataSetWrites()
    {
        QFETCH(bool, held);
        QFETCH(int, heldValue);
        QFETCH(int, value);
        QFETCH(int, result);
        QFETCH(int, emits);
        QFETCH(int, quietResult);
        const int did = held ? int(D::KDID_MuteSw) : int(D::KDID_SoloStat);
        for (const bool quiet : {false, true}) {
            WvModule m;
            WvDataSet* set = m.dataSet();
            if (held)
                set->setValue(D::DID(did), heldValue);
            QVERIFY(set->hasValue(D::DID(did)) == held);
            QSignalSpy spy(&m, &WvModule::moduleChanged);
            const int r = quiet ? m.setParamQuiet(did, value) : m.setParam(did, value);
            QCOMPARE(r, quiet ? quietResult : result);
            QCOMPARE(spy.count(), quiet ? 0 : emits);
            if (!quiet && emits)
                QCOMPARE(spy.at(0).at(0).value<QObject*>(), m.module());
            QVERIFY(set->hasValue(D::DID(did)));
            QCOMPARE(set->value(D::DID(did)), value);
            QCOMPARE(m.param(did), value);
        }
    }

    void reads()
    {
        WvModule m;
        QCOMPARE(m.param(D::KDID_SoloStat), 0);
        QCOMPARE(m.paramWithDefault(D::KDID_SoloStat, 42), 42);
        m.setParam(D::KDID_FaderLvl, 300);
        QCOMPARE(m.paramWithDefault(D::KDID_FaderLvl, 7), 300);
        // Real and text values are not read as integers.
        m.setDoubleValue(D::KDID_DelayStatus, 2.5);
        QCOMPARE(m.paramWithDefault(D::KDID_DelayStatus, -1), -1);
        // DIDs beyond 16 bits and negative ones just land in the data set.
        QCOMPARE(m.setParam(-5, 3), 1);
        QCOMPARE(m.param(-5), 3);
    }

    void texts()
    {
        WvModule m;
        const QString withNul = QStringLiteral("A") + QChar(0) + QStringLiteral("B");
        QCOMPARE(moduleSignalCount(m, [&] { m.setStringValue(D::KDID_ChName, withNul); }), 1);
        QCOMPARE(m.dataSet()->string(D::KDID_ChName), QStringLiteral("AB"));
        QCOMPARE(moduleSignalCount(m, [&] { m.setStringValue(D::KDID_ChName, QStringLiteral("AB")); }), 0);

        QCOMPARE(moduleSignalCount(m, [&] { m.setDoubleValue(D::KDID_FxParam1, 1.5); }), 1);
        QCOMPARE(moduleSignalCount(m, [&] { m.setDoubleValue(D::KDID_FxParam1, 1.5); }), 0);
        QCOMPARE(moduleSignalCount(m, [&] { m.setDoubleValue(D::KDID_FxParam1, NAN); }), 1);
        QCOMPARE(moduleSignalCount(m, [&] { m.setDoubleValue(D::KDID_FxParam1, NAN); }), 1);
        QVERIFY(std::isnan(m.dataSet()->doubleValue(D::KDID_FxParam1)));
    }

    void initializingScreenSilencesTexts()
    {
        QCOMPARE(&WvDataManager::initializingScreen, &WvDataManagerFlags::initializingScreen);
        WvModule m;
        InitializingScreen raised;
        QCOMPARE(moduleSignalCount(m, [&] { m.setStringValue(D::KDID_ChName, QStringLiteral("Vox")); }), 0);
        QCOMPARE(m.dataSet()->string(D::KDID_ChName), QStringLiteral("Vox"));
        QCOMPARE(moduleSignalCount(m, [&] { m.setDoubleValue(D::KDID_FxParam2, NAN); }), 0);
        QVERIFY(std::isnan(m.dataSet()->doubleValue(D::KDID_FxParam2)));
        QCOMPARE(moduleSignalCount(m, [&] { m.setParam(D::KDID_SoloStat, 1); }), 1);
    }

    void qmlWrites()
    {
        WvModule m;
        QSignalSpy maxSpy(&m, &WvModule::afvMaxTimeChanged);
        QVERIFY(m.setProperty("afvMaxTime", 40));
        QCOMPARE(m.afvMaxTime(), 0);
        QVERIFY(m.setProperty("afvMaxTime", 0));
        QCOMPARE(maxSpy.count(), 2);

        QSignalSpy eqSpy(&m, &WvModule::eqSwitchChanged);
        QVERIFY(m.setProperty("eqSwitch", m.eqSwitch()));
        QCOMPARE(eqSpy.count(), 0);
        QVERIFY(m.setProperty("eqSwitch", !m.eqSwitch()));
        QCOMPARE(eqSpy.count(), 1);

        // Read-only to QML.
        QVERIFY(!m.setProperty("faderLevel", 5));
        QVERIFY(!m.setProperty("sendLvl01", 5));

        // The DCA model sets the DCA flags through plain setters.
        QSignalSpy dcaSpy(&m, &WvModule::dcaAsgn03Changed);
        m.setDcaAsgn03(true);
        m.setDcaAsgn03(true);
        QCOMPARE(dcaSpy.count(), 1);

        QSignalSpy meterSpy(&m, &WvModule::meterChanged);
        QVERIFY(m.setMeter(true));
        QVERIFY(!m.setMeter(true));
        QCOMPARE(meterSpy.count(), 1);

        QSignalSpy moduleSpy(&m, &WvModule::moduleChanged);
        m.updateModule();
        m.updateModule();
        QCOMPARE(moduleSpy.count(), 2);
    }

    void setChid()
    {
        WvModule m;
        QSignalSpy chidSpy(&m, &WvModule::chidChanged);
        QVERIFY(!m.setChid(65535));
        QCOMPARE(chidSpy.count(), 0);

        m.dataSet()->setValue(D::KDID_HPF_OnOff, 1);
        const QList<bool> before = {m.sendPreMix01(), m.sendPreMix22(), m.sendPreFx1()};
        QVERIFY(m.setChid(768));
        QCOMPARE(chidSpy.count(), 1);
        QCOMPARE(chidSpy.at(0).at(0).toInt(), 768);
        QCOMPARE(m.dataSet()->value(D::KDID_ChannelId), 768);
        QCOMPARE(m.param(D::KDID_HPF_OnOff), 0);
        QCOMPARE((QList<bool>{m.sendPreMix01(), m.sendPreMix22(), m.sendPreFx1()}), before);

        // An input channel redraws its 26 pre flags: over a few ids both values show up.
        m.dataSet()->setValue(D::KDID_HPF_OnOff, 1);
        int on = 0;
        for (int chid = 0; chid < 10; ++chid) {
            QVERIFY(m.setChid(chid));
            for (int did = D::KDID_SendPreMix01; did <= D::KDID_SendPreFX4; ++did)
                on += m.param(did);
        }
        QVERIFY(on > 0 && on < 260);
        QCOMPARE(m.param(D::KDID_HPF_OnOff), 1);
    }

    void setRouterIn()
    {
        WvModule m;
        m.setParam(D::KDID_Link, 0);
        QStringList order;
        connect(&m, &WvModule::moduleChanged, this, [&] { order << QStringLiteral("module"); });
        connect(&m, &WvModule::routerInChanged, this, [&](int r) { order << QString::number(r); });
        m.setParam(D::KDID_AnalogGain, 0);
        m.setRouterIn(33);
        QCOMPARE(m.routerIn(), 33);
        QCOMPARE(m.dataSet()->string(D::KDID_InputSource), QStringLiteral("USB 1"));
        QCOMPARE(order, (QStringList{QStringLiteral("module"), QStringLiteral("33")}));
        order.clear();
        m.setRouterIn(33);
        QVERIFY(order.isEmpty());
    }

    void inputSource_data()
    {
        QTest::addColumn<int>("routerIn");
        QTest::addColumn<int>("link");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("analogGain");
        QTest::newRow("analog 24") << 24 << 0 << "ANALOG 24" << 1;
        QTest::newRow("analog 3 linked") << 3 << 1 << "ANALOG 3-4" << 1;
        QTest::newRow("st in 1L") << 25 << 0 << "ST IN 1L" << 0;
        QTest::newRow("st in 2R linked") << 28 << 1 << "ST IN 2" << 0;
        QTest::newRow("player R") << 30 << 0 << "PLAYER R" << 0;
        QTest::newRow("bluetooth linked") << 31 << 2 << "Bluetooth" << 0;
        QTest::newRow("bluetooth R") << 32 << 0 << "Bluetooth R" << 0;
        QTest::newRow("usb 1") << 33 << 0 << "USB 1" << 0;
        QTest::newRow("usb 32 linked") << 64 << 1 << "USB 32-33" << 0;
        QTest::newRow("dante 64") << 128 << 0 << "Dante 64" << 0;
        QTest::newRow("slot1 1 linked") << 129 << 1 << "SLOT1 1-2" << 0;
        QTest::newRow("slot2 64") << 256 << 0 << "SLOT2 64" << 0;
        QTest::newRow("257") << 257 << 0 << "" << 0;
        QTest::newRow("none") << 0 << 0 << "" << 0;
        QTest::newRow("negative") << -3 << 0 << "" << 0;
    }
    void inputSource()
    {
        QFETCH(int, routerIn);
        QFETCH(int, link);
        QFETCH(QString, text);
        QFETCH(int, analogGain);
        WvModule m;
        m.setParam(D::KDID_Link, link);
        m.setRouterIn(routerIn);
        QCOMPARE(m.inputSource(), text);
        QCOMPARE(m.param(D::KDID_AnalogGain), analogGain);
    }

    void inputSourceSignals()
    {
        WvModule m;
        m.setParam(D::KDID_Link, 0);
        m.setRouterIn(5);
        QCOMPARE(m.param(D::KDID_AnalogGain), 1);
        QCOMPARE(moduleSignalCount(m, [&] { m.inputSource(); }), 2);
        m.setRouterIn(40);
        QCOMPARE(m.param(D::KDID_AnalogGain), 0);
        QCOMPARE(moduleSignalCount(m, [&] { m.inputSource(); }), 0);
    }

    void defaultName_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("withPrev");
        QTest::addColumn<QString>("name");
        QTest::newRow("CH 5") << 4 << false << false << "CH 5";
        QTest::newRow("CH 1 linked") << 0 << true << false << "CH 1-2";
        QTest::newRow("CH 2 with prev") << 1 << false << true << "CH 1-2";
        QTest::newRow("MIX 2 linked") << 769 << true << false << "MIX 2-3";
        QTest::newRow("MIX 4 with prev") << 771 << false << true << "MIX 3-4";
        QTest::newRow("ST IN 1 linked") << 256 << true << false << "ST IN 1";
        QTest::newRow("FX RTN 2") << 513 << true << true << "FX RTN 2";
        QTest::newRow("main") << 1024 << false << false << "MAIN L/R";
        QTest::newRow("main R") << 1025 << false << false << "MAIN L/R";
        QTest::newRow("FX send") << 1280 << false << false << "";
        QTest::newRow("DCA 8") << 1543 << false << false << "DCA 8";
        QTest::newRow("Mute Grp 3") << 1794 << false << false << "Mute Grp 3";
        QTest::newRow("no-assign") << 65535 << false << false << "";
        QTest::newRow("ST IN half") << 3840 << false << false << "";
        QTest::newRow("past 2047") << 2048 << false << false << "";
        QTest::newRow("negative") << -1 << false << false << "";
    }
    void defaultName()
    {
        QFETCH(int, chid);
        QFETCH(bool, linked);
        QFETCH(bool, withPrev);
        QFETCH(QString, name);
        QCOMPARE(WvModule::defaultName(chid, linked, withPrev), name);
    }

    void muteModule_data()
    {
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QList<int>{} << "";
        QTest::newRow("one") << QList<int>{3} << "M:3";
        QTest::newRow("three") << QList<int>{3, 5, 8} << "M:3,5,8";
        QTest::newRow("four") << QList<int>{1, 2, 3, 4} << "M:1,2,3...";
        QTest::newRow("five") << QList<int>{1, 2, 4, 6, 7} << "M:1,2,4...";
        QTest::newRow("all") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << "M:1,2,3...";
    }
    void muteModule()
    {
        QFETCH(QList<int>, groups);
        QFETCH(QString, text);
        WvModule m;
        for (int k = 1; k <= 8; ++k)
            m.dataSet()->setValue(D::DID(D::KDID_MuteGrpAsgn01 + k - 1), groups.contains(k) ? 1 : 2 * (k & 1));
        QCOMPARE(m.muteModule(), text);
    }

    // The send-list invokables read the data set, not the members.
    void sendLists()
    {
        WvModule m;
        m.setParam(D::KDID_SendLvl04, 500);
        QCOMPARE(m.sendLevelCh(3), 0);
        m.dataSet()->setValue(D::KDID_SendLvl04, 321);
        m.dataSet()->setValue(D::KDID_SendPanFX4, 11);
        m.dataSet()->setValue(D::KDID_SendPreFX1, 1);
        m.dataSet()->setValue(D::KDID_SendSwMix22, 1);
        QCOMPARE(m.sendLevelCh(3), 321);
        QCOMPARE(m.sendPanMixCh(24), 11);
        QCOMPARE(m.sendPreMixCh(22), 1);
        QCOMPARE(m.sendSwMixCh(21), 1);

        LogCapture log;
        QCOMPARE(m.sendLevelCh(26), 0);
        m.dataSet()->setValue(D::KDID_Invalid, 9);
        QCOMPARE(m.sendLevelCh(-1), 9);
        QCOMPARE(m.sendPanMixCh(25), 9);
        const QStringList lines = log.take();
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).contains(QStringLiteral("Index invalid")));
        QVERIFY(lines.at(1).contains(QStringLiteral("-1")));
    }

    void channelType()
    {
        WvModule m;
        QCOMPARE(m.channelType(), 0);
        m.setParam(D::KDID_ChannelType, 3);
        QCOMPARE(m.channelType(), 3);
    }

    // With "module" set to something that is no data set, data-set access is inert.
    void foreignModuleObject()
    {
        WvModule m;
        QObject plain;
        m.setModule(&plain);
        QCOMPARE(m.dataSet(), nullptr);
        QCOMPARE(m.setParam(D::KDID_MuteSw, 1), 0);
        QCOMPARE(m.setParamQuiet(D::KDID_MuteSw, 1), 1);
        QCOMPARE(m.paramWithDefault(D::KDID_MuteSw, 4), 4);
        m.setStringValue(D::KDID_ChName, QStringLiteral("x"));
        m.setDoubleValue(D::KDID_FxParam1, 1.0);
        QCOMPARE(m.muteModule(), QString());
        QCOMPARE(m.sendLevelCh(0), 0);
        QCOMPARE(m.setParam(D::KDID_EqGainLO, 12), 1);
        QCOMPARE(m.eqGainLO(), 12);
        m.setModule(nullptr);
    }
};

AURIVOX_TEST_MAIN(TstWvModule)
#include "tst_wvmodule.moc"

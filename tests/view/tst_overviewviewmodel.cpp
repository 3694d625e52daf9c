// The channel-edit overview's view model: metering points, assigns, delay in
// its three units, fader and gain steps from the screen encoders, insert-return
// gains while their popup is open, and the encoder LED block.
#include <QSignalSpy>
#include <QtTest>

#include "consolefixture.h"
#include "debuglines.h"
#include "qmlwarningguard.h"

#include "app/passwordstore.h"
#include "dante/kvexdantedevice.h"
#include "dante/kvexternaldante.h"
#include "dante/kvinternaldante.h"
#include "app/zdatasettings.h"
#include "surface/kvmeterreceiver.h"
#include "surface/kvrtareceiver.h"
#include "viewmodels/channel/wvcheditoverviewviewmodel.h"

using VM = WvChEditOverviewViewModel;

namespace {
constexpr int kCh1 = 0;
constexpr int kCh5 = 4;
constexpr int kMix1 = 768;
constexpr int kFxRtn2 = 513;
} // namespace

class TstOverviewViewModel : public QObject
{
    Q_OBJECT

    ConsoleFixture* c = nullptr;
    VM* vm = nullptr;

    // The overview of chid is current on screen 0.
    void edit(int chid)
    {
        c->m->viewManager()->changeView(WvViewManager::KEditOverviewView, 0, chid, {}, false);
        vm = qobject_cast<VM*>(c->m->viewManager()->getViewModel(WvViewManager::KEditOverviewView, 0));
        QVERIFY(vm);
        QCOMPARE(vm->channelId(), chid);
        QVERIFY(vm->isActive());
        c->clear();
    }
    void link(int chid)
    {
        c->module(chid)->setParam(WvDid::KDID_Link, 1);
    }

private Q_SLOTS:
    void init()
    {
        c = new ConsoleFixture(2);
        DebugLines quiet;
        edit(kCh1);
    }
    void cleanup()
    {
        delete c;
        c = nullptr;
    }

    void channelChangeSelectsTheOverviewMeter()
    {
        DebugLines quiet;
        vm->setChannelId(kCh1);
        QCOMPARE(c->writesOf("e060"), QStringList{"W e060:0003 050000"});
    }

    void meteringPoints_data()
    {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<int>("sharedByte");
        QTest::newRow("MIX group 5") << "setMeteringPointMixGroup" << 5 << 1 << QStringList{"W f004:0000 05"} << 2575;
        QTest::newRow("CH 6 refused") << "setMeteringPointCh" << 6 << -1 << QStringList{} << 2571;
        QTest::newRow("ST IN -1 refused") << "setMeteringPointSt" << -1 << -1 << QStringList{} << 2570;
        QTest::newRow("ST IN 4 refused") << "setMeteringPointSt" << 4 << -1 << QStringList{} << 2570;
        QTest::newRow("FX RTN 3") << "setMeteringPointFxRtn" << 3 << 1 << QStringList{"W f002:0000 03"} << 2569;
        QTest::newRow("MIX aux 2") << "setMeteringPointMixAux" << 2 << 1 << QStringList{"W f003:0000 02"} << 2568;
    }
    void meteringPoints()
    {
        QFETCH(QString, setter);
        QFETCH(int, point);
        QFETCH(int, result);
        QFETCH(QStringList, writes);
        QFETCH(int, sharedByte);
        int got = 0;
        QVERIFY(QMetaObject::invokeMethod(vm, setter.toLatin1().constData(), Q_RETURN_ARG(int, got),
                                          Q_ARG(int, point)));
        QCOMPARE(got, result);
        QCOMPARE(c->writes(), writes);
        KvRtaReceiver* rta = c->m->meterReceiver()->rtaReceiver();
        QCOMPARE(int(rta->sharedByte(sharedByte)), result == 1 ? point : 0);
    }

    void meteringPointUnchangedIsSentAgainWithoutSignal()
    {
        QSignalSpy changed(c->m, &WvDataManager::meterPointMixGroupChanged);
        QCOMPARE(vm->setMeteringPointMixGroup(5), 1);
        QCOMPARE(c->m->meterPointMixGroup(), 5);
        QCOMPARE(vm->setMeteringPointMixGroup(5), 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(c->writes(), (QStringList{"W f004:0000 05", "W f004:0000 05"}));
    }

    void delayUnit()
    {
        QCOMPARE(vm->setDelayUnit(3), -1);
        QVERIFY(c->writes().isEmpty());
        QCOMPARE(vm->setDelayUnit(1), 0);
        QCOMPARE(vm->setDelayUnit(1), 0);
        QCOMPARE(c->m->delayUnit(), 1);
        QCOMPARE(c->writesOf("e1c3"), (QStringList{"W e1c3:0000 01", "W e1c3:0000 01"}));
    }

    void delaySteps_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::newRow("metres: 3.4 m + 0.1") << 0 << 10000 << true << 1 << 10186;
        QTest::newRow("metres: past the top") << 0 << 341000 << false << 1 << 341322;
        QTest::newRow("metres: below zero") << 0 << 100 << false << -1 << 0;
        QTest::newRow("feet: 11.3 ft + 0.1") << 1 << 10000 << true << 1 << 10112;
        QTest::newRow("ms: 1.01 up to even") << 2 << 1010 << true << 1 << 1020;
        QTest::newRow("ms: 1.01 down to even") << 2 << 1010 << true << -1 << 1000;
        QTest::newRow("ms: pressed 5 ms") << 2 << 1000 << false << 1 << 6000;
    }
    void delaySteps()
    {
        QFETCH(int, unit);
        QFETCH(int, start);
        QFETCH(bool, fine);
        QFETCH(int, delta);
        QFETCH(int, expected);
        c->m->setDelayUnit(unit);
        c->module(kCh1)->setParam(WvDid::KDID_SmpDelay, start);
        vm->setLcdKnobPosition({VM::KDelayTime, 0, 0, 0, 0, 0, 0, 0});
        c->clear();
        vm->handleEncoderEvent(0, fine, delta);
        QCOMPARE(c->value(kCh1, WvDid::KDID_SmpDelay), expected);
        QCOMPARE(c->writesOf("e1c0").size(), 1);
    }

    // Typed values keep their hundredths: binary fractions lose no step.
    void typedDelay_data()
    {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("1.239 ms") << "setDelayUnitMsec_public" << 1.239 << 1220;
        QTest::newRow("0.58 ms") << "setDelayUnitMsec_public" << 0.58 << 580;
        QTest::newRow("4.02 ms") << "setDelayUnitMsec_public" << 4.02 << 4020;
        QTest::newRow("3.5 m") << "setDelayUnitMeter_public" << 3.5 << 10186;
        QTest::newRow("200 m") << "setDelayUnitMeter_public" << 200.0 << 341322;
        QTest::newRow("negative") << "setDelayUnitMsec_public" << -3.0 << 0;
    }
    void typedDelay()
    {
        QFETCH(QString, setter);
        QFETCH(double, value);
        QFETCH(int, expected);
        c->module(kCh1)->setParam(WvDid::KDID_SmpDelay, 777);
        QVERIFY(QMetaObject::invokeMethod(vm, setter.toLatin1().constData(), Q_ARG(double, value)));
        QCOMPARE(c->value(kCh1, WvDid::KDID_SmpDelay), expected);
    }

    void everyEvenHundredthSurvivesTyping()
    {
        for (int h = 0; h <= 34132; h += 2) {
            vm->setDelayUnitMsec_public(h / 100.0);
            if (c->value(kCh1, WvDid::KDID_SmpDelay) != h * 10)
                QFAIL(qPrintable(QStringLiteral("%1 hundredths gave %2").arg(h).arg(c->value(kCh1, WvDid::KDID_SmpDelay))));
        }
    }

    void faderSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::newRow("0 dB plain up") << 816 << true << 1 << 818;
        QTest::newRow("0 dB pressed down") << 816 << false << -1 << 775;
        QTest::newRow("top pressed down") << 1020 << false << -1 << 977;
        QTest::newRow("top plain down") << 1020 << true << -1 << 1016;
        QTest::newRow("-inf plain up") << 5 << true << 1 << 11;
        QTest::newRow("-inf pressed up") << 5 << false << 1 << 50;
        QTest::newRow("pressed by 80") << 600 << false << 2 << 680;
        QTest::newRow("stops at 0 dB") << 780 << false << 1 << 816;
        QTest::newRow("pressed up to 0 dB") << 800 << false << 1 << 816;
        QTest::newRow("0 dB pressed up") << 816 << false << 1 << 857;
    }
    void faderSteps()
    {
        QFETCH(int, start);
        QFETCH(bool, fine);
        QFETCH(int, delta);
        QFETCH(int, expected);
        c->module(kCh1)->setParam(WvDid::KDID_FaderLvl, start);
        vm->setLcdKnobPosition({0, 0, 0, 0, 0, 0, VM::KFaderLevel, 0});
        c->clear();
        vm->handleEncoderEvent(6, fine, delta);
        QCOMPARE(c->value(kCh1, WvDid::KDID_FaderLvl), expected);
        QCOMPARE(c->writesOf("e1d1").size(), 1);
    }

    void linkedGainsMoveTogether_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("+5 limited to +2") << 5 << 62 << 66;
        QTest::newRow("-50 limited to -48") << -50 << 12 << 16;
        QTest::newRow("zero step") << 0 << 60 << 64;
    }
    void linkedGainsMoveTogether()
    {
        QFETCH(int, delta);
        QFETCH(int, left);
        QFETCH(int, right);
        link(kCh1);
        c->localInput(1, 60, kCh1);
        c->localInput(2, 64, kCh1 + 1);
        vm->setAnalogGain_public_Delta(delta);
        QCOMPARE(c->gainOf(1), left);
        QCOMPARE(c->gainOf(2), right);
        QCOMPARE(c->writesOf("e100").size(), delta == 0 ? 0 : 2);
    }

    void linkedPairWithOneUsableSideStepsItAlone()
    {
        link(kCh1);
        c->localInput(1, 64, kCh1);
        c->module(kCh1 + 1)->setInputSrc(c->m->getInputSource(0));
        vm->setAnalogGain_public_Delta(5);
        QCOMPARE(c->gainOf(1), 66);
    }

    void limitPairGainDelta_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("g1");
        QTest::addColumn<int>("g2");
        QTest::addColumn<int>("expected");
        QTest::newRow("up") << 5 << 60 << 64 << 2;
        QTest::newRow("down") << -50 << 60 << 64 << -48;
        QTest::newRow("at the top") << 1 << 66 << 20 << 0;
        QTest::newRow("at the bottom") << -1 << 30 << 12 << 0;
        QTest::newRow("free") << 3 << 30 << 40 << 3;
    }
    void limitPairGainDelta()
    {
        QFETCH(int, delta);
        QFETCH(int, g1);
        QFETCH(int, g2);
        QFETCH(int, expected);
        QCOMPARE(VM::limitPairGainDelta(delta, g1, g2), expected);
    }

    void returnGainsWhileThePopupIsOpen()
    {
        edit(kCh5);
        link(kCh5);
        // Router outputs 5 and 6 return CH 5's insert; local inputs 7 and 8 feed them.
        c->m->setRouterAssign(5, 7, false);
        c->m->setRouterAssign(6, 8, false);
        c->localInput(7, 30);
        c->localInput(8, 40);
        vm->setLcdKnobPosition({VM::KInputGain, VM::KDigitalTrim, VM::KHpfFreq, VM::KNone, VM::KNone,
                                VM::KInsertSendReturn, VM::KDelayTime, VM::KFaderLevel});
        c->clear();
        vm->setShowReturnGainPopup(true);
        const QStringList leds = c->writesOf("e070");
        QCOMPARE(leds.size(), 1);
        // Encoders 3 and 4: the returns lit red; encoder 5 (the insert) dark.
        QCOMPARE(leds.first(), QStringLiteral("W e070:0000 00000107010201070107000001030101"));

        vm->handleEncoderEvent(3, true, 2);
        QCOMPARE(c->gainOf(7), 32);
        vm->handleEncoderEvent(4, false, 1); // pressed: 2 dB
        QCOMPARE(c->gainOf(8), 42);
        c->clear();
        vm->handleEncoderEvent(5, true, 1);
        QVERIFY(c->writes().isEmpty());
        vm->setAnalogGain_return_public(-2, true);
        QCOMPARE(c->gainOf(8), 40);
    }

    // CH 1 fed by router input 70: channel 4 of device 12 in mount slot 1.
    KvExDanteDevice* stageBoxOnCh1(int preampControl)
    {
        KvExternalDante* ext = c->m->externalDante();
        c->m->internalDanteObject()->setSamplingRate(false);
        ext->setMountedDeviceDanteIndex(1, 12);
        ext->setExDanteRoutingIn(70 - 65, 1, 3);
        KvExDanteDevice* device = ext->device(12);
        device->setPreampControl(preampControl);
        device->setGain(3, 40);
        device->setPad(3, false);
        c->m->setQl16Init1(12, 1);
        c->m->setQl16Init2(12, 1);
        c->module(kCh1)->setRouterIn(70);
        c->module(kCh1)->setInputSrc(c->m->getInputSource(70));
        c->clear();
        return device;
    }

    // A stage box the console could not log into offers no return gain: the
    // encoder steps nothing and its LED stays dark.
    void returnFromAStageBoxWithAFailedLogin_data()
    {
        QTest::addColumn<int>("loginFailed");
        QTest::addColumn<int>("gain");
        QTest::addColumn<QString>("led");
        QTest::newRow("logged in") << 0 << 42 << "0107";
        QTest::newRow("login failed") << 1 << 40 << "0000";
    }
    void returnFromAStageBoxWithAFailedLogin()
    {
        QFETCH(int, loginFailed);
        QFETCH(int, gain);
        QFETCH(QString, led);
        DebugLines quiet;
        KvExDanteDevice* device = stageBoxOnCh1(1);
        device->setLoginFailed(loginFailed);
        // CH 1's insert returns through router output 1 from the box's router input 70.
        c->m->setRouterAssign(1, 70, false);
        vm->setLcdKnobPosition({VM::KInputGain, VM::KDigitalTrim, VM::KHpfFreq, VM::KNone, VM::KNone,
                                VM::KInsertSendReturn, VM::KDelayTime, VM::KFaderLevel});
        vm->setShowReturnGainPopup(true);
        c->clear();
        vm->handleEncoderEvent(4, false, 1);
        QCOMPARE(device->gain().at(3), gain);
        vm->updateLedEncoder(true);
        QCOMPARE(c->writesOf("e070").last().section(QLatin1Char(' '), 2).mid(16, 4), led);
    }

    void stageBoxGain_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("gain");
        QTest::addColumn<QString>("led");
        QTest::newRow("control 0") << 0 << 42 << "0107";
        QTest::newRow("control 1") << 1 << 42 << "0107";
        QTest::newRow("held by another controller") << 2 << 40 << "0000";
    }
    void stageBoxGain()
    {
        QFETCH(int, control);
        QFETCH(int, gain);
        QFETCH(QString, led);
        DebugLines quiet;
        KvExDanteDevice* device = stageBoxOnCh1(control);
        vm->setAnalogGain_public_Delta(2);
        QCOMPARE(device->gain().at(3), gain);
        QCOMPARE(c->writes().isEmpty(), control > 1);
        vm->setAnalogGainVisible(true);
        vm->setLcdKnobPosition({VM::KInputGain, 0, 0, 0, 0, 0, 0, 0});
        vm->updateLedEncoder(true);
        QCOMPARE(c->writesOf("e070").last().section(QLatin1Char(' '), 2).left(4), led);
    }

    void stageBoxPadReportsTheChannel()
    {
        DebugLines quiet;
        KvExDanteDevice* device = stageBoxOnCh1(0);
        QCOMPARE(vm->setPad(true), 0);
        QVERIFY(device->pad().at(3));
        // Device 12, mount slot 1, channel 4 (3), its gain after the pad, pad on.
        const QString value =
            QString::number(device->gain().at(3), 16).rightJustified(2, QLatin1Char('0')) + QStringLiteral("030101");
        QCOMPARE(c->writesOf("a03e"), QStringList{QStringLiteral("W a03e:000c ") + value});
        c->clear();
        device->setPreampControl(2);
        vm->setPad(false);
        vm->setPhantomPower(false);
        QVERIFY(c->writes().isEmpty());
    }

    void dcaAssignCoversTheLinkedMixPair()
    {
        edit(kMix1);
        link(kMix1);
        QCOMPARE(vm->setDcaAssign(3, true), 0);
        QCOMPARE(c->writesOf("e292"), (QStringList{"W e292:0300 01", "W e292:0301 01"}));
        c->clear();
        vm->setDcaAssign(9, true);
        QVERIFY(c->writes().isEmpty());
    }

    // A linked CH pair takes a DCA on both channels, a mute group only on the edited one.
    void linkedChannelPairAssigns()
    {
        link(kCh1);
        QCOMPARE(vm->setDcaAssign(3, true), 0);
        QCOMPARE(c->writesOf("e292"), (QStringList{"W e292:0000 01", "W e292:0001 01"}));
        c->clear();
        QCOMPARE(vm->setDcaAssign(3, false), 0);
        QCOMPARE(c->writesOf("e292"), (QStringList{"W e292:0000 00", "W e292:0001 00"}));
        c->clear();
        QCOMPARE(vm->setMuteGroupAssign(1, true), 0);
        QCOMPARE(c->writes(), QStringList{"W e2a0:0000 01"});
    }

    void muteGroupAssign()
    {
        QSignalSpy toggled(c->m, &WvDataManager::muteModuleUpdateChanged);
        QCOMPARE(vm->setMuteGroupAssign(9, true), -1);
        QCOMPARE(vm->setMuteGroupAssign(0, true), -1);
        QVERIFY(c->writes().isEmpty());
        QCOMPARE(vm->setMuteGroupAssign(2, true), 0);
        QCOMPARE(c->writes(), QStringList{"W e2a1:0000 01"});
        QCOMPARE(toggled.size(), 1);
    }

    void fxOutLevelOnlyOnFxReturns()
    {
        vm->setFxOutLevel_public(2000);
        QVERIFY(c->writes().isEmpty());
        edit(kFxRtn2);
        vm->setFxOutLevel_public(2000);
        QCOMPARE(c->writes(), QStringList{"W e2b3:0001 ff030000"});
    }

    void panelValuesOutOfRange()
    {
        vm->setFaderLevel_public(1024);
        vm->setDirectOutTrim_public(201);
        vm->setPanBal_public(201);
        QVERIFY(c->writes().isEmpty());
        vm->setPanBal_public(150);
        QCOMPARE(c->writesOf("e1e0").first(), QStringLiteral("W e1e0:0000 96"));
        vm->setHpfFreq_public(99);
        QCOMPARE(c->value(kCh1, WvDid::KDID_InputCHHPF), 68);
    }

    void afvEnableOfALinkedPair()
    {
        link(kCh1);
        DebugLines lines;
        QCOMPARE(vm->setAfvModuleEnable(true), 0);
        QCOMPARE(c->writesOf("e421"), (QStringList{"W e421:0000 01", "W e421:0001 01"}));
    }

    void instrumentSwitchOnlyOnItsInputs()
    {
        c->module(kCh1)->setRouterIn(16);
        c->module(kCh1)->setInputSrc(c->m->getInputSource(16));
        c->clear();
        QCOMPARE(vm->setInstSw(true), 0);
        QCOMPARE(c->writesOf("e102"), QStringList{"W e102:0001 01"});
        c->module(kCh1)->setRouterIn(3);
        c->module(kCh1)->setInputSrc(c->m->getInputSource(3));
        c->clear();
        QCOMPARE(vm->setInstSw(true), -1);
        QVERIFY(c->writesOf("e102").isEmpty());
    }

    void ledBlocks_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<QList<int>>("targets");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("CH with a local input") << kCh1 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8}
                                               << "01070101010701020000010301010105";
        QTest::newRow("MIX") << kMix1 << QList<int>{0, 5, 0, 6, 7, 0, 0, 8} << "00000000000001030101000000000105";
        QTest::newRow("entries outside 0..8 are dark") << kCh1 << QList<int>{9, -1, 0, 0, 0, 0, 0, 7}
                                                       << "00000000000000000000000000000101";
    }
    void ledBlocks()
    {
        QFETCH(int, chid);
        QFETCH(QList<int>, targets);
        QFETCH(QString, bytes);
        edit(chid);
        c->localInput(1, 40, kCh1);
        vm->setAnalogGainVisible(true);
        c->clear();
        vm->setLcdKnobPosition(targets);
        vm->updateLedEncoder(true);
        QCOMPARE(c->writesOf("e070").last(), QStringLiteral("W e070:0000 ") + bytes);
    }

    void inactiveViewSendsNoLeds()
    {
        c->m->viewManager()->changeView(WvViewManager::KMainView, 0, kCh1, {}, false);
        QVERIFY(!vm->isActive());
        c->clear();
        vm->setLcdKnobPosition({7, 7, 7, 7, 7, 7, 7, 7});
        vm->updateLedEncoder(true);
        vm->refreshLedEncoder();
        QVERIFY(c->writesOf("e070").isEmpty());
    }

    // The remote's drag on an encoder field: a plain drag is a pressed (coarse)
    // turn, the drag setting swapped (as Ctrl does) a fine one.
    void emulatedEncoderReachesTheOverview_data()
    {
        QTest::addColumn<int>("dragFineCoarse");
        QTest::addColumn<int>("expected");
        QTest::newRow("default drag") << 0 << 857;
        QTest::newRow("swapped, as with Ctrl") << 1 << 818;
    }
    void emulatedEncoderReachesTheOverview()
    {
        QFETCH(int, dragFineCoarse);
        QFETCH(int, expected);
        MemoryPasswordStore store;
        ZDataSettings settings(&store, nullptr);
        settings.set_dragFineCoarse(dragFineCoarse);
        c->module(kCh1)->setParam(WvDid::KDID_FaderLvl, 816);
        vm->setLcdKnobPosition({0, 0, 0, 0, 0, 0, VM::KFaderLevel, 0});
        c->clear();
        DebugLines quiet;
        c->m->updateEncoderValFineCtrl(6, 1);
        QCOMPARE(c->value(kCh1, WvDid::KDID_FaderLvl), expected);
        QCOMPARE(c->writesOf("e1d1").size(), 1);
    }

    // The direct-out trim dragged on the remote: a notch is 0.1 dB with
    // "Small step", 2.0 dB with "Large step", and the bounds send nothing.
    void directOutTrimByDrag_data()
    {
        QTest::addColumn<int>("dragFineCoarse");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("notches");
        QTest::addColumn<int>("expected");
        QTest::newRow("small step") << 1 << 0 << 1 << 1;
        QTest::newRow("large step") << 0 << 0 << 1 << 20;
        QTest::newRow("large step, left") << 0 << -35 << -1 << -55;
        QTest::newRow("clamped at +20.0") << 0 << 190 << 1 << 200;
        QTest::newRow("at -20.0 going left") << 1 << -200 << -1 << -200;
    }
    void directOutTrimByDrag()
    {
        QFETCH(int, dragFineCoarse);
        QFETCH(int, start);
        QFETCH(int, notches);
        QFETCH(int, expected);
        MemoryPasswordStore store;
        ZDataSettings settings(&store, nullptr);
        settings.set_dragFineCoarse(dragFineCoarse);
        c->module(kCh1)->setParam(WvDid::KDID_DirOutLevel, start);
        vm->setLcdKnobPosition({VM::KInputGain, VM::KDirectOutTrim, 0, 0, 0, 0, 0, 0});
        c->clear();
        DebugLines quiet;
        c->m->updateEncoderValFineCtrl(1, notches);
        QCOMPARE(c->value(kCh1, WvDid::KDID_DirOutLevel), expected);
        QCOMPARE(c->writes().isEmpty(), expected == start);
    }

    void encoderTargetsOutsideTheTableDoNothing()
    {
        vm->setLcdKnobPosition({9, -3, 0, 0, 0, 0, 0, 0});
        c->clear();
        vm->handleEncoderEvent(0, true, 1);
        vm->handleEncoderEvent(1, true, 1);
        vm->handleEncoderEvent(8, true, 1);
        QVERIFY(c->writes().isEmpty());
    }

    // Drag areas of an absent target carry position -1; a list longer than the
    // eight encoders reaches no target past them either.
    void positionsOutsideTheEncodersDoNothing_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("-1") << -1;
        QTest::newRow("8") << 8;
        QTest::newRow("24") << 24;
    }
    void positionsOutsideTheEncodersDoNothing()
    {
        QFETCH(int, position);
        c->module(kCh1)->setParam(WvDid::KDID_FaderLvl, 816);
        QList<int> targets(25, VM::KFaderLevel);
        vm->setLcdKnobPosition(targets);
        c->clear();
        DebugLines quiet;
        vm->handleEncoderEvent(position, true, 1);
        c->m->updateEncoderValFineCtrl(position, 1);
        QCOMPARE(c->value(kCh1, WvDid::KDID_FaderLvl), 816);
        QVERIFY(c->writes().isEmpty());
    }
};

AURIVOX_TEST_MAIN(TstOverviewViewModel)
#include "tst_overviewviewmodel.moc"

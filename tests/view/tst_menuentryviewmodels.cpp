// The entry-panel setters of the monitor, talkback, solo/oscillator,
// preferences, slot, device, routing and recorder view models: limits, what
// is stored and what is written.
#include <QSignalSpy>
#include <QtTest>

#include "channelvmfixture.h"
#include "dante/kvexdantedevice.h"
#include "dante/kvexternaldante.h"
#include "recorder/kvmultitrackrecorderviewmodel.h"
#include "settings/kvpreferencessetting.h"
#include "settings/kvslotsetting.h"
#include "settings/wvmonitorsetting.h"
#include "settings/wvoscillatorsetting.h"
#include "settings/wvsolosetting.h"
#include "settings/wvtalkbacksetting.h"
#include "viewmodels/dante/kvdanteiodevicegainviewmodel.h"
#include "viewmodels/dante/kvdanteiodevicesettingsviewmodel.h"
#include "viewmodels/setup/kvpreferencesviewmodel.h"
#include "viewmodels/setup/kvsetupslotviewmodel.h"
#include "viewmodels/setup/wvsetupmonitorviewmodel.h"
#include "viewmodels/setup/wvsetupreturntalkbackviewmodel.h"
#include "viewmodels/setup/wvsetupsolooscviewmodel.h"
#include "viewmodels/setup/wvsetuptalkbackviewmodel.h"

using VM = WvViewManager;

class TstMenuEntryViewModels : public QObject
{
    Q_OBJECT
    ChannelVmFixture* f = nullptr;

private Q_SLOTS:
    void init()
    {
        f = new ChannelVmFixture;
        f->record();
    }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void monitorDimmer_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("-50 limited") << 0 << -50 << -40;
        QTest::newRow("3 limited") << 1 << 3 << 0;
        QTest::newRow("-12") << 1 << -12 << -12;
    }
    void monitorDimmer()
    {
        QFETCH(int, index);
        QFETCH(int, typed);
        QFETCH(int, stored);
        auto* vm = f->model<WvSetupMonitorViewModel>(VM::KSetupMonitorView);
        f->data->monitorObject()->setDimmerLevelAt(index, -20);
        vm->setDimmerLevel_public(index, typed);
        QCOMPARE(f->data->monitorObject()->dimmerLevel().value(index), stored);
        const int did = index == 0 ? WvDid::KDID_MonitorDimmerLevel : WvDid::KDID_Monitor2DimmerLevel;
        QCOMPARE(f->writesTo(did), QStringList{w8(did, 0, stored)});
        f->record();
        vm->setDimmerLevel_public(index, stored);
        QCOMPARE(f->writes(), QStringList{});
        vm->setDimmerLevel_public(2, -10);
        QCOMPARE(f->writes(), QStringList{});
    }

    void monitorDelay_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("typed");
        QTest::addColumn<int>("us");
        QTest::newRow("feet 10") << 1 << 10.0 << 8870;
        QTest::newRow("meter 117.3") << 0 << 117.3 << 341322;
        QTest::newRow("msec 0.58") << 2 << 0.58 << 580;
        QTest::newRow("msec 4.02") << 2 << 4.02 << 4020;
        QTest::newRow("msec odd hundredths") << 2 << 1.235 << 1220;
        QTest::newRow("msec past the end") << 2 << 400.0 << 341322;
        QTest::newRow("msec below 0") << 2 << -3.0 << 0;
    }
    void monitorDelay()
    {
        QFETCH(int, unit);
        QFETCH(double, typed);
        QFETCH(int, us);
        auto* vm = f->model<WvSetupMonitorViewModel>(VM::KSetupMonitorView);
        f->data->monitorObject()->setDelayTime(1);
        if (unit == 0)
            vm->setDelayUnitMeter_public(typed);
        else if (unit == 1)
            vm->setDelayUnitFeet_public(typed);
        else
            vm->setDelayUnitMsec_public(typed);
        QCOMPARE(f->data->monitorObject()->delayTime(), us);
        QCOMPARE(f->writesTo(WvDid::KDID_MonitorDelayTime), QStringList{w32(WvDid::KDID_MonitorDelayTime, 0, us)});
    }

    void monitorTexts()
    {
        auto* vm = f->model<WvSetupMonitorViewModel>(VM::KSetupMonitorView);
        QCOMPARE(vm->msecToFeet(8.87), 10.0);
        QCOMPARE(vm->msecToMeter(341.322), 117.3);
    }

    void monitorLevelsAndTriangles()
    {
        auto* vm = f->model<WvSetupMonitorViewModel>(VM::KSetupMonitorView);
        WvMonitorSetting* monitor = f->data->monitorObject();
        vm->setVolumeLevel_public(2000);
        QCOMPARE(monitor->volumeLevel(), 1023);
        QCOMPARE(f->writesTo(WvDid::KDID_Monitor2Level), QStringList{w32(WvDid::KDID_Monitor2Level, 0, 1023)});
        vm->setMonitorDirectOutVolume_public(1, 816);
        QCOMPARE(monitor->directOutLevel().value(1), 816);
        QCOMPARE(f->writesTo(WvDid::KDID_Monitor2DirOutLevel), QStringList{w32(WvDid::KDID_Monitor2DirOutLevel, 0, 816)});
        // A triangle under a dimmer moves it 1 dB.
        vm->setDimmerLevel_public(0, -20);
        vm->handleEncoderEvent(2, false, 1);
        QCOMPARE(monitor->dimmerLevel().value(0), -19);
        vm->handleEncoderEvent(6, false, -1);
        QCOMPARE(monitor->dimmerLevel().value(1), -1);
        // With the popup open the same encoders edit other values.
        vm->setShowMonitorExclusivePopup(true);
        vm->handleEncoderEvent(2, false, 1);
        QCOMPARE(monitor->dimmerLevel().value(0), -19);
    }

    void talkback()
    {
        auto* vm = f->model<WvSetupTalkbackViewModel>(VM::KSetupTalkbackView);
        WvTalkBackSetting* tb = f->data->talkBackObject();
        vm->setTalkBackDigitalTrim_public(25);
        QCOMPARE(tb->digitalTrim(), 20);
        QCOMPARE(f->writesTo(WvDid::KDID_TBDTrimLvl), QStringList{w8(WvDid::KDID_TBDTrimLvl, 0, 20)});
        vm->setMonitor2DimmerLevel_public(-50);
        QCOMPARE(tb->dimmerLevel_mon2(), -40);
        QCOMPARE(f->writesTo(WvDid::KDID_Bus_Mon_Dimmer_Level), QStringList{w8(WvDid::KDID_Bus_Mon_Dimmer_Level, 1, -40)});
        vm->setVolumeExt2_public(-5);
        QCOMPARE(tb->volumeExt2(), 0);

        // The gain moves by the typed difference within 12-66 on a local analog input.
        WvInputSource* source = f->localInput(3, 32);
        tb->setInputSrc(source);
        vm->setAnalogGain_public_delta(8);
        QCOMPARE(f->gainOf(3), 40);
        vm->setAnalogGain_public_delta(100);
        QCOMPARE(f->gainOf(3), 66);
    }

    void returnTalkback()
    {
        auto* vm = f->model<WvSetupReturnTalkbackViewModel>(VM::KSetupReturnTalkbackView);
        WvTalkBackSetting* tb = f->data->talkBackObject();
        tb->setDigitalTrim_RTB(3);
        vm->handleEncoderEvent_public(1, 17);
        QCOMPARE(tb->digitalTrim_RTB(), 20);
        QCOMPARE(f->writesTo(WvDid::KDID_TB2DTrimLvl), QStringList{w8(WvDid::KDID_TB2DTrimLvl, 0, 20)});
        tb->setDimmerLevel_tgt(-10);
        vm->handleEncoderEvent_public(3, -50);
        QCOMPARE(tb->dimmerLevel_tgt(), -40);
        // A released turn is the coarse step of 2 dB.
        vm->handleEncoderEvent(3, false, 1);
        QCOMPARE(tb->dimmerLevel_tgt(), -38);
    }

    void soloOsc()
    {
        auto* vm = f->model<WvSetupSoloOscViewModel>(VM::KSetupSoloOscView);
        vm->setSoloLevel_public(816);
        QCOMPARE(f->data->soloObject()->level(), 816);
        QCOMPARE(f->writesTo(WvDid::KDID_SoloLevel), QStringList{w32(WvDid::KDID_SoloLevel, 0, 816)});
        vm->setOscLevel_public(-40);
        QCOMPARE(f->data->oscillatorObject()->level(), -36);
        // Encoder turns: 2 dB coarse, 1 dB fine; the frequency steps only with the sine wave.
        vm->handleEncoderEvent(5, false, 1);
        QCOMPARE(f->data->oscillatorObject()->level(), -34);
        vm->handleEncoderEvent(5, true, -1);
        QCOMPARE(f->data->oscillatorObject()->level(), -35);
        f->data->oscillatorObject()->setFreq(1);
        f->data->oscillatorObject()->setSignalType(1);
        vm->handleEncoderEvent(7, false, 1);
        QCOMPARE(f->data->oscillatorObject()->freq(), 1);
        f->data->oscillatorObject()->setSignalType(0);
        vm->handleEncoderEvent(7, false, 1);
        QCOMPARE(f->data->oscillatorObject()->freq(), 2);
        vm->handleEncoderEvent(2, false, 1);
        QCOMPARE(f->data->soloObject()->level(), 857);
    }

    void preferencesGang()
    {
        auto* vm = f->model<KvPreferencesViewModel>(VM::KKvPreferencesView);
        KvPreferencesSetting* prefs = f->data->preferencesObject();
        f->data->set_numScreens(3);
        prefs->setChLContrast(10);
        prefs->setChCContrast(20);
        prefs->setChRContrast(30);
        prefs->setContrastGang(true);
        f->record();
        vm->setChLContrast_public(15);
        QCOMPARE(QList<int>({prefs->chLContrast(), prefs->chCContrast(), prefs->chRContrast()}), QList<int>({15, 25, 35}));
        QCOMPARE(f->writesTo(WvDid::KDID_ChDispContrast),
                 QStringList({w8(WvDid::KDID_ChDispContrast, 0, 112), w8(WvDid::KDID_ChDispContrast, 1, 122),
                              w8(WvDid::KDID_ChDispContrast, 2, 132)}));
        prefs->setContrastGang(false);
        vm->setChRContrast_public(70);
        QCOMPARE(prefs->chRContrast(), 60);
        QCOMPARE(prefs->chLContrast(), 15);
        // Ganged encoder turns stop when one display is at its limit.
        prefs->setContrastGang(true);
        vm->handleEncoderEvent(0, false, 1);
        QCOMPARE(prefs->chLContrast(), 15);
        vm->handleEncoderEvent(1, false, -1);
        QCOMPARE(QList<int>({prefs->chLContrast(), prefs->chCContrast(), prefs->chRContrast()}), QList<int>({11, 21, 56}));
        prefs->setContrastGang(false);
        vm->handleEncoderEvent(1, true, 1);
        QCOMPARE(prefs->chCContrast(), 22);
    }

    void preferencesFan_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("speed");
        QTest::newRow("5.5 from 30") << 30 << 65 << 64;
        QTest::newRow("1.2 from 30") << 30 << 31 << 30;
        QTest::newRow("past 100") << 30 << 130 << 100;
        QTest::newRow("0 on the scale") << 40 << 18 << 30;
    }
    void preferencesFan()
    {
        QFETCH(int, from);
        QFETCH(int, value);
        QFETCH(int, speed);
        auto* vm = f->model<KvPreferencesViewModel>(VM::KKvPreferencesView);
        f->data->preferencesObject()->setFanSpeed(from);
        vm->setLcdFanSpeed_public(value);
        QCOMPARE(f->data->preferencesObject()->fanSpeed(), speed);
    }

    void slotAttenuator_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<int>("dB");
        QTest::newRow("-3.7") << -3.7 << -3;
        QTest::newRow("-20") << -20.0 << -14;
        QTest::newRow("not a number") << qQNaN() << -14;
    }
    void slotAttenuator()
    {
        QFETCH(double, typed);
        QFETCH(int, dB);
        auto* vm = f->model<KvSetupSlotViewModel>(VM::KKvSetupSlotView);
        vm->setLevel_public(0, 9, typed);
        auto* slot = qobject_cast<KvSlotSetting*>(f->data->slotObjects().value(0));
        QCOMPARE(slot->analogOutputAttenuator().value(9), double(dB));
        QCOMPARE(f->writesTo(WvDid::KDID_GH16Out_Level), QStringList{w32(WvDid::KDID_GH16Out_Level, 9, dB * 10)});
    }

    void slotEncoderHalves()
    {
        auto* vm = f->model<KvSetupSlotViewModel>(VM::KKvSetupSlotView);
        auto* slot = qobject_cast<KvSlotSetting*>(f->data->slotObjects().value(1));
        vm->handleEncoderEvent(5, false, -1);
        QCOMPARE(f->writes(), QStringList{});
        slot->setType(KvSlotSetting::XRGH16Q);
        slot->setAnalogSelected(2);
        vm->handleEncoderEvent(5, false, -1);
        QCOMPARE(slot->analogOutputAttenuator().value(9), -0.5);
        QCOMPARE(f->writesTo(WvDid::KDID_GH16Out_Level), QStringList{w32(WvDid::KDID_GH16Out_Level, 256 + 9, -5)});
    }

    void deviceGain()
    {
        auto* vm = f->model<KvDanteIODeviceGainViewModel>(VM::KKvDanteIODeviceGainView);
        KvExDanteDevice* device = f->data->externalDante()->device(0);
        QVERIFY(device);
        device->setGain(8, 30);
        vm->setSelectedDanteIndex(0);
        vm->setSelectedCh1_Ch8(false);
        vm->handleEncoderEvent_public(0, 2);
        QCOMPARE(device->gain().at(8), device->preampControl() <= 1 ? 32 : 30);
        vm->handleEncoderEvent_public(0, 100);
        if (device->preampControl() <= 1)
            QCOMPARE(device->gain().at(8), 66);
    }

    void deviceVoltage()
    {
        auto* vm = f->model<KvDanteIODeviceSettingsViewModel>(VM::KKvDanteIODeviceSettingsView);
        QSignalSpy typed(vm, &KvDanteIODeviceSettingsViewModel::sig_setVoltageKBINPUT);
        QSignalSpy stop(vm, &KvDanteIODeviceSettingsViewModel::setStopVoltageChanged);
        vm->setVoltage_public(3, 105);
        QCOMPARE(typed.takeFirst(), QVariantList({3, 105}));
        QCOMPARE(stop.takeFirst(), QVariantList{QVariant(0)});
        // One triangle press is 0.1 V while the popup is open, nothing while it is closed.
        vm->handleEncoderEvent(3, false, 1);
        QVERIFY(stop.isEmpty());
        vm->setDcvoltagePopup(true);
        vm->handleEncoderEvent(3, false, 1);
        QCOMPARE(stop.takeFirst(), QVariantList{QVariant(1)});
    }

    void recorderCommands()
    {
        auto* vm = f->model<KvMultiTrackRecorderViewModel>(VM::KKvMultiTrackRecorderView);
        vm->sendSetStartLevelCmd(-72);
        vm->sendSetStartLevelCmd(5);
        QCOMPARE(f->writesTo(WvDid::KDID_XRWTSetStartLevel), QStringList{w8(WvDid::KDID_XRWTSetStartLevel, 0, -72)});
        vm->sendSetEndTimeCmd(60);
        QCOMPARE(f->writesTo(WvDid::KDID_XRWTSetEndTime), QStringList{w8(WvDid::KDID_XRWTSetEndTime, 0, 60)});
    }
};

QTEST_GUILESS_MAIN(TstMenuEntryViewModels)
#include "tst_menuentryviewmodels.moc"

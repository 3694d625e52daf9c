// Effect edit and audio-follow-video view models: the detented level step,
// parameter steps through the step source, the encoder rows per type, tap
// tempo through its clock seam, the LED table, the user keys of the effect
// page, and the AFV levels, times, enables, LEDs and trigger ports.
#include <QTimer>
#include <QtTest>

#include "channelvmfixture.h"
#include "model/wvchannels.h"
#include "names/kvfxparams.h"
#include "settings/wvkeyassign.h"
#include "settings/wvuserdefinedcontrols.h"
#include "settings/wvuserkey.h"
#include "viewmodels/channel/kvcheditfxviewmodel.h"
#include "viewmodels/channel/wvafvsettingviewmodel.h"
#include "viewmodels/channel/wvafvtriggersourceselectviewmodel.h"

using VM = WvViewManager;

namespace {
constexpr int kFxRtn1 = WvChannels::KCHID_FXRTN1;
constexpr int kFxRtn2 = kFxRtn1 + 1;
constexpr int kUnit2 = 1;
constexpr int kCh = WvChannels::KCHID_CH05;

// Stand-in for the effect tables' encoder step: a tenth per detent, a
// hundredth per fine detent, nothing for parameter 5.
double standInStep(bool fine, int delta, int type, int param)
{
    Q_UNUSED(type)
    if (param == 5)
        return 0.0;
    return delta * (fine ? 0.01 : 0.1);
}
} // namespace

class TstFxAfvViewModels : public QObject
{
    Q_OBJECT

    ChannelVmFixture* f = nullptr;
    KvChEditFxViewModel* fx = nullptr;

    void showFx(int chid, int type)
    {
        f->set(chid, WvDid::KDID_FxType, type);
        f->data->viewManager()->changeView(VM::KKvEditFxView, 0, 0, 0, chid, {}, true);
        QVERIFY(fx->isActive());
        QCOMPARE(fx->channelId(), chid);
    }
    void assignScreenKey(int key, const QList<int>& param)
    {
        WvUserKey* userKey = f->data->userDefinedControls()->userKeyAt(key);
        QVERIFY(userKey);
        userKey->assign()->setKeyFuncParam(21, param);
    }

private Q_SLOTS:
    void init()
    {
        f = new ChannelVmFixture;
        fx = f->model<KvChEditFxViewModel>(VM::KKvEditFxView);
        QVERIFY(fx);
        fx->setParamStepSource(&standInStep);
    }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void levelSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected"); // -1: nothing written
        QTest::newRow("fine 816 up") << 816 << true << 1 << 818;
        QTest::newRow("fine 818 down") << 818 << true << -1 << 816;
        QTest::newRow("fine 816 down") << 816 << true << -1 << 814;
        QTest::newRow("fine 814 up") << 814 << true << 1 << 816;
        QTest::newRow("fine 815 up") << 815 << true << 1 << 816;
        QTest::newRow("fine 817 down") << 817 << true << -1 << 816;
        QTest::newRow("fine 5 up") << 5 << true << 1 << 11;
        QTest::newRow("fine 1020 down") << 1020 << true << -1 << 1016;
        QTest::newRow("coarse 800 up") << 800 << false << 1 << 816;
        QTest::newRow("coarse 816 up") << 816 << false << 1 << 857;
        QTest::newRow("coarse 5 up") << 5 << false << 1 << 50;
        QTest::newRow("coarse 816 down") << 816 << false << -1 << 775;
        QTest::newRow("coarse 840 down") << 840 << false << -1 << 816;
        QTest::newRow("coarse 700 up two") << 700 << false << 2 << 780;
        QTest::newRow("coarse 1000 up") << 1000 << false << 1 << 1023;
        QTest::newRow("fine 0 down") << 0 << true << -1 << -1;
    }
    void levelSteps()
    {
        QFETCH(int, start);
        QFETCH(bool, fine);
        QFETCH(int, delta);
        QFETCH(int, expected);
        showFx(kFxRtn2, 0); // REVERB: encoder 0 of the lower row is the input level
        f->set(kFxRtn2, WvDid::KDID_FxInLevel, start);
        f->record();
        fx->handleEncoderEvent(0, fine, delta);
        if (expected < 0)
            QCOMPARE(f->writes(), QStringList());
        else
            QCOMPARE(f->writes(), QStringList{w32(WvDid::KDID_FxInLevel, kUnit2, expected)});
    }

    void encoderRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("did"); // 0: nothing written
        QTest::newRow("REVERB lower 0: input") << 0 << 1 << 0 << int(WvDid::KDID_FxInLevel);
        QTest::newRow("REVERB lower 3: parameter") << 0 << 1 << 3 << int(WvDid::KDID_FxParam1 + 3);
        QTest::newRow("REVERB lower 6: mix") << 0 << 1 << 6 << int(WvDid::KDID_FxMixLevel);
        QTest::newRow("REVERB lower 7: output") << 0 << 1 << 7 << int(WvDid::KDID_FxOutLevel);
        QTest::newRow("REVERB upper 0: nothing") << 0 << 0 << 0 << 0;
        QTest::newRow("REVERB upper 7: nothing") << 0 << 0 << 7 << 0;
        QTest::newRow("parameter without a step") << 0 << 1 << 5 << 0;
        QTest::newRow("CHORUS lower 0: parameter") << 8 << 1 << 0 << int(WvDid::KDID_FxParam1);
        QTest::newRow("CHORUS lower 7: parameter") << 8 << 1 << 7 << int(WvDid::KDID_FxParam8);
        QTest::newRow("CHORUS upper 0: input") << 8 << 0 << 0 << int(WvDid::KDID_FxInLevel);
        QTest::newRow("CHORUS upper 6: mix") << 8 << 0 << 6 << int(WvDid::KDID_FxMixLevel);
        QTest::newRow("CHORUS upper 3: nothing") << 8 << 0 << 3 << 0;
    }
    void encoderRows()
    {
        QFETCH(int, type);
        QFETCH(int, section);
        QFETCH(int, index);
        QFETCH(int, did);
        showFx(kFxRtn2, type);
        fx->setSelectedSection(section);
        f->set(kFxRtn2, WvDid::KDID_FxInLevel, 500);
        f->set(kFxRtn2, WvDid::KDID_FxOutLevel, 500);
        f->set(kFxRtn2, WvDid::KDID_FxMixLevel, 50);
        for (int p = 0; p < 8; ++p)
            f->data->setModuleDoubleValue(kFxRtn2, WvDid::KDID_FxParam1 + p, 0.5);
        f->record();
        fx->handleEncoderEvent(index, true, 1);
        const QStringList writes = f->writes().filter(QStringLiteral(":0001 "));
        if (did == 0) {
            QCOMPARE(writes, QStringList());
        } else {
            QCOMPARE(writes.size(), 1);
            QVERIFY2(writes.first().startsWith(QStringLiteral("W %1:").arg(did, 4, 16)), qPrintable(writes.first()));
        }
    }

    void parameterSteps()
    {
        showFx(kFxRtn2, 0);
        f->data->setModuleDoubleValue(kFxRtn2, WvDid::KDID_FxParam1 + 3, 0.995);
        f->record();
        fx->stepParameter(3, 0.01);
        fx->stepParameter(3, 0.01);
        QCOMPARE(f->writes(), QStringList{wFloat(WvDid::KDID_FxParam1 + 3, kUnit2, 1.0f)});
        QCOMPARE(f->doubleValue(kFxRtn2, WvDid::KDID_FxParam1 + 3), 1.0);

        // Index 8 would write the DID after the last parameter.
        f->record();
        QCOMPARE(fx->setParameter(8, 0.5), -1);
        QCOMPARE(fx->setParameter(-1, 0.5), -1);
        QCOMPARE(fx->setParameter(2, 1.7), 0);
        QCOMPARE(fx->setParameter(2, 1.0), 0);
        QCOMPARE(f->writes(), QStringList{wFloat(WvDid::KDID_FxParam1 + 2, kUnit2, 1.0f)});

        // Typed values: not a number, or a parameter outside 0..7, is ignored.
        f->data->setModuleDoubleValue(kFxRtn2, WvDid::KDID_FxParam1 + 2, 0.5);
        f->record();
        fx->setFxParamValue_app(QStringLiteral("abc"), 0, 2);
        fx->setFxParamValue_app(QStringLiteral("0.25"), 0, 8);
        fx->setFxParamValue_app(QStringLiteral("0.25"), 0, 2);
        QCOMPARE(f->writes(), QStringList{wFloat(WvDid::KDID_FxParam1 + 2, kUnit2, 0.25f)});
    }

    void panelLevels()
    {
        showFx(kFxRtn2, 0);
        f->set(kFxRtn2, WvDid::KDID_FxInLevel, 1023);
        f->record();
        fx->setInputLevel_public(2000);
        fx->setOutputLevel_public(-4);
        fx->setMixLevel_public(-5);
        QCOMPARE(f->writes(), (QStringList{w32(WvDid::KDID_FxInLevel, kUnit2, 1023),
                                           w32(WvDid::KDID_FxOutLevel, kUnit2, 0),
                                           w8(WvDid::KDID_FxMixLevel, kUnit2, 0)}));
    }

    void tapTempo()
    {
        showFx(kFxRtn2, 5); // STEREO DELAY: 1500 ms
        f->data->setModuleDoubleValue(kFxRtn2, WvDid::KDID_FxParam1 + 1, 0.1);
        f->record();
        fx->tapTempoPressed(1);
        QVERIFY(fx->tapTimer(1)->isActive());
        QCOMPARE(fx->tapTimer(1)->interval(), 1500);
        QCOMPARE(fx->tapTimer(1)->timerType(), Qt::PreciseTimer);
        QVERIFY(fx->tapTimer(1)->isSingleShot());
        QCOMPARE(f->writes(), QStringList());

        // The second tap 750 ms later.
        fx->setTapRemainingSource([](int button) { return button == 1 ? 750 : -1; });
        fx->tapTempoPressed(1);
        QCOMPARE(f->writes(), QStringList{wFloat(WvDid::KDID_FxParam1 + 1, kUnit2, 0.5f)});
        QCOMPARE(f->doubleValue(kFxRtn2, WvDid::KDID_FxParam1 + 1), 0.5);
        QVERIFY(!fx->tapTimer(1)->isActive());

        // After the range ran out a tap starts a new measurement.
        fx->setTapRemainingSource([](int) { return -1; });
        f->record();
        fx->tapTempoPressed(1);
        QCOMPARE(f->writes(), QStringList());
        QVERIFY(fx->tapTimer(1)->isActive());

        // DELAY LCR measures up to 3000 ms; button 3 drives parameter 3.
        showFx(kFxRtn2, 7);
        fx->setTapRemainingSource([](int button) { return button == 3 ? 2250 : -1; });
        f->record();
        fx->tapTempoPressed(3);
        QCOMPARE(f->writes(), QStringList{wFloat(WvDid::KDID_FxParam1 + 3, kUnit2, 0.25f)});

        // REVERB and buttons outside 1..3: nothing.
        showFx(kFxRtn2, 0);
        fx->setTapRemainingSource([](int) { return -1; });
        fx->tapTimer(2)->stop();
        f->record();
        fx->tapTempoPressed(2);
        fx->tapTempoPressed(0);
        fx->tapTempoPressed(4);
        QVERIFY(!fx->tapTimer(2)->isActive());
        QCOMPARE(f->writes(), QStringList());
    }

    void ledsAndType()
    {
        showFx(kFxRtn2, 0);
        f->record();
        fx->refreshLedEncoder();
        QCOMPARE(f->writesTo(WvDid::KDID_EncorderLedBlock),
                 QStringList{ledTrace(0, "01 07 01 04 01 04 01 04 01 03 00 00 01 07 01 07")});
        f->record();
        fx->setSelectedSection(2);
        fx->setSelectedSection(0);
        QCOMPARE(fx->selectedSection(), 0);
        QCOMPARE(f->writesTo(WvDid::KDID_EncorderLedBlock),
                 QStringList{ledTrace(0, "01 07 00 00 00 00 00 00 00 00 00 00 01 07 01 07")});
        fx->setSelectedSection(1);

        // The current type sends nothing but relights the encoders.
        f->set(kFxRtn2, WvDid::KDID_FxType, 4);
        f->record();
        QCOMPARE(fx->setFxType(4), 0);
        QCOMPARE(f->writes(), QStringList{ledTrace(0, "01 07 01 04 01 04 00 00 01 03 00 00 01 07 01 07")});

        // A new type clears the unit's library name.
        KvFxParams* params = f->data->kvFxParamsObject();
        params->setLibraryName(kUnit2, QStringLiteral("Hall"));
        f->record();
        QCOMPARE(fx->setFxType(8), 0);
        QCOMPARE(f->writes(), (QStringList{w8(WvDid::KDID_FxType, kUnit2, 8),
                                           ledTrace(0, "01 04 01 04 00 00 01 03 01 03 01 03 01 03 00 00")}));
        QCOMPARE(params->libraryName().at(kUnit2), QString());

        // A type outside the table lights nothing.
        f->set(kFxRtn2, WvDid::KDID_FxType, 12);
        f->record();
        fx->refreshLedEncoder();
        QCOMPARE(f->writes(), QStringList());

        fx->setChannelId(kCh);
        QCOMPARE(fx->setFxType(1), -1);
        QCOMPARE(fx->setFxBypass(true), -1);
    }

    void viewParams()
    {
        fx->applyViewParams({kFxRtn1 + 3});
        QCOMPARE(fx->channelId(), kFxRtn1 + 3);
        fx->applyViewParams({kCh});
        fx->applyViewParams({-1});
        fx->applyViewParams({kFxRtn1, kFxRtn2});
        fx->applyViewParams({QStringLiteral("x")});
        QCOMPARE(fx->channelId(), kFxRtn1 + 3);
    }

    // A Screen key for FX RTN 2's effect page lights while that page is shown on
    // screen 0; a key of another unit is darkened; leaving clears only the lit one.
    void userKeys()
    {
        assignScreenKey(2, {VM::KKvEditFxView, kFxRtn2, 0});  // LED 14
        assignScreenKey(20, {VM::KKvEditFxView, kFxRtn1, 0}); // LED 20
        assignScreenKey(3, {VM::KEditEqView, kFxRtn2, 0});    // another page
        f->set(kFxRtn2, WvDid::KDID_FxType, 0);
        f->record();
        f->data->viewManager()->changeView(VM::KKvEditFxView, 0, 0, 0, kFxRtn2, {}, true);
        QCOMPARE(f->writesTo(WvDid::KDID_LEDStatusUserSw).last(), w8(WvDid::KDID_LEDStatusUserSw, 20, 0));
        QVERIFY(f->writesTo(WvDid::KDID_LEDStatusUserSw).contains(w8(WvDid::KDID_LEDStatusUserSw, 14, 1)));
        QVERIFY(!f->writesTo(WvDid::KDID_LEDStatusUserSw).contains(w8(WvDid::KDID_LEDStatusUserSw, 14, 0)));

        // The refresh of every user key keeps the other unit's key dark.
        f->record();
        f->data->updateUserKeyLedAll();
        QCOMPARE(f->writesTo(WvDid::KDID_LEDStatusUserSw).filter(QStringLiteral(":000e ")).last(),
                 w8(WvDid::KDID_LEDStatusUserSw, 14, 1));
        QVERIFY(!f->writesTo(WvDid::KDID_LEDStatusUserSw).contains(w8(WvDid::KDID_LEDStatusUserSw, 20, 1)));

        f->record();
        f->data->viewManager()->changeView(VM::KMainView, 0, QList<QVariant>(), true);
        QCOMPARE(f->writesTo(WvDid::KDID_LEDStatusUserSw), QStringList{w8(WvDid::KDID_LEDStatusUserSw, 14, 0)});

        // While an image is applied the encoders still light, the user keys stay.
        f->data->setStoredImageFlag(true);
        f->set(kFxRtn2, WvDid::KDID_FxType, 4);
        f->record();
        f->data->viewManager()->changeView(VM::KKvEditFxView, 0, 0, 0, kFxRtn2, {}, true);
        QCOMPARE(f->writesTo(WvDid::KDID_LEDStatusUserSw), QStringList());
        QCOMPARE(f->writesTo(WvDid::KDID_EncorderLedBlock).size(), 1);
    }

    // ---- audio follow video

    void afvSteps_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected"); // -1: nothing written
        QTest::newRow("on level fine from 815") << 0 << true << false << 1 << int(WvDid::KDID_AFVOnLevel) << 815 << 816;
        QTest::newRow("on level panel from 815") << 0 << true << true << 1 << int(WvDid::KDID_AFVOnLevel) << 815 << 816;
        QTest::newRow("on level panel from 816") << 0 << true << true << 1 << int(WvDid::KDID_AFVOnLevel) << 816 << 817;
        QTest::newRow("off level coarse") << 1 << false << false << 1 << int(WvDid::KDID_AFVOffLevel) << 5 << 50;
        QTest::newRow("off level panel from 5") << 1 << true << true << 1 << int(WvDid::KDID_AFVOffLevel) << 5 << 6;
        QTest::newRow("panel above the top") << 1 << true << true << 40 << int(WvDid::KDID_AFVOffLevel) << 1000 << 1023;
        QTest::newRow("wait fine") << 2 << true << false << 1 << int(WvDid::KDID_AFVWaitTime) << 10 << 11;
        QTest::newRow("rise coarse from 98") << 3 << false << false << 1 << int(WvDid::KDID_AFVRiseTime) << 98 << 100;
        QTest::newRow("hold fine down from 0") << 5 << true << false << -1 << int(WvDid::KDID_AFVHoldTime) << 0 << -1;
        QTest::newRow("fall coarse down") << 6 << false << false << -2 << int(WvDid::KDID_AFVFallTime) << 50 << 40;
        QTest::newRow("encoder 4") << 4 << true << false << 1 << int(WvDid::KDID_AFVMaxTime) << 10 << -1;
        QTest::newRow("encoder 7") << 7 << true << false << 1 << int(WvDid::KDID_AFVMaxTime) << 10 << -1;
    }
    void afvSteps()
    {
        QFETCH(int, index);
        QFETCH(bool, fine);
        QFETCH(bool, panel);
        QFETCH(int, delta);
        QFETCH(int, did);
        QFETCH(int, start);
        QFETCH(int, expected);
        auto* afv = f->model<WvAfvSettingViewModel>(VM::KAfvSettingView);
        afv->setChannelId(kCh);
        f->set(kCh, did, start);
        f->record();
        if (panel)
            afv->handleEncoderEvent_public(index, delta);
        else
            afv->handleEncoderEvent(index, fine, delta);
        const int width = did == WvDid::KDID_AFVOnLevel || did == WvDid::KDID_AFVOffLevel ? 4 : 1;
        if (expected < 0)
            QCOMPARE(f->writes(), QStringList());
        else
            QCOMPARE(f->writes(), QStringList{writeTrace(did, kCh, le(expected, width))});
    }

    void afvSettings()
    {
        auto* afv = f->model<WvAfvSettingViewModel>(VM::KAfvSettingView);
        f->record();
        afv->setupLedEncoder();
        afv->refreshLedEncoder();
        const QString leds = ledTrace(0, "01 0A 01 01 01 03 01 05 00 00 01 06 01 02 00 00");
        QCOMPARE(f->writes(), (QStringList{leds, leds}));

        // The right half of a linked CH pair follows; of a ST IN pair it does not.
        f->set(kCh, WvDid::KDID_ChannelType, 0);
        f->set(kCh, WvDid::KDID_Link, 1);
        const int stIn1 = WvChannels::KCHID_STIN1;
        f->set(stIn1, WvDid::KDID_ChannelType, 1);
        f->set(stIn1, WvDid::KDID_Link, 1);
        afv->setChannelId(kCh);
        f->record();
        QCOMPARE(afv->setAfvModuleEnable(true), 0);
        afv->setChannelId(stIn1);
        QCOMPARE(afv->setAfvModuleEnable(true), 0);
        afv->setChannelId(0x0A00);
        QCOMPARE(afv->setAfvModuleEnable(true), -1);
        QCOMPARE(f->writes(), (QStringList{w8(WvDid::KDID_AFVModuleEnable, kCh, 1),
                                           w8(WvDid::KDID_AFVModuleEnable, kCh + 1, 1),
                                           w8(WvDid::KDID_AFVModuleEnable, stIn1, 1)}));
        QCOMPARE(f->value(kCh + 1, WvDid::KDID_AFVModuleEnable), 1);

        // The master switch is sent also when unchanged; a level goes to 0 dB once.
        afv->setChannelId(kCh);
        f->set(kCh, WvDid::KDID_AFVOnLevel, 500);
        const bool master = f->data->afvMasterEnable();
        f->record();
        afv->setAfvMasterEnable(master);
        afv->setLevelToZero(1);
        afv->setLevelToZero(1);
        afv->setLevelToZero(3);
        afv->setAfvModuleTest(true);
        QCOMPARE(f->writes(), (QStringList{w8(WvDid::KDID_AFVMasterEnable, 0, master ? 1 : 0),
                                           w32(WvDid::KDID_AFVOnLevel, kCh, 816),
                                           w8(WvDid::KDID_AFVModuleTest, kCh, 1)}));
    }

    void afvTriggerPorts()
    {
        auto* trigger = f->model<WvAfvTriggerSourceSelectViewModel>(VM::KAfvTriggerSourceSelectView);
        trigger->setChannelId(kCh);
        f->set(kCh, WvDid::KDID_AFVPortNum, 5);
        f->data->updateAfvPortAssignment(5, kCh, true);
        f->record();
        QCOMPARE(trigger->setTriggerSource(3, true), 0);
        QCOMPARE(f->data->afvPortChannels(5), QList<quint16>());
        QCOMPARE(f->data->afvPortChannels(3), QList<quint16>{kCh});
        QCOMPARE(trigger->setTriggerSource(3, false), 0);
        QCOMPARE(f->data->afvPortChannels(3), QList<quint16>());
        QCOMPARE(trigger->setTriggerSource(254, true), 0);
        QCOMPARE(f->data->afvPortChannels(40), QList<quint16>{kCh});
        QCOMPARE(f->writes(), (QStringList{w8(WvDid::KDID_AFVPortNum, kCh, 3), w8(WvDid::KDID_AFVPortNum, kCh, 255),
                                           w8(WvDid::KDID_AFVPortNum, kCh, 254)}));

        trigger->setChannelId(0x0A00);
        QCOMPARE(trigger->setTriggerSource(3, true), -1);

        f->record();
        trigger->setupLedEncoder();
        QCOMPARE(f->writes(), QStringList{ledTrace(0, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")});
    }
};

AURIVOX_TEST_MAIN(TstFxAfvViewModels)
#include "tst_fxafvviewmodels.moc"

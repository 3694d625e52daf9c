// The view-model base: parameter steps and sets with their console writes,
// the 0 dB stop, the linked trim, the shared Dante index, the user-key LEDs
// and the classes' channel-type answers.
#include <QSignalSpy>
#include <QtQml/qqml.h>
#include <QtTest>

#include "app/zatta.h"
#include "did/wvdataset.h"
#include "model/wvchannels.h"
#include "model/wvinputsource.h"
#include "qmlwarningguard.h"
#include "settings/wvuserdefinedcontrols.h"
#include "surface/wvkeyhandler.h"
#include "view/wvviewmodelbase.h"
#include "viewfixture.h"

using VM = WvViewManager;

namespace {
// Every console write leaves a line "<DID address in hex> <name>" in the
// utility object's list of recent writes.
class Writes
{
public:
    Writes()
        : m_spy(&m_zatta, &Zatta::didhackStrsChanged)
    {
    }
    int count() const { return int(m_spy.size()); }
    QString last() const { return m_zatta.didhackStrs().last().section(QLatin1Char(' '), 0, 0); }
    void clear() { m_spy.clear(); }

private:
    Zatta m_zatta;
    QSignalSpy m_spy;
};

QString hexAddress(int did, int index)
{
    return QString::number(quint32(did) << 16 | quint32(index), 16);
}

int valueOf(WvDataManager& data, int chid, int did)
{
    int v = -12345;
    data.getModuleValue(chid, did, v);
    return v;
}
} // namespace

class TstViewModelBase : public QObject
{
    Q_OBJECT

    WvDataManager* m_data = nullptr;
    WvViewModelBase* m_model = nullptr;

    WvViewModelBase* modelOf(int viewType, int screen)
    {
        return qobject_cast<WvViewModelBase*>(m_data->viewManager()->getViewModel(viewType, screen));
    }

private Q_SLOTS:
    void init()
    {
        m_data = new WvDataManager(2, nullptr);
        m_model = modelOf(VM::KEditInputView, 0);
        m_model->setChannelId(WvChannels::KCHID_CH05);
    }
    void cleanup()
    {
        delete m_data;
        m_data = nullptr;
    }

    void levelStepsStopAtZeroDb_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::newRow("fader up to 0 dB") << int(WvDid::KDID_FaderLvl) << 800 << 40 << 816;
        QTest::newRow("fader up from 0 dB") << int(WvDid::KDID_FaderLvl) << 816 << 40 << 856;
        QTest::newRow("fader down to 0 dB") << int(WvDid::KDID_FaderLvl) << 900 << -100 << 816;
        QTest::newRow("fader down from 0 dB") << int(WvDid::KDID_FaderLvl) << 816 << -40 << 776;
        QTest::newRow("fader up to 815") << int(WvDid::KDID_FaderLvl) << 800 << 15 << 815;
        QTest::newRow("fader up to 817") << int(WvDid::KDID_FaderLvl) << 800 << 17 << 816;
        QTest::newRow("fader down to 815") << int(WvDid::KDID_FaderLvl) << 830 << -15 << 816;
        QTest::newRow("fader clamps at max") << int(WvDid::KDID_FaderLvl) << 1000 << 40 << 1023;
        QTest::newRow("solo level") << int(WvDid::KDID_SoloLevel) << 700 << 200 << 816;
        QTest::newRow("first mix send") << int(WvDid::KDID_SendLvl01) << 900 << -200 << 816;
        QTest::newRow("last FX send") << int(WvDid::sendLevelDids.last()) << 800 << 100 << 816;
        QTest::newRow("stereo level has no stop") << int(WvDid::KDID_Mix2StLvl) << 800 << 40 << 840;
    }
    void levelStepsStopAtZeroDb()
    {
        QFETCH(int, did);
        QFETCH(int, start);
        QFETCH(int, delta);
        QFETCH(int, expected);
        const int chid = WvChannels::KCHID_CH05;
        m_data->setModuleValue(chid, did, start);
        Writes writes;
        QCOMPARE(m_model->stepLevel(did, delta, 0, 1023), 0);
        QCOMPARE(valueOf(*m_data, chid, did), expected);
        QCOMPARE(writes.count(), 1);
        QCOMPARE(writes.last(), hexAddress(did, chid));
    }

    void stepsThatChangeNothingWriteNothing_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("stepParam") << 0;
        QTest::newRow("stepParamS8") << 1;
        QTest::newRow("stepParamU8") << 2;
        QTest::newRow("stepLevel") << 3;
        QTest::newRow("stepChannelParamU8") << 4;
    }
    void stepsThatChangeNothingWriteNothing()
    {
        QFETCH(int, which);
        const int did = WvDid::KDID_FaderLvl;
        const int chid = WvChannels::KCHID_CH05;
        auto step = [&](int delta) {
            switch (which) {
            case 0:
                return m_model->stepParam(did, delta, 0, 100);
            case 1:
                return m_model->stepParamS8(did, delta, 0, 100);
            case 2:
                return m_model->stepParamU8(did, delta, 0, 100);
            case 3:
                return m_model->stepLevel(did, delta, 0, 100);
            default:
                return m_model->stepChannelParamU8(did, delta, 0, 100, chid);
            }
        };
        m_data->setModuleValue(chid, did, 100);
        Writes writes;
        QCOMPARE(step(+5), 0);
        QCOMPARE(step(0), 0);
        QCOMPARE(writes.count(), 0);
        QCOMPARE(valueOf(*m_data, chid, did), 100);
        QCOMPARE(step(-30), 0);
        QCOMPARE(valueOf(*m_data, chid, did), 70);
        QCOMPARE(writes.count(), 1);
    }

    void setsRefuseValuesOutsideTheRange()
    {
        const int did = WvDid::KDID_DTrimLvl;
        const int chid = WvChannels::KCHID_CH05;
        m_data->setModuleValue(chid, did, 40);
        Writes writes;
        QCOMPARE(m_model->setParam32(did, 141, 0, 140), -1);
        QCOMPARE(m_model->setParamValue32(did, -1, 0, 140), -1);
        QCOMPARE(m_model->setChannelParamU8(did, 200, 0, 140, chid), -1);
        QCOMPARE(writes.count(), 0);
        QCOMPARE(valueOf(*m_data, chid, did), 40);
        // An equal value is still stored and written.
        QCOMPARE(m_model->setParam32(did, 40, 0, 140), 0);
        QCOMPARE(writes.count(), 1);
        QCOMPARE(m_model->setChannelParam32(did, 90, 0, 140, 7), 0);
        QCOMPARE(valueOf(*m_data, 7, did), 90);
        QCOMPARE(writes.last(), hexAddress(did, 7));
        // The clamped form pulls the value into the range instead.
        QCOMPARE(m_model->setParamClampedU8(did, 300, 0, 140), 0);
        QCOMPARE(valueOf(*m_data, chid, did), 140);
    }

    void anFxReturnWritesItsFxSendsThroughFxToFxDids()
    {
        const int chid = WvChannels::KCHID_FXRTN2;
        const int did = WvDid::KDID_SendLvlFX1;
        m_data->setModuleValue(chid, did, 100);
        Writes writes;
        QCOMPARE(m_model->stepChannelLevel(did, 10, 0, 1023, chid), 0);
        QCOMPARE(writes.last(), hexAddress(WvDid::fxReturnSendDid(uint16_t(did), chid), chid));
        QCOMPARE(valueOf(*m_data, chid, did), 110);
    }

    void linkedDigitalTrimKeepsTheOffset_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("newLeft");
        QTest::addColumn<int>("newRight");
        QTest::newRow("up to the top") << 0 << 130 << 138 << 10 << 132 << 140;
        QTest::newRow("down to zero") << 0 << 5 << 2 << -4 << 3 << 0;
        QTest::newRow("zero step") << 0 << 5 << 2 << 0 << 5 << 2;
        QTest::newRow("free move") << 0 << 50 << 60 << -7 << 43 << 53;
        QTest::newRow("ST IN right trim") << int(WvChannels::KCHID_STIN2) << 10 << 135 << 9 << 15 << 140;
    }
    void linkedDigitalTrimKeepsTheOffset()
    {
        QFETCH(int, chid);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, delta);
        const bool stIn = (chid >> 8) == WvChannels::KTYPE_STIN;
        const int partnerDid = stIn ? WvDid::KDID_DTrimLvl_StInR : WvDid::KDID_DTrimLvl;
        const int partner = stIn ? chid : chid + 1;
        m_data->setModuleValue(chid, WvDid::KDID_DTrimLvl, left);
        m_data->setModuleValue(partner, partnerDid, right);
        Writes writes;
        QCOMPARE(m_model->stepLinkedDigitalTrim(delta, chid), 0);
        QTEST(valueOf(*m_data, chid, WvDid::KDID_DTrimLvl), "newLeft");
        QTEST(valueOf(*m_data, partner, partnerDid), "newRight");
        QCOMPARE(writes.count(), delta == 0 ? 0 : 2);
        if (delta != 0)
            QCOMPARE(writes.last(), hexAddress(partnerDid, partner));
    }

    void toggleFxBypassOnlyOnFxReturns()
    {
        Writes writes;
        m_model->toggleFxBypassSw(); // CH 5: nothing
        QCOMPARE(writes.count(), 0);
        m_model->setChannelId(WvChannels::KCHID_FXRTN3);
        writes.clear(); // the input page selects its edit meter on a channel change
        m_model->toggleFxBypassSw();
        QCOMPARE(writes.count(), 1);
        QCOMPARE(writes.last(), hexAddress(WvDid::KDID_FxBypassSw, 2));
        QCOMPARE(valueOf(*m_data, WvChannels::KCHID_FXRTN3, WvDid::KDID_FxBypassSw), 1);
        m_model->toggleFxBypassSw();
        QCOMPARE(valueOf(*m_data, WvChannels::KCHID_FXRTN3, WvDid::KDID_FxBypassSw), 0);
    }

    void linkedAnswersForStereoCapableTypesOnly()
    {
        m_data->setModuleValue(4, WvDid::KDID_Link, 1);
        QVERIFY(m_model->linked(4));
        QVERIFY(!m_model->linked(6));
        QCOMPARE(valueOf(*m_data, WvChannels::KCHID_FXRTN1, WvDid::KDID_Link), 1);
        QVERIFY(!m_model->linked(WvChannels::KCHID_FXRTN1));
        m_data->setModuleValue(WvChannels::KCHID_DCA1, WvDid::KDID_Link, 1);
        QVERIFY(!m_model->linked(WvChannels::KCHID_DCA1));
        QVERIFY(!m_model->linked(4000)); // no module
        QCOMPARE(m_model->getModule(4000), m_data->moduleByChid(WvChannels::KCHID_NoAsgn));
        QCOMPARE(m_model->getModule(7), m_data->moduleByChid(7));
    }

    void unknownChannelsAreRefused()
    {
        Writes writes;
        QCOMPARE(m_model->stepChannelLevel(WvDid::KDID_FaderLvl, 1, 0, 1023, 4000), -1);
        QCOMPARE(m_model->setChannelParam32(WvDid::KDID_FaderLvl, 1, 0, 1023, 4000), -1);
        QCOMPARE(m_model->stepLinkedDigitalTrim(3, 4000), -1);
        QCOMPARE(writes.count(), 0);
    }

    void inputSourceParameters()
    {
        QCOMPARE(m_model->setInputSourceParam(nullptr, WvDid::KDID_PhantomSw, 1), -1);
        WvInputSource source;
        auto* values = new WvDataSet(&source);
        source.setData(values);
        source.setRouterIn(5);
        values->setValue(WvDid::KDID_PhantomSw, 1);
        QSignalSpy changed(&source, &WvInputSource::dataChanged);
        Writes writes;
        QCOMPARE(m_model->setInputSourceParam(&source, WvDid::KDID_PhantomSw, 0x101), 0);
        QCOMPARE(writes.count(), 0); // same low byte
        QCOMPARE(m_model->setInputSourceParam(&source, WvDid::KDID_PhantomSw, 0), 0);
        QCOMPARE(values->value(WvDid::KDID_PhantomSw), 0);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(writes.count(), 1);
        QCOMPARE(writes.last(), hexAddress(WvDid::KDID_PhantomSw, 4));
    }

    void selectedDanteIndexIsSharedPerScreen()
    {
        WvViewModelBase* a = modelOf(VM::KKvDanteSetupView, 1);
        WvViewModelBase* b = modelOf(VM::KMenuView, 1);
        WvViewModelBase* other = modelOf(VM::KKvDanteSetupView, 0);
        QSignalSpy changed(a, &WvViewModelBase::selectedDanteIndexChanged);
        const int before = other->selectedDanteIndex();
        a->setSelectedDanteIndex(before + 3);
        a->setSelectedDanteIndex(before + 3);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(b->selectedDanteIndex(), before + 3);
        QCOMPARE(other->selectedDanteIndex(), before);
        a->setSelectedDanteIndex(0);
    }

    void channelIdIsAnnouncedEvenWhenUnchanged()
    {
        QSignalSpy changed(m_model, &WvViewModelBase::channelIdChanged);
        m_model->setChannelId(WvChannels::KCHID_CH05);
        m_model->setChannelId(0x10004); // low 16 bits
        QCOMPARE(changed.size(), 2);
        QCOMPARE(m_model->channelId(), 4);
    }

    void encoderLeds()
    {
        Writes writes;
        QCOMPARE(m_model->setLedEncoderBlock({{1, 2}, {1, 2}}, false), -1);
        QCOMPARE(writes.count(), 0);
        QList<QPair<int, int>> leds(8, qMakePair(1, 3));
        QCOMPARE(m_model->setLedEncoderBlock(leds, false), 0);
        QCOMPARE(writes.count(), 1);
        QCOMPARE(m_model->setLedEncoderBlock(leds, false), 0); // unchanged, not forced
        QCOMPARE(writes.count(), 1);
        WvViewModelBase* second = modelOf(VM::KEditInputView, 1);
        QCOMPARE(second->setLedEncoder(2, 1, 4, true), 0);
        QCOMPARE(writes.last(), hexAddress(WvDid::KDID_LEDStatusEncorder, 10));
    }

    void chEditMeterSelectionAndGainReport()
    {
        Writes writes;
        m_model->setChEditMeterSel(2);
        QCOMPARE(writes.last(), hexAddress(WvDid::KDID_CHEditMeterSel, 3));
        m_model->informGainToAppOrXAGUI(5, 1, 2, 3, true);
        QCOMPARE(writes.last(), hexAddress(WvDid::KDID_AppQL16GainValueAdj, 5));
    }

    void fullscreenModeEndsTheFullscreenUse()
    {
        WvViewManager* views = m_data->viewManager();
        m_model->setFullscreenMode(true);
        QVERIFY(m_data->fullscreenMode());
        views->setIsFullscreen(true);
        QSignalSpy spy(views, &WvViewManager::isFullscreenChanged);
        Writes writes;
        m_model->setFullscreenMode(false);
        QVERIFY(!m_data->fullscreenMode());
        QVERIFY(!views->isFullscreen());
        QCOMPARE(spy.size(), 1);
        m_model->setFullscreenMode(false); // unchanged: still written
        QCOMPARE(writes.count(), 2);
        QCOMPARE(writes.last(), hexAddress(WvDid::KDID_FullScreenMode, 0));
    }

    void userKeyLedsOfAView()
    {
        WvViewManager* views = m_data->viewManager();
        WvUserDefinedControls* controls = m_data->userDefinedControls();
        WvKeyHandler* keys = m_data->keyHandler();
        // Key 0 (LED 12) opens the monitor page, key 7 (LED 1) the meter page,
        // key 20 (LED 20) the ST 2110 session page.
        controls->setUserKeyAssign(0, 21, {34, 33});
        controls->setUserKeyAssign(7, 21, {39});
        controls->setUserKeyAssign(20, 21, {82, 83});

        views->changeView(VM::KSetupMonitorView, 0, {}, true);
        QCOMPARE(keys->userKeyLedStatus(12), 1);
        QCOMPARE(views->lastTalkbackMonitorSoloOsc(), int(VM::KSetupMonitorView));
        views->changeView(VM::KSetupMonitorView, 1, {}, true);
        // Leaving a page that the other screen still shows keeps its LED lit.
        views->changeView(VM::KMainView, 0, {}, true);
        QCOMPARE(keys->userKeyLedStatus(12), 1);
        views->changeView(VM::KMainView, 1, {}, true);
        QCOMPARE(keys->userKeyLedStatus(12), 0);

        views->changeView(VM::KST2110SessionView, 0, {}, true);
        QCOMPARE(keys->userKeyLedStatus(20), 1);
        views->changeView(VM::KMainView, 0, {}, true);
        QCOMPARE(keys->userKeyLedStatus(20), 0);

        // The meter page only clears its LED; a stored image being applied lights nothing.
        keys->setUserKeyLedStatus(1, 1);
        views->changeView(VM::KMeterView, 0, {}, true);
        views->changeView(VM::KMainView, 0, {}, true);
        QCOMPARE(keys->userKeyLedStatus(1), 0);
        m_data->setStoredImageFlag(true);
        modelOf(VM::KSetupMonitorView, 0)->lightViewUserKeyLeds();
        QCOMPARE(keys->userKeyLedStatus(12), 0);
    }

    void channelTypeAnswersOfTheClasses_data()
    {
        QTest::addColumn<int>("viewType");
        QTest::addColumn<QList<int>>("supported");
        const QList<int> all = {0, 1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("main") << int(VM::KMainView) << all;
        QTest::newRow("input") << int(VM::KEditInputView) << QList<int>{0, 1};
        QTest::newRow("gate") << int(VM::KEditGateView) << QList<int>{0};
        QTest::newRow("comp") << int(VM::KEditCompView) << QList<int>{0, 3, 4};
        QTest::newRow("geq") << int(VM::KEditGEqView) << QList<int>{3, 4};
        QTest::newRow("overview") << int(VM::KEditOverviewView) << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("keyboard") << int(VM::KKvEditKeyboardView) << QList<int>{0, 1, 2, 3, 4, 6};
        QTest::newRow("fx") << int(VM::KKvEditFxView) << QList<int>{2};
        QTest::newRow("afv setting") << int(VM::KAfvSettingView) << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("afv trigger") << int(VM::KAfvTriggerSourceSelectView) << all;
        QTest::newRow("library eq") << int(VM::KLibraryEQ) << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("library gate") << int(VM::KLibraryGate) << QList<int>{0};
        QTest::newRow("library fx") << int(VM::KLibraryFx) << QList<int>{2};
        QTest::newRow("module library output") << int(VM::KLibraryModule_Output)
                                               << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("send overview") << int(VM::KSendOverviewView) << all;
    }
    void channelTypeAnswersOfTheClasses()
    {
        QFETCH(int, viewType);
        QFETCH(QList<int>, supported);
        WvViewModelBase* m = modelOf(viewType, 1);
        for (int type = 0; type <= 7; ++type)
            QCOMPARE(m->isSupportedChannelType(type), supported.contains(type));
    }

    void theOverviewRegistersItsQmlType()
    {
        QVERIFY(qmlTypeId("WvChEditOverviewViewModel", 1, 0, "WvChEditOverviewViewModel") >= 0);
    }
};

AURIVOX_TEST_MAIN(TstViewModelBase)
#include "tst_viewmodelbase.moc"

// The view manager: view models per screen, page history, channel and module
// stepping, the DCA-spill rule, encoder routing, blink phases and previews.
#include <QSignalSpy>
#include <QtTest>

#include "model/wvchannels.h"
#include "names/kvlayersetup.h"
#include "qmlwarningguard.h"
#include "surface/wvfaderhandler.h"
#include "surface/wvkeyhandler.h"
#include "view/wvviewmodelbase.h"
#include "viewfixture.h"
#include "viewmodels/dante/kvdanteiodeviceviewmodel.h"
#include "viewmodels/library/wvlibrarycompviewmodel.h"
#include "viewmodels/library/wvlibrarygeqviewmodel.h"

using VM = WvViewManager;

namespace {
WvViewModelBase* model(WvViewManager* views, int viewType, int screen)
{
    return qobject_cast<WvViewModelBase*>(views->getViewModel(viewType, screen));
}

// Grid of 2 screens: CH 1-40 in blocks 0-4, ST IN 1-2 and FX RTN 1-4 in block 5,
// MIX 1-8 in block 6, DCA 1-8 in block 7; the other blocks stay empty.
QList<int> twoScreenGrid()
{
    QList<int> chids;
    for (int i = 0; i < 40; ++i)
        chids << i;
    chids << 256 << 257 << 512 << 513 << 514 << 515 << 0xFFFF << 0xFFFF;
    for (int i = 0; i < 8; ++i)
        chids << 768 + i;
    for (int i = 0; i < 8; ++i)
        chids << 1536 + i;
    return chids;
}
} // namespace

class TstViewManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildsOneViewModelPerViewTypeAndScreen_data()
    {
        QTest::addColumn<int>("screens");
        QTest::newRow("16-fader") << 2;
        QTest::newRow("24-fader") << 3;
    }
    void buildsOneViewModelPerViewTypeAndScreen()
    {
        QFETCH(int, screens);
        WvDataManager data(screens, nullptr);
        WvViewManager* views = data.viewManager();
        QVERIFY(views);
        QCOMPARE(views->viewModelCount(), VM::KViewNum * screens);
        for (int s = 0; s < screens; ++s) {
            QCOMPARE(views->history(s), QList<int>{VM::KMainView});
            QCOMPARE(views->currentView(s), VM::KMainView);
            for (int v = 0; v < VM::KViewNum; ++v) {
                WvViewModelBase* m = model(views, v, s);
                QVERIFY2(m, qPrintable(QStringLiteral("view %1 screen %2").arg(v).arg(s)));
                QCOMPARE(m->viewType(), v);
                QCOMPARE(m->screenId(), s);
                QCOMPARE(m->parent(), views);
                QCOMPARE(m->isActive(), v == VM::KMainView);
            }
        }
        KvDanteIODeviceViewModel* extra = views->extraDanteViewModel();
        QVERIFY(extra);
        QCOMPARE(extra->viewType(), int(VM::KKvDanteIODeviceView));
        QCOMPARE(extra->screenId(), 3);
        QVERIFY(!extra->isActive());
        // Indexes outside the tables answer null or a neutral value.
        QCOMPARE(views->getViewModel(VM::KViewNum, 0), nullptr);
        QCOMPARE(views->getViewModel(-1, 0), nullptr);
        QCOMPARE(views->getViewModel(0, screens), nullptr);
        QCOMPARE(views->getViewModel(0, -1), nullptr);
        QCOMPARE(views->moduleId(7), 0);
        QCOMPARE(views->previousView(-2), 0);
        QCOMPARE(views->currentView(9), VM::KMainView);
        QCOMPARE(views->changeView(VM::KMenuView, screens, {}, true), -1);
        QCOMPARE(views->changeView(VM::KViewNum, 0, {}, true), -1);
    }

    void aQmlMadeObjectHasNoViewModels()
    {
        WvViewManager views;
        QCOMPARE(views.viewModelCount(), 0);
        QCOMPARE(views.getViewModel(0, 0), nullptr);
        QCOMPARE(views.changeView(VM::KMenuView, 0, {}, true), -1);
        QCOMPARE(views.resetHome(0), -1);
        QCOMPARE(views.ulx_currentViewModel(), nullptr);
    }

    void classifications()
    {
        QVERIFY(!VM::isEditView(VM::KMenuView));
        QVERIFY(!VM::isEditView(VM::KSendOverviewView));
        QVERIFY(!VM::isEditView(VM::KSetupReturnTalkbackView));
        QVERIFY(VM::isEditView(VM::KAfvTriggerSourceSelectView));
        QVERIFY(VM::isSupportedChannel(VM::KKvEditKeyboardView, WvChannels::KCHID_DCA1));
        QVERIFY(VM::isSupportedChannel(VM::KKvEditKeyboardView, WvChannels::KCHID_MuteGrp8));
        QVERIFY(!VM::isSupportedChannel(VM::KKvEditKeyboardView, WvChannels::KCHID_FXSend1));
        for (int v = 0; v < VM::KViewNum; ++v)
            QVERIFY(!VM::isSupportedChannel(v, 2048));
        QVERIFY(VM::isEditTabViewByChid(VM::KEditGEqView, WvChannels::KCHID_MainLR));
        QVERIFY(!VM::isEditTabViewByChid(VM::KEditOverviewView, 1280));
    }

    void historyFollowsPageChanges()
    {
        WvDataManager data(2, nullptr);
        WvViewManager* views = data.viewManager();
        const int s = 1;
        struct Step {
            int view;
            bool history;
            QList<int> expected;
        };
        const QList<Step> steps = {
            {VM::KEditEqView, true, {0, 8}},
            {VM::KEditCompView, false, {0, 8, 7}},
            {VM::KEditSendPanView, false, {0, 8, 3}},
            {VM::KEditSendPanView, true, {0, 8, 3, 3}},
            {VM::KMainView, false, {0}},
            {VM::KMenuView, false, {0, 15}},
            {VM::KMenuView, false, {0, 15}},
        };
        for (const Step& step : steps) {
            QCOMPARE(views->changeView(step.view, s, {}, step.history), 0);
            QCOMPARE(views->history(s), step.expected);
            QCOMPARE(views->currentView(s), VM::ViewType(step.view));
            QVERIFY(model(views, step.view, s)->isActive());
        }
        QCOMPARE(views->history(0), QList<int>{0});
    }

    void pageChangeSwitchesActivationAndAnnounces()
    {
        WvDataManager data(2, nullptr);
        WvViewManager* views = data.viewManager();
        QSignalSpy changed(views, &WvViewManager::viewChanged);
        QSignalSpy current(views, &WvViewManager::ulx_currentViewChanged);
        views->changeView(VM::KMenuView, 0, {}, true);
        QVERIFY(!model(views, VM::KMainView, 0)->isActive());
        QVERIFY(model(views, VM::KMenuView, 0)->isActive());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0), (QList<QVariant>{0, int(VM::KMenuView), int(VM::KMainView)}));
        QCOMPARE(data.appViewType_by_noticeView(), int(VM::KMenuView));
        // The same page again: no viewChanged, but the current view is announced.
        views->changeView(VM::KMenuView, 0, {}, false);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(current.size(), 2);
        QCOMPARE(views->ulx_currentView(), VM::KMenuView);
        QCOMPARE(views->ulx_currentViewModel(), views->getViewModel(VM::KMenuView, 0));
    }

    void deleteEditViewsAndTrims()
    {
        WvDataManager data(3, nullptr);
        WvViewManager* views = data.viewManager();
        for (int v : {1, 8, 15, 7, 14})
            views->changeView(v, 2, {}, true);
        QCOMPARE(views->history(2), (QList<int>{0, 1, 8, 15, 7, 14}));
        views->deleteEditViewFromHistory(2);
        QCOMPARE(views->history(2), (QList<int>{0, 15}));

        for (int v : {31, 60, 61, 62})
            views->changeView(v, 0, {}, true);
        model(views, VM::KKvDanteIODeviceSettingsView, 0)->clearIODeviceSettingViewHistory();
        QCOMPARE(views->history(0), (QList<int>{0, 31, 60}));
        // No multitrack page in the history: the first entry stays.
        model(views, VM::KKvDanteIODeviceView, 0)->clearMtrChildrenViewHistory();
        QCOMPARE(views->history(0), QList<int>{0});

        for (int v : {67, 68, 70})
            views->changeView(v, 1, {}, true);
        views->trimHistoryToMultiTrackRecorder(1);
        QCOMPARE(views->history(1), (QList<int>{0, 67}));
    }

    void goingBack()
    {
        WvDataManager data(2, nullptr);
        WvViewManager* views = data.viewManager();
        QCOMPARE(views->previousView(0), 0);
        QCOMPARE(views->changePreviousView(0, QList<QVariant>{}), 0);
        QCOMPARE(views->history(0), QList<int>{0});

        views->changeView(VM::KMenuView, 0, {}, true);
        views->changeView(VM::KMeterView, 0, {}, true);
        QCOMPARE(views->previousView(0), int(VM::KMenuView));
        QCOMPARE(views->changePreviousView(0, QList<QVariant>{}), int(VM::KMenuView));
        QCOMPARE(views->history(0), (QList<int>{0, 15}));
        QCOMPARE(views->currentView(0), VM::KMenuView);
        QVERIFY(model(views, VM::KMenuView, 0)->isActive());
        QVERIFY(!model(views, VM::KMeterView, 0)->isActive());

        // The gate page cannot show an ST IN channel: back to the home page.
        views->changeView(VM::KEditGateView, 1, {}, true);
        views->changeView(VM::KEditEqView, 1, {}, true);
        QCOMPARE(views->changePreviousView(1, int(WvChannels::KCHID_STIN1)), int(VM::KMainView));
        QCOMPARE(views->currentView(1), VM::KMainView);
        QCOMPARE(views->history(1), (QList<int>{0, 6}));
        QCOMPARE(views->currentChannelId(1), int(WvChannels::KCHID_STIN1));
    }

    void resetHomeKeepsTheMeterPage_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QList<int>>("history");
        QTest::addColumn<int>("target");
        QTest::newRow("keep") << true << QList<int>{0, 39} << int(VM::KMeterView);
        QTest::newRow("home") << false << QList<int>{0} << int(VM::KMainView);
    }
    void resetHomeKeepsTheMeterPage()
    {
        QFETCH(bool, keep);
        QFETCH(QList<int>, history);
        QFETCH(int, target);
        WvDataManager data(2, nullptr);
        data.set_meterScreenKeep(keep);
        WvViewManager* views = data.viewManager();
        for (int v : {39, 15, 8})
            views->changeView(v, 0, {}, true);
        views->setChannel(0, 5);
        QCOMPARE(views->resetHome(0), target);
        QCOMPARE(views->history(0), history);
        QCOMPARE(views->currentView(0), VM::ViewType(target));
        QCOMPARE(views->currentChannelId(0), 5);
        QVERIFY(model(views, target, 0)->isActive());
        QVERIFY(!model(views, VM::KEditEqView, 0)->isActive());
        QCOMPARE(views->resetHome(2), -1);
    }

    void dcaSpillRefusesOtherChannels_data()
    {
        QTest::addColumn<int>("faderMode");
        QTest::addColumn<int>("result");
        QTest::newRow("normal") << int(WvFaderHandler::KNormal) << -1;
        QTest::newRow("sends on fader") << int(WvFaderHandler::KSendsOnFader) << 0;
    }
    void dcaSpillRefusesOtherChannels()
    {
        QFETCH(int, faderMode);
        QFETCH(int, result);
        WvDataManager data(2, nullptr);
        WvViewManager* views = data.viewManager();
        fillBlocks(data, {0, 1, 2, 3}, true);
        data.set_isDcaSpillOverOn(true);
        data.faderHandler()->setMode(WvFaderHandler::FaderMode(faderMode));

        DebugLines log;
        QCOMPARE(views->setChannel(0, 2), 0);
        QCOMPARE(views->currentChannelId(0), 2);
        QCOMPARE(views->setChannel(0, 20), result);
        QCOMPARE(views->currentChannelId(0), result == 0 ? 20 : 2);
        QCOMPARE(log.count(QStringLiteral("home object can't be found")), result == 0 ? 0 : 1);

        // A page change to a refused channel leaves the new page current but inactive.
        const int rc = views->changeView(VM::KEditEqView, 0, 0, 0, 21, {}, true);
        QCOMPARE(rc, result);
        QCOMPARE(views->currentView(0), VM::KEditEqView);
        QCOMPARE(model(views, VM::KEditEqView, 0)->isActive(), result == 0);
    }

    void dcaSpillCheckSendsScreensHome()
    {
        WvDataManager data(3, nullptr);
        WvViewManager* views = data.viewManager();
        fillBlocks(data, {0, 1, 2, 3}, true);
        views->changeView(VM::KDcaMuteGrpSetupView, 0, {}, true);
        views->changeView(VM::KMenuView, 1, {}, true);
        views->changeView(VM::KEditEqView, 2, 0, 0, 7, {}, true);

        DebugLines log;
        views->checkChannelDcaSpill(); // spill off: nothing
        QCOMPARE(log.count(QStringLiteral("home object can't be found")), 0);
        data.set_isDcaSpillOverOn(true);
        views->checkChannelDcaSpill();
        QCOMPARE(log.count(QStringLiteral("だから実施")), 1);
        QCOMPARE(log.count(QStringLiteral("だからcontinue")), 1);
        // The DCA page and the EQ page of channel 7 (outside the spill) go home.
        QCOMPARE(log.count(QStringLiteral("home object can't be found")), 2);
    }

    void moduleSteppingWrapsAtTheMasterPosition()
    {
        WvDataManager data(2, nullptr);
        WvViewManager* views = data.viewManager();
        fillBlocks(data, twoScreenGrid());
        data.moduleByChid(data.layerSetup()->master())->setParam(WvDid::KDID_Visible, 1);
        const int master = 2 * 56;

        QCOMPARE(views->nextModuleId(0), 1);
        QCOMPARE(views->moduleId(0), 0); // stepping only answers
        QCOMPARE(views->prevModuleId(0), master);
        views->updateModuleId(0, 45);
        QCOMPARE(views->nextModuleId(0), 48); // 46 and 47 hold no channel
        views->updateModuleId(0, 55);
        // DCAs (56-63) never qualify and 64-111 are empty: on to the master position, then 0.
        QCOMPARE(views->nextModuleId(0), master);
        views->updateModuleId(0, master);
        QCOMPARE(views->nextModuleId(0), 0);
        QCOMPARE(views->prevModuleId(0), 55);

        // An invisible master strip is skipped.
        data.moduleByChid(data.layerSetup()->master())->setParam(WvDid::KDID_Visible, 0);
        views->updateModuleId(0, 55);
        QCOMPARE(views->nextModuleId(0), 0);
        // A module index outside the grid still ends the walk.
        views->updateModuleId(0, 5000);
        QVERIFY(views->nextModuleId(0) >= 0);
    }

    void channelSteppingFollowsThePage()
    {
        WvDataManager data(2, nullptr);
        WvViewManager* views = data.viewManager();
        fillBlocks(data, twoScreenGrid());
        // The gate page shows CH channels only: from CH 40 the next is CH 1 (wrapping).
        views->changeView(VM::KEditGateView, 0, 4, 7, 39, {}, true);
        QCOMPARE(views->moduleId(0), 39);
        QCOMPARE(views->nextChannel(0, true), 0);
        QCOMPARE(views->currentChannelId(0), 39); // dry run changes nothing
        QCOMPARE(views->moduleId(0), 39);
        QCOMPARE(views->nextChannel(0), 0);
        QCOMPARE(views->currentChannelId(0), 0);
        QCOMPARE(views->moduleId(0), 0);
        QCOMPARE(views->prevChannel(0), 39);

        // The EQ page also shows ST IN: from CH 40 on to ST IN 1; in full-screen
        // use every screen follows the module position.
        data.set_fullscreenMode(true);
        views->changeView(VM::KEditEqView, 0, 4, 7, 39, {}, true);
        QCOMPARE(views->nextChannel(0), int(WvChannels::KCHID_STIN1));
        QCOMPARE(views->moduleId(0), 40);
        QCOMPARE(views->moduleId(1), 40);
    }

    void channelSteppingInADcaSpill()
    {
        WvDataManager data(2, nullptr);
        WvViewManager* views = data.viewManager();
        fillBlocks(data, {3, 4, 5}, true);
        data.set_isDcaSpillOverOn(true);
        views->changeView(VM::KEditEqView, 0, 0, 0, 5, {}, true);
        views->updateModuleId(0, 30);
        QCOMPARE(views->nextChannel(0), 3);
        QCOMPARE(views->currentChannelId(0), 3);
        QCOMPARE(views->moduleId(0), 30); // the spill keeps the module index
        QCOMPARE(views->prevChannel(0, true), 5);
        QCOMPARE(views->nextModuleId(0), 1);
    }

    void fixModuleIdsAfterLinkMovesOffHiddenModules()
    {
        WvDataManager data(2, nullptr);
        WvViewManager* views = data.viewManager();
        fillBlocks(data, twoScreenGrid());
        views->updateModuleId(0, 3);
        views->updateModuleId(1, 10);
        data.moduleByChid(3)->setParam(WvDid::KDID_Visible, 0);
        views->fixModuleIdsAfterLink();
        QCOMPARE(views->moduleId(0), 2);
        QCOMPARE(views->moduleId(1), 10);
    }

    void encoderRouting_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("screens");
        QTest::addColumn<bool>("routed");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("encoder");
        QTest::newRow("13 on two screens") << 13 << 2 << true << 1 << 5;
        QTest::newRow("16 on two screens") << 16 << 2 << false << 0 << 0;
        QTest::newRow("16 on three screens") << 16 << 3 << true << 2 << 0;
        QTest::newRow("negative") << -1 << 3 << false << 0 << 0;
    }
    void encoderRouting()
    {
        QFETCH(int, index);
        QFETCH(int, screens);
        QFETCH(bool, routed);
        int screen = 0;
        int encoder = 0;
        QCOMPARE(VM::routeEncoder(index, screens, screen, encoder), routed);
        if (routed) {
            QTEST(screen, "screen");
            QTEST(encoder, "encoder");
        }
    }

    void encoderEventsServeHomeCombinationsAndWaitWhileBusy()
    {
        WvDataManager data(2, nullptr);
        WvViewManager* views = data.viewManager();
        DebugLines log;
        data.appSetInOperationFlag(true, QStringLiteral("test"));
        data.keyHandler()->setMiscKeyState(WvKeyHandler::KMiscHome, 2);
        Q_EMIT data.keyHandler()->encoderEvent(13, true, 1);
        // The view manager's refusal; the data manager's slot logs its own (tag "f").
        QCOMPARE(log.count(QStringLiteral("忙しいときは何もしない。z")), 1);
        QVERIFY(!data.homeComboFlag());

        data.appSetInOperationFlag(false, QStringLiteral("test"));
        views->handleEncoderEvent(13, true, 1);
        QVERIFY(data.homeComboFlag());
        QVERIFY(!data.menuComboFlag());
        data.keyHandler()->setMiscKeyState(WvKeyHandler::KMiscMenu, 1);
        views->handleEncoderEvent(16, false, -1);
        QVERIFY(!data.menuComboFlag()); // HOME held and not locked: the event ends there
    }

    void blinkPhases()
    {
        WvDataManager data(2, nullptr);
        WvViewManager* views = data.viewManager();
        QSignalSpy fast(views, &WvViewManager::blink125msChanged);
        QSignalSpy state(views, &WvViewManager::blinkStateChanged);
        QSignalSpy slow(views, &WvViewManager::blink1000msChanged);
        for (int i = 0; i < 8; ++i)
            views->onTimeout();
        QCOMPARE(fast.size(), 8);
        QCOMPARE(state.size(), 2);
        QCOMPARE(slow.size(), 1);
        QCOMPARE(views->blink125ms(), false);
        QCOMPARE(views->blinkState(), false);
        QCOMPARE(views->blink1000ms(), true);
    }

    void lastEditViewMemories()
    {
        WvDataManager data(2, nullptr);
        WvViewManager* views = data.viewManager();
        QCOMPARE(views->lastEditView(WvChannels::KTYPE_FXRTN), VM::KKvEditFxView);
        QCOMPARE(views->commonLastEditView(), VM::KEditOverviewView);

        views->updateLastEditView(VM::KLibraryGate, 4);
        QCOMPARE(views->lastEditView(WvChannels::KTYPE_CH), VM::KLibraryGate);
        QCOMPARE(views->lastEditTabView(WvChannels::KTYPE_CH), VM::KEditInputView);
        views->updateLastEditView(VM::KEditGEqView, WvChannels::KCHID_MainLR);
        QCOMPARE(views->lastEditView(WvChannels::KTYPE_MainLR), VM::KEditGEqView);
        QCOMPARE(views->lastEditTabView(WvChannels::KTYPE_MIX), VM::KEditGEqView);
        // Not an edit view, and channels outside the memory: nothing changes.
        views->updateLastEditView(VM::KMenuView, 4);
        views->updateLastEditView(VM::KEditEqView, WvChannels::KCHID_MainR);
        QCOMPARE(views->commonLastEditView(), VM::KEditGEqView);
        // Higher types: the common view when its screen-0 page can show the type.
        QCOMPARE(views->lastEditView(WvChannels::KTYPE_DCA), VM::KEditOverviewView);
        views->updateLastEditView(VM::KKvEditKeyboardView, 0);
        QCOMPARE(views->lastEditView(WvChannels::KTYPE_DCA), VM::KKvEditKeyboardView);
        QCOMPARE(views->lastEditTabView(WvChannels::KTYPE_DCA), VM::KEditOverviewView);
        QCOMPARE(views->lastEditView(WvChannels::Type(-3)), VM::KEditOverviewView);
    }

    void fullscreenHistories()
    {
        WvDataManager data(2, nullptr);
        WvViewManager* views = data.viewManager();
        QCOMPARE(views->fullscreenHistory(WvChannels::KTYPE_STIN, 2), VM::KEditSendPanView);
        QCOMPARE(views->fullscreenHistory(WvChannels::KTYPE_MainLR, 1), VM::KEditGEqView);
        QSignalSpy changed(views, &WvViewManager::fullscreenHistoryChanged);
        views->setFullscreenHistory(WvChannels::KTYPE_CH, 1, VM::KEditGateView);
        views->setFullscreenHistory(WvChannels::KTYPE_CH, 1, VM::KEditGateView);
        views->setFullscreenHistory(WvChannels::KTYPE_CH, 2, VM::KLibraryEQ);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(views->fullscreenHistory(WvChannels::KTYPE_CH, 1), VM::KEditGateView);
        QCOMPARE(views->fullscreenTabHistory(WvChannels::KTYPE_CH, 1), VM::KEditGateView);
        QCOMPARE(views->fullscreenHistory(WvChannels::KTYPE_CH, 2), VM::KLibraryEQ);
        QCOMPARE(views->fullscreenTabHistory(WvChannels::KTYPE_CH, 2), VM::KEditCompView);
        // Outside the tables: refused or neutral.
        views->setFullscreenHistory(WvChannels::KTYPE_DCA, 0, VM::KEditEqView);
        views->setFullscreenHistory(WvChannels::KTYPE_CH, 3, VM::KEditEqView);
        views->setFullscreenHistory(WvChannels::Type(-1), 0, VM::KEditEqView);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(views->fullscreenHistory(WvChannels::KTYPE_CH, 3), VM::KEditOverviewView);
        QCOMPARE(views->fullscreenTabHistory(WvChannels::KTYPE_DCA, 0), VM::KEditOverviewView);
    }

    void currentViewOfTheMissingThirdScreen()
    {
        WvDataManager data(2, nullptr);
        WvViewManager* views = data.viewManager();
        views->changeView(VM::KMeterView, 1, {}, true);
        QCOMPARE(views->currentView(2), VM::KMeterView);
    }

    void libraryPreviewsReachTheirScreenZeroPage()
    {
        WvDataManager data(2, nullptr);
        WvViewManager* views = data.viewManager();
        auto* comp = qobject_cast<WvLibraryCompViewModel*>(views->getViewModel(VM::KLibraryComp, 0));
        auto* geq = qobject_cast<WvLibraryGEQViewModel*>(views->getViewModel(VM::KLibraryGEQ, 0));
        auto* comp1 = qobject_cast<WvLibraryCompViewModel*>(views->getViewModel(VM::KLibraryComp, 1));
        QVERIFY(comp && geq && comp1);
        comp->setPreviewIndex(4);
        geq->setPreviewIndex(4);
        comp1->setPreviewIndex(4);
        const QByteArray entry(84, 'c');
        views->routeLibraryPreview(2, 4, entry);
        QCOMPARE(comp->previewData(), entry);
        QVERIFY(geq->previewData().isEmpty());
        QVERIFY(comp1->previewData().isEmpty());
        // Another entry than the one previewed, or an unknown type: dropped.
        views->routeLibraryPreview(2, 5, QByteArray(84, 'x'));
        views->routeLibraryPreview(9, 4, QByteArray(84, 'x'));
        views->routeLibraryPreview(-1, 4, QByteArray(84, 'x'));
        QCOMPARE(comp->previewData(), entry);
    }

    void isSupportedTypeAsksThePage()
    {
        WvDataManager data(3, nullptr);
        WvViewManager* views = data.viewManager();
        QVERIFY(views->isSupportedType(VM::KEditGateView, WvChannels::KTYPE_CH));
        QVERIFY(!views->isSupportedType(VM::KEditGateView, WvChannels::KTYPE_STIN, 2));
        QVERIFY(views->isSupportedType(VM::KMenuView, WvChannels::KTYPE_DCA, 1));
        QVERIFY(!views->isSupportedType(VM::KMenuView, WvChannels::KTYPE_DCA, 3));
    }

    void modelChangeBuildsANewViewManager()
    {
        WvDataManager data(2, nullptr);
        QPointer<WvViewManager> first = data.viewManager();
        data.init();
        QVERIFY(first.isNull());
        QVERIFY(data.viewManager());
        QCOMPARE(data.viewManager()->viewModelCount(), 2 * VM::KViewNum);
    }
};

AURIVOX_TEST_MAIN(TstViewManager)
#include "tst_viewmanager.moc"

// The INPUT and OUTPUT tabs' view models and the port selectors: gain steps of
// ganged pairs, trims, batch assignments, A/B switching, output pair
// protection, the selectors' shared tab state, encoder 8 scrolling and LEDs.
#include <QSignalSpy>
#include <QtTest>

#include "consolefixture.h"
#include "debuglines.h"
#include "qmlwarningguard.h"

#include "viewmodels/channel/wvcheditinputsourceselectviewmodel.h"
#include "viewmodels/channel/wvcheditinputviewmodel.h"
#include "viewmodels/channel/wvcheditoutputterminalselectviewmodel.h"
#include "viewmodels/channel/wvcheditoutputviewmodel.h"
#include "viewmodels/channel/wvdirectoutterminalselectviewmodel.h"
#include "viewmodels/channel/wvinsertreturnterminalselectviewmodel.h"
#include "viewmodels/channel/wvinsertsendterminalselectviewmodel.h"
#include "viewmodels/channel/wvkeyinsourceselectviewmodel.h"
#include "viewmodels/channel/wvmonitoroutputportselectviewmodel.h"

using VMan = WvViewManager;

namespace {
constexpr int kCh1 = 0;
constexpr int kStIn1 = 256;
constexpr int kStIn2 = 257;
constexpr int kMix1 = 768;
constexpr int kMix3 = 770;
constexpr int kUsbIn1 = 33;
} // namespace

class TstChEditIoViewModels : public QObject
{
    Q_OBJECT

    ConsoleFixture* c = nullptr;

    template <typename T>
    T* model(int viewType, int screen = 0)
    {
        return qobject_cast<T*>(c->m->viewManager()->getViewModel(viewType, screen));
    }
    // The view is current on screen 0 with chid; the writes of the change are dropped.
    template <typename T>
    T* edit(int viewType, int chid)
    {
        DebugLines quiet;
        c->m->viewManager()->changeView(viewType, 0, chid, {}, false);
        T* vm = model<T>(viewType);
        if (vm && (!vm->isActive() || vm->channelId() != chid))
            vm = nullptr;
        c->clear();
        return vm;
    }
    void link(int chid) { c->module(chid)->setParam(WvDid::KDID_Link, 1); }
    QString lastLedBlock() const
    {
        const QStringList blocks = c->writesOf("e070");
        return blocks.isEmpty() ? QString() : blocks.last().section(QLatin1Char(' '), 2);
    }

private Q_SLOTS:
    void init()
    {
        c = new ConsoleFixture(2);
    }
    void cleanup()
    {
        delete c;
        c = nullptr;
    }

    // Runs first: the remembered tabs are one value per class for the whole run.
    void selectorsStartOnTheirFirstTabs()
    {
        QCOMPARE(model<WvInsertReturnTerminalSelectViewModel>(VMan::KInsertReturnTerminalSelectView)->lastTabIndex(), 3);
        QCOMPARE(model<WvInsertSendTerminalSelectViewModel>(VMan::KInsertSendTerminalSelectView)->lastTabIndex(), 2);
        QCOMPARE(model<WvChEditInputSourceSelectViewModel>(VMan::KEditInputSourceView)->lastTabIndex(), 0);
    }

    // ---- input

    void gangedGainSteps_data()
    {
        QTest::addColumn<int>("leftGain");
        QTest::addColumn<int>("rightGain");
        QTest::addColumn<bool>("rightIsUsb");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("leftAfter");
        QTest::addColumn<int>("rightAfter");
        QTest::newRow("up, limited by the left") << 64 << 60 << false << 5 << 66 << 62;
        QTest::newRow("down, limited by the left") << 14 << 40 << false << -5 << 12 << 38;
        QTest::newRow("right on USB: left alone") << 30 << 50 << true << 5 << 35 << 50;
        QTest::newRow("at the top: nothing") << 66 << 40 << false << 3 << 66 << 40;
    }
    void gangedGainSteps()
    {
        QFETCH(int, leftGain);
        QFETCH(int, rightGain);
        QFETCH(bool, rightIsUsb);
        QFETCH(int, delta);
        QFETCH(int, leftAfter);
        QFETCH(int, rightAfter);
        c->localInput(1, leftGain, kCh1);
        c->localInput(2, rightGain, rightIsUsb ? -1 : kCh1 + 1);
        if (rightIsUsb)
            c->module(kCh1 + 1)->setInputSrc(c->m->getInputSource(kUsbIn1));
        link(kCh1);
        c->module(kCh1)->setParam(WvDid::KDID_Analog_Gain_GANG_ON_OFF, 1);
        auto* vm = edit<WvChEditInputViewModel>(VMan::KEditInputView, kCh1);
        QVERIFY(vm);
        vm->handleEncoderEvent(0, true, delta);
        QCOMPARE(c->gainOf(1), leftAfter);
        QCOMPARE(c->gainOf(2), rightAfter);
        QCOMPARE(c->writesOf("e100").size(), int(leftAfter != leftGain) + int(rightAfter != rightGain));
    }

    void pressedGainStepIsDoubled()
    {
        c->localInput(1, 30, kCh1);
        auto* vm = edit<WvChEditInputViewModel>(VMan::KEditInputView, kCh1);
        vm->handleEncoderEvent(0, false, 3);
        QCOMPARE(c->gainOf(1), 36);
        QCOMPARE(c->writesOf("e100"), QStringList{"W e100:0000 24000000"});
    }

    void linkedLocalSourceCopiesPadAndPhantom()
    {
        WvInputSource* first = c->localInput(3, 40);
        c->localInput(4, 40);
        first->setParam(WvDid::KDID_PAD_ON_OFF, 1);
        first->setParam(WvDid::KDID_PhantomSw, 1);
        link(kCh1);
        auto* vm = edit<WvChEditInputViewModel>(VMan::KEditInputView, kCh1);
        DebugLines quiet;
        QCOMPARE(vm->setInputSource(3), 0);
        QCOMPARE(c->module(kCh1)->routerIn(), 3);
        QCOMPARE(c->module(kCh1 + 1)->routerIn(), 4);
        QCOMPARE(c->writesOf("e108"), QStringList{"W e108:0003 01"});
        QCOMPARE(c->writesOf("e101"), QStringList{"W e101:0003 01"});
        // No assignment: the partner is cleared too, nothing is copied.
        c->clear();
        QCOMPARE(vm->setInputSource(0), 0);
        QCOMPARE(c->module(kCh1 + 1)->routerIn(), 0);
        QCOMPARE(c->writesOf("e108"), QStringList());
    }

    void trimsOutsideTheRangeAreRefused()
    {
        auto* vm = edit<WvChEditInputViewModel>(VMan::KEditInputView, kCh1);
        QCOMPARE(vm->setAllDigitalTrim(141), -1);
        QCOMPARE(vm->setBatchDigitalTrim(0, 8, -1), -1);
        QCOMPARE(c->writes(), QStringList());
        QCOMPARE(vm->setBatchDigitalTrim(0xFFFF, 2, 120), 0);
        // 16-bit channel ids: the second one wraps to CH 1.
        QCOMPARE(c->writesOf("e104"), (QStringList{"W e104:ffff 78", "W e104:0000 78"}));
    }

    void allDigitalTrimsEndWithTheStereoInputs()
    {
        auto* vm = edit<WvChEditInputViewModel>(VMan::KEditInputView, kCh1);
        QCOMPARE(vm->setAllDigitalTrim(100), 0);
        const QStringList trims = c->writesOf("e104");
        QCOMPARE(trims.size(), 42);
        QCOMPARE(trims.at(39), QStringLiteral("W e104:0027 64"));
        QCOMPARE(trims.mid(40), (QStringList{"W e104:0100 64", "W e104:0101 64"}));
        QCOMPARE(c->value(kStIn2, WvDid::KDID_DTrimLvl), 100);
    }

    void batchSourcesOfTheStereoInputsGoToInputB()
    {
        auto* vm = edit<WvChEditInputViewModel>(VMan::KEditInputView, kCh1);
        DebugLines quiet;
        QCOMPARE(vm->setBatchInputSource(kStIn1, 4, 65, 4, false), 0);
        QCOMPARE(c->writesOf("e2d6"), (QStringList{"W e2d6:0028 41000000", "W e2d6:0029 42000000",
                                                   "W e2d6:002a 43000000", "W e2d6:002b 44000000"}));
        c->clear();
        QCOMPARE(vm->setBatchInputSource(kStIn2, 4, 65, 4, false), 0);
        QCOMPARE(c->writesOf("e2d6"), (QStringList{"W e2d6:002a 41000000", "W e2d6:002b 42000000"}));
    }

    void inputAbSwitchIndexes_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<bool>("isA");
        QTest::addColumn<QString>("write");
        QTest::newRow("ST IN 2 to B") << kStIn2 << false << "W e2d7:002a 01";
        QTest::newRow("ST IN 1 to A") << kStIn1 << true << "W e2d7:0028 00";
        QTest::newRow("CH 5 to B") << 4 << false << "W e2d7:0004 01";
    }
    void inputAbSwitchIndexes()
    {
        QFETCH(int, chid);
        QFETCH(bool, isA);
        QFETCH(QString, write);
        auto* vm = edit<WvChEditInputViewModel>(VMan::KEditInputView, kCh1);
        DebugLines quiet;
        QCOMPARE(vm->setInputAB(ushort(chid), isA), 0);
        QCOMPARE(c->writesOf("e2d7"), QStringList{write});
    }

    void ledBlocks_data()
    {
        QTest::addColumn<QString>("popup");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("block");
        QTest::newRow("unlinked CH, left gain and HPF") << "" << false << "01070100010701000100010001000102";
        QTest::newRow("linked CH: right trim lit") << "" << true << "01070100010701070100010001000102";
        QTest::newRow("8-channel block popup") << "show8chBlockPopup" << false << "01070100010201000100010001070102";
        QTest::newRow("batch popup") << "showBatchPopup" << false << "01000102010501030102010501000100";
        QTest::newRow("trim batch popup") << "showDigitalTrimBatchPopup" << false
                                          << "01000100010701020105010301070100";
    }
    void ledBlocks()
    {
        QFETCH(QString, popup);
        QFETCH(bool, linked);
        QFETCH(QString, block);
        if (linked)
            link(kCh1);
        auto* vm = edit<WvChEditInputViewModel>(VMan::KEditInputView, kCh1);
        vm->setAnalogGainLVisible(true);
        vm->setHpfFreqVisible(true);
        if (!popup.isEmpty())
            QVERIFY(vm->setProperty(popup.toLatin1().constData(), true));
        vm->refreshLedEncoder();
        QCOMPARE(lastLedBlock(), block);
    }

    void closingTheTrimBatchPopupResetsItsValue()
    {
        auto* vm = edit<WvChEditInputViewModel>(VMan::KEditInputView, kCh1);
        vm->setShowDigitalTrimBatchPopup(true);
        vm->handleEncoderEvent(2, false, 5);
        QCOMPARE(vm->digitalTrimBatchValue(), 120);
        QSignalSpy value(vm, &WvChEditInputViewModel::digitalTrimBatchValueChanged);
        vm->setShowDigitalTrimBatchPopup(false);
        QCOMPARE(vm->digitalTrimBatchValue(), 100);
        QCOMPARE(value.size(), 1);
        // Leaving drops the popups without a signal.
        vm->setShowBatchPopup(true);
        QSignalSpy batch(vm, &WvChEditInputViewModel::showBatchPopupChanged);
        vm->deactivate();
        QVERIFY(!vm->showBatchPopup());
        QCOMPARE(batch.size(), 0);
    }

    void encoderPathsOfTheInputTab()
    {
        auto* vm = edit<WvChEditInputViewModel>(VMan::KEditInputView, kStIn1);
        c->module(kStIn1)->setParam(WvDid::KDID_InputCHHPF, 10);
        vm->handleEncoderEvent(7, true, 3);
        QCOMPARE(c->writes(), QStringList());

        vm = edit<WvChEditInputViewModel>(VMan::KEditInputView, kCh1);
        c->module(kCh1)->setParam(WvDid::KDID_InputCHHPF, 66);
        vm->handleEncoderEvent(7, false, 1);
        QCOMPARE(c->value(kCh1, WvDid::KDID_InputCHHPF), 68);
        QSignalSpy tumbler(vm, &WvChEditInputViewModel::moveTumbler);
        vm->setShow8chBlockPopup(true);
        vm->handleEncoderEvent(2, false, 2);
        QCOMPARE(tumbler.size(), 1);
        QCOMPARE(tumbler.first(), (QVariantList{2, false, 2}));
    }

    void localDidsStayLocal()
    {
        auto* vm = edit<WvChEditInputViewModel>(VMan::KEditInputView, kCh1);
        QCOMPARE(vm->setDid(int(WvDid::KDID_PhaseSw2), 1), 0);
        QCOMPARE(c->value(kCh1, WvDid::KDID_PhaseSw2), 1);
        QCOMPARE(c->writes(), QStringList());
        QCOMPARE(vm->setDid(int(WvDid::KDID_HPF_OnOff), 1), 0);
        QCOMPARE(c->writes(), QStringList{"W e106:0000 01"});
    }

    void channelChangeSelectsTheInputMeter()
    {
        auto* vm = edit<WvChEditInputViewModel>(VMan::KEditInputView, kCh1);
        DebugLines quiet;
        vm->setChannelId(5);
        QCOMPARE(c->writesOf("e060"), QStringList{"W e060:0003 000500"});
    }

    // ---- selectors

    void encoderEightScrollsThe64PortTabs()
    {
        auto* vm = edit<WvChEditInputSourceSelectViewModel>(VMan::KEditInputSourceView, kCh1);
        QSignalSpy delta(vm, &WvRouterSelectViewModelBase::encoder7Delta);
        vm->setTabIndex(2);
        QCOMPARE(lastLedBlock(), QStringLiteral("00000000000000000000000000000102"));
        vm->handleEncoderEvent(7, false, 3);
        vm->handleEncoderEvent(0, true, 3);
        QCOMPARE(delta.size(), 1);
        QCOMPARE(delta.first().first().toInt(), 3);
        vm->setTabIndex(5);
        vm->handleEncoderEvent(7, true, 1);
        QCOMPARE(delta.size(), 1);

        auto* out = edit<WvChEditOutputTerminalSelectViewModel>(VMan::KEditOutputTerminalView, kMix1);
        out->setTabIndex(2);
        QCOMPARE(lastLedBlock(), QStringLiteral("00000000000000000000000000000102"));
        out->setTabIndex(4);
        QCOMPARE(lastLedBlock(), QStringLiteral("00000000000000000000000000000000"));
    }

    void tabAndScrollPositionAreSharedByTheScreens()
    {
        auto* screen0 = model<WvChEditInputSourceSelectViewModel>(VMan::KEditInputSourceView, 0);
        auto* screen1 = model<WvChEditInputSourceSelectViewModel>(VMan::KEditInputSourceView, 1);
        screen0->setLastTabIndex(4);
        screen0->setPositionY({0, 0, 0, 0, 120, 0});
        screen0->setTabIndex(3);
        QCOMPARE(screen1->lastTabIndex(), 4);
        QCOMPARE(screen1->positionY(), (QList<int>{0, 0, 0, 0, 120, 0}));
        QCOMPARE(screen1->tabIndex(), 0);
        // Another class keeps its own.
        QCOMPARE(model<WvDirectOutTerminalSelectViewModel>(VMan::KDirectOutTerminalSelectView)->positionY(),
                 QList<int>(6, 0));
    }

    void inputBSourceOfTheRightHalf()
    {
        auto* vm = edit<WvChEditInputSourceSelectViewModel>(VMan::KEditInputSourceView, kStIn2);
        QVERIFY(vm);
        DebugLines quiet;
        vm->setInputBSource(70, true);
        QCOMPARE(c->writesOf("e2d6"), QStringList{"W e2d6:002b 46000000"});
    }

    void monitorPortSelectorTakesOneRouterInput()
    {
        auto* vm = model<WvMonitorOutputPortSelectViewModel>(VMan::KMonitorOutputPortSelectView);
        vm->applyViewParams({437});
        QCOMPARE(vm->routerIn(), 437);
        QCOMPARE(vm->monitorDirOutNumber(), 1);
        vm->applyViewParams({441, 5});
        QCOMPARE(vm->routerIn(), 437);
        QCOMPARE(vm->monitorDirOutNumber(), 1);
        vm->applyViewParams({441});
        QCOMPARE(vm->monitorDirOutNumber(), 2);
        vm->applyViewParams({500});
        QCOMPARE(vm->monitorDirOutNumber(), 0);
    }

    void keyInSourceOfTheCompressor()
    {
        auto* vm = edit<WvKeyInSourceSelectViewModel>(VMan::KKeyInSourceSelectView, kMix1);
        QVERIFY(vm);
        vm->setToDyn1();
        vm->setToDyn2();
        QCOMPARE(vm->setTriggerSel(0xFFFF), 0);
        QCOMPARE(c->writes(), QStringList{"W e192:0300 ffff"});
        vm->setToDyn1();
        vm->setTriggerSel(3);
        QCOMPARE(c->writesOf("e112"), QStringList{"W e112:0300 0300"});
    }

    // ---- output

    void outputPairProtection_data()
    {
        QTest::addColumn<bool>("mix1Linked");
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("MIX 1 linked: its pair is cleared first")
            << true << QStringList{"W e2d3:000a 00000000", "W e2d3:000b 00000000", "W e2d3:000b 9b010000"};
        QTest::newRow("MIX 1 unlinked: one write") << false << QStringList{"W e2d3:000b 9b010000"};
    }
    void outputPairProtection()
    {
        QFETCH(bool, mix1Linked);
        QFETCH(QStringList, writes);
        QCOMPARE(c->m->setRouterAssign(10, 409, true), 0);
        if (mix1Linked)
            link(kMix1);
        auto* vm = edit<WvChEditOutputViewModel>(VMan::KEditOutputView, kMix3);
        QVERIFY(vm);
        QCOMPARE(vm->setRouterAssign(11, 411), 0);
        QCOMPARE(c->writes(), writes);
        QCOMPARE(c->m->routerAssign(11), 411);
    }

    void linkedBusAssignsAPairAndOutputZeroHasNoLeftNeighbour()
    {
        link(kMix3);
        auto* vm = edit<WvChEditOutputViewModel>(VMan::KEditOutputView, kMix3);
        QCOMPARE(vm->setRouterAssign(0, 411), 0);
        QCOMPARE(c->writes(), (QStringList{"W e2d3:0000 9b010000", "W e2d3:0001 9c010000"}));
    }

    void batchOutputOfMain()
    {
        auto* vm = edit<WvChEditOutputViewModel>(VMan::KEditOutputView, 1024);
        QVERIFY(vm);
        QCOMPARE(vm->setBatchOutputTerminal(1024, 2, 387, 2), 0);
        QCOMPARE(c->writes(), (QStringList{"W e2d3:0183 af010000", "W e2d3:0184 b0010000"}));
    }

    void portForLabel_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("427") << 427 << -1 << QStringList{};
        QTest::newRow("65535") << 65535 << -1 << QStringList{};
        QTest::newRow("-1") << -1 << -1 << QStringList{};
        QTest::newRow("0") << 0 << 0 << QStringList{"W e2fa:0300 00000000"};
        QTest::newRow("426") << 426 << 0 << QStringList{"W e2fa:0300 aa010000"};
    }
    void portForLabel()
    {
        QFETCH(int, port);
        QFETCH(int, result);
        QFETCH(QStringList, writes);
        auto* vm = edit<WvChEditOutputViewModel>(VMan::KEditOutputView, kMix1);
        QCOMPARE(vm->setSelectPortForLabel(port), result);
        QCOMPARE(c->writes(), writes);
    }

    void outputEncodersOnlyServeThePopups()
    {
        auto* vm = edit<WvChEditOutputViewModel>(VMan::KEditOutputView, kMix1);
        QSignalSpy tumbler(vm, &WvChEditOutputViewModel::moveTumbler);
        vm->handleEncoderEvent(2, true, 1);
        QCOMPARE(tumbler.size(), 0);
        QCOMPARE(c->writes(), QStringList());
        vm->setShowBatchPopup(true);
        QCOMPARE(lastLedBlock(), QStringLiteral("01000106010501030102010501000100"));
        vm->handleEncoderEvent(5, false, -2);
        QCOMPARE(tumbler.size(), 1);
        QCOMPARE(tumbler.first(), (QVariantList{5, false, -2}));
    }
};

AURIVOX_TEST_MAIN(TstChEditIoViewModels)
#include "tst_chedit_io_viewmodels.moc"

// The console-screen host, its screen loader, the lock filter, the error table
// and the small popups, loaded headless under a stand-in window.
#include <QColor>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "app/processobjects.h"
#include "app/wvfont.h"
#include "data/wvdatamanager.h"
#include "debuglines.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "model/wvchannels.h"
#include "model/wvmodule.h"
#include "qmlwarningguard.h"
#include "sim/zhardsim.h"
#include "view/wvviewmanager.h"

namespace {
// The main window's part the host relies on: its scale, its mode flags and
// the loader the host lives in.
const QByteArray kWindow = R"(
import QtQuick
import QtQuick.Window
Window {
    width: 1024
    height: 748
    visible: true
    property real g_pt: 1
    property real g_home_pt: 1
    property real g_left_width: 0
    property bool g_f_fulldisplay_mode: false
    Loader {
        objectName: "gamen_loader"
        width: 800
        height: 480
        source: "qrc:/qml/WvMain.qml"
    }
}
)";

struct ViewEntry {
    int type;
    const char* name;
    const char* file;
    bool chEdit;
};

// The screen each view type must load, written here rather than read from the
// view table the loader itself uses.
const ViewEntry kExpectedViews[] = {
    {0, "KMainView", "WvHome.qml", false},
    {1, "KEditInputView", "ChEdit/WvChEditView.qml", true},
    {2, "KEditInputSourceView", "ChEdit/WvChEditView.qml", true},
    {3, "KEditSendPanView", "ChEdit/WvChEditView.qml", true},
    {4, "KEditOutputView", "ChEdit/WvChEditView.qml", true},
    {5, "KEditOutputTerminalView", "ChEdit/WvChEditView.qml", true},
    {6, "KEditGateView", "ChEdit/WvChEditView.qml", true},
    {7, "KEditCompView", "ChEdit/WvChEditView.qml", true},
    {8, "KEditEqView", "ChEdit/WvChEditView.qml", true},
    {9, "KEditGEqView", "ChEdit/WvChEditView.qml", true},
    {10, "KInsertReturnTerminalSelectView", "ChEdit/WvChEditView.qml", true},
    {11, "KDirectOutTerminalSelectView", "ChEdit/WvChEditView.qml", true},
    {12, "KInsertSendTerminalSelectView", "ChEdit/WvChEditView.qml", true},
    {13, "KKeyInSourceSelectView", "ChEdit/WvChEditView.qml", true},
    {14, "KEditOverviewView", "ChEdit/WvChEditView.qml", true},
    {15, "KMenuView", "Menu/WvMenu.qml", false},
    {16, "KKvEditKeyboardView", "ChEdit/WvChEditView.qml", true},
    {17, "KKvEditFxView", "ChEdit/WvChEditView.qml", true},
    {18, "KKvSendsOnFaderView", "kvQml/SendsOnFader/KvSendsOnFaderView.qml", false},
    {19, "KKvLibraryKeyboardView", "Library/common/KvLibraryKeyboard.qml", false},
    {20, "KKvSnapshotLibImpExpView", "Library/SnapshotLibrary/KvSnapshotLibImpExpView.qml", false},
    {21, "KKvSetupSlotView", "kvQml/Menu/KvSlot.qml", false},
    {22, "KKvSyncClockView", "kvQml/Menu/KvSyncClock.qml", false},
    {23, "KKvClockAdjustView", "kvQml/Menu/KvClockAdjust.qml", false},
    {24, "KKvPreferencesView", "kvQml/Menu/KvPreferences.qml", false},
    {25, "KKvRecPlayView", "kvQml/Menu/KvRecPlay.qml", false},
    {26, "KKvVersionInfoView", "kvQml/Menu/VersionInformation/KvVersionRequired.qml", false},
    {27, "KKvMediaManageView", "kvQml/Menu/KvMediaManageView.qml", false},
    {28, "KKvFwUpdateView", "kvQml/Menu/KvFwUpdate.qml", false},
    {29, "KKvLayerSetupView", "kvQml/Menu/KvLayerSetup.qml", false},
    {30, "KKvCustomLayerView", "kvQml/Menu/KvCustomLayer.qml", false},
    {31, "KKvDanteSetupView", "kvQml/Menu/KvDanteSetup.qml", false},
    {32, "KKvRoutingView", "kvQml/Menu/Routing/KvRoutingView.qml", false},
    {33, "KSetupMonitorView", "Menu/MonitorSetup/Monitor/WvMonitorView.qml", false},
    {34, "KSetupTalkbackView", "Menu/MonitorSetup/Talkback/WvTalkbackView.qml", false},
    {35, "KMonitorSourceAssignView", "Menu/MonitorSetup/MonitorSourceAssign/WvMonitorSourceAssignView.qml", false},
    {36, "KNetworkSetupView", "Menu/NetworkSetup/WvNetworkSetupView.qml", false},
    {37, "KNetworkAddressInputView", "Menu/NetworkSetup/NetworkAddressInput/WvNetworkAddressInputView.qml", false},
    {38, "KUserDefinedControlsView", "Menu/UserDefinedControls/WvUserDefinedControlsView.qml", false},
    {39, "KMeterView", "Menu/Meter/WvMeterView.qml", false},
    {40, "KMeterSetupView", "Menu/Meter/WvMeterSetupView.qml", false},
    {41, "KMixerConfigView", "Menu/MixerConfig/WvMixerConfigView.qml", false},
    {42, "KDcaMuteGrpSetupView", "Menu/DcaMuteGrpSetup/WvDcaMuteGrpSetupView.qml", false},
    {43, "KLockSetupView", "Menu/LockSetup/WvLockSetupView.qml", false},
    {44, "KSnapshotLibraryView", "Library/SnapshotLibrary/WvSnapshotLibraryView.qml", false},
    {45, "KSnapshotRecallSafeView", "Library/SnapshotRecallSafe/WvSnapshotRecallSafeView.qml", false},
    {46, "KModuleRecallSafeView", "ChEdit/Library/WvModuleRecallSafeView.qml", false},
    {47, "KSendOverviewView", "Menu/SendOverview/WvSendOverviewView.qml", false},
    {48, "KLibraryEQ", "ChEdit/WvChEditView.qml", true},
    {49, "KLibraryGate", "ChEdit/WvChEditView.qml", true},
    {50, "KLibraryGEQ", "ChEdit/WvChEditView.qml", true},
    {51, "KLibraryComp", "ChEdit/WvChEditView.qml", true},
    {52, "KLibraryFx", "ChEdit/WvChEditView.qml", true},
    {53, "KLibraryModule_Input", "ChEdit/WvChEditView.qml", true},
    {54, "KLibraryModule_Output", "ChEdit/WvChEditView.qml", true},
    {55, "KLibraryModule_FxRtn", "ChEdit/WvChEditView.qml", true},
    {56, "KAllSystemDataView", "Menu/AllSystemData/WvAllSystemDataView.qml", false},
    {57, "KInformationView", "Menu/SystemSetup/WvInformationView.qml", false},
    {58, "KOssLicenseView", "Menu/OssLicense/WvOssLicenseView.qml", false},
    {59, "KKvDanteControllerView", "kvQml/Menu/KvDanteController.qml", false},
    {60, "KKvDanteIODeviceView", "kvQml/Menu/KvDanteIODevice.qml", false},
    {61, "KKvDanteIODeviceGainView", "kvQml/Menu/KvDanteIODeviceGain.qml", false},
    {62, "KKvDanteIODeviceSettingsView", "kvQml/Menu/KvDanteIODeviceSettings.qml", false},
    {63, "KKvDanteIODeviceGPIOView", "kvQml/Menu/KvDanteIODeviceGPIO.qml", false},
    {64, "KKvDanteIODeviceNetworkView", "kvQml/Menu/KvDanteIODeviceNetwork.qml", false},
    {65, "KKvDanteIODeviceControllerView", "kvQml/Menu/KvDanteIODeviceController.qml", false},
    {66, "KKvDanteKeyboardView", "kvQml/Menu/KvDanteKeyboardView.qml", false},
    {67, "KKvMultiTrackRecorderView", "kvQml/Menu/KvMultiTrackRecorder.qml", false},
    {68, "KKvMultiTrackMenuView", "kvQml/Menu/KvMultiTrackMenu.qml", false},
    {69, "KKvMultiTrackModeSelectView", "kvQml/Menu/KvMultiTrackModeSelect.qml", false},
    {70, "KKvMultiTrackBrowseView", "kvQml/Menu/KvMultiTrackBrowse.qml", false},
    {71, "KAfvSettingView", "ChEdit/WvChEditView.qml", true},
    {72, "KSetupSoloOscView", "Menu/MonitorSetup/SoloOsc/WvSoloOscView.qml", false},
    {73, "KMonitorOutputPortSelectView", "Menu/MonitorSetup/Monitor/WvMonitorOutputPortSelectView.qml", false},
    {74, "KTalkbackOutputPortSelectView", "Menu/MonitorSetup/Talkback/WvTalkbackOutputPortSelectView.qml", false},
    {75, "KSoloOutputPortSelectView", "Menu/MonitorSetup/SoloOsc/WvSoloOutputPortSelectView.qml", false},
    {76, "KTalkbackInputSelectView", "Menu/MonitorSetup/Talkback/WvTalkbackInputSelectView.qml", false},
    {77, "KAutoMixerView", "kvQml/Menu/AutoMixer/KvAutoMixerView.qml", false},
    {78, "KLockItemsSetupView", "Menu/LockSetup/WvLockItemsSetupView.qml", false},
    {79, "KAfvTriggerSourceSelectView", "ChEdit/WvChEditView.qml", true},
    {80, "KSetupReturnTalkbackView", "Menu/MonitorSetup/Talkback/WvReturnTalkbackView.qml", false},
    {81, "KLabelSetupView", "kvQml/Menu/LabelSetup/KvLabelSetupView.qml", false},
    {82, "KST2110SetupView", "Menu/ST2110Setup/WvST2110SetupView.qml", false},
    {83, "KST2110SessionView", "Menu/ST2110Setup/WvST2110SessionView.qml", false},
    {84, "KST2110SourceSettingView", "Menu/ST2110Setup/WvST2110SourceSettingView.qml", false},
    {85, "KUserDefConLibraryView", "kvQml/Menu/UserDefConLibrary/KvUserDefConLibraryView.qml", false},
    {86, "KUserDefConLibraryRecallSafeView", "kvQml/Menu/UserDefConLibrary/KvUserDefConLibraryRecallSafeView.qml", false},
    {87, "KUserKeyExtensionView", "kvQml/Menu/UserKeyExtension/KvUserKeyExtensionView.qml", false},
    {88, "KUserKeyKeyboardView", "Menu/UserDefinedControls/KvUserKeyKeyboardView.qml", false},
    {89, "KPortToPortInputSourceSelectView", "kvQml/Menu/Routing/KvPortToPortInputSourceSelect.qml", false},
    {90, "KStatusOutGrpSetupView", "kvQml/Menu/StatusOutGrpSetup/KvStatusOutGrpSetupView.qml", false},
};

const char* const kColours[] = {"uiColorOff",    "uiColorOffGray", "uiColorBlue",   "uiColorSkyBlue",
                                "uiColorGreen",  "uiColorLightGreen", "uiColorYellow", "uiColorOrange",
                                "uiColorRed",    "uiColorPink",    "uiColorViolet", "uiColorWhite"};

struct Host {
    explicit Host(int numScreens)
        : manager(numScreens, nullptr)
    {
        QQmlContext* ctx = engine.rootContext();
        ctx->setContextProperty(QStringLiteral("manager"), &manager);
        ctx->setContextProperty(QStringLiteral("viewManager"), manager.viewManager());
        ctx->setContextProperty(QStringLiteral("isDebugMode"), false);
        for (const char* c : kColours)
            ctx->setContextProperty(QString::fromLatin1(c), QColor(Qt::gray));
        QQmlComponent component(&engine);
        component.setData(kWindow, QUrl(QStringLiteral("qrc:/tests/window.qml")));
        root.reset(component.create());
        if (!root)
            qWarning() << component.errors();
        wvmain = root ? root->findChild<QObject*>(QStringLiteral("wvmain")) : nullptr;
        view1 = wvmain ? wvmain->findChild<QObject*>(QStringLiteral("view1")) : nullptr;
        if (wvmain)
            manager.setMainViews({wvmain});
    }

    QVariant eval(const QString& js, QObject* scope = nullptr)
    {
        QObject* s = scope ? scope : wvmain;
        QQmlExpression e(qmlContext(s), s, js);
        const QVariant v = e.evaluate();
        if (e.hasError())
            qWarning() << "eval failed:" << js << e.error().toString();
        return v.canConvert<QJSValue>() ? v.value<QJSValue>().toVariant() : v;
    }
    QVariant view(const char* name) const { return view1->property(name); }
    QObject* loaded() const { return view1->property("loadedScreen").value<QObject*>(); }
    int currentView() const { return manager.viewManager()->currentView(0); }
    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(root.get()); }

    WvDataManager manager;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QObject* wvmain = nullptr;
    QObject* view1 = nullptr;
};

// Expected view type and parameter of an error code.
QPair<int, int> errorTarget(int code)
{
    auto in = [code](int a, int b) { return code >= a && code <= b; };
    if (in(0, 3) || code == 28)
        return {WvViewManager::KKvSyncClockView, 0};
    if (in(4, 10))
        return {WvViewManager::KKvRecPlayView, 0};
    if (in(11, 19) || in(41, 42) || in(114, 119))
        return {WvViewManager::KKvPreferencesView, 1};
    if (in(20, 23) || in(103, 113))
        return {WvViewManager::KST2110SetupView, 1};
    if (in(24, 27))
        return {WvViewManager::KST2110SetupView, 0};
    if (code == 29)
        return {WvViewManager::KKvMediaManageView, 0};
    if (in(30, 33))
        return {WvViewManager::KKvSetupSlotView, 0};
    if (in(34, 36))
        return {WvViewManager::KKvDanteSetupView, 0};
    if (in(37, 40) || code == 101)
        return {WvViewManager::KKvDanteIODeviceView, 1};
    if (code == 69 || code == 70 || code == 73 || code == 74)
        return {WvViewManager::KKvMultiTrackMenuView, 0};
    if (in(43, 100))
        return {WvViewManager::KKvMultiTrackRecorderView, 0};
    return {WvViewManager::KInformationView, 0};
}

// Every host property that shows a module colour, with its channel id.
struct ShownColour {
    int chid;
    QByteArray property;
};

QList<ShownColour> shownColours()
{
    QList<ShownColour> list;
    for (int i = 0; i < 22; ++i)
        list.append({WvChannels::KCHID_MIX01 + i, "mix" + QByteArray::number(i + 1) + "ModuleColor"});
    for (int i = 0; i < 4; ++i)
        list.append({WvChannels::KCHID_FXRTN1 + i, "fx" + QByteArray::number(i + 1) + "ModuleColor"});
    list.append({WvChannels::KCHID_MainLR, "mainModuleColor"});
    return list;
}

quint32 colourAddress(int chid)
{
    return quint32(WvDid::KDID_ChColor) << 16 | quint32(chid);
}

// An offline start whose simulator the window's 50 ms tick drives.
struct OfflineConsole {
    explicit OfflineConsole(WvDataManager& manager)
    {
        if (!g_hardsim)
            g_hardsim = new ZHardSim(qApp);
        manager.ulx_mainBooted();
        QObject::connect(&tick, &QTimer::timeout, &manager, &WvDataManager::uiTimer_50msec_tick);
        tick.start(5);
    }
    QTimer tick;
};

int shown(QObject* wvmain, const QByteArray& property)
{
    return wvmain->property(property.constData()).toInt();
}

QSignalSpy* spyOn(QObject* wvmain, const QByteArray& property)
{
    return new QSignalSpy(wvmain, QQmlProperty(wvmain, QString::fromLatin1(property)).property().notifySignal());
}
} // namespace

class TestScreenHost : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        qmlRegisterType<WvFont>("WvFont", 1, 0, "WvFont");
    }

    void hostHasAPagePerBlock_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<int>("pages");
        QTest::newRow("16 faders") << 2 << 14;
        QTest::newRow("24 faders") << 3 << 21;
    }
    void hostHasAPagePerBlock()
    {
        QFETCH(int, screens);
        QFETCH(int, pages);
        Host host(screens);
        QVERIFY(host.wvmain);
        QVERIFY(host.view1);
        QCOMPARE(host.wvmain->objectName(), QStringLiteral("wvmain"));
        auto* repeater = host.wvmain->findChild<QObject*>(QStringLiteral("mainViewRepeater"));
        QVERIFY(repeater);
        QCOMPARE(repeater->property("count").toInt(), pages);

        // Exactly the page of screen 0's block shows.
        host.manager.set_blockIndexes(screens == 2 ? QList<int>{5, 12} : QList<int>{5, 12, 20});
        QCOMPARE(host.eval(QStringLiteral("dispBlockIndex")).toInt(), 5);
        int shown = 0;
        for (int i = 0; i < pages; ++i) {
            if (host.eval(QStringLiteral("mainViewRepeater.itemAt(%1).visible").arg(i)).toBool()) {
                ++shown;
                QCOMPARE(i, 5);
            }
        }
        QCOMPARE(shown, 1);
        QCOMPARE(host.view("_mainScreen").toString(), QStringLiteral("WvHome.qml"));
        QVERIFY(!host.view("visible").toBool());

        // A page out of range changes nothing.
        const QList<int> before = host.manager.blockIndexes();
        for (int page : {-1, pages, pages + 7})
            QMetaObject::invokeMethod(host.wvmain, "changeScreen", Q_ARG(QVariant, page));
        QCOMPARE(host.manager.blockIndexes(), before);
    }

    // A page in range becomes screen 0's block; the other screens keep theirs.
    void changeScreenShowsAPageInRange_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<int>("page");
        QTest::newRow("16 faders, first") << 2 << 0;
        QTest::newRow("16 faders, middle") << 2 << 6;
        QTest::newRow("16 faders, last") << 2 << 13;
        QTest::newRow("24 faders, middle") << 3 << 11;
        QTest::newRow("24 faders, last") << 3 << 20;
    }
    void changeScreenShowsAPageInRange()
    {
        QFETCH(int, screens);
        QFETCH(int, page);
        Host host(screens);
        QVERIFY(host.wvmain);
        const QList<int> start = screens == 2 ? QList<int>{1, 3} : QList<int>{1, 3, 5};
        host.manager.set_blockIndexes(start);
        QMetaObject::invokeMethod(host.wvmain, "changeScreen", Q_ARG(QVariant, page));
        QList<int> expected = start;
        expected[0] = page;
        QCOMPARE(host.manager.blockIndexes(), expected);
        QCOMPARE(host.eval(QStringLiteral("dispBlockIndex")).toInt(), page);
        QVERIFY(host.eval(QStringLiteral("mainViewRepeater.itemAt(%1).visible").arg(page)).toBool());
        QVERIFY(!host.eval(QStringLiteral("mainViewRepeater.itemAt(1).visible")).toBool() || page == 1);
    }

    // The host reads screen 0's entry of the locked-layer list.
    void lockedFollowsScreenZeroOfTheList()
    {
        Host host(3);
        QVERIFY(host.wvmain);
        QCOMPARE(host.eval(QStringLiteral("locked")).toInt(), -1);
        host.manager.setLockedLayer({0, -1, -1});
        QCOMPARE(host.eval(QStringLiteral("locked")).toInt(), 0);
        host.manager.setLockedLayer({-1, 0, 0});
        QCOMPARE(host.eval(QStringLiteral("locked")).toInt(), -1);
    }

    void showMenuFromTheDataManager()
    {
        Host host(2);
        host.manager.ulx_showMenu();
        QCOMPARE(host.view("_mainScreen").toString(), QStringLiteral("Menu/WvMenu.qml"));
        QCOMPARE(host.currentView(), int(WvViewManager::KMenuView));
        QVERIFY(host.view("visible").toBool());
        QVERIFY(host.loaded());
        QCOMPARE(host.loaded()->objectName(), QStringLiteral("KMenuView"));

        // Home again closes the loader; the view manager follows.
        QMetaObject::invokeMethod(host.wvmain, "resetHome");
        QCOMPARE(host.view("_mainScreen").toString(), QStringLiteral("WvHome.qml"));
        QCOMPARE(host.currentView(), int(WvViewManager::KMainView));
        QTRY_VERIFY(!host.view("visible").toBool());
    }

    void otherScreenIdsActOnScreenZero()
    {
        Host host(3);
        for (int screen : {1, 2}) {
            QMetaObject::invokeMethod(host.wvmain, "resetHome");
            QMetaObject::invokeMethod(host.wvmain, "pageChangeWithParam", Q_ARG(QVariant, screen),
                                      Q_ARG(QVariant, int(WvViewManager::KSetupMonitorView)),
                                      Q_ARG(QVariant, QVariantList()), Q_ARG(QVariant, true));
            QCOMPARE(host.view("_mainScreen").toString(),
                     QStringLiteral("Menu/MonitorSetup/Monitor/WvMonitorView.qml"));
            QCOMPARE(host.currentView(), int(WvViewManager::KSetupMonitorView));

            QMetaObject::invokeMethod(host.wvmain, "showMenuChildWithTargetScreen",
                                      Q_ARG(QVariant, int(WvViewManager::KLockSetupView)), Q_ARG(QVariant, 3),
                                      Q_ARG(QVariant, true), Q_ARG(QVariant, screen));
            QCOMPARE(host.view("_mainScreen").toString(), QStringLiteral("Menu/LockSetup/WvLockSetupView.qml"));
            QCOMPARE(host.eval(QStringLiteral("_shortcutParameter")).toInt(), 3);
            QCOMPARE(host.currentView(), int(WvViewManager::KLockSetupView));

            // The select-key full-screen change has no other screen to act on.
            DebugLines log;
            QMetaObject::invokeMethod(host.wvmain, "pageChangeFullscreenForSelKey", Q_ARG(QVariant, screen),
                                      Q_ARG(QVariant, 3), Q_ARG(QVariant, 0), Q_ARG(QVariant, 3),
                                      Q_ARG(QVariant, false));
            QCOMPARE(log.count(QStringLiteral("pageChangeFullscreenForSelKey: no screen")), 1);
            QCOMPARE(host.currentView(), int(WvViewManager::KLockSetupView));

            // No full-screen mode at all.
            QMetaObject::invokeMethod(host.wvmain, "pageChangeFullscreen", Q_ARG(QVariant, screen),
                                      Q_ARG(QVariant, 3), Q_ARG(QVariant, false));
            QCOMPARE(host.currentView(), int(WvViewManager::KLockSetupView));
        }
    }

    void dcaSpillHomeActsThroughTheHost()
    {
        Host host(2);
        QQmlComponent component(&host.engine, QUrl(QStringLiteral("qrc:/qml/WvHomeDcaChildren.qml")));
        // Created inside the host's scope, as the host would hold it.
        std::unique_ptr<QObject> home(component.createWithInitialProperties(
            {{QStringLiteral("consoleRoot"), QVariant::fromValue(host.wvmain)}}, qmlContext(host.wvmain)));
        QVERIFY2(home, qPrintable(component.errorString()));
        QCOMPARE(home->property("blockData").value<QObject*>(), host.manager.dcaBlocks().at(0));
        QCOMPARE(home->property("objectName").toString(), QStringLiteral("mainview"));
        QMetaObject::invokeMethod(home.get(), "pageChangeWithParam",
                                  Q_ARG(QVariant, int(WvViewManager::KSetupMonitorView)),
                                  Q_ARG(QVariant, QVariantList()), Q_ARG(QVariant, true));
        QCOMPARE(host.currentView(), int(WvViewManager::KSetupMonitorView));
    }

    void dummyScreenGoesBackOnClick()
    {
        Host host(2);
        host.manager.ulx_showMenu();
        host.eval(QStringLiteral("view1.pageChange(999)"));
        QCOMPARE(host.view("_mainScreen").toString(), QStringLiteral("WvDummy.qml"));
        QVERIFY(host.loaded());
        QCOMPARE(host.loaded()->objectName(), QStringLiteral("WvDummy"));
        // 999 is no view of the view manager.
        QCOMPARE(host.currentView(), int(WvViewManager::KMenuView));
        auto* label = host.loaded()->findChild<QQuickItem*>();
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), QStringLiteral("Dummy Screen"));

        QVERIFY(QTest::qWaitForWindowExposed(host.window()));
        QTest::mouseClick(host.window(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 240));
        QTRY_COMPARE(host.currentView(), int(WvViewManager::KMainView));
        QCOMPARE(host.view("_mainScreen").toString(), QStringLiteral("WvHome.qml"));
    }

    void refusedViewsChangeNothing_data()
    {
        QTest::addColumn<int>("viewType");
        QTest::newRow("past the table") << 91;
        QTest::newRow("negative") << -5;
        QTest::newRow("large") << 1000;
        QTest::newRow("recorder without card") << int(WvViewManager::KKvMultiTrackRecorderView);
    }
    void refusedViewsChangeNothing()
    {
        QFETCH(int, viewType);
        Host host(2);
        host.manager.ulx_showMenu();
        QVERIFY(!host.eval(QStringLiteral("view1.changeView(%1)").arg(viewType)).toBool());
        host.eval(QStringLiteral("view1.pageChange(%1)").arg(viewType));
        QCOMPARE(host.view("_mainScreen").toString(), QStringLiteral("Menu/WvMenu.qml"));
        QCOMPARE(host.view("_blockId").toInt(), int(WvViewManager::KMenuView));
        QCOMPARE(host.currentView(), int(WvViewManager::KMenuView));
    }

    void channelEditViewsShareTheFrame()
    {
        Host host(2);
        host.eval(QStringLiteral("view1.changeView(%1)").arg(int(WvViewManager::KEditEqView)));
        QObject* frame = host.loaded();
        QVERIFY(frame);
        QCOMPARE(frame->objectName(), QStringLiteral("WvChEditView"));
        QCOMPARE(frame->property("screenId").toInt(), 0);
        QCOMPARE(frame->property("editView").toInt(), int(WvViewManager::KEditEqView));
        host.eval(QStringLiteral("view1.changeView(%1)").arg(int(WvViewManager::KEditGateView)));
        QCOMPARE(host.loaded(), frame);
        QCOMPARE(frame->property("editView").toInt(), int(WvViewManager::KEditGateView));
    }

    // Every view type of the table, for both models, loads its screen.
    void screenWalk_data()
    {
        QTest::addColumn<int>("screens");
        QTest::newRow("16 faders") << 2;
        QTest::newRow("24 faders") << 3;
    }
    void screenWalk()
    {
        QFETCH(int, screens);
        QCOMPARE(int(std::size(kExpectedViews)), int(WvViewManager::KViewNum));
        Host host(screens);
        host.engine.rootContext()->setContextProperty(QStringLiteral("isDebugMode"), true);
        const int warningsBefore = QmlWarningGuard::count();
        for (const ViewEntry& e : kExpectedViews) {
            const QString file = QString::fromLatin1(e.file);
            const QString name = QString::fromLatin1(e.name);
            QVERIFY2(QFile::exists(QStringLiteral(":/qml/") + file), e.file);
            QMetaObject::invokeMethod(host.wvmain, "pageChangeWithParam", Q_ARG(QVariant, 0), Q_ARG(QVariant, e.type),
                                      Q_ARG(QVariant, QVariantList()), Q_ARG(QVariant, true));
            QCOMPARE(host.view("_blockId").toInt(), e.type);
            if (e.type == WvViewManager::KMainView) {
                QCOMPARE(host.view("_mainScreen").toString(), QStringLiteral("WvHome.qml"));
                continue;
            }
            QCOMPARE(host.view("_mainScreen").toString(), file);
            QVERIFY2(host.loaded(), e.name);
            if (e.chEdit)
                QCOMPARE(host.loaded()->property("editView").toInt(), e.type);
            else
                QCOMPARE(host.loaded()->objectName(), name);
            const int hh = (e.type == WvViewManager::KMeterView || e.type == WvViewManager::KMeterSetupView
                            || e.type == WvViewManager::KUserKeyExtensionView) ? 440 : 480;
            QCOMPARE(host.view("hh").toInt(), hh);
        }
        QCOMPARE(QmlWarningGuard::count(), warningsBefore);
    }

    void lockFilterBanner()
    {
        Host host(2);
        auto* filter = host.eval(QStringLiteral("lockFilters.itemAt(0)")).value<QObject*>();
        QVERIFY(filter);
        QCOMPARE(filter->property("lockUpPopupText").toString(), QStringLiteral("Lock down"));
        QMetaObject::invokeMethod(host.wvmain, "lockUpPopupTrigger", Q_ARG(QVariant, 3));
        QCOMPARE(filter->property("lockUpPopupText").toString(), QStringLiteral("Mute Button Locked"));
        QVERIFY(!filter->property("lockUpOpened").toBool());
        // An unknown type keeps the text.
        QMetaObject::invokeMethod(host.wvmain, "lockUpPopupTrigger", Q_ARG(QVariant, 16));
        QCOMPARE(filter->property("lockUpPopupText").toString(), QStringLiteral("Mute Button Locked"));
        QVERIFY(!filter->property("lockUpOpened").toBool());

        QMetaObject::invokeMethod(host.wvmain, "lockUpPopupTrigger", Q_ARG(QVariant, 0));
        QCOMPARE(filter->property("lockUpPopupText").toString(), QStringLiteral("SYSTEM ALL Locked"));
        QVERIFY(filter->property("lockUpOpened").toBool());
        auto* viewFilter = host.view1->findChild<QObject*>(QStringLiteral("viewLockFilter"));
        QVERIFY(viewFilter);
        QVERIFY(viewFilter->property("lockUpOpened").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!filter->property("lockUpOpened").toBool(), 3000);
        // Another type while the banner shows hides it at once.
        QMetaObject::invokeMethod(host.wvmain, "lockUpPopupTrigger", Q_ARG(QVariant, 0));
        QMetaObject::invokeMethod(host.wvmain, "lockUpPopupTrigger", Q_ARG(QVariant, 12));
        QVERIFY(!filter->property("lockUpOpened").toBool());
        QCOMPARE(filter->property("lockUpPopupText").toString(), QStringLiteral("SEL Button Locked"));
    }

    void errorTableCoversEveryCode()
    {
        Host host(2);
        for (int code = 0; code <= 119; ++code) {
            const QVariantList info =
                host.eval(QStringLiteral("errorMessageInfo(%1, 0, 0, 0)").arg(code)).toList();
            QCOMPARE(info.size(), 5);
            QVERIFY2(!info.at(0).toString().isEmpty(), qPrintable(QString::number(code)));
            const QPair<int, int> target = errorTarget(code);
            QCOMPARE(info.at(1).toInt(), target.first);
            QCOMPARE(info.at(2).toInt(), target.second);
            QCOMPARE(info.at(3).toBool(), code == 2);
            if (code != 2)
                QCOMPARE(info.at(4).toString(), QString());
        }
        for (const char* bad : {"-1", "120", "1.5", "\"3\"", "undefined"})
            QVERIFY(host.eval(QStringLiteral("errorMessageInfo(%1, 0, 0, 0)").arg(QLatin1String(bad)))
                        .toList()
                        .isEmpty());
    }

    void errorMessagesFillTheirValues_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("message");
        QTest::newRow("clock of slot 1") << "0, 3, 1, 0"
                                         << "SLOT1 (MADI) clock has no signal. \nSwitched to Internal.";
        QTest::newRow("word clock") << "3, 1, 0, 0" << "WORD clock is locked.";
        QTest::newRow("card removed") << "30, 2, 0, 4" << "SLOT2 XR-LA64 (Dante) was removed.";
        QTest::newRow("card changed") << "32, 1, 7, 9"
                                      << "SLOT1 was changed\nfrom (Unknown)\nto XR-WT32 (Recorder)";
        QTest::newRow("clock master") << "28, 6, 0, 0"
                                      << "Clock master changed to Internal.\nXR-GH16/Q cannot be clock master.";
        QTest::newRow("media") << "29, 0, 0, 0" << "Unrecognized format (USB flash drive).";
        QTest::newRow("unit id") << "101, 17, 5, 0"
                                 << "QL-16N ID #2-2 INPUT 5 cannot be set to LINE LEVEL.\nThis console does not "
                                    "have QL-16N ID #2-2 Pre Amp Control.";
        QTest::newRow("no mounted device") << "39, 0, 0, 0" << "QL-16N ID # has a ID conflict.";
        QTest::newRow("by info 1") << "104, 2, 0, 0" << "PTP Clock is regaind.";
        QTest::newRow("by info 1, other value") << "119, 7, 0, 0" << " ";
        QTest::newRow("unknown MTR error") << "80, 42, 0, 0" << "MTR Unknown Error. #42";
    }
    void errorMessagesFillTheirValues()
    {
        QFETCH(QString, call);
        QFETCH(QString, message);
        Host host(2);
        const QVariantList info = host.eval(QStringLiteral("errorMessageInfo(%1)").arg(call)).toList();
        QCOMPARE(info.value(0).toString(), message);
    }

    void specialTextOfCodeTwo()
    {
        Host host(2);
        const QVariantList info = host.eval(QStringLiteral("errorMessageInfo(2, 2, 0, 0)")).toList();
        QCOMPARE(info.value(0).toString(), QStringLiteral("Dante clock regained."));
        QVERIFY(info.value(3).toBool());
        QCOMPARE(info.value(4).toString(), QStringLiteral("Dante clock regained. Can be re-synced to Dante."));
    }

    void errorStateFollowsTheHistory()
    {
        Host host(2);
        auto* redLine = host.wvmain->findChild<QQuickItem*>(QStringLiteral("redLine"));
        QVERIFY(redLine);
        QVERIFY(!redLine->isVisible());
        host.manager.ulx_showMenu();
        QCOMPARE(host.eval(QStringLiteral("errorPopupLastScreen1")).toInt(), int(WvViewManager::KMenuView));

        // A recovered entry, a recovery message, then three current ones.
        host.eval(QStringLiteral(
            "errorPopupOpening1 = false;"
            "errorHistories = ["
            " {error: 4, type: 0, isRecoverd: true, additionalInfo1: 0, additionalInfo2: 0, additionalInfo3: 0},"
            " {error: 5, type: 4, isRecoverd: false, additionalInfo1: 0, additionalInfo2: 0, additionalInfo3: 0},"
            " {error: 6, type: 0, isRecoverd: false, additionalInfo1: 0, additionalInfo2: 0, additionalInfo3: 0},"
            " {error: 2, type: 1, isRecoverd: false, additionalInfo1: 0, additionalInfo2: 0, additionalInfo3: 0},"
            " {error: 35, type: 3, isRecoverd: false, additionalInfo1: 0, additionalInfo2: 0, additionalInfo3: 0}]"));
        QCOMPARE(host.eval(QStringLiteral("errorCounts")).toInt(), 3);
        QCOMPARE(host.eval(QStringLiteral("errorPopupIndex")).toInt(), 2);
        QCOMPARE(host.eval(QStringLiteral("errorLastPos")).toInt(), 4);
        QCOMPARE(host.eval(QStringLiteral("errorWarningTotal")).toInt(), 5);
        QCOMPARE(host.eval(QStringLiteral("errorPopupText")).toString(),
                 QStringLiteral("3. Recording stopped. File limit reached. Please change to another folder."));
        QVERIFY(host.eval(QStringLiteral("errorPopupOpening1")).toBool());
        QVERIFY(redLine->isVisible());
        // The special text stands in the popup for code 2.
        QCOMPARE(host.eval(QStringLiteral("errorPopupPos = 1; buildErrorPopupText(3)")).toString(),
                 QStringLiteral("2. INT clock regained. Can be re-synced to INT."));

        // All recovered: no count, no text, no line, no last screens.
        host.eval(QStringLiteral(
            "errorHistories = ["
            " {error: 6, type: 0, isRecoverd: true, additionalInfo1: 0, additionalInfo2: 0, additionalInfo3: 0},"
            " {error: 2, type: 4, isRecoverd: false, additionalInfo1: 0, additionalInfo2: 0, additionalInfo3: 0}]"));
        QCOMPARE(host.eval(QStringLiteral("errorCounts")).toInt(), 0);
        QCOMPARE(host.eval(QStringLiteral("errorPopupText")).toString(), QString());
        QCOMPARE(host.eval(QStringLiteral("errorPopupIndex")).toInt(), -1);
        QCOMPARE(host.eval(QStringLiteral("errorPopupLastScreen1")).toInt(), -1);
        QCOMPARE(host.eval(QStringLiteral("buildErrorPopupText(0)")).toString(), QString());
        QVERIFY(!redLine->isVisible());
    }

    void messageBarEscapesNames()
    {
        Host host(2);
        auto* bar = host.wvmain->findChild<QObject*>(QStringLiteral("msgPopup"));
        QVERIFY(bar);
        // The error strip in it finds its screen under either name.
        QCOMPARE(bar->property("screenId").toInt(), 0);
        QCOMPARE(bar->property("screenid").toInt(), 0);
        QCOMPARE(host.eval(QStringLiteral("markup(\"Store to <u>A<b>&</b></u> complete\")"), bar).toString(),
                 QStringLiteral("Store to <u>A&lt;b&gt;&amp;&lt;/b&gt;</u> complete"));
        QMetaObject::invokeMethod(bar, "show", Q_ARG(QVariant, QStringLiteral("UNDO complete")));
        QVERIFY(bar->property("visible").toBool());
        QCOMPARE(bar->property("text").toString(), QStringLiteral("UNDO complete"));
        QTRY_VERIFY_WITH_TIMEOUT(!bar->property("visible").toBool(), 4000);
    }

    void snapshotConfirmations()
    {
        Host host(2);
        auto* confirm = host.root->findChild<QObject*>(QStringLiteral("snapshotConfirmationPopup"));
        if (!confirm)
            confirm = host.eval(QStringLiteral("snapshotConfirmationPopup")).value<QObject*>();
        QVERIFY(confirm);
        host.eval(QStringLiteral("openSnapshotConfirmation(false, 4, \"A\")"));
        QVERIFY(confirm->property("visible").toBool());
        QCOMPARE(host.eval(QStringLiteral("id_dialog_message.text")).toString(), QStringLiteral("Not blank, Overwrite?"));
        QCOMPARE(host.eval(QStringLiteral("id_confirm_ok.text")).toString(), QStringLiteral("STORE"));
        // No stored name: no keyboard.
        host.eval(QStringLiteral("confirmSnapshot()"));
        QVERIFY(!confirm->property("visible").toBool());
        QCOMPARE(host.currentView(), int(WvViewManager::KMainView));

        // Another model's snapshot asks first.
        QVERIFY(host.eval(QStringLiteral("otherModelCheck(-2)")).toBool());
        QVERIFY(host.eval(QStringLiteral("recallAnotherModelConfirmPopup.visible")).toBool());
        QCOMPARE(host.eval(QStringLiteral("recallAnotherModelConfirmPopup.snapshotDataType")).toInt(), 24);
        QVERIFY(!host.eval(QStringLiteral("otherModelCheck(0)")).toBool());
        host.eval(QStringLiteral("recallAnotherModelConfirmPopup.cancelClicked()"));
        QTRY_VERIFY(!host.eval(QStringLiteral("recallAnotherModelConfirmPopup.visible")).toBool());
    }

    void alertsWithoutATextOfTheirOwnUseTheTable_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("info1");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("opens");
        QTest::newRow("stage box gone") << 38 << 1 << "QL-16N ID #1-2 has been disconnected." << true;
        QTest::newRow("stage box without id") << 38 << 0xFFFF << "" << false;
        QTest::newRow("PTP") << 106 << 3 << "Port1 is no signal." << true;
        QTest::newRow("power") << 117 << 1 << "DC Power Restored." << true;
        QTest::newRow("own text") << 34 << 0 << "Dante I/O Sample rate changed by Dante Controller." << true;
        QTest::newRow("fan") << 21 << 0 << "XR-VN21 Card FAN in motion." << true;
    }
    void alertsWithoutATextOfTheirOwnUseTheTable()
    {
        QFETCH(int, error);
        QFETCH(int, info1);
        QFETCH(QString, text);
        QFETCH(bool, opens);
        Host host(2);
        auto* alert = host.wvmain->findChild<QObject*>(QStringLiteral("alertPopup"));
        QVERIFY(alert);
        host.eval(QStringLiteral("showAlert({error: %1, type: 3, viewType: 60, dateTime: \"t\", additionalInfo1: %2,"
                                 " additionalInfo2: 0, additionalInfo3: 0})")
                      .arg(error)
                      .arg(info1),
                  alert);
        QCOMPARE(alert->property("visible").toBool(), opens);
        if (opens)
            QCOMPARE(alert->property("alertText").toString(), text);
    }

    // A first synchronisation announces each module once; the host then shows the
    // console's colours, and one later console change reaches it exactly once.
    void firstSynchronisationShowsTheConsoleColours()
    {
        DebugLines quiet;
        Host host(3);
        OfflineConsole console(host.manager);
        WvModule* mix1 = host.manager.moduleByChid(WvChannels::KCHID_MIX01);
        QSignalSpy mix1Changes(mix1, &WvModule::moduleChanged);

        host.manager.ulx_changeModel(3, true, QString(), QString(), false);
        QVERIFY(WvModule::batchOpen());
        QTRY_VERIFY_WITH_TIMEOUT(host.manager.initialized(), 30000);
        QVERIFY(!WvModule::batchOpen());
        // The many records of MIX 1 (colour, GEQ bands, sends...) came as one announcement.
        QCOMPARE(mix1Changes.size(), 1);

        QVERIFY(g_didbank);
        for (const ShownColour& s : shownColours()) {
            qint32 console = -1;
            QVERIFY(g_didbank->value(colourAddress(s.chid), console));
            QCOMPARE(shown(host.wvmain, s.property), int(console));
            QCOMPARE(host.manager.moduleByChid(s.chid)->chColor(), int(console));
        }

        for (const ShownColour& s : {shownColours().at(4), shownColours().last()}) {
            const int next = (shown(host.wvmain, s.property) + 3) % 11;
            std::unique_ptr<QSignalSpy> changes(spyOn(host.wvmain, s.property));
            host.manager.receiveDid(colourAddress(s.chid), next);
            QCOMPARE(changes->size(), 1);
            QCOMPARE(shown(host.wvmain, s.property), next);
            host.manager.receiveDid(colourAddress(s.chid), next);
            QCOMPARE(changes->size(), 1);
        }
    }

    // Changes that arrive before a connection ends mid-synchronisation show when it
    // ends; a manager that goes away mid-synchronisation leaves no batch open.
    void interruptedSynchronisationLeavesTheModelConsistent()
    {
        DebugLines quiet;
        const int mix2 = WvChannels::KCHID_MIX01 + 1;
        {
            Host host(2);
            OfflineConsole console(host.manager);
            host.manager.ulx_changeModel(2, true, QString(), QString(), false);
            QVERIFY(WvModule::batchOpen());
            QVERIFY(!host.manager.initialized());
            const int next = (shown(host.wvmain, "mix2ModuleColor") + 5) % 11;
            std::unique_ptr<QSignalSpy> changes(spyOn(host.wvmain, "mix2ModuleColor"));
            host.manager.receiveDid(colourAddress(mix2), next);
            QCOMPARE(changes->size(), 0);

            host.manager.ulx_disconnect(false);
            QVERIFY(!WvModule::batchOpen());
            QCOMPARE(changes->size(), 1);
            QCOMPARE(shown(host.wvmain, "mix2ModuleColor"), next);
            for (const ShownColour& s : shownColours())
                QCOMPARE(shown(host.wvmain, s.property), host.manager.moduleByChid(s.chid)->chColor());

            host.manager.receiveDid(colourAddress(mix2), (next + 1) % 11);
            QCOMPARE(changes->size(), 2);
            QCOMPARE(shown(host.wvmain, "mix2ModuleColor"), (next + 1) % 11);
        }
        {
            Host host(2);
            OfflineConsole console(host.manager);
            host.manager.ulx_changeModel(2, true, QString(), QString(), false);
            host.manager.receiveDid(colourAddress(WvChannels::KCHID_FXRTN1), 4);
            QVERIFY(WvModule::batchOpen());
        }
        QVERIFY(!WvModule::batchOpen());
        WvModule loose;
        QSignalSpy announced(&loose, &WvModule::moduleChanged);
        loose.setParam(WvDid::KDID_ChColor, 6);
        QCOMPARE(announced.size(), 1);
        QCOMPARE(loose.chColor(), 6);
    }
};

AURIVOX_TEST_MAIN(TestScreenHost)
#include "tst_screenhost.moc"

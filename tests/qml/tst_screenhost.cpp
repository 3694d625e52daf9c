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

#include <functional>
#include <memory>

#include "app/processobjects.h"
#include "app/wvfont.h"
#include "data/wvdatamanager.h"
#include "../data/sentcapture.h"
#include "debuglines.h"
#include "overviewstandin.h"
#include "library/wvsettings.h"
#include "settings/kvpreferencessetting.h"
#include "library/wvsnapshot.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "model/wvchannels.h"
#include "model/wvlinks.h"
#include "model/wvmodule.h"
#include "graph/kvcompgraph.h"
#include "graph/kvdeessergraph.h"
#include "graph/kvduckergraph.h"
#include "graph/kvexpandergraph.h"
#include "graph/kvgategraph.h"
#include "graph/kvinputeqgraph.h"
#include "graph/triangle.h"
#include "model/wvrouter.h"
#include "minigraphtypes.h"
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
    property string _fontFamilyName: "Noto Sans"
    property string _fontStyleName: "Bold"
    property string _condFontFamilyName: "Noto Sans"
    property string _condFontStyleName: "Condensed Bold"
    property string _extCondFontFamilyName: "Noto Sans"
    property string _extCondFontStyleName: "ExtraCondensed Bold"
    property var g_YF_home_module_index: null
    property var g_YF_chedit_index_from_left: null
    function g_func_request_focus(index, section, send) { g_YF_home_module_index = index }
    function g_func_request_keypad(f, suppress) {}
    property bool g_f_offline_mode: true
    property bool g_f_hontai_processing: false
    property bool g_f_largefader: false
    property bool g_f_middle_sendsonfader: false
    property QtObject id_middlefader_loader: QtObject { property bool active: false }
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
        engine.addUrlInterceptor(&overviewStandIn);
        QQmlContext* ctx = engine.rootContext();
        ctx->setContextProperty(QStringLiteral("manager"), &manager);
        ctx->setContextProperty(QStringLiteral("viewManager"), manager.viewManager());
        ctx->setContextProperty(QStringLiteral("isDebugMode"), false);
        ctx->setContextProperty(QStringLiteral("MODULE_RESET"), false);
        ctx->setContextProperty(QStringLiteral("channels"), &channels);
        for (const char* c : kColours)
            ctx->setContextProperty(QString::fromLatin1(c), QColor(Qt::gray));
        // The home pages' names from start-up.
        for (const char* c : {"wvInputSelectedFillColorBlue", "mixSendLevelOrangeBarColorMinus",
                              "fxSendLevelGreenBarColorMinus", "mixSendLevelOrangeBarColorPlus",
                              "fxSendLevelGreenBarColorPlus", "sendLevelGrayBarColorMinus",
                              "sendLevelGrayBarColorPlus"})
            ctx->setContextProperty(QString::fromLatin1(c), QStringLiteral("#808080"));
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
    WvChannels channels;
    OverviewStandIn overviewStandIn{QStringLiteral(CHEDIT_TEST_DIR "/OverviewStandIn.qml")};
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
        // The types the home pages import.
        qmlRegisterType<WvDid>("WvDid", 1, 0, "DID");
        // The channel-edit tab strip's miniatures.
        qmlRegisterType<KvInputEqGraph>("KvInputEqGraph", 1, 0, "KvInputEqGraph");
        qmlRegisterType<KvCompGraph>("KvCompGraph", 1, 0, "KvCompGraph");
        qmlRegisterType<KvGateGraph>("KvGateGraph", 1, 0, "KvGateGraph");
        qmlRegisterType<KvDuckerGraph>("KvDuckerGraph", 1, 0, "KvDuckerGraph");
        qmlRegisterType<KvExpanderGraph>("KvExpanderGraph", 1, 0, "KvExpanderGraph");
        qmlRegisterType<KvDeEsserGraph>("KvDeEsserGraph", 1, 0, "KvDeEsserGraph");
        qmlRegisterType<Triangle>("Triangle", 1, 0, "Triangle");
        qmlRegisterType<WvChannels>("WvChannel", 1, 0, "CHANNEL");
        qmlRegisterType<WvRouter>("WvRouter", 1, 0, "ROUTER");
        qmlRegisterUncreatableType<WvDataManager>("WvDataManager", 1, 0, "WvDataManager", QStringLiteral("enums"));
        qmlRegisterUncreatableType<WvViewManager>("WvViewManager", 1, 0, "WvViewManager", QStringLiteral("enums"));
        registerMiniGraphTypes();
        qmlRegisterUncreatableType<WvLinks>("WvLinks", 1, 0, "WvLinks", QStringLiteral("enums"));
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
        QCOMPARE(frame->property("currentView").toInt(), int(WvViewManager::KEditEqView));
        host.eval(QStringLiteral("view1.changeView(%1)").arg(int(WvViewManager::KEditGateView)));
        QCOMPARE(host.loaded(), frame);
        QCOMPARE(frame->property("currentView").toInt(), int(WvViewManager::KEditGateView));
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
                QCOMPARE(host.loaded()->property("currentView").toInt(), e.type);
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

    // ---- alert popup

    static QString alertJs(int error, int viewType, qint64 info1, int info2 = 0, int info3 = 0)
    {
        return QStringLiteral("showAlert({error: %1, type: 3, viewType: %2, dateTime: \"t\", additionalInfo1: %3,"
                              " additionalInfo2: %4, additionalInfo3: %5})")
            .arg(error)
            .arg(viewType)
            .arg(info1)
            .arg(info2)
            .arg(info3);
    }

    // An item of a popup by its object name: popup items are not QObject children.
    static QQuickItem* popupItem(QObject* popup, const QString& name)
    {
        const std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* item) -> QQuickItem* {
            if (!item)
                return nullptr;
            if (item->objectName() == name)
                return item;
            for (QQuickItem* c : item->childItems()) {
                if (QQuickItem* hit = walk(c))
                    return hit;
            }
            return nullptr;
        };
        return walk(popup->property("contentItem").value<QQuickItem*>());
    }

    static void click(QQuickWindow* window, QQuickItem* item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    void alertRows_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("viewType");
        QTest::addColumn<qint64>("info1");
        QTest::addColumn<int>("info2");
        QTest::addColumn<int>("info3");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("shortcut");

        const int syncClock = WvViewManager::KKvSyncClockView;
        const int dante = WvViewManager::KKvDanteSetupView;
        const int slot = WvViewManager::KKvSetupSlotView;
        const int st2110 = WvViewManager::KST2110SetupView;
        QTest::newRow("clock of a Dante card") << 0 << syncClock << qint64(3) << 4 << 0 << true
                                               << "SLOT1 (Dante) clock has no signal. Switched to Internal."
                                               << "SYNC CLOCK" << false;
        QTest::newRow("stage box 2-2") << 37 << dante << qint64(17) << 0 << 0 << true
                                       << "QL-16N ID #2-2 connected." << "Dante Setup" << true;
        QTest::newRow("stage box without id") << 37 << dante << qint64(0xFFFF) << 0 << 0 << false << "" << ""
                                              << true;
        QTest::newRow("stage box without id, high bits") << 37 << dante << qint64(0x1FFFF) << 0 << 0 << false << ""
                                                         << "" << true;
        QTest::newRow("card changed") << 32 << slot << qint64(2) << 7 << 5 << true
                                      << "SLOT2 was changed\nfrom XR-JB16 (AES)\nto XR-WT32 (Recorder)"
                                      << "SLOT SETUP" << false;
        QTest::newRow("card fan, temperature") << 21 << st2110 << qint64(0) << 0 << 0 << true
                                               << "XR-VN21 Card FAN in motion." << "ST2110 Setup" << true;
        QTest::newRow("card fan") << 25 << st2110 << qint64(0) << 0 << 0 << true << "XR-VN21 Card FAN in motion."
                                  << "ST2110 Setup" << true;
        QTest::newRow("unknown error") << 250 << 999 << qint64(0) << 0 << 0 << true << "" << "" << true;
    }
    void alertRows()
    {
        QFETCH(int, error);
        QFETCH(int, viewType);
        QFETCH(qint64, info1);
        QFETCH(int, info2);
        QFETCH(int, info3);
        QFETCH(bool, opens);
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(bool, shortcut);
        Host host(2);
        auto* alert = host.wvmain->findChild<QObject*>(QStringLiteral("alertPopup"));
        QVERIFY(alert);
        host.eval(alertJs(error, viewType, info1, info2, info3), alert);
        QCOMPARE(alert->property("visible").toBool(), opens);
        if (!opens)
            return;
        QCOMPARE(alert->property("alertText").toString(), text);
        QCOMPARE(popupItem(alert, QStringLiteral("alertText"))->property("text").toString(), text);
        QCOMPARE(popupItem(alert, QStringLiteral("shortcutButton"))->property("text").toString(), label);
        QCOMPARE(popupItem(alert, QStringLiteral("shortcutButton"))->isVisible(), shortcut);
    }

    // The popup stands centred over the console screen at the screen's scale.
    void alertLook_data()
    {
        QTest::addColumn<qreal>("pt");
        QTest::newRow("design size") << 1.0;
        QTest::newRow("larger window") << 1.5;
    }
    void alertLook()
    {
        QFETCH(qreal, pt);
        Host host(2);
        host.root->setProperty("g_pt", pt);
        auto* alert = host.wvmain->findChild<QObject*>(QStringLiteral("alertPopup"));
        host.eval(alertJs(34, WvViewManager::KInformationView, 0), alert);
        QVERIFY(QTest::qWaitForWindowExposed(host.window()));
        auto* icon = popupItem(alert, QStringLiteral("alertLayout"));
        QVERIFY(icon);
        const QRectF drawn = icon->mapRectToScene(QRectF(0, 0, icon->implicitWidth(), icon->implicitHeight()));
        auto* screen = qobject_cast<QQuickItem*>(host.wvmain);
        const QRectF console = screen->mapRectToScene(QRectF(0, 0, 800, 480));
        QVERIFY2(qAbs(drawn.center().x() - console.center().x()) < 1, qPrintable(QString::number(drawn.center().x())));
        QVERIFY(qAbs(drawn.center().y() - console.center().y()) < 1);
        QVERIFY(qAbs(drawn.width() - icon->implicitWidth() * pt) < 1);
        QVERIFY(icon->implicitWidth() >= 590);
        // The link mark: six strokes and the shaft, each inside the button's corner.
        auto* button = popupItem(alert, QStringLiteral("shortcutButton"));
        QList<QQuickItem*> strokes;
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            for (QQuickItem* c : item->childItems()) {
                if (c->objectName() == QLatin1String("linkStroke"))
                    strokes.append(c);
                walk(c);
            }
        };
        walk(button);
        QCOMPARE(strokes.size(), 6);
        QSet<QString> boxes;
        for (QQuickItem* st : strokes) {
            const QRectF r(st->x(), st->y(), st->width(), st->height());
            boxes.insert(QStringLiteral("%1 %2 %3 %4").arg(button->width() - r.right()).arg(r.top())
                             .arg(r.width()).arg(r.height()));
        }
        const QSet<QString> expected{"3 3 5 1.5", "3 3 1.5 5", "8 4.5 4.5 1.5", "4.5 8 1.5 4.5", "11 4.5 1.5 8",
                                     "4.5 11 8 1.5"};
        QCOMPARE(boxes, expected);
    }

    void alertButtons()
    {
        Host host(2);
        auto* alert = host.wvmain->findChild<QObject*>(QStringLiteral("alertPopup"));
        QVERIFY(QTest::qWaitForWindowExposed(host.window()));
        const QString closeWrite = QStringLiteral("W a00e:0000 ffffffff");

        // A second alert replaces text, label and target; CLOSE writes -1 once.
        host.eval(alertJs(35, WvViewManager::KKvDanteSetupView, 0), alert);
        host.eval(alertJs(34, WvViewManager::KInformationView, 0), alert);
        QCOMPARE(alert->property("alertText").toString(),
                 QStringLiteral("Dante I/O Sample rate changed by Dante Controller."));
        QCOMPARE(alert->property("viewType").toInt(), int(WvViewManager::KInformationView));
        QCOMPARE(popupItem(alert, QStringLiteral("shortcutButton"))->property("text").toString(), QStringLiteral("Information"));
        {
            SentCapture sent(&host.manager);
            click(host.window(), popupItem(alert, QStringLiteral("closeButton")));
            QTRY_VERIFY(!alert->property("visible").toBool());
            QCOMPARE(sent.traces(), QStringList{closeWrite});
        }
        QCOMPARE(host.currentView(), int(WvViewManager::KMainView));

        // The shortcut closes, writes once and shows the information screen on screen 0.
        host.eval(alertJs(34, WvViewManager::KInformationView, 0), alert);
        {
            SentCapture sent(&host.manager);
            click(host.window(), popupItem(alert, QStringLiteral("shortcutButton")));
            QTRY_VERIFY(!alert->property("visible").toBool());
            QCOMPARE(sent.traces().count(closeWrite), 1);
        }
        QTRY_COMPARE(host.currentView(), int(WvViewManager::KInformationView));

        // A close request for another alert changes nothing; the matching one closes.
        host.eval(alertJs(101, WvViewManager::KKvDanteSetupView, 5, 3), alert);
        auto* info = host.manager.property("systemErrorInformation").value<QObject*>();
        QVERIFY(info);
        QMetaObject::invokeMethod(info, "alertPopupCloseRequest", Q_ARG(int, 101), Q_ARG(int, 6));
        QMetaObject::invokeMethod(info, "alertPopupCloseRequest", Q_ARG(int, 100), Q_ARG(int, 5));
        QVERIFY(alert->property("visible").toBool());
        {
            SentCapture sent(&host.manager);
            QMetaObject::invokeMethod(info, "alertPopupCloseRequest", Q_ARG(int, 101), Q_ARG(int, 5));
            QTRY_VERIFY(!alert->property("visible").toBool());
            QCOMPARE(sent.traces(), QStringList{closeWrite});
        }
    }

    // ---- snapshot popups

    void recallQuestion_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("preset");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        QTest::newRow("preset 5") << 128 + 4 << true << "Init" << "Recall \"P005 Init\" ?";
        QTest::newRow("user 12") << 11 << false << "Show" << "Recall \"012 Show\" ?";
        QTest::newRow("name with quotes and tags") << 0 << false << "<b>\"x\"" << "Recall \"001 <b>\"x\"\" ?";
    }
    void recallQuestion()
    {
        QFETCH(int, index);
        QFETCH(bool, preset);
        QFETCH(QString, name);
        QFETCH(QString, question);
        Host host(2);
        WvSettings* settings = host.manager.settingsObject();
        settings->setSnapshotListSize(256);
        WvSnapShot* entry = settings->getSnapshot(index);
        QVERIFY(entry);
        entry->setPreset(preset);
        entry->set_name(name);
        settings->setCurrentSnapshotIndex(index);
        host.root->setProperty("g_f_largefader", true);
        host.root->setProperty("g_f_middle_sendsonfader", true);
        host.eval(QStringLiteral("id_middlefader_loader.active = true"));
        Q_EMIT host.manager.openSnapshotRecallConfirmationPopup();
        QVERIFY(host.eval(QStringLiteral("snapshotConfirmationPopup.visible")).toBool());
        QCOMPARE(host.eval(QStringLiteral("id_dialog_message.text")).toString(), question);
        QCOMPARE(host.eval(QStringLiteral("id_dialog_message.textFormat === Text.PlainText")).toBool(), true);
        QVERIFY(!host.root->property("g_f_largefader").toBool());
        QVERIFY(!host.root->property("g_f_middle_sendsonfader").toBool());
        QVERIFY(!host.eval(QStringLiteral("id_middlefader_loader.active")).toBool());
        // Another snapshot selected: the question goes.
        settings->setCurrentSnapshotIndex(index + 1);
        QVERIFY(!host.eval(QStringLiteral("snapshotConfirmationPopup.visible")).toBool());
    }

    // A store whose name another snapshot has goes to the library keyboard instead.
    void storeWithAClashingName()
    {
        Host host(2);
        WvSettings* settings = host.manager.settingsObject();
        settings->setSnapshotListSize(256);
        WvSnapShot* other = settings->getSnapshot(0);
        other->set_name(QStringLiteral("Show"));
        other->setEmpty(false);
        Q_EMIT host.manager.openSnapshotStoreConfirmationPopup(4, QStringLiteral("Show"));
        QCOMPARE(host.eval(QStringLiteral("id_confirm_ok.text")).toString(), QStringLiteral("STORE"));
        host.eval(QStringLiteral("confirmSnapshot()"));
        QVERIFY(!host.eval(QStringLiteral("snapshotConfirmationPopup.visible")).toBool());
        QCOMPARE(host.currentView(), int(WvViewManager::KKvLibraryKeyboardView));
    }

    // Online, RECALL only asks the console to check the snapshot's model.
    void onlineRecallSendsOnlyTheModelCheck()
    {
        Host host(2);
        host.root->setProperty("g_f_offline_mode", false);
        host.manager.settingsObject()->setSnapshotListSize(128);
        host.manager.settingsObject()->setCurrentSnapshotIndex(3);
        Q_EMIT host.manager.openSnapshotRecallConfirmationPopup();
        auto* veil = host.wvmain->findChild<QObject*>(QStringLiteral("recallProcessing"));
        SentCapture sent(&host.manager);
        host.eval(QStringLiteral("confirmSnapshot()"));
        QCOMPARE(sent.traces(), QStringList{QStringLiteral("W a02c:0003 00000000")});
        QVERIFY(!veil->property("visible").toBool());
        QVERIFY(!host.eval(QStringLiteral("recallAnotherModelConfirmPopup.visible")).toBool());
        // The console's answer -2: 24-fader data on this console.
        Q_EMIT host.manager.sig_appSnapshotCheckSnapshotModel(-2);
        QVERIFY(host.eval(QStringLiteral("recallAnotherModelConfirmPopup.visible")).toBool());
        QCOMPARE(host.eval(QStringLiteral("recallAnotherModelConfirmPopup.snapshotDataType")).toInt(), 24);
    }

    void otherModelPopup_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("16-fader data") << -1 << true << "This is Aurivox 16 data.";
        QTest::newRow("24-fader data") << -2 << true << "This is Aurivox 24 data.";
        QTest::newRow("other type") << 24 << false << "";
    }
    void otherModelPopup()
    {
        QFETCH(int, type);
        QFETCH(bool, opens);
        QFETCH(QString, firstLine);
        Host host(2);
        host.root->setProperty("g_f_largefader", true);
        host.root->setProperty("g_f_middle_sendsonfader", true);
        Q_EMIT host.manager.openSnapshotRecallAnotherModelPopup(type);
        auto* popup = host.wvmain->findChild<QObject*>(QStringLiteral("recallAnotherModelConfirmPopup"));
        QVERIFY(popup);
        QCOMPARE(popup->property("visible").toBool(), opens);
        // Retracted in every case.
        QVERIFY(!host.root->property("g_f_largefader").toBool());
        QVERIFY(!host.root->property("g_f_middle_sendsonfader").toBool());
        if (!opens)
            return;
        const QString text = popupItem(popup, QStringLiteral("otherModelText"))->property("text").toString();
        QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), firstLine);
        QCOMPARE(text.count(QLatin1Char('\n')), 2);
        // The dimmed background closes it on a touch.
        QVERIFY(QTest::qWaitForWindowExposed(host.window()));
        QTest::mouseClick(host.window(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QTRY_VERIFY(!popup->property("visible").toBool());
    }

    void processingVeil()
    {
        Host host(2);
        auto* veil = host.wvmain->findChild<QObject*>(QStringLiteral("recallProcessing"));
        QVERIFY(veil);
        WvSettings* settings = host.manager.settingsObject();
        Q_EMIT host.manager.startRecallProcessing();
        QVERIFY(veil->property("visible").toBool());
        // Idle console: the close check closes it (here run by the recorder's version report).
        auto* versions = host.manager.property("firmwareVersions").value<QObject*>();
        QVERIFY(versions);
        QMetaObject::invokeMethod(versions, "versionStringXrWtMainChanged");
        QTRY_VERIFY(!veil->property("visible").toBool());

        // During a factory reset it stays until the reset ends.
        host.manager.set_isFactoryReset(true);
        Q_EMIT settings->sig_openProcessing();
        QVERIFY(host.root->property("g_f_hontai_processing").toBool());
        QVERIFY(veil->property("visible").toBool());
        QMetaObject::invokeMethod(versions, "versionStringXrWtMainChanged");
        QVERIFY(veil->property("visible").toBool());
        host.manager.set_isFactoryReset(false);
        QTRY_VERIFY(!veil->property("visible").toBool());

        Q_EMIT settings->sig_openProcessing();
        Q_EMIT settings->sig_completeCloseProcessing();
        QTRY_VERIFY(!veil->property("visible").toBool());
        QVERIFY(!host.root->property("g_f_hontai_processing").toBool());
    }

    void snapshotMessageCloses()
    {
        Host host(2);
        auto* message = host.eval(QStringLiteral("msgPopup_app")).value<QQuickItem*>();
        QVERIFY(message);
        Q_EMIT host.manager.sig_appSnapshotMessage(0, 4, QStringLiteral("Show"));
        QVERIFY(message->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!message->isVisible(), 4000);
    }

    // Offline on a dp model an AC fault becomes the strip's text and shows in a title bar.
    void powerFaultReachesTheStrip()
    {
        DebugLines quiet;
        Host host(2);
        OfflineConsole console(host.manager);
        host.manager.ulx_changeModel(2, true, QString(), QString(), true);
        QTRY_VERIFY_WITH_TIMEOUT(host.manager.initialized(), 30000);
        // The console screen loads after the model objects exist, as in the window.
        host.engine.rootContext()->setContextProperty(QStringLiteral("viewManager"), host.manager.viewManager());
        auto* loader = host.root->findChild<QObject*>(QStringLiteral("gamen_loader"));
        QVERIFY(loader);
        loader->setProperty("active", false);
        loader->setProperty("active", true);
        QObject* wvmain = loader->property("item").value<QObject*>();
        QVERIFY(wvmain);
        QObject* view1 = wvmain->findChild<QObject*>(QStringLiteral("view1"));
        QVERIFY(view1);

        // The console's redundancy check on, as the dp models report it.
        host.manager.preferencesObject()->setDpRedundancyCheck(true);
        host.manager.setAcDcVoltageError(true, false);
        QTRY_COMPARE(host.eval(QStringLiteral("errorPopupText"), wvmain).toString(),
                     QStringLiteral("1. AC Power Fault."));
        // A title bar on a menu screen of the frame reads the same state.
        host.manager.setMainViews({wvmain});
        host.manager.ulx_showMenu();
        auto* inFrame = view1->findChild<QObject*>(QStringLiteral("viewLockFilter"));
        QVERIFY(inFrame);
        auto* bar = host.eval(QStringLiteral("Qt.createComponent(\"qrc:/qml/kvQml/Menu/KvMenuTitleBar.qml\")"
                                             ".createObject(frame)"),
                              inFrame)
                        .value<QQuickItem*>();
        QVERIFY(bar);
        auto* strip = bar->findChild<QQuickItem*>(QStringLiteral("errorPopup"));
        QVERIFY(strip && strip->isVisible());
        auto* text = strip->findChild<QQuickItem*>(QStringLiteral("errMessageText"));
        QVERIFY(text);
        QCOMPARE(text->property("text").toString(), QStringLiteral("1. AC Power Fault."));
        QVERIFY(text->isVisible());
        delete bar;
    }
};

AURIVOX_TEST_MAIN(TestScreenHost)
#include "tst_screenhost.moc"

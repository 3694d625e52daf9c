// Grabs the connection screen and, when the offline start gets there, the
// offline editor's frame at two sizes and with its overlays and modes.
// Run by tools/make-screenshots.sh, never by ctest.
//   window_screenshots <output folder> [prefix] [offline16|offline24]
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickView>

#include "app/processobjects.h"
#include "app/startup.h"
#include "data/wvdatamanager.h"
#include "dante/kvexdantedevice.h"
#include "dante/kvexternaldante.h"
#include "did/wvdid.h"
#include "graph/kvcompgraph.h"
#include "graph/kvdeessergraph.h"
#include "graph/kvduckergraph.h"
#include "graph/kvexpandergraph.h"
#include "graph/kvgategraph.h"
#include "graph/kvinputeqgraph.h"
#include "graph/triangle.h"
#include "model/wvchannels.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "view/wvviewmanager.h"
#include "model/wvrouter.h"
#include "viewmodels/channel/wvcheditoverviewviewmodel.h"
#include "link/zpreconnect.h"
#include "testconsole.h"
#include "model/wvdcafaderutil.h"
#include "model/wvlinks.h"

namespace {
QString outputFolder;
QString prefix;
QString model = QStringLiteral("offline16");
int failures = 0;

// ---- fader strips: the offline row with a muted, a soloed and an iconed strip,
// then the sends-on-fader row on a red bus.
void setModuleValue(int chid, int did, int value)
{
    if (auto* module = qobject_cast<WvModule*>(g_dataManager->getModule(chid))) {
        module->setParam(did, value);
        module->announceChange();
    }
}

void shootStrips(const std::function<void(const QString&)>& grabAs)
{
    if (!g_dataManager)
        return;
    g_dataManager->hardsim(QStringLiteral("hsim_mutesw"), 1, 0);  // CH 2 muted
    g_dataManager->hardsim(QStringLiteral("hsim_solo"), 2, 1);    // CH 3 soloed
    setModuleValue(3, WvDid::KDID_ChIcon, 19);                    // CH 4: bass drum, red
    setModuleValue(3, WvDid::KDID_ChColor, 7);
    grabAs(QStringLiteral("offline_strips"));
    setModuleValue(770, WvDid::KDID_ChColor, 7);                  // MIX 3 red
    g_dataManager->appSendsOnFaderStateTransition(2);
    grabAs(QStringLiteral("sendsonfader_red"));
}
// ---- end of the fader strips

QQuickWindow* window()
{
    if (!g_engine || g_engine->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow*>(g_engine->rootObjects().first());
}

QQuickItem* findIn(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* hit = findIn(child, name))
            return hit;
    }
    return nullptr;
}

QQuickItem* findItem(const QString& name)
{
    QQuickWindow* win = window();
    return win ? findIn(win->contentItem(), name) : nullptr;
}

bool waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
}

void grab(const QString& name)
{
    QTest::qWait(300); // let images and bindings settle
    const QImage image = window()->grabWindow();
    const QString path = QDir(outputFolder).filePath(prefix + name + QStringLiteral(".png"));
    if (image.isNull() || !image.save(path)) {
        qWarning("screenshot %s failed", qPrintable(path));
        ++failures;
        return;
    }
    qInfo("wrote %s", qPrintable(path));
}

// ---- console-screen popups: alert, snapshot questions, veil, device request,
// error strip in a title bar, message bar and lock banner.
QVariant evalIn(QObject* scope, const QString& js)
{
    QQmlExpression e(qmlContext(scope), scope, js);
    const QVariant v = e.evaluate();
    if (e.hasError())
        qWarning("grab script failed: %s: %s", qPrintable(js), qPrintable(e.error().toString()));
    return v;
}

void grabPopups(QQuickItem* wvmain)
{
    QObject* alert = findIn(wvmain, QStringLiteral("alertPopup"));
    if (!alert)
        alert = evalIn(wvmain, QStringLiteral("alertPopup")).value<QObject*>();
    const QString alertJs = QStringLiteral(
        "showAlert({error: %1, type: 3, viewType: %2, dateTime: \"\", additionalInfo1: %3, additionalInfo2: %4,"
        " additionalInfo3: 0})");
    evalIn(alert, alertJs.arg(34).arg(57).arg(0).arg(0));
    grab(QStringLiteral("alert"));
    evalIn(alert, alertJs.arg(0).arg(22).arg(3).arg(4));
    grab(QStringLiteral("alert-noshortcut"));
    evalIn(alert, QStringLiteral("close()"));

    Q_EMIT g_dataManager->openSnapshotRecallConfirmationPopup();
    grab(QStringLiteral("snapshot-recall"));
    evalIn(wvmain, QStringLiteral("snapshotConfirmationPopup.visible = false"));
    Q_EMIT g_dataManager->openSnapshotRecallAnotherModelPopup(-2);
    grab(QStringLiteral("snapshot-othermodel"));
    evalIn(wvmain, QStringLiteral("recallAnotherModelConfirmPopup.close()"));

    evalIn(wvmain, QStringLiteral("recallProcessing.open()"));
    grab(QStringLiteral("processing"));
    evalIn(wvmain, QStringLiteral("recallProcessing.close()"));

    KvExternalDante* dante = g_dataManager->externalDante();
    if (dante) {
        dante->setMountedDeviceDanteIndex(0, 3);
        if (KvExDanteDevice* device = dante->device(3))
            device->setDeviceName(QStringLiteral("Stage Left"));
        dante->setNameOfDeviceRequestingPreampControl(0, QStringLiteral("FOH Console"));
        grab(QStringLiteral("device-request"));
        dante->setNameOfDeviceRequestingPreampControl(0, QString());
    }

    // A title bar on a menu screen of the frame, over three active errors.
    evalIn(wvmain, QStringLiteral("showMenu()"));
    QObject* inFrame = findItem(QStringLiteral("viewLockFilter"));
    evalIn(wvmain, QStringLiteral(
        "errorHistories = ["
        " {error: 115, type: 1, isRecoverd: false, additionalInfo1: 0, additionalInfo2: 0, additionalInfo3: 0},"
        " {error: 6, type: 0, isRecoverd: false, additionalInfo1: 0, additionalInfo2: 0, additionalInfo3: 0},"
        " {error: 20, type: 0, isRecoverd: false, additionalInfo1: 0, additionalInfo2: 0, additionalInfo3: 0}]"));
    QObject* bar = inFrame ? evalIn(inFrame, QStringLiteral(
        "Qt.createComponent(\"qrc:/qml/kvQml/Menu/KvMenuTitleBar.qml\").createObject(frame, {title: \"SLOT SETUP\"})"))
        .value<QObject*>() : nullptr;
    grab(QStringLiteral("titlebar-strip-open"));
    evalIn(wvmain, QStringLiteral("errorPopupOpening1 = false"));
    grab(QStringLiteral("titlebar-strip-closed"));
    delete bar;
    evalIn(wvmain, QStringLiteral("errorPopupOpening1 = true"));
    evalIn(wvmain, QStringLiteral("resetHome()"));

    QObject* message = evalIn(wvmain, QStringLiteral("msgPopup")).value<QObject*>();
    if (message)
        QMetaObject::invokeMethod(message, "show", Q_ARG(QVariant, QStringLiteral("Store to <u>Show</u> complete")));
    grab(QStringLiteral("message-bar"));
    if (message)
        QMetaObject::invokeMethod(message, "close");
    evalIn(wvmain, QStringLiteral("errorHistories = []"));

    QMetaObject::invokeMethod(wvmain, "lockUpPopupTrigger", Q_ARG(QVariant, 0));
    grab(QStringLiteral("lock-banner"));
}

// ---- home screen: idle, strip 2 focused in the indicator row, the bus select
// window and a MIX layer.
void shootHome(const std::function<void(const QString&)>& grabAs)
{
    QQuickItem* wvmain = findItem(QStringLiteral("wvmain"));
    if (!wvmain)
        return;
    grabAs(QStringLiteral("home-idle"));
    evalIn(wvmain, QStringLiteral("manager.selectedSection = 1; manager.selectedHeight = 73;"
                                  " g_func_request_focus(1, 1, null)"));
    grabAs(QStringLiteral("home-indicators-strip2"));
    evalIn(wvmain, QStringLiteral("g_func_request_focus(null, null, null); manager.selectedSection = 0"));
    evalIn(wvmain, QStringLiteral("selectWindowScreen = 0; bussSelectWindowEnabled = true"));
    grabAs(QStringLiteral("home-bus-select"));
    evalIn(wvmain, QStringLiteral("bussSelectWindowEnabled = false"));
    evalIn(wvmain, QStringLiteral("changeScreen(3 * manager.numScreens)"));
    grabAs(QStringLiteral("home-mix-layer"));
    evalIn(wvmain, QStringLiteral("changeScreen(0)"));
}
// ---- end of the home screen

// ---- channel-edit frame: CH 1's EQ opened from its home strip, the module
// menu, a refused module paste, the title bar in colours 0 and 10, the label
// keyboard and MIX 3's overview.
void shootChEdit(const std::function<void(const QString&)>& grabAs)
{
    QQuickItem* wvmain = findItem(QStringLiteral("wvmain"));
    if (!wvmain)
        return;
    // What the second touch on strip 1's EQ section asks for.
    evalIn(wvmain, QStringLiteral("pageChangeWithChModuleIndexParam(0, 8, 0, 0, 0, [], true)"));
    if (!waitFor([] { return findItem(QStringLiteral("WvChEditView")) != nullptr; }, 5000)) {
        qWarning("the channel-edit frame did not open");
        ++failures;
        return;
    }
    QQuickItem* frame = findItem(QStringLiteral("WvChEditView"));
    QObject* titleBar = findIn(frame, QStringLiteral("titleBar"));
    setModuleValue(0, WvDid::KDID_ChColor, 3);
    QMetaObject::invokeMethod(titleBar, "menuClicked");
    QTest::qWait(100);
    grabAs(QStringLiteral("chedit-eq-ch1-menu-open"));
    QMetaObject::invokeMethod(titleBar, "menuClicked");
    if (QObject* loader = findIn(frame, QStringLiteral("editView")))
        QMetaObject::invokeMethod(loader->property("item").value<QObject*>(), "modulePasteError");
    QTest::qWait(100);
    grabAs(QStringLiteral("chedit-paste-error"));
    if (QObject* popup = findIn(frame, QStringLiteral("modulePasteErrorPopup")))
        popup->setProperty("active", false);
    for (int colour : {0, 10}) {
        setModuleValue(0, WvDid::KDID_ChColor, colour);
        QTest::qWait(50);
        grabAs(QStringLiteral("chedit-title-colour-%1").arg(colour));
    }
    evalIn(frame, QStringLiteral("changeEditView(16)"));
    grabAs(QStringLiteral("chedit-label-keyboard"));
    evalIn(frame, QStringLiteral("changeEditViewWithCh(14, 0x302, false)"));
    grabAs(QStringLiteral("chedit-mix3-overview"));
    evalIn(frame, QStringLiteral("resetHome()"));
    setModuleValue(0, WvDid::KDID_ChColor, 0);
}
// ---- end of the channel-edit frame

// ---- home mini-graphs: channels 1-5 of layer 1 set to gate, expander,
// de-esser, compressor and ducker, every EQ on. The curves draw only with a
// GPU scene graph, so this grab is taken on the OpenGL pass.
void shootMiniGraphs(const std::function<void(const QString&)>& grabAs)
{
    if (!g_dataManager)
        return;
    struct Value { int chid; int did; int value; };
    const Value values[] = {
        {0, WvDid::KDID_Dyn1Type, 0}, {0, WvDid::KDID_GateThreshold, 40}, {0, WvDid::KDID_GateRange, 30},
        {1, WvDid::KDID_Dyn1Type, 1}, {1, WvDid::KDID_ExpanderThreshold, 30}, {1, WvDid::KDID_ExpanderRatio, 4},
        {1, WvDid::KDID_ExpanderKnee, 2},
        {2, WvDid::KDID_Dyn1Type, 2}, {2, WvDid::KDID_DeesserThreshold, 30},
        {2, WvDid::KDID_DeesserCenterFreq, 40}, {2, WvDid::KDID_DeesserCenterQ, 5},
        {3, WvDid::KDID_Dyn2Type, 0}, {3, WvDid::KDID_CompThresh, 20}, {3, WvDid::KDID_CompRatio, 8},
        {3, WvDid::KDID_CompKnee, 4}, {3, WvDid::KDID_InsertSw, 1},
        {4, WvDid::KDID_Dyn2Type, 1}, {4, WvDid::KDID_DuckerThreshold, 3},
        {4, WvDid::KDID_DuckerAttenuation, 3},
    };
    for (const Value& v : values)
        setModuleValue(v.chid, v.did, v.value);
    for (int chid = 0; chid < 8; ++chid) {
        setModuleValue(chid, WvDid::KDID_Dyn1Sw, chid != 5);
        setModuleValue(chid, WvDid::KDID_Dyn2Sw, chid != 6);
        setModuleValue(chid, WvDid::KDID_EQSwitch, chid != 7);
        setModuleValue(chid, WvDid::KDID_EqGainLO, 60 - 20 * chid);
        setModuleValue(chid, WvDid::KDID_EqGainHM, -90 + 25 * chid);
        setModuleValue(chid, WvDid::KDID_EqFreqHM, 80);
    }
    grabAs(QStringLiteral("home-layer1-mini-graphs"));
}
// ---- end of the home mini-graphs
// ---- home sends and pan: the four-send page 1 with row 2 selected, the pan row
// selected, the all-sends view, then the automatic-mixer and AFV modes.
void shootSendsPan(const std::function<void(const QString&)>& grabAs)
{
    QQuickItem* wvmain = findItem(QStringLiteral("wvmain"));
    if (!wvmain || !g_dataManager)
        return;
    for (int ch = 0; ch < 8; ++ch) {
        setModuleValue(ch, WvDid::KDID_SendLvl01 + 4 + ch % 4, 600 + 60 * ch);
        setModuleValue(ch, WvDid::KDID_SendSwMix01 + 4 + ch % 4, 1);
        setModuleValue(ch, WvDid::KDID_PanBal, 40 + 20 * ch);
    }
    evalIn(wvmain, QStringLiteral("manager.selectedSends4xBlocksIndex = 1"));
    evalIn(wvmain, QStringLiteral("manager.selectedHeight = 41; manager.selectedIndexIn4XView = 5;"
                                  " manager.selectedIndexAll = 5; manager.verticalOffset = 41;"
                                  " manager.selectedSection = 2; g_func_request_focus(2, 2, 5)"));
    grabAs(QStringLiteral("home-sends4x-page1-row2"));
    evalIn(wvmain, QStringLiteral("g_func_request_focus(null, null, null); manager.selectedHeight = 39;"
                                  " manager.selectedSection = 5; g_func_request_focus(3, 5, null)"));
    grabAs(QStringLiteral("home-pan-selected"));
    evalIn(wvmain, QStringLiteral("g_func_request_focus(null, null, null); manager.selectedSection = 0;"
                                  " manager.selectedIndexAll = -1; manager.selectedSends4xBlocksIndex = 0"));
    evalIn(wvmain, QStringLiteral("manager.showSendAll = true"));
    grabAs(QStringLiteral("home-all-sends"));
    evalIn(wvmain, QStringLiteral("manager.showSendAll = false; manager.sendsAreaMode = 1"));
    grabAs(QStringLiteral("home-automixer-mode"));
    evalIn(wvmain, QStringLiteral("manager.sendsAreaMode = 2"));
    grabAs(QStringLiteral("home-afv-mode"));
    evalIn(wvmain, QStringLiteral("manager.sendsAreaMode = 0"));
}
// ---- end of the home sends and pan

// --- Name keyboard review: no naming screen hosts the keyboard yet, so a
// review item puts it over the console screen with a stand-in palette state
// and the first channel's module.
const char kKeyboardReview[] = R"(
import QtQuick
import "qrc:/qml/kvQml"
Item {
    width: 800
    height: 480
    property alias keyboard: kbd
    property QtObject vm: QtObject {
        property int tabIndex: 0
        property bool colorPalletVisible: false
        property bool iconPalletVisible: false
    }
    Rectangle {
        width: 800
        height: 40
        color: "#303030"
        Text {
            anchors.centerIn: parent
            text: "MODULE LABEL"
            color: "white"
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 22
        }
    }
    KvKeyboardChName {
        id: kbd
        viewModel: vm
        module: manager.getModule(0)
    }
}
)";

void grabKeyboardReview()
{
    QQuickItem* loader = findItem(QStringLiteral("gamen_loader"));
    if (!loader || !loader->parentItem()) {
        qInfo("no console screen; no keyboard review");
        return;
    }
    QQmlComponent component(g_engine);
    component.setData(kKeyboardReview, QUrl(QStringLiteral("qrc:/review/KeyboardReview.qml")));
    auto* review = qobject_cast<QQuickItem*>(component.create());
    if (!review) {
        qWarning("keyboard review: %s", qPrintable(component.errorString()));
        ++failures;
        return;
    }
    review->setParentItem(loader->parentItem());
    review->setPosition(loader->position());
    review->setTransformOrigin(QQuickItem::TopLeft);
    review->setScale(window()->property("g_pt").toReal() > 0 ? window()->property("g_pt").toReal() : 1.0);
    review->setZ(1000);
    QObject* keyboard = review->property("keyboard").value<QObject*>();
    QObject* vm = review->property("vm").value<QObject*>();
    keyboard->setProperty("text", QStringLiteral("Lead Vocal 1"));
    grab(QStringLiteral("keyboard-name"));
    vm->setProperty("colorPalletVisible", true);
    grab(QStringLiteral("keyboard-colour"));
    vm->setProperty("colorPalletVisible", false);
    vm->setProperty("iconPalletVisible", true);
    if (QObject* grid = keyboard->findChild<QObject*>(QStringLiteral("iconGrid")))
        grid->setProperty("contentY", 12 * 104);
    grab(QStringLiteral("keyboard-icons-output"));
    delete review;
}
// --- end of name keyboard review
// Runs a statement in the window's scope.
void run(const QString& code)
{
    QQuickWindow* win = window();
    QQmlExpression expression(qmlContext(win), win, code);
    expression.evaluate();
    if (expression.hasError()) {
        qWarning("%s: %s", qPrintable(code), qPrintable(expression.error().toString()));
        ++failures;
    }
}

// The offline frame at both sizes, then one state after another at the design size.
void grabOfflineStates()
{
    const QString tag = model + QLatin1Char('-');
    grab(tag + QStringLiteral("1024x748"));
    window()->resize(1920, 1080);
    grab(tag + QStringLiteral("1920x1080"));
    window()->resize(1024, 748);
    QTest::qWait(200);

    run(QStringLiteral("g_func_request_fader_kbinput('large_fader')"));
    grab(tag + QStringLiteral("large-fader"));
    run(QStringLiteral("g_func_request_fader_kbinput('large_fader')"));

    run(QStringLiteral("g_middlefader_index = 2"));
    run(QStringLiteral("g_func_request_fader_kbinput('middle_fader')"));
    grab(tag + QStringLiteral("middle-fader"));
    run(QStringLiteral("g_func_request_fader_kbinput('home')"));

    run(QStringLiteral("manager.hardsim('hsim_virtualkey', 0, 0)"));
    waitFor([] {
        QQuickItem* strips = findItem(QStringLiteral("small_sendsonfader_loader"));
        return strips && strips->isVisible();
    }, 5000);
    grab(tag + QStringLiteral("sends-on-fader"));
    run(QStringLiteral("manager.hardsim('hsim_virtualkey', 0, 0)"));

    run(QStringLiteral("m_f_master_close = true"));
    grab(tag + QStringLiteral("folded-master"));
    run(QStringLiteral("m_f_master_close = false"));
}

// ---- application menu: the menu and its popups, the debug windows, the
// network-error and message screens (offline16), the remote-mode menu (online).
void grabAppMenu(bool online)
{
    const QString tag = online ? QStringLiteral("online-") : QStringLiteral("offline16-");
    run(QStringLiteral("id_appmenu_loader.active = true"));
    grab(tag + QStringLiteral("appmenu"));
    if (QQuickItem* popup = findItem(QStringLiteral("appmenu_disconnect_popup")))
        popup->setVisible(true);
    grab(tag + QStringLiteral("appmenu-disconnect"));
    run(QStringLiteral("id_appmenu_loader.active = false"));
    if (online)
        return;
    run(QStringLiteral("id_appmenu_loader.active = true"));
    if (QQuickItem* dialog = findItem(QStringLiteral("customlayer_loader")))
        dialog->setProperty("active", true);
    grab(tag + QStringLiteral("custom-layer-name"));
    run(QStringLiteral("id_appmenu_loader.active = false"));

    // Each grab: the statements that show it, then those that take it away.
    const struct { const char* show; const char* name; const char* hide; } shots[] = {
        {"manager.setAppDebugMode(2); id_appmenu_loader.active = true; id_info_loader.active = true", "debug-tools",
         "id_appmenu_loader.active = false"},
        {"readrequest_loader.active = true", "read-request", "readrequest_loader.active = false"},
        {"id_didbank_value_loader.active = true; m_f_encoder = true", "didbank-encoder",
         "id_didbank_value_loader.active = false; m_f_encoder = false; id_info_loader.active = false"},
        {"manager.sig_messageDisplay('The console finished storing the snapshot. This message is long enough"
         " to wrap over more than one line of the message screen.')", "message", ""},
        {"g_str_error_msg = 'RemoteHostClosed'; id_networkErrorScreen_loader.active = true", "network-error",
         "id_networkErrorScreen_loader.active = false"},
    };
    auto runAll = [](const char* statements) {
        for (const QString& statement : QString::fromUtf8(statements).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            run(statement.trimmed());
    };
    for (const auto& shot : shots) {
        runAll(shot.show);
        grab(tag + QLatin1String(shot.name));
        runAll(shot.hide);
    }
}

void shootOnline()
{
    QQuickWindow* win = window();
    auto* console = new TestConsole(win);
    if (!console->listen()) {
        qWarning("the test console could not listen on loopback");
        ++failures;
        return;
    }
    g_preConnect->setPort(console->port());
    run(QStringLiteral("datasettings.manualIp = '127.0.0.1'"));
    QQuickItem* field = findItem(QStringLiteral("manual_ip_passwd"));
    if (field)
        field->setProperty("text", QString::fromLatin1(console->expectedPassword));
    QQuickItem* login = findItem(QStringLiteral("manual_login"));
    if (!login)
        return;
    QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier,
                      login->mapToScene(QPointF(login->width() / 2, login->height() / 2)).toPoint());
    if (!waitFor([] { return findItem(QStringLiteral("right_area")) != nullptr; }, 30000)) {
        qInfo("the login did not reach the console frame; no online grab");
        return;
    }
    // The test console never finishes the first synchronisation.
    g_dataManager->setAppInitializingScreen(false);
    g_dataManager->setAppRebuildLayer(false);
    waitFor([] { return !findItem(QStringLiteral("initializing_overlay")); }, 10000);
    grabAppMenu(true);
}
// ---- end of the application menu
// ---- fader overlays: the middle one from strip 5, the large one with its
// key-input area for strip 2, the sends-on-fader page and the large
// sends-on-fader overlay on bus FX 2.
void clickItem(QQuickItem* item)
{
    if (!item)
        return;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void grabOverlays(const QString& tag)
{
    run(QStringLiteral("g_middlefader_index = 5"));
    run(QStringLiteral("g_func_request_fader_kbinput('middle_fader')"));
    grab(tag + QStringLiteral("middle-fader-strip5"));
    run(QStringLiteral("g_func_request_fader_kbinput('home')"));

    run(QStringLiteral("g_func_request_fader_kbinput('large_fader')"));
    if (QQuickItem* strip = findItem(QStringLiteral("largeStrip2")))
        clickItem(findIn(strip, QStringLiteral("readout")));
    grab(tag + QStringLiteral("large-fader-keyinput"));
    run(QStringLiteral("g_func_request_fader_kbinput('large_fader')"));

    run(QStringLiteral("manager.appSendsOnFaderStateTransition(-1)"));
    waitFor([] { return findItem(QStringLiteral("mixGrid")) != nullptr; }, 5000);
    grab(tag + QStringLiteral("sendsonfader-page"));
    run(QStringLiteral("manager.sendsOnFaderMix = 513"));
    run(QStringLiteral("g_func_request_fader_kbinput('large_fader')"));
    grab(tag + QStringLiteral("large-sendsonfader-fx2"));
    run(QStringLiteral("g_func_request_fader_kbinput('large_fader')"));
    // The key shows the page again, and a second press leaves the mode.
    run(QStringLiteral("manager.appSendsOnFaderStateTransition(-1)"));
    run(QStringLiteral("manager.appSendsOnFaderStateTransition(-1)"));
}
// ---- end of the fader overlays

// ---- entry panels below the console screen: a pan field with typed text, and the
// master-fader and sends-on-fader panels (the home panel shows in the home grabs).
void shootKbinput(const std::function<void(const QString&)>& grabAs)
{
    QQuickItem* wvmain = findItem(QStringLiteral("wvmain"));
    if (!wvmain)
        return;
    evalIn(wvmain, QStringLiteral("manager.selectedHeight = 39; manager.selectedSection = 5;"
                                  " g_func_request_focus(1, 5, null)"));
    evalIn(wvmain, QStringLiteral("g_selected_textinput.keypad_emu('insert', 'R3')"));
    grabAs(QStringLiteral("kbinput-pan-typing"));
    evalIn(wvmain, QStringLiteral("g_func_request_focus(null, null, null); manager.selectedSection = 0"));
    run(QStringLiteral("g_func_request_fader_kbinput('master_fader_kbinput')"));
    grabAs(QStringLiteral("kbinput-master-fader"));
    run(QStringLiteral("g_f_masterfader_kbinput = false"));
    run(QStringLiteral("manager.sendsOnFaderMix = 513; g_f_sendsonfader_kbinput = true"));
    grabAs(QStringLiteral("kbinput-sends-on-fader"));
    run(QStringLiteral("g_f_sendsonfader_kbinput = false"));
}
// ---- end of the entry panels

// ---- channel-edit entry panels below CH 1's screens: the EQ with parameter
// order "Type B" on page 1, MIX 1's graphic EQ on its last page, the overview
// with the pan field being typed into, and the gate as an expander.
void shootChEditPanels(const std::function<void(const QString&)>& grabAs)
{
    QQuickItem* wvmain = findItem(QStringLiteral("wvmain"));
    if (!wvmain || !g_dataManager)
        return;
    const auto vm = [](int view) { return QStringLiteral("viewManager.getViewModel(%1, 0)").arg(view); };
    evalIn(wvmain, QStringLiteral("pageChangeWithChModuleIndexParam(0, %1, 0, 0, 0, [], true)")
                       .arg(int(WvViewManager::KEditEqView)));
    if (!waitFor([] { return findItem(QStringLiteral("ZKbinputChEditEQ")) != nullptr; }, 5000)) {
        qWarning("the EQ entry panel did not show");
        ++failures;
        return;
    }
    QQuickItem* frame = findItem(QStringLiteral("WvChEditView"));
    run(QStringLiteral("manager.preferences.eqParamsOrder = 1; %1.selectedSection = 1")
            .arg(vm(WvViewManager::KEditEqView)));
    grabAs(QStringLiteral("chedit-panel-eq-typeb-page1"));
    run(QStringLiteral("manager.preferences.eqParamsOrder = 0; %1.selectedSection = 2")
            .arg(vm(WvViewManager::KEditEqView)));
    evalIn(frame, QStringLiteral("changeEditViewWithCh(%1, 0x300, false)").arg(int(WvViewManager::KEditGEqView)));
    run(QStringLiteral("%1.bandType = 3").arg(vm(WvViewManager::KEditGEqView)));
    grabAs(QStringLiteral("chedit-panel-geq-page3"));
    run(QStringLiteral("%1.bandType = 0").arg(vm(WvViewManager::KEditGEqView)));
    evalIn(frame, QStringLiteral("changeEditViewWithCh(%1, 0, false)").arg(int(WvViewManager::KEditOverviewView)));
    run(QStringLiteral("g_YF_chedit_index_from_left = 7"));
    waitFor([] { return findItem(QStringLiteral("fieldEditor")) != nullptr; }, 2000);
    run(QStringLiteral("g_selected_textinput.keypad_emu('insert', 'L3')"));
    grabAs(QStringLiteral("chedit-panel-overview-editing"));
    run(QStringLiteral("g_YF_chedit_index_from_left = null"));
    setModuleValue(0, WvDid::KDID_Dyn1Type, 1);
    evalIn(frame, QStringLiteral("changeEditViewWithCh(%1, 0, false)").arg(int(WvViewManager::KEditGateView)));
    grabAs(QStringLiteral("chedit-panel-gate-expander"));
    setModuleValue(0, WvDid::KDID_Dyn1Type, 0);
    evalIn(wvmain, QStringLiteral("resetHome()"));
}
// ---- end of the channel-edit entry panels

// ---- panels of the channel-edit and menu screens: send/pan with MIX 1/2 linked,
// the monitor panel with its popup open, the send overview on MIX 3 tab 1 and
// the preferences panel.
void shootScreenPanels(const std::function<void(const QString&)>& grabAs)
{
    QQuickItem* wvmain = findItem(QStringLiteral("wvmain"));
    if (!wvmain || !g_dataManager)
        return;
    run(QStringLiteral("var l = manager.link; l[39] = true; manager.link = l"));
    clickItem(findItem(QStringLiteral("sendPanTouch")));
    waitFor([] { return findItem(QStringLiteral("ZKbinputChEditSendPan")) != nullptr; }, 5000);
    grabAs(QStringLiteral("panel-sendpan-linked"));
    run(QStringLiteral("g_YF_chedit_index_from_left = 1"));
    grabAs(QStringLiteral("panel-sendpan-editing"));
    run(QStringLiteral("g_YF_chedit_index_from_left = null"));
    run(QStringLiteral("var l = manager.link; l[39] = false; manager.link = l"));

    // The page changes run in the console frame, whose scope has no view-type names.
    const auto pageChange = [wvmain](int view) {
        evalIn(wvmain, QStringLiteral("pageChangeWithParam(0, %1, [], true)").arg(view));
    };
    pageChange(WvViewManager::KSetupMonitorView);
    run(QStringLiteral("viewManager.getViewModel(WvViewManager.KSetupMonitorView, 0).showMonitorExclusivePopup = true"));
    waitFor([] { return findItem(QStringLiteral("ZKbinputMenuMonitor")) != nullptr; }, 5000);
    grabAs(QStringLiteral("panel-monitor-popup"));
    run(QStringLiteral("viewManager.getViewModel(WvViewManager.KSetupMonitorView, 0).showMonitorExclusivePopup = false"));

    pageChange(WvViewManager::KSendOverviewView);
    run(QStringLiteral("var so = viewManager.getViewModel(WvViewManager.KSendOverviewView, 0);"
                       " for (var k = 0; k < 40 && so.currentCh !== 770; ++k) so.nextChannel();"
                       " so.tabType = 1; so.selectedFrameRow = 0;"
                       " so.selectedRowChidList = [0, 1, 2, 3, 4, 5, 6, 7]"));
    waitFor([] { return findItem(QStringLiteral("ZKbinputMenuSendOverview")) != nullptr; }, 5000);
    grabAs(QStringLiteral("panel-sendoverview-mix3"));

    // The offline console reports no panel settings: values as a console would report them.
    run(QStringLiteral("var p = manager.preferences; p.chLContrast = 30; p.chCContrast = 32; p.chRContrast = 34;"
                       " p.fanSpeed = 62; p.lcdBrightness = 5; p.chBrightness = 4; p.ledBrightness = 6;"
                       " p.lampBrightness = 3"));
    pageChange(WvViewManager::KKvPreferencesView);
    waitFor([] { return findItem(QStringLiteral("ZKbinputMenuPreferences")) != nullptr; }, 5000);
    grabAs(QStringLiteral("panel-preferences"));
    QMetaObject::invokeMethod(g_dataManager, "ulx_resetHome");
}
// ---- end of the screen panels

// ---- overview tab (AURIVOX_SHOT_OVERVIEW=1): CH 1 in its six layouts, ST IN 1,
// FX RTN 2 with its send muted, the linked MIX 3-4, MAIN, and CH 1's popups.
// The graph thumbnails draw only on the OpenGL pass.
void shootOverview(const std::function<void(const QString&)>& grabAs)
{
    QQuickItem* wvmain = findItem(QStringLiteral("wvmain"));
    if (!wvmain || !g_dataManager)
        return;
    evalIn(wvmain, QStringLiteral("pageChangeWithChModuleIndexParam(0, 14, 0, 0, 0, [], true)"));
    if (!waitFor([] { return findItem(QStringLiteral("WvChEditOverviewView")) != nullptr; }, 5000)) {
        qWarning("the overview did not open");
        ++failures;
        return;
    }
    QQuickItem* frame = findItem(QStringLiteral("WvChEditView"));
    auto page = [frame] { return findIn(frame, QStringLiteral("WvChEditOverviewView")); };
    auto openOn = [frame, page](int chid) {
        evalIn(frame, QStringLiteral("changeEditViewWithCh(14, %1, false)").arg(chid));
        waitFor([page, chid] { return page() && page()->property("chid").toInt() == chid; }, 3000);
    };
    // Something to see: EQ and dynamics on, an insert, a delay.
    for (int chid : {0, 1, 256, 513, 770, 771, 1024}) {
        setModuleValue(chid, WvDid::KDID_EQSwitch, 1);
        setModuleValue(chid, WvDid::KDID_EqGainLO, 60);
        setModuleValue(chid, WvDid::KDID_EqGainHM, -90);
        setModuleValue(chid, WvDid::KDID_Dyn1Sw, 1);
        setModuleValue(chid, WvDid::KDID_Dyn2Sw, 1);
        setModuleValue(chid, WvDid::KDID_InsertSw, 1);
        setModuleValue(chid, WvDid::KDID_DelaySw, 1);
        setModuleValue(chid, WvDid::KDID_SmpDelay, 12500);
    }
    // CH 1's insert returns from analog input 3.
    g_dataManager->setRouterAssign(1, 3, false);
    if (WvInputSource* source = g_dataManager->getInputSource(3)) {
        source->setParam(WvDid::KDID_AnalogGain, 1);
        source->setParam(WvDid::KDID_PreAmpGain, 30);
    }
    const int points[6][2] = {{1, 0}, {1, 1}, {1, 2}, {0, 0}, {0, 1}, {0, 2}};
    for (int code = 0; code < 6; ++code) {
        g_dataManager->setDelayStatus(points[code][0]);
        g_dataManager->setDirOutPoint(points[code][1]);
        grabAs(QStringLiteral("overview-CH1-layout%1").arg(code));
    }
    g_dataManager->setDelayStatus(1);
    g_dataManager->setDirOutPoint(0);
    QObject* p = page();
    // The popups as their buttons open them.
    QObject* metering = p->findChild<QObject*>(QStringLiteral("WvOverviewMeteringPointPopup"));
    QMetaObject::invokeMethod(metering, "open");
    grabAs(QStringLiteral("overview-CH1-metering-popup"));
    QMetaObject::invokeMethod(metering, "close");
    QObject* insertPoint = findIn(qobject_cast<QQuickItem*>(p), QStringLiteral("overviewInsertPointPopup"));
    QMetaObject::invokeMethod(insertPoint, "toggle");
    grabAs(QStringLiteral("overview-CH1-insertpoint-popup"));
    QMetaObject::invokeMethod(insertPoint, "close");
    // A linked pair returning from analog inputs 3 and 4.
    g_dataManager->setRouterAssign(2, 4, false);
    if (WvInputSource* source = g_dataManager->getInputSource(4)) {
        source->setParam(WvDid::KDID_AnalogGain, 1);
        source->setParam(WvDid::KDID_PreAmpGain, 40);
        source->setParam(WvDid::KDID_PAD_ON_OFF, 1);
    }
    setModuleValue(0, WvDid::KDID_Link, 1);
    setModuleValue(1, WvDid::KDID_Link, 1);
    evalIn(p, QStringLiteral("viewModel.showReturnGainPopup = true"));
    grabAs(QStringLiteral("overview-CH1-returngain-popup-stereo"));
    evalIn(p, QStringLiteral("viewModel.showReturnGainPopup = false"));
    setModuleValue(0, WvDid::KDID_Link, 0);
    setModuleValue(1, WvDid::KDID_Link, 0);
    evalIn(p, QStringLiteral("menuClicked()"));
    grabAs(QStringLiteral("overview-CH1-module-menu"));
    evalIn(p, QStringLiteral("menuClicked()"));

    openOn(256);
    grabAs(QStringLiteral("overview-STIN1"));
    setModuleValue(513, WvDid::KDID_FxBypassSw, 1);
    openOn(513);
    grabAs(QStringLiteral("overview-FXRTN2-bypass-on"));
    setModuleValue(770, WvDid::KDID_Link, 1);
    setModuleValue(771, WvDid::KDID_Link, 1);
    openOn(770);
    grabAs(QStringLiteral("overview-MIX3-4-linked"));
    openOn(1024);
    grabAs(QStringLiteral("overview-MAIN"));
    evalIn(frame, QStringLiteral("resetHome()"));
}
// ---- end of the overview tab

void shoot()
{
    QTimer::singleShot(0, [] {
        QQuickWindow* win = window();
        if (!win) {
            QCoreApplication::exit(2);
            return;
        }
        waitFor([win] { return win->isExposed(); }, 5000);
        grab(QStringLiteral("connection"));
        if (model == QLatin1String("online"))
            shootOnline();

        QQuickItem* button = findItem(model);
        if (button) {
            const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
            QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
            const bool loaded = waitFor([] {
                QQuickItem* loader = findItem(QStringLiteral("gamen_loader"));
                return loader && findIn(loader, QStringLiteral("wvmain"));
            }, 30000);
            if (loaded) {
                if (!waitFor([] { return !findItem(QStringLiteral("initializing_overlay")); }, 30000))
                    qInfo("the initial load did not finish; the grab shows the initializing overlay");
                if (qEnvironmentVariableIsSet("AURIVOX_SHOT_OVERVIEW")) {
                    shootOverview([](const QString& name) { grab(model + QLatin1Char('-') + name); });
                    if (g_dataManager)
                        QMetaObject::invokeMethod(g_dataManager, "releaseDoubleBoot");
                    QMetaObject::invokeMethod(win, "g_func_terminating");
                    return;
                }
                if (qEnvironmentVariableIsSet("AURIVOX_SHOT_MINIGRAPHS")) {
                    shootMiniGraphs([](const QString& name) { grab(model + QLatin1Char('-') + name); });
                    if (g_dataManager)
                        QMetaObject::invokeMethod(g_dataManager, "releaseDoubleBoot");
                    QMetaObject::invokeMethod(win, "g_func_terminating");
                    return;
                }
                grabOfflineStates();
                shootHome([](const QString& name) { grab(model + QLatin1Char('-') + name); });
                shootSendsPan([](const QString& name) { grab(model + QLatin1Char('-') + name); });
                shootKbinput([](const QString& name) { grab(model + QLatin1Char('-') + name); });
                shootScreenPanels([](const QString& name) { grab(model + QLatin1Char('-') + name); });
                if (model == QLatin1String("offline16"))
                    shootChEdit([](const QString& name) { grab(model + QLatin1Char('-') + name); });
                if (model == QLatin1String("offline16"))
                    shootChEditPanels([](const QString& name) { grab(model + QLatin1Char('-') + name); });
                grabOverlays(model + QLatin1Char('-'));
                shootStrips([](const QString& name) { grab(model + QLatin1Char('-') + name); });
                // Popups and the keyboard review look the same on both models.
                if (model == QLatin1String("offline16")) {
                    if (QQuickItem* wvmain = findItem(QStringLiteral("wvmain")))
                        grabPopups(wvmain);
                    grabKeyboardReview();
                    grabAppMenu(false);
                }
            } else {
                qInfo("the offline start did not reach the console screen; no offline grab");
            }
        }
        if (g_dataManager)
            QMetaObject::invokeMethod(g_dataManager, "releaseDoubleBoot");
        QMetaObject::invokeMethod(win, "g_func_terminating");
    });
}
Q_COREAPP_STARTUP_FUNCTION(shoot)
} // namespace

// ---- review sheet of the display widgets (AURIVOX_SHOT_REVIEW=1) ----------------
namespace {
// --- overview columns review (AURIVOX_SHOT_REVIEW=overview): the columns with
// fixed values until the overview screen places them; their curves and knob
// arcs draw only with OpenGL.
void registerOverviewSheetTypes()
{
    qmlRegisterType<WvDid>("WvDid", 1, 0, "DID");
    qmlRegisterType<WvChannels>("WvChannel", 1, 0, "CHANNEL");
    qmlRegisterType<WvRouter>("WvRouter", 1, 0, "ROUTER");
    qmlRegisterType<WvInputSource>("WvInputSource", 1, 0, "InputSource");
    qmlRegisterUncreatableType<WvViewManager>("WvViewManager", 1, 0, "WvViewManager", QStringLiteral("enums"));
    qmlRegisterUncreatableType<WvChEditOverviewViewModel>("WvChEditOverviewViewModel", 1, 0,
                                                          "WvChEditOverviewViewModel", QStringLiteral("enums"));
    qmlRegisterType<KvGateGraph>("KvGateGraph", 1, 0, "KvGateGraph");
    qmlRegisterType<KvExpanderGraph>("KvExpanderGraph", 1, 0, "KvExpanderGraph");
    qmlRegisterType<KvDeEsserGraph>("KvDeEsserGraph", 1, 0, "KvDeEsserGraph");
    qmlRegisterType<KvCompGraph>("KvCompGraph", 1, 0, "KvCompGraph");
    qmlRegisterType<KvDuckerGraph>("KvDuckerGraph", 1, 0, "KvDuckerGraph");
    qmlRegisterType<KvInputEqGraph>("KvInputEqGraph", 1, 0, "KvInputEqGraph");
    // The fader, delay and sends columns (AURIVOX_SHOT_REVIEW=overviewcols) too.
    qmlRegisterType<WvDcaFaderUtil>("WvDcaFaderUtil", 1, 0, "WvDcaFaderUtil");
    qmlRegisterUncreatableType<WvDataManager>("WvDataManager", 1, 0, "WvDataManager", QStringLiteral("enums"));
    qmlRegisterUncreatableType<WvLinks>("WvLinks", 1, 0, "WvLinks", QStringLiteral("enums"));
}
// --- end of overview columns review

// AURIVOX_SHOT_REVIEW=controls grabs the sheet of the effect tiles, switches
// and channel-edit buttons (ControlsSheet.qml beside the review sheet).
int shootReviewSheet(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    qmlRegisterType<Triangle>("Triangle", 1, 0, "Triangle");
    QQuickStyle::setStyle(QStringLiteral("Basic"));   // as the application does at start-up
    const bool controls = qgetenv("AURIVOX_SHOT_REVIEW") == "controls";
    const bool overview = qgetenv("AURIVOX_SHOT_REVIEW") == "overview";
    const bool overviewCols = qgetenv("AURIVOX_SHOT_REVIEW") == "overviewcols";
    if (overview || overviewCols)
        registerOverviewSheetTypes();
    const QDir sheets = QFileInfo(QStringLiteral(AURIVOX_REVIEW_SHEET)).dir();
    const QString sheet = controls       ? sheets.filePath(QStringLiteral("ControlsSheet.qml"))
                          : overview     ? sheets.filePath(QStringLiteral("OverviewSheet.qml"))
                          : overviewCols ? sheets.filePath(QStringLiteral("OverviewColumnsSheet.qml"))
                                         : QStringLiteral(AURIVOX_REVIEW_SHEET);
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qml/kvQml/Menu/"));
    view.setSource(QUrl::fromLocalFile(sheet));
    if (view.status() != QQuickView::Ready) {
        qWarning("review sheet did not load");
        return 1;
    }
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        qInfo("the review window was not exposed in time");
    QTest::qWait(500); // images, popups and the message bar settle
    const QString path = QDir(outputFolder).filePath(prefix + (controls       ? QStringLiteral("review-controls.png")
                                                                 : overview     ? QStringLiteral("review-overview.png")
                                                                 : overviewCols ? QStringLiteral("review-overviewcols.png")
                                                                                : QStringLiteral("review.png")));
    if (!view.grabWindow().save(path)) {
        qWarning("screenshot %s failed", qPrintable(path));
        return 1;
    }
    qInfo("wrote %s", qPrintable(path));
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        qWarning("usage: window_screenshots <output folder> [prefix]");
        return 2;
    }
    outputFolder = QString::fromLocal8Bit(argv[1]);
    prefix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (argc > 3)
        model = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(outputFolder);
    if (qEnvironmentVariableIsSet("AURIVOX_SHOT_REVIEW")) {
        int appArgc = 1;
        return shootReviewSheet(appArgc, argv);
    }
    int appArgc = 1;
    runApplication(appArgc, argv);
    return failures == 0 ? 0 : 1;
}

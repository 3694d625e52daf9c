// The overview's columns offscreen: creating the input column of a linked pair
// whose inputs are stage-box channels, and one router change reaching the
// OUTPUT buttons of a bus and a direct out through the terminal search (240
// output ports per side). The numbers are shown, never asserted.
#include "did/wvdid.h"
#include "graph/kvcompgraph.h"
#include "graph/kvdeessergraph.h"
#include "graph/kvduckergraph.h"
#include "graph/kvexpandergraph.h"
#include "graph/kvgategraph.h"
#include "graph/kvinputeqgraph.h"
#include "model/wvchannels.h"
#include "model/wvinputsource.h"
#include "model/wvrouter.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/wvcheditoverviewviewmodel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
// The window scope the columns read, a mounted stage box on Dante 1-2, and a
// linked input column built on demand; a linked MIX output and direct out.
const char* const kPage = R"(
import QtQuick
import WvRouter 1.0
import WvInputSource 1.0
import WvChannel 1.0
import "qrc:/qml/ChEdit/Overview"
Item {
    width: 800; height: 480
    property string _fontFamilyName: "Noto Sans"
    property string _fontStyleName: "Bold"
    property string _condFontFamilyName: "Noto Sans"
    property string _condFontStyleName: "Condensed Bold"
    property string _extCondFontFamilyName: "Noto Sans"
    property string _extCondFontStyleName: "ExtraCondensed Bold"
    property int screenId: 0
    property var g_YF_chedit_index_from_left: null
    property bool g_f_faderpin: false
    property alias g_overviewOrderList: orderList
    function g_func_request_keypad(show, pressed) {}
    ListModel { id: orderList; ListElement { mPos: -1 } ListElement { mPos: -1 } ListElement { mPos: -1 }
                ListElement { mPos: -1 } ListElement { mPos: -1 } ListElement { mPos: -1 }
                ListElement { mPos: -1 } ListElement { mPos: -1 } }
    property QtObject viewManager: QtObject {
        property QtObject model: QtObject { property bool analogGainVisible; function updateLedEncoder(force) {} }
        function getViewModel(type, screen) { return model }
    }
    ROUTER { id: routerObject; objectName: "router" }
    InputSource { id: sourceObject }
    Component { id: portComponent; QtObject { property string fixedShortName; property string userName
        property string fixedSbShortName; property bool isMounted; property bool isVirtual; property int unitId
        property int sbPortNum } }
    property QtObject manager: QtObject {
        property QtObject preferences: QtObject { property int analogReferenceLevel: 4; property int digitalReferenceLevel: -20 }
        property QtObject names: QtObject {
            property var inputPort: [portComponent.createObject(null)]
            property var outputPort: [portComponent.createObject(null)]
        }
        property QtObject router: routerObject
        property QtObject inputSrcStatic: sourceObject
        property var slot: [{ type: 0 }, { type: 0 }]
        property QtObject internalDante: QtObject { property bool samplingRate: false }
        property QtObject externalDante: QtObject {
            property var isStraightRouting: [false, false, false, false]
            property var straightRouting: []
            property var exDanteRoutingIn: [{ mountIndex: 0, ch: 0 }, { mountIndex: 0, ch: 1 }]
            property var mountedDeviceDanteIndex: [0]
            property var exDanteDevice: [{ gain: [30, 44], pad: [false, true], phantom: [true, false], preampControl: 1,
                                           analogRefLevel: 4, digitalRefLevel: -20, isVirtual: false, loginFailed: 0 }]
            property var is96kPreampCtrlOff: [false, false, false, false]
        }
        property var geq: []
        function updateEncoderValFineCtrl(position, count) {}
    }
    function source() {
        return { data: { value: function (did) { return 0 } },
                 getRouterIn: function (t, n) { return sourceObject.getRouterIn(t, n) } }
    }
    Component {
        id: inputColumn
        WvOverviewInput {
            inputSourceObj: source(); inputSourceObjR: source(); stereoLink: true
            routerType: InputSource.KTYPE_AOIP; srcNum: 1; routerTypeR: InputSource.KTYPE_AOIP; srcNumR: 2
        }
    }
    function makeInput() { return inputColumn.createObject(this) }
    WvOverviewOutput { objectName: "output"; channelType: CHANNEL.KTYPE_MIX; channelId: 0; stereoLink: true }
    WvOverviewDirectOut { objectName: "directOut"; x: 100; channelId: 0; stereoLink: true }
}
)";

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(quietMessages);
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
    QTextStream out(stdout);

    QQmlEngine engine;
    QQuickWindow window;
    window.resize(800, 480);
    window.show();
    QQmlComponent component(&engine);
    component.setData(kPage, QUrl(QStringLiteral("qrc:/bench/overview.qml")));
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(component.create()));
    if (!page) {
        out << "page did not load: " << component.errorString() << "\n";
        return 1;
    }
    page->setParentItem(window.contentItem());
    QCoreApplication::processEvents();

    std::vector<double> builds;
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer timer;
        timer.start();
        QVariant column;
        QMetaObject::invokeMethod(page.get(), "makeInput", Q_RETURN_ARG(QVariant, column));
        QCoreApplication::processEvents();
        builds.push_back(timer.nsecsElapsed() / 1000.0);
        QObject* made = column.value<QObject*>();
        if (!made || !made->property("isQL16R").toBool()) {
            out << "the input column did not resolve its stage box\n";
            return 1;
        }
        delete made;
        QCoreApplication::processEvents();
    }
    out << "input column of a linked stage-box pair: median " << median(builds)
        << " us (goal 16000 us, ratio " << median(builds) / 16000.0 << ")\n";

    auto* router = page->findChild<WvRouter*>(QStringLiteral("router"));
    QObject* output = page->findChild<QObject*>(QStringLiteral("output"));
    if (!router || !output) {
        out << "no router or output column\n";
        return 1;
    }
    const int usb = router->routerOut(WvRouter::KOUT_TYPE_USB, 32);
    std::vector<double> searches;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer timer;
        timer.start();
        // Feeds and unfeeds the last port searched, so every search walks all 240.
        router->setRouter(usb, i % 2 ? 0 : 1);
        QCoreApplication::processEvents();
        searches.push_back(timer.nsecsElapsed() / 1000.0);
    }
    out << "router change to two OUTPUT buttons (4 searches of 240 ports): median " << median(searches)
        << " us (goal 2000 us, ratio " << median(searches) / 2000.0 << ")\n";
    return 0;
}

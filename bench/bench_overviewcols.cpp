// The overview's fader column and DCA row on a stand-in scope (no console, no
// window): how often the level text changes while the fader moves every 10 ms
// (the text refresh waits 50 ms, so about 20 a second, ending on the final
// level), and the time for the DCA row to follow a re-given DCA list. Shown,
// never asserted.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTimer>

#include <cstdio>

#include "did/wvdid.h"
#include "model/wvchannels.h"
#include "model/wvdca.h"
#include "model/wvdcafaderutil.h"
#include "model/wvlinks.h"
#include "names/kvdcahierarchy.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/wvcheditoverviewviewmodel.h"

namespace {
const char kScope[] = R"(
import QtQuick
Item {
    property string _fontFamilyName: "Noto Sans"
    property string _fontStyleName: "Bold"
    property string _condFontFamilyName: "Noto Sans"
    property string _condFontStyleName: "Condensed Bold"
    property string _extCondFontFamilyName: "Noto Sans"
    property string _extCondFontStyleName: "ExtraCondensed Bold"
    property color faderLevelBarColorPlus: "#E2FF81"
    property var g_YF_chedit_index_from_left: null
    property bool g_f_faderpin: false
    property int screenId: 0
    property var module: null
    property QtObject viewModel: QtObject { function getModule(chid) { return null } }
    property ListModel id_g_overviewOrderList: ListModel {
        ListElement { mPos: -1 } ListElement { mPos: -1 } ListElement { mPos: -1 } ListElement { mPos: -1 }
        ListElement { mPos: -1 } ListElement { mPos: -1 } ListElement { mPos: -1 } ListElement { mPos: 6 }
    }
    readonly property ListModel g_overviewOrderList: id_g_overviewOrderList
    property QtObject utils: QtObject { function getColor(i) { return "white" } }
    property QtObject viewManager: QtObject { property bool blinkState: false }
    property QtObject manager: QtObject {
        property var dca: []
        property var dcaHierarchy: []
        property var link: []
        property QtObject autoMixer: null
        property QtObject names: QtObject { property var dca: []; property var muteGrp: [] }
        property QtObject externalDante: QtObject {
            property var mountedDeviceDanteIndex: [-1, -1, -1, -1]
            property var exDanteDevice: []
        }
        function getModule(chid) { return null }
    }
    property Item fader: Qt.createComponent("qrc:/qml/ChEdit/Overview/WvOverviewFader.qml").createObject(this)
    property Item dcaRow: Qt.createComponent("qrc:/qml/ChEdit/Overview/WvDcaSettings.qml").createObject(this)
    Component.onCompleted: dcaRow.dca = Qt.binding(function () { return manager.dca })
}
)";

class Counter : public QObject
{
    Q_OBJECT
public:
    int changes = 0;
public Q_SLOTS:
    void count() { ++changes; }
};

QQuickItem* findNamed(QQuickItem* from, const QString& name)
{
    if (!from)
        return nullptr;
    if (from->objectName() == name)
        return from;
    for (QQuickItem* child : from->childItems()) {
        if (QQuickItem* hit = findNamed(child, name))
            return hit;
    }
    return nullptr;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    qmlRegisterType<WvDid>("WvDid", 1, 0, "DID");
    qmlRegisterType<WvChannels>("WvChannel", 1, 0, "CHANNEL");
    qmlRegisterType<WvDcaFaderUtil>("WvDcaFaderUtil", 1, 0, "WvDcaFaderUtil");
    qmlRegisterUncreatableType<WvViewManager>("WvViewManager", 1, 0, "WvViewManager", QStringLiteral("enums"));
    qmlRegisterUncreatableType<WvLinks>("WvLinks", 1, 0, "WvLinks", QStringLiteral("enums"));
    qmlRegisterUncreatableType<WvChEditOverviewViewModel>("WvChEditOverviewViewModel", 1, 0,
                                                          "WvChEditOverviewViewModel", QStringLiteral("enums"));
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kScope, QUrl(QStringLiteral("qrc:/bench/OverviewScope.qml")));
    QObject* scope = component.create();
    if (!scope) {
        std::printf("overview columns: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    QObject* manager = scope->property("manager").value<QObject*>();
    QList<QObject*> dcas;
    QList<QObject*> tree;
    for (int i = 0; i < 8; ++i) {
        dcas.append(new WvDca(i, scope));
        auto* h = new KvDcaHierarchy(scope);
        h->setDcaParent(QList<bool>(8, false));
        tree.append(h);
    }
    manager->setProperty("dcaHierarchy", QVariant::fromValue(tree));
    manager->setProperty("dca", QVariant::fromValue(dcas));

    // The fader moves every 10 ms for 2 s; the text is counted as it changes.
    auto* fader = scope->property("fader").value<QQuickItem*>();
    QQuickItem* text = findNamed(fader, QStringLiteral("dataText"));
    Counter counter;
    QQmlProperty(text, QStringLiteral("text")).connectNotifySignal(&counter, SLOT(count()));
    int level = 0;
    QTimer drive;
    QElapsedTimer clock;
    QObject::connect(&drive, &QTimer::timeout, [&] {
        level = (level + 7) % 1024;
        fader->setProperty("level", level);
        if (clock.elapsed() >= 2000) {
            drive.stop();
            QTimer::singleShot(120, &app, &QCoreApplication::quit);
        }
    });
    clock.start();
    drive.start(10);
    app.exec();
    const double seconds = 2.0;
    const QString expected = WvDcaFaderUtil::levelText(WvDcaFaderUtil::positionToLevel(level)).trimmed();
    std::printf("overview fader: %.1f text changes a second while the fader moves every 10 ms (goal about 20); "
                "ends on \"%s\", final level \"%s\"\n", counter.changes / seconds,
                qPrintable(text->property("text").toString()), qPrintable(expected));

    // The DCA row follows a re-given DCA list.
    QElapsedTimer rows;
    const int rounds = 500;
    rows.start();
    for (int i = 0; i < rounds; ++i) {
        qobject_cast<WvDca*>(dcas.at(i % 8))->insert(0, i % 3 == 0);
        manager->setProperty("dca", QVariant::fromValue(QList<QObject*>(dcas)));
    }
    std::printf("overview DCA row: %.1f us to follow a DCA change (%d rounds)\n",
                rows.nsecsElapsed() / 1e3 / rounds, rounds);
    delete scope;
    return 0;
}

#include "bench_overviewcols.moc"

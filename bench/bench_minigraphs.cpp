// The input sections and mini-graphs of a 24-fader home page: creating the 24
// sections and 72 thumbnails, one gain change reaching the digit pictures, and
// one threshold step of the de-esser curve (its path elements moved, none
// made). Laid out and drawn offscreen; the numbers are shown, never asserted.
#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "model/wvchannels.h"
#include "view/wvviewmanager.h"

#include "../tests/support/minigraphtypes.h"
#include "benchscene.h"

#include <QGuiApplication>

namespace {
// The window scope the sections read, and 24 strips of section plus three thumbnails.
const char* const kPage = R"(
import QtQuick
import WvDid 1.0
import "qrc:/qml/Home/Input"
import "qrc:/qml/Home/GateEQ"
Item {
    width: 2400; height: 250
    property string _fontFamilyName: "Noto Sans"
    property string _fontStyleName: "Bold"
    property string _condFontFamilyName: "Noto Sans"
    property string _condFontStyleName: "Condensed Bold"
    property string _extCondFontFamilyName: "Noto Sans"
    property string _extCondFontStyleName: "ExtraCondensed Bold"
    property color wvInputSelectedFillColorBlue: "#3322A1FF"
    property int screenId: 0
    property int gain: 40
    property int deesser: 10
    property QtObject viewManager: QtObject {
        property QtObject model: QtObject { function updateLedEncoder(force) {} }
        function getViewModel(type, screen) { return model }
    }
    property QtObject manager: QtObject {
        property bool indicatorSelected: false
        property QtObject preferences: QtObject {
            property int analogReferenceLevel: 4
            property int digitalReferenceLevel: -20
        }
        property QtObject names: null
        property var slot: []
        property QtObject internalDante: null
        property QtObject externalDante: null
    }
    function set(values) { return { value: function (did) { return values[did] ?? 0 }, string: function () { return "" } } }
    Repeater {
        model: 24
        Item {
            x: 100 * index
            width: 100; height: 250
            WvInput {
                chtype: 0
                payload: set({})
                inputSource: ({ data: set({ [DID.KDID_AnalogGain]: 1, [DID.KDID_PreAmpGain]: gain,
                                            [DID.KDID_InputSourceType]: 1, [DID.KDID_InputSourceNumber]: index + 1 }),
                                routerIn: index + 1 })
            }
            WvGate { y: 80; activated: true; dyn1Type: index % 3; gateThreshold: 40; gateRange: 30; gr: -10 }
            WvEQ { y: 130; activated: true; eqGainLO: 60; eqFreqLO: 30; eqBandSwLO: 1 }
            WvComp { y: 180; activated: true; dyn2Type: index % 2; compThresh: 20; compRatio: 8; gr: -5 }
        }
    }
    WvDeEsserGraph { objectName: "deesser"; y: 0; width: 240; height: 240; linecolor: "white"
                     deesserThreshold: deesser; deesserKnee: 2 }
}
)";

} // namespace

int main(int argc, char** argv)
{
    useOffscreenScene();
    QGuiApplication app(argc, argv);
    quietScene();
    qmlRegisterType<WvDid>("WvDid", 1, 0, "DID");
    qmlRegisterType<WvChannels>("WvChannel", 1, 0, "CHANNEL");
    qmlRegisterUncreatableType<WvViewManager>("WvViewManager", 1, 0, "WvViewManager", QStringLiteral("enums"));
    registerMiniGraphTypes();
    QTextStream out(stdout);

    BenchScene scene(kPage, QStringLiteral("qrc:/bench/minigraphs.qml"), QSize(2400, 250));
    std::unique_ptr<QQuickItem> page;
    const std::vector<double> builds = scene.timeBuilds(10, out, "page", page);
    if (builds.empty())
        return 1;
    out << "home page sections: 24 inputs and 72 thumbnails, median " << median(builds)
        << " us (goal 100000 us, ratio " << median(builds) / 100000.0 << ")\n";

    std::vector<double> gains;
    for (int i = 0; i < 100; ++i) {
        QElapsedTimer timer;
        timer.start();
        page->setProperty("gain", 12 + i % 55);
        QCoreApplication::processEvents();
        gains.push_back(timer.nsecsElapsed() / 1000.0 / 24);
    }
    out << "gain change to digit pictures: per section, median " << median(gains)
        << " us (goal 1000 us, ratio " << median(gains) / 1000.0 << ")\n";

    std::vector<double> steps;
    QObject* deesser = page->findChild<QObject*>(QStringLiteral("deesser"));
    const int before = deesser ? deesser->findChildren<QObject*>().size() : -1;
    for (int i = 0; i < 300; ++i) {
        QElapsedTimer timer;
        timer.start();
        page->setProperty("deesser", i % 41);
        QCoreApplication::processEvents();
        steps.push_back(timer.nsecsElapsed() / 1000.0);
    }
    const int after = deesser ? deesser->findChildren<QObject*>().size() : -1;
    out << "de-esser threshold step: median " << median(steps) << " us (goal 1000 us, ratio "
        << median(steps) / 1000.0 << "), objects under the curve " << before << " -> " << after << "\n";
    return 0;
}

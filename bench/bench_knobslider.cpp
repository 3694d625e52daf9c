// An effect page's row of eight parameter tiles of mixed types: creating the
// row, and one value change of all eight (the page's redraw after a recall),
// each laid out and drawn in a window. The numbers are shown, never asserted.
#include "graph/triangle.h"

#include "benchscene.h"

#include <QGuiApplication>

namespace {
// The page scope the tiles read: palette, colour ids and the text model.
const char* const kRow = R"(
import QtQuick
import "qrc:/qml/kvQml"
Item {
    width: 800; height: 63
    property color uiColorOff: "#000000"
    property color uiColorYellow: "#ada902"
    property color uiColorOrange: "#cc5f37"
    property color uiColorPink: "#b7267c"
    property color uiColorViolet: "#6b1dc4"
    property color uiColorWhite: "#ffffff"
    property QtObject utils: QtObject {
        function getColor(id) { return ["#000000", "#0808a4", "#09a2d1", "#037a55", "#4eb528", "#ada902",
                                        "#cc5f37", "#be0000", "#b7267c", "#6b1dc4", "#ffffff"][id] || "white" }
    }
    property QtObject manager: QtObject {
        property QtObject kvFxParams: QtObject {
            function doubleToText(value, fxType, index) { return (value * 100).toFixed(1) + " msec" }
        }
    }
    property real value: 0.5
    readonly property var formats: [
        { name: "GAIN", type: 1, min: -12, max: 12, digits: 1, unit: "dB", color: 3 },
        { name: "MIX", type: 2, min: 0, max: 100, unit: "%", color: 2 },
        { name: "TYPE", type: 3 },
        { name: "HI PASS", type: 4, color: 4 },
        { name: "DEPTH", type: 5, min: -50, max: 50, unit: "%", color: 6 },
        { name: "PRE DLY", type: 6, color: 5 },
        { name: "DECAY", type: 7, min: 0, max: 10, digits: 1, unit: "s", color: 7 },
        { name: "BALANCE", type: 8, min: -24, max: 24, color: 9 }
    ]
    Repeater {
        model: 8
        KvKnobSlider {
            required property int modelData
            x: 2 + 100 * modelData
            format: formats[modelData]
            value: parent.value
            digits: format.digits || 0
            index: modelData
            typeFormat: ["HALL", "ROOM", "STUDIO", "LIVE"]
        }
    }
}
)";

} // namespace

int main(int argc, char** argv)
{
    useOffscreenScene();
    QGuiApplication app(argc, argv);
    quietScene();
    qmlRegisterType<Triangle>("Triangle", 1, 0, "Triangle");
    QTextStream out(stdout);

    BenchScene scene(kRow, QStringLiteral("qrc:/bench/knobslider.qml"), QSize(800, 63));
    std::unique_ptr<QQuickItem> row;
    const std::vector<double> builds = scene.timeBuilds(30, out, "tile row", row);
    if (builds.empty())
        return 1;
    out << "tile row build: 8 tiles, median " << median(builds)
        << " us (goal 16000 us, one frame, ratio " << median(builds) / 16000.0 << ")\n";

    std::vector<double> changes;
    for (int i = 0; i < 300; ++i) {
        QElapsedTimer timer;
        timer.start();
        row->setProperty("value", (i % 101) / 100.0);
        QCoreApplication::processEvents();
        changes.push_back(timer.nsecsElapsed() / 1000.0);
    }
    out << "tile row value change: 8 tiles, median " << median(changes)
        << " us (goal 2000 us, ratio " << median(changes) / 2000.0 << ")\n";
    return 0;
}

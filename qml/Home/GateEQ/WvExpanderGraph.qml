import QtQuick
import QtQuick.Shapes
import WvDid 1.0
import "Graph.js" as Graph

// Vector-path expander curve of a module's set on an 80-dB square: the
// expansion line from the bottom up to the threshold, then the unity line;
// the knee bends the corner into a Bezier (none: a corner).
Shape {
    id: id_root
    width: w
    height: h
    antialiasing: true

    property real w: 100
    property real h: 100
    property color linecolor: Qt.rgba(0, 1, 0, 1)
    property color fillcolor: Qt.rgba(0, 0, 1, 1)
    property int linewidth: 1
    property int thmax: 80
    property int rmax: 64
    property var payload: null
    property int revision: 0

    readonly property int thresh: value(DID.KDID_ExpanderThreshold)
    // A ratio below 1 would bend the line backwards; it draws as 1.
    readonly property real ratio: Math.max(1, value(DID.KDID_ExpanderRatio))
    readonly property var knee: Graph.updateBezierCurvePoint(value(DID.KDID_ExpanderKnee))
    readonly property real hor: width
    readonly property real ver: height
    readonly property real ethx: hor * (thmax - thresh) / thmax
    readonly property real ethy: ver * thresh / thmax
    readonly property real x0: ethx - ethx / ratio

    function value(did) {
        return revision >= 0 && payload ? payload.value(did) : 0
    }
    // The expansion line d dB below the threshold, and the unity line d dB above.
    function belowY(d) { return ethy + d * ver / thmax }
    function belowX(d) { return x0 + (ver - belowY(d)) / ratio }

    ShapePath {
        fillColor: id_root.fillcolor
        strokeColor: id_root.linecolor
        strokeWidth: id_root.linewidth
        startX: id_root.x0
        startY: id_root.ver
        PathLine { x: id_root.belowX(id_root.knee[0]); y: id_root.belowY(id_root.knee[0]) }
        PathCubic {
            control1X: id_root.belowX(id_root.knee[1])
            control1Y: id_root.belowY(id_root.knee[1])
            control2X: id_root.ethx + id_root.knee[1] * id_root.hor / id_root.thmax
            control2Y: id_root.ethy - id_root.knee[1] * id_root.ver / id_root.thmax
            x: id_root.ethx + id_root.knee[0] * id_root.hor / id_root.thmax
            y: id_root.ethy - id_root.knee[0] * id_root.ver / id_root.thmax
        }
        PathLine { x: id_root.hor; y: 0 }
        PathLine { x: id_root.hor; y: id_root.ver }
    }
}

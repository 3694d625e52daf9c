import QtQuick
import QtQuick.Shapes
import WvDid 1.0
import "Graph.js" as Graph

// Vector-path compressor curve of a module's set on an 80-dB square: the
// unity line raised by the make-up gain up to the threshold, then the
// compressed slope; the knee bends the corner into a Bezier (none: a corner).
Shape {
    id: id_root
    width: w
    height: h
    antialiasing: true

    property real w: 100
    property real h: 100
    property color linecolor: "green"
    property color fillcolor: "blue"
    property int linewidth: 1
    property int thmax: 80
    property int rmax: 20
    property var payload: null
    property int revision: 0

    readonly property int thresh: value(DID.KDID_CompThresh)
    readonly property int ratio: value(DID.KDID_CompRatio)
    readonly property int makeup: value(DID.KDID_CompGain)
    readonly property bool automake: value(DID.KDID_CompAutomake) !== 0
    readonly property var knee: Graph.updateBezierCurvePoint(value(DID.KDID_CompKnee))
    readonly property real hor: width
    readonly property real ver: height
    readonly property real cthx: hor * (thmax - thresh) / thmax
    readonly property real cthy: ver * thresh / thmax
    readonly property real cr: (rmax - ratio) / rmax
    // Make-up gain in pixels.
    readonly property real gain: automake ? (cthy / 2) * (1 - cr) : makeup * ver / thmax
    readonly property real y1: cthy - cr * (hor - cthx) - gain
    readonly property real anchorX: knee[0] * hor / thmax
    readonly property real controlX: knee[1] * hor / thmax

    function value(did) {
        return revision >= 0 && payload ? payload.value(did) : 0
    }
    // A point d dB before the threshold on the raised unity line.
    function unityY(x) {
        return ver - x - gain
    }

    ShapePath {
        fillColor: id_root.fillcolor
        strokeColor: id_root.linecolor
        strokeWidth: id_root.linewidth
        startX: 0
        startY: id_root.ver
        PathLine { x: 0; y: id_root.ver - id_root.gain }
        PathLine { x: id_root.cthx - id_root.anchorX; y: id_root.unityY(x) }
        PathCubic {
            control1X: id_root.cthx - id_root.controlX
            control1Y: id_root.unityY(control1X)
            control2X: id_root.cthx + id_root.controlX
            control2Y: id_root.cthy - id_root.gain - id_root.cr * id_root.controlX
            x: id_root.cthx + id_root.anchorX
            y: id_root.cthy - id_root.gain - id_root.cr * id_root.anchorX
        }
        PathLine { x: id_root.hor; y: id_root.y1 }
        PathLine { x: id_root.hor; y: id_root.ver }
    }
}

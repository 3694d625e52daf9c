import QtQuick
import QtQuick.Shapes
import WvDid 1.0

// Vector-path ducker curve of a module's set: the unity line up to the
// threshold, a drop by the attenuation, then level. Its points are bound.
Shape {
    id: id_root
    width: 100
    height: 100
    antialiasing: true

    property alias w: id_root.width
    property alias h: id_root.height
    property alias fillcolor: id_path.fillColor
    property alias linecolor: id_path.strokeColor
    property alias linewidth: id_path.strokeWidth
    property int thmax: 80
    property var payload: null
    property int revision: 0

    readonly property int threshStep: value(DID.KDID_DuckerThreshold)
    readonly property int attenuationStep: value(DID.KDID_DuckerAttenuation)
    // 65535 stands for full attenuation.
    readonly property var attenuations: [3, 6, 9, 12, 18, 24, 65535]
    readonly property real thresh: 6 * (threshStep + 1)
    readonly property real dthx: width * (thmax - thresh) / thmax
    readonly property real dthy: height * thresh / thmax
    readonly property real dr: Math.min(height, (attenuations[attenuationStep] ?? 3) * height / thmax)

    function value(did) {
        return revision >= 0 && payload ? payload.value(did) : 0
    }

    ShapePath {
        id: id_path
        strokeWidth: 1
        startX: 0
        startY: id_root.height
        PathLine { x: id_root.dthx; y: id_root.dthy }
        PathLine { x: id_root.dthx; y: id_root.dthy + id_root.dr }
        PathLine { x: id_root.width; y: id_root.dr }
        PathLine { x: id_root.width; y: id_root.height }
    }
}

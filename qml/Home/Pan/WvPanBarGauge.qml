import QtQuick
import QtQuick.Shapes

// The pan gauge's fill drawn as an arc from the top toward the pan side.
Shape {
    id: id_root
    antialiasing: true

    property real ratio: 0.0
    property real centerLineX: width / 2
    property real radiusLength: 84
    property real barTopOffset: 16
    property real barHeight: 5.0
    property color barColor: "yellow"
    property int panl: 0
    property int panlMax: 100
    property real angleMax: 30

    ShapePath {
        strokeColor: id_root.barColor
        strokeWidth: id_root.barHeight
        fillColor: "transparent"
        capStyle: ShapePath.FlatCap
        PathAngleArc {
            centerX: id_root.centerLineX
            centerY: (id_root.radiusLength + id_root.barTopOffset + id_root.barHeight / 2) * id_root.ratio
            radiusX: id_root.radiusLength * id_root.ratio
            radiusY: id_root.radiusLength * id_root.ratio
            startAngle: -90
            sweepAngle: id_root.panlMax === 0 ? 0
                        : Math.max(-30, Math.min(30, id_root.angleMax * id_root.panl / id_root.panlMax))
            moveToStart: true
        }
    }
}

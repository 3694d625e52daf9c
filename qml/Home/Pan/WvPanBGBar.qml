import QtQuick
import QtQuick.Shapes

// The pan gauge's slot drawn as a stroked arc.
Shape {
    id: id_root
    clip: true
    antialiasing: true

    property real ratio: 0.0
    property real centerLineX: width / 2
    property real radiusLength: 84
    property real barTopOffset: 15
    property real barHeight: 7.0
    property color bgBarColor: "black"

    ShapePath {
        strokeColor: id_root.bgBarColor
        strokeWidth: id_root.barHeight
        fillColor: "transparent"
        capStyle: ShapePath.FlatCap
        PathAngleArc {
            centerX: id_root.centerLineX
            centerY: (id_root.radiusLength + id_root.barTopOffset + id_root.barHeight / 2) * id_root.ratio
            radiusX: id_root.radiusLength * id_root.ratio
            radiusY: id_root.radiusLength * id_root.ratio
            startAngle: -120
            sweepAngle: 60
            moveToStart: true
        }
    }
}

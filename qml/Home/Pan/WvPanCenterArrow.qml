import QtQuick
import QtQuick.Shapes

// The centre triangle above the pan gauge, yellow at centre.
Shape {
    id: id_root
    clip: true
    antialiasing: true

    property real ratio: 0.0
    property real centerLineX: width / 2
    property real barTopOffset: 15
    property real arrowWidth: 10
    property real arrowHeight: 12
    property bool centered: false
    property color arrowCenterColor: "yellow"
    property color arrowColor: "black"
    property color arrowCenterBorderColor: "black"
    property color arrowBorderColor: "black"

    ShapePath {
        strokeWidth: id_root.ratio
        strokeColor: id_root.centered ? id_root.arrowCenterBorderColor : id_root.arrowBorderColor
        fillColor: id_root.centered ? id_root.arrowCenterColor : id_root.arrowColor
        fillRule: ShapePath.WindingFill
        startX: id_root.centerLineX
        startY: id_root.barTopOffset * id_root.ratio
        PathLine {
            x: id_root.centerLineX - id_root.arrowWidth / 2 * id_root.ratio
            y: (id_root.barTopOffset - id_root.arrowHeight) * id_root.ratio
        }
        PathLine {
            x: id_root.centerLineX + id_root.arrowWidth / 2 * id_root.ratio
            y: (id_root.barTopOffset - id_root.arrowHeight) * id_root.ratio
        }
        PathLine { x: id_root.centerLineX; y: id_root.barTopOffset * id_root.ratio }
    }
}

import QtQuick
import QtQuick.Shapes

// Tab with rounded left corners; the right edge is stroked too.
Shape {
    id: root
    width: 150
    height: 91

    property real radius: 10
    property alias fillColor: tabPath.fillColor
    property alias strokeColor: tabPath.strokeColor

    ShapePath {
        id: tabPath
        objectName: "tabPath"
        strokeWidth: 1
        fillColor: "white"
        strokeColor: "blue"
        startX: root.width
        startY: 0
        PathLine { x: root.radius; y: 0 }
        PathArc {
            x: 0; y: root.radius
            radiusX: root.radius; radiusY: root.radius
            direction: PathArc.Counterclockwise
        }
        PathLine { x: 0; y: root.height - root.radius }
        PathArc {
            x: root.radius; y: root.height
            radiusX: root.radius; radiusY: root.radius
            direction: PathArc.Counterclockwise
        }
        PathLine { x: root.width; y: root.height }
        PathLine { x: root.width; y: 0 }
    }
}

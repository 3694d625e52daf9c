import QtQuick
import QtQuick.Shapes

// The small trim knob of a linked pair: a grey disc, a red arc from `center`
// sweeping `value` (radians) and a white pointer at the arc's end.
Item {
    id: knob
    objectName: "WvDTrimKnobSt"
    width: 22
    height: 22

    property double center: 2.09
    property double value: 2.0

    Rectangle {
        objectName: "disc"
        anchors.fill: parent
        radius: width / 2
        color: "#727272"
        border.width: 4
        border.color: "#393939"
    }
    Shape {
        objectName: "arcShape"
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeWidth: 2
            strokeColor: "#d82828"
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                objectName: "arc"
                centerX: knob.width / 2
                centerY: knob.height / 2
                radiusX: knob.width / 2.3
                radiusY: knob.width / 2.3
                startAngle: knob.center * 180 / Math.PI
                sweepAngle: knob.value * 180 / Math.PI
            }
        }
    }
    Rectangle {
        objectName: "pointer"
        antialiasing: true
        x: (knob.width - width) / 2
        width: 5
        height: 11
        color: "white"
        border.width: 1
        border.color: "black"
        transformOrigin: Item.Bottom
        rotation: (1.57 + knob.value + knob.center) * 180 / 3.14
    }
}

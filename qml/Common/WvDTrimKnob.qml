import QtQuick
import QtQuick.Shapes

// The digital-trim knob: a knob picture, an arc from the zero position to the
// setting and a white pointer. Type 0 is the input-screen knob, 1 the overview's.
Item {
    id: knob
    width: 33 + 2 * padding
    height: 33 + 2 * padding

    property double center: 2.09
    property double value: 2.0
    property int padding: 0
    property color gaugeColor: "#d82828"
    property int type: 0

    readonly property real arcRadius: type === 0 ? width / 2.8 : width / 2.3

    Image {
        id: face
        objectName: "face"
        x: knob.padding
        y: knob.padding
        source: knob.type === 1 ? "qrc:/images/Common/DTrim_Knob_1.png" : "qrc:/images/Common/DTrim_Knob.png"

        Shape {
            objectName: "arcShape"
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                strokeWidth: 3
                strokeColor: knob.gaugeColor
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap
                PathAngleArc {
                    objectName: "arc"
                    centerX: knob.width / 2
                    centerY: knob.height / 2
                    radiusX: knob.arcRadius
                    radiusY: knob.arcRadius
                    startAngle: knob.center * 180 / Math.PI
                    sweepAngle: knob.value * 180 / Math.PI
                }
            }
        }
        Rectangle {
            objectName: "pointer"
            antialiasing: true
            x: knob.width / 2 - 2.5 - knob.padding
            y: knob.type === 0 ? 2 : 0
            width: 5
            height: knob.type === 0 ? 16 : 17
            color: "white"
            border.width: 1
            border.color: "black"
            // 1.57 and 3.14, not pi / 2 and pi, put the pointer on the arc's far end.
            transform: Rotation {
                origin.x: 2.5
                origin.y: knob.type === 0 ? 14.5 : 16
                angle: (1.57 + knob.value + knob.center) * 180 / 3.14
            }
        }
    }
}

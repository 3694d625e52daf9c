import QtQuick
import QtQuick.Shapes

// Knob of the monitor screens and the effect tiles: a knob picture, an arc
// that starts at `center` and sweeps by `value` (radians, 0 at 3 o'clock,
// clockwise positive) and a pointer turned to the arc's end.
Item {
    id: knob
    width: 34 + 2 * padding
    height: 34 + 2 * padding

    property double center: 2.09
    property double value: 2.0
    property int padding: 0
    property color highlightColor: "#d82828"

    Image {
        objectName: "face"
        x: knob.padding
        y: knob.padding
        width: 34
        height: 34
        source: "qrc:/images/Menu/MonitorSetup/MonitorSolo/KnobBackground.png"

        Shape {
            objectName: "arcShape"
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                strokeWidth: 3
                strokeColor: knob.highlightColor
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap
                PathAngleArc {
                    objectName: "arc"
                    centerX: knob.width / 2
                    centerY: knob.height / 2
                    radiusX: knob.width / 2.5
                    radiusY: knob.width / 2.5
                    startAngle: knob.center * 180 / Math.PI
                    sweepAngle: knob.value * 180 / Math.PI
                }
            }
        }
        Image {
            objectName: "pointer"
            x: knob.width / 2 - 2 - knob.padding
            y: 0
            width: 4
            height: 17
            source: "qrc:/images/Menu/MonitorSetup/MonitorSolo/Rect_DimmerLevel.png"
            // 1.57 and 3.14, not pi / 2 and pi, as the arc's owners expect.
            transform: Rotation {
                origin.x: 2
                origin.y: 17
                angle: (1.57 + knob.value + knob.center) * 180 / 3.14
            }
        }
    }
}

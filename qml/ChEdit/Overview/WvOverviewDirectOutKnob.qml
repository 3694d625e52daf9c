import QtQuick
import QtQuick.Shapes

// The direct-out trim knob: a blue disc, an arc from `center` sweeping `value`
// (radians, clockwise positive) and a pointer at the arc's end.
Item {
    id: knob
    objectName: "WvOverviewDirectOutKnob"

    property double center: 2.09
    property double value: 2.0
    property int padding: 0
    property bool analog: true
    property bool stereo: false
    property color graphColor: "#79C6FF"
    readonly property bool _analogStereo: analog && stereo
    readonly property int knobSize: _analogStereo ? 22 : 32

    width: knobSize + 2 * padding
    height: width

    Image {
        objectName: "face"
        x: knob.padding
        y: knob.padding
        width: knob.knobSize
        height: knob.knobSize
        source: "qrc:/images/Edit/Overview/blue_knob.png"
    }
    Shape {
        objectName: "arcShape"
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeWidth: knob._analogStereo ? 2.2 : 3
            strokeColor: knob.graphColor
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
        x: (knob.width - width) / 2 - knob.padding
        source: knob._analogStereo ? "qrc:/images/input/Gain_Line_st.png" : "qrc:/images/input/Gain_Line.png"
        // 1.57 and 3.14, not pi / 2 and pi, as the other knobs of the console.
        transform: Rotation {
            origin.x: knob._analogStereo ? 2 : 3
            origin.y: knob._analogStereo ? 11 : 15
            angle: (1.57 + knob.value + knob.center) * 180 / 3.14
        }
    }
}

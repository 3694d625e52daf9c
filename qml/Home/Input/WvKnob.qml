import QtQuick

// Picture of a gain or trim knob: disc, knob image, an arc of parts along the
// sweep and a pointer at its end. Angles in sixteenths of a degree from
// 3 o'clock, counter-clockwise positive; children are drawn above the pointer.
Item {
    id: id_knob
    objectName: "WvKnob"

    property int padding: 0
    property bool analog: true
    property bool stereo: false
    property bool _analogStereo: analog && stereo
    property bool ql16_noPreAmpControl: false
    property int startAngle: analog ? 3840 : 480
    property int spanAngle: 0

    readonly property int knobSize: _analogStereo ? 22 : 32
    readonly property int pointerWidth: _analogStereo ? 4 : 5
    readonly property int pointerHeight: _analogStereo ? 11 : 17
    readonly property real partsWidthForCalc: pointerWidth - 0.2
    readonly property real arcDiameter: knobSize - 2
    readonly property int partsCount: Math.ceil(arcDiameter * Math.PI / partsWidthForCalc)
    readonly property real partsAngle: partsWidthForCalc / (arcDiameter * Math.PI / 360)
    readonly property int shownParts: Math.max(0, Math.ceil((Math.abs(spanAngle) / 16 - partsAngle / 2) / partsAngle))
    readonly property real arcRotation: spanAngle > 0 ? 90 - startAngle / 16 - partsAngle / 2
                                                      : 90 - startAngle / 16 + partsAngle / 2
    readonly property real pointerRotation: (-startAngle - spanAngle) / 16 + 90

    default property alias content: id_overlay.data

    width: knobSize + 2 * padding
    height: width

    Rectangle {
        objectName: "knobDisc"
        x: 0.5
        y: 0.5
        width: id_knob.knobSize - 1
        height: width
        radius: width / 2
        color: "black"
    }
    Image {
        id: id_image
        objectName: "knobImage"
        x: id_knob.padding
        y: id_knob.padding
        width: id_knob.knobSize
        height: id_knob.knobSize
        source: !id_knob.analog ? "qrc:/images/input/D-TRIM_knob.png"
              : id_knob.ql16_noPreAmpControl ? "qrc:/images/input/GAIN_knob_noCtrl.png"
              : id_knob.stereo ? "qrc:/images/input/GAIN_knob_st.png"
              : "qrc:/images/input/GAIN_knob.png"

        Item {
            objectName: "knobArc"
            x: 1
            y: 1
            width: id_knob.arcDiameter
            height: width
            rotation: id_knob.arcRotation

            Repeater {
                model: id_knob.shownParts
                Rectangle {
                    objectName: "knobPart"
                    readonly property real turn: (id_knob.spanAngle > 0 ? -360 : 360) * index / id_knob.partsCount
                    x: (id_knob.arcDiameter - width) / 2
                    y: 0
                    width: id_knob.pointerWidth
                    height: 3
                    color: id_knob.analog ? "#ff9e6a" : "#d82828"
                    transform: Rotation {
                        origin.x: id_knob.pointerWidth / 2
                        origin.y: id_knob.arcDiameter / 2
                        angle: turn
                    }
                }
            }
        }
        Rectangle {
            objectName: "knobPointer"
            x: (id_knob.knobSize - width) / 2
            y: 0
            width: id_knob.pointerWidth
            height: id_knob.pointerHeight
            color: "white"
            border.color: "black"
            border.width: 1
            transform: Rotation {
                origin.x: id_knob.pointerWidth / 2
                origin.y: id_knob.pointerHeight
                angle: id_knob.pointerRotation
            }
        }
    }
    Item {
        id: id_overlay
        anchors.fill: parent
    }
}

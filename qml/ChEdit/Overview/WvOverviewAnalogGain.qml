import QtQuick
import "qrc:/qml/Home/Input"
import "qrc:/qml/Home/Input/WvInputRules.js" as Rules

// The analog-gain box of the input column: title, PAD buttons, gain texts,
// LEDs and knobs of one or both sides. Its own size is the left PAD picture's,
// for a host's frame to anchor to; the content reaches to (93, 85).
Item {
    id: gain
    objectName: "WvOverviewAnalogGain"
    width: 44
    height: 27

    property bool lvisible: false
    property bool rvisible: false
    property bool stereo: false
    property bool padOn: false
    property bool padOnR: false
    property double inputLgain: 62
    property double inputRgain: 12
    property bool lgreen: true
    property bool lorange: true
    property bool rgreen: true
    property bool rorange: true
    property bool isQL16: false
    property bool isQL16R: false
    property alias ql16_noPreAmpControl: knobL.ql16_noPreAmpControl
    property alias ql16_noPreAmpControlR: knobR.ql16_noPreAmpControl
    property int ql_refLevel: 0
    property int ql_refLevelR: 0
    property int ql_digitalRefLevel: 0
    property int ql_digitalRefLevelR: 0

    readonly property bool lockedL: isQL16 && ql16_noPreAmpControl
    readonly property bool lockedR: isQL16R && ql16_noPreAmpControlR
    // The knob shows the raw pre-amp gain: the offset the text took off is added back.
    readonly property int offsetL: isQL16 ? Rules.referenceOffset(ql_refLevel, ql_digitalRefLevel) : consoleOffset
    readonly property int offsetR: isQL16R ? Rules.referenceOffset(ql_refLevelR, ql_digitalRefLevelR) : consoleOffset
    readonly property int consoleOffset: manager.preferences
                                         ? Rules.referenceOffset(manager.preferences.analogReferenceLevel,
                                                                 manager.preferences.digitalReferenceLevel)
                                         : 0

    signal padButtonClicked(bool newPad)
    signal padButtonRClicked(bool newPad)

    function inputGainText(g, pad) {
        return Rules.gainText(g, true, pad)
    }
    function padPicture(side, npc, on) {
        return "qrc:/images/Edit/Overview/PAD" + (npc ? "npc_" : "_") + side + "_" + (on ? "on.png" : "off.png")
    }

    Rectangle {
        objectName: "titleBox"
        x: 1
        y: 1
        width: 92
        height: 42
        color: "#343434"
        visible: gain.lvisible || gain.rvisible
        Text {
            y: -2
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Analog GAIN"
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.family: "Noto Sans"
            font.pixelSize: 12
            font.bold: true
        }
    }
    Image {
        objectName: "padL"
        x: 1
        y: 16
        visible: gain.lvisible
        source: gain.padPicture(gain.stereo ? "L" : "M", gain.lockedL, gain.padOn)
        MouseArea {
            anchors.centerIn: parent
            width: 44
            height: 40
            onClicked: if (!gain.lockedL) gain.padButtonClicked(!gain.padOn)
        }
    }
    Image {
        objectName: "padR"
        x: 49
        y: 16
        visible: gain.rvisible
        source: gain.padPicture("R", gain.lockedR, gain.padOnR)
        MouseArea {
            anchors.centerIn: parent
            width: 44
            height: 40
            onClicked: if (!gain.lockedR) gain.padButtonRClicked(!gain.padOnR)
        }
    }
    component GainText: Text {
        y: 40
        height: 22
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: "#898989"
        font.family: "Noto Sans"
        font.pixelSize: 16
        font.bold: true
    }
    GainText {
        objectName: "gainTextL"
        x: 15
        width: 28
        visible: gain.stereo && gain.lvisible
        text: gain.inputGainText(gain.inputLgain, gain.padOn)
    }
    GainText {
        objectName: "gainTextR"
        x: 52
        width: 28
        visible: gain.rvisible
        text: gain.inputGainText(gain.inputRgain, gain.padOnR)
    }
    GainText {
        objectName: "gainTextMono"
        x: 63
        width: 30
        height: 23
        visible: !gain.stereo && gain.lvisible
        text: gain.inputGainText(gain.inputLgain, gain.padOn)
    }
    WvLevelIndicator {
        objectName: "ledsL"
        x: 2
        y: 63
        visible: gain.lvisible
        green: gain.lgreen
        orange: gain.lorange
    }
    WvLevelIndicator {
        objectName: "ledsR"
        x: 82
        y: 63
        visible: gain.rvisible
        green: gain.rgreen
        orange: gain.rorange
    }
    Rectangle {
        objectName: "knobBackground"
        x: 23
        y: 60
        width: 49
        height: 24
        radius: 12
        color: "#A52E2E"
        visible: gain.lvisible && gain.rvisible
    }
    WvKnob {
        id: knobL
        objectName: "knobL"
        x: gain.stereo ? 24.5 : 27
        y: gain.stereo ? 61 : 53
        visible: gain.lvisible
        stereo: gain.stereo
        spanAngle: Rules.knobSpan(true, gain.inputLgain + gain.offsetL, 0)
        Rectangle {
            objectName: "padMark"
            x: gain.stereo ? (gain.padOn ? 1 : 19) : (gain.padOn ? 3 : 27)
            y: gain.stereo ? 0 : 2
            width: 2
            height: 2
            color: "white"
        }
    }
    WvKnob {
        id: knobR
        objectName: "knobR"
        x: 48.5
        y: 61
        visible: gain.rvisible
        stereo: true
        spanAngle: Rules.knobSpan(true, gain.inputRgain + gain.offsetR, 0)
        Rectangle {
            objectName: "padMark"
            x: gain.padOnR ? 1 : 19
            width: 2
            height: 2
            color: "white"
        }
    }
}

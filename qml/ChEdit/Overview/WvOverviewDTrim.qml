import QtQuick
import WvChEditOverviewViewModel 1.0
import "qrc:/qml/Common"
import "qrc:/qml/Home/Input/WvInputRules.js" as Rules

// D.TRIM column of CH and ST IN: the phase buttons of one or both sides and,
// in the lower box, the digital trim as text and knob. Dragging over the box
// turns the encoder of the trim.
Item {
    id: column
    objectName: "WvOverviewDTrim"
    width: 94
    height: 291

    property bool lPhiOn: false
    property bool rPhiOn: false
    property bool stereoLink: false
    readonly property bool isDTrimSt: stereoLink
    // Half decibels about 0 dB: the stored trim less 100.
    property int inputGain: 0
    property int inputGainR: 0
    property int componentType: 0

    signal lPhiClicked(bool flg)
    signal rPhiClicked(bool flg)

    function trimText(g) {
        return Rules.gainText(g, false, false)
    }

    Image {
        objectName: "arrow"
        x: -16
        y: 50
        visible: column.componentType <= 5
        source: "qrc:/images/Edit/Overview/arrow2.png"
    }
    WvOverviewPhaseButtons {
        lPhiOn: column.lPhiOn
        rPhiOn: column.rPhiOn
        stereoLink: column.stereoLink
        leftY: column.stereoLink ? 90 : 101
        rightY: 140
        background: true
        onLPhiClicked: (flg) => column.lPhiClicked(flg)
        onRPhiClicked: (flg) => column.rPhiClicked(flg)
    }
    Image {
        objectName: "trimBox"
        y: 211
        source: "qrc:/images/Edit/Overview/dTrimBG" + (column.isDTrimSt ? "_st.png" : ".png")
        WvOverviewDragArea {
            target: WvChEditOverviewViewModel.KDigitalTrim
        }
    }
    component TrimText: Text {
        y: 228
        width: 39
        height: 23
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: "#898989"
        font.family: _condFontFamilyName
        font.styleName: _condFontStyleName
        font.pixelSize: 17
        font.bold: true
    }
    TrimText {
        objectName: "trimTextL"
        x: column.isDTrimSt ? 4 : 52
        horizontalAlignment: column.isDTrimSt ? Text.AlignLeft : Text.AlignRight
        text: column.trimText(column.inputGain)
    }
    TrimText {
        objectName: "trimTextR"
        x: 52
        horizontalAlignment: Text.AlignRight
        visible: column.isDTrimSt
        text: column.trimText(column.inputGainR)
    }
    Image {
        objectName: "triangleL"
        x: column.isDTrimSt ? 37 : 55
        y: column.isDTrimSt ? 259 : 250
        source: "qrc:/images/Edit/Overview/triangle.png"
    }
    Image {
        objectName: "triangleR"
        x: 67
        y: 259
        visible: column.isDTrimSt
        source: "qrc:/images/Edit/Overview/triangle.png"
    }
    WvDTrimKnob {
        objectName: "knob"
        x: 29
        y: 249
        visible: !column.isDTrimSt
        type: 1
        center: 5.75
        value: 0.036 * column.inputGain
    }
    WvDTrimKnobSt {
        objectName: "knobL"
        x: 19
        y: 262
        visible: column.isDTrimSt
        center: 5.75
        value: 0.036 * column.inputGain
    }
    WvDTrimKnobSt {
        objectName: "knobR"
        x: 49
        y: 262
        visible: column.isDTrimSt
        center: 5.75
        value: 0.036 * column.inputGainR
    }
}

import QtQuick
import WvChEditOverviewViewModel 1.0
import "qrc:/qml/Home/GateEQ/EqGraphS.js" as Eq

// HPF column of CH: the on/off button in the signal path and, in the lower
// box, the cut-off frequency as text and gauge. Dragging over the box turns
// the encoder of the frequency.
Item {
    id: column
    objectName: "WvOverviewHpf"
    width: 94
    height: 291

    property bool enable: true
    property int step: 0
    property int maxStep: 68
    property int componentType: 0
    property bool meteringOn: false
    property string _hz: Eq.eqFreq[0][0]
    property real gaugeWidth: 0

    signal hpfButtonClicked(bool flg)

    // A step past the end shows the last; a negative one the first.
    function updateGauge() {
        var s = Math.max(0, Math.min(step, maxStep))
        gaugeWidth = 82 * s / maxStep
        _hz = Eq.eqFreq[s][0]
    }
    onStepChanged: updateGauge()
    onMaxStepChanged: updateGauge()
    // A column created with its value shows it at once, not only after a change.
    Component.onCompleted: updateGauge()

    Image {
        objectName: "arrow"
        x: 83
        y: 50
        visible: column.componentType === 1 || column.componentType === 4
        source: "qrc:/images/Edit/Overview/arrow1.png"
    }
    Image {
        objectName: "meteringMark"
        x: -27
        y: 4
        source: column.meteringOn ? "qrc:/images/Edit/Overview/metering_on.png" : "qrc:/images/Edit/Overview/metering_off.png"
    }
    Rectangle {
        x: 47
        y: 61.5
        width: 1
        height: 150
        color: "#1265CB"
    }
    Image {
        objectName: "hpfButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 33
        source: column.enable ? "qrc:/images/Edit/Overview/HPF_on.png" : "qrc:/images/Edit/Overview/HPF-off.png"
        MouseArea {
            anchors.fill: parent
            onClicked: column.hpfButtonClicked(!column.enable)
        }
    }
    Image {
        objectName: "box"
        y: 211
        source: "qrc:/images/Edit/Overview/directOutBG.png"
        WvOverviewDragArea {
            target: WvChEditOverviewViewModel.KHpfFreq
        }
    }
    Text {
        objectName: "title"
        x: 35
        y: 212
        width: 24
        height: 17
        horizontalAlignment: Text.AlignHCenter
        text: "HPF"
        textFormat: Text.PlainText
        color: "#FFFFFF"
        opacity: column.enable ? 1.0 : 0.4
        font.family: "Noto Sans"
        font.pixelSize: 12
        font.bold: true
    }
    Text {
        objectName: "value"
        x: 37
        y: 228.05
        width: 20
        height: 23
        horizontalAlignment: Text.AlignHCenter
        text: column._hz.replace("k", "")
        textFormat: Text.PlainText
        color: "#898989"
        font.family: "Noto Sans"
        font.pixelSize: 17
        font.bold: true
    }
    Text {
        objectName: "unit"
        x: 72
        y: 234.41
        width: 13
        height: 14
        horizontalAlignment: Text.AlignRight
        text: column._hz.indexOf("k") >= 0 ? "kHz" : "Hz"
        textFormat: Text.PlainText
        color: "#898989"
        font.family: "Noto Sans"
        font.pixelSize: 10
        font.bold: true
    }
    Rectangle {
        objectName: "gaugeFrame"
        x: 6
        y: 264
        width: 82
        height: 8
        color: "#343434"
    }
    Rectangle {
        id: gauge
        objectName: "gauge"
        x: 6
        y: 264
        width: column.gaugeWidth
        height: 8
        color: column.enable ? "#2987CC" : "#898989"
    }
    Image {
        id: spot
        objectName: "spot"
        x: gauge.x + gauge.width - 1
        y: gauge.y + gauge.height - height + 1
        source: column.enable ? "qrc:/images/Edit/Input/HPF_spot_on_0160.png" : "qrc:/images/Edit/Input/HPF_spot_off_0161.png"
    }
}

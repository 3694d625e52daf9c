import QtQuick

// ON/OFF slider switch: a white shuttle slides over the track, covering the
// word that does not apply. The owner binds `checked` to its model and stores
// `dir === toRight` on `activated`; the switch never writes `checked`.
Rectangle {
    id: sliderSwitch
    radius: 3
    border.width: 1
    color: offColor
    border.color: offBorderColor

    property color onColor: "#22A1FF"
    property color offColor: "#767676"
    property color onBorderColor: "transparent"
    property color offBorderColor: "transparent"
    property string onTex: "ON"
    property alias onTextFont: onText.font
    property string offTex: "OFF"
    property double shuttleSize: 35
    property double shuttleHeight: shuttleSize
    property double shuttleWidth: shuttleSize
    property int textLeftMargin: 15
    property int textRightMargin: 10
    property font font: Qt.application.font
    property bool checked: false
    readonly property bool isOn: shuttle.x > midpoint
    readonly property bool toLeft: false
    readonly property bool toRight: !toLeft

    readonly property real midpoint: (dragarea.drag.maximumX - dragarea.drag.minimumX) / 2 + dragarea.drag.minimumX

    signal activated(bool dir)

    // Sends the shuttle to an end; every call emits, also at the end it stands at.
    function moveShuttle(dir) {
        stopAnimations()
        shuttleAnimation.to = dir === toLeft ? dragarea.drag.minimumX : dragarea.drag.maximumX
        colorAnime.to = dir === toLeft ? offColor : onColor
        colorBorderAnime.to = dir === toLeft ? offBorderColor : onBorderColor
        shuttleAnimation.start()
        colorAnime.start()
        colorBorderAnime.start()
        activated(dir)
    }

    function stopAnimations() {
        shuttleAnimation.stop()
        colorAnime.stop()
        colorBorderAnime.stop()
    }

    // Colour and position are written, not bound: a later change of the
    // colours or the width shows at the next change of state.
    function place(on) {
        stopAnimations()
        color = on ? onColor : offColor
        border.color = on ? onBorderColor : offBorderColor
        shuttle.x = on ? dragarea.drag.maximumX : dragarea.drag.minimumX
    }

    QtObject {
        id: d
        property bool completed: false
    }

    Component.onCompleted: {
        place(checked)
        d.completed = true
    }

    onCheckedChanged: {
        if (!d.completed)
            return
        // A movement already heading for the new state runs on.
        if (shuttleAnimation.running && (shuttleAnimation.to === dragarea.drag.maximumX) === checked)
            return
        place(checked)
    }

    onIsOnChanged: {
        if (!dragarea.pressed)
            return
        colorAnime.stop()
        colorBorderAnime.stop()
        colorAnime.to = isOn ? onColor : offColor
        colorBorderAnime.to = isOn ? onBorderColor : offBorderColor
        colorAnime.start()
        colorBorderAnime.start()
    }

    NumberAnimation {
        id: shuttleAnimation
        target: shuttle
        property: "x"
        duration: 200
        easing.type: Easing.OutCubic
    }
    ColorAnimation {
        id: colorAnime
        target: sliderSwitch
        property: "color"
        duration: 200
    }
    ColorAnimation {
        id: colorBorderAnime
        target: sliderSwitch
        property: "border.color"
        duration: 200
    }

    MouseArea {
        objectName: "bodyArea"
        x: (sliderSwitch.width - width) / 2
        y: (sliderSwitch.height - height) / 2
        width: Math.max(36, sliderSwitch.width)
        height: Math.max(36, sliderSwitch.height)
        onClicked: sliderSwitch.moveShuttle(sliderSwitch.isOn ? sliderSwitch.toLeft : sliderSwitch.toRight)
    }

    Text {
        id: onText
        objectName: "onText"
        x: sliderSwitch.textLeftMargin
        anchors.verticalCenter: parent.verticalCenter
        text: sliderSwitch.onTex
        textFormat: Text.PlainText
        color: "black"
        font: sliderSwitch.font
        clip: true
    }
    Rectangle {
        objectName: "onMask"
        x: shuttle.x + shuttle.width
        y: onText.y
        width: Math.max(0, onText.x + onText.width - x)
        height: onText.height
        visible: width > 0
        color: sliderSwitch.color
    }
    Text {
        id: offText
        objectName: "offText"
        x: sliderSwitch.width - sliderSwitch.textRightMargin - width
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: sliderSwitch.offTex
        textFormat: Text.PlainText
        color: "white"
        font: sliderSwitch.font
        clip: true
    }
    Rectangle {
        objectName: "offMask"
        x: offText.x
        y: offText.y
        width: Math.max(0, shuttle.x - offText.x)
        height: offText.height
        visible: width > 0
        color: sliderSwitch.color
    }

    Rectangle {
        id: shuttle
        objectName: "shuttle"
        x: dragarea.drag.minimumX
        y: (sliderSwitch.height - height) / 2
        width: sliderSwitch.shuttleWidth
        height: sliderSwitch.shuttleHeight
        radius: 4
        color: "white"

        MouseArea {
            id: dragarea
            objectName: "dragarea"
            x: (shuttle.width - width) / 2
            y: (shuttle.height - height) / 2
            width: Math.max(36, sliderSwitch.shuttleWidth)
            height: width
            drag.target: shuttle
            drag.axis: Drag.XAxis
            drag.minimumX: 4
            drag.maximumX: sliderSwitch.width - sliderSwitch.shuttleWidth - 4

            property real orgMouseX: 0
            property real orgMouseY: 0

            onPressed: mouse => {
                orgMouseX = mouse.x
                orgMouseY = mouse.y
            }
            // A release more than the threshold away from the press ends a
            // drag (settle on the shuttle's side); anything else is a tap.
            onReleased: mouse => {
                const t = drag.threshold
                const dragged = mouse.x < orgMouseX - t || mouse.x > orgMouseX + t
                             || mouse.y < orgMouseY - t || mouse.y > orgMouseY + t
                if (dragged)
                    sliderSwitch.moveShuttle(sliderSwitch.isOn ? sliderSwitch.toRight : sliderSwitch.toLeft)
                else
                    sliderSwitch.moveShuttle(sliderSwitch.isOn ? sliderSwitch.toLeft : sliderSwitch.toRight)
            }
        }
    }
}

import QtQuick

// A white strip over the screen's title bar showing one message for two seconds.
Item {
    id: root
    x: 0
    y: 0
    width: 800
    height: 44
    visible: false

    property alias text: message.text

    function show(text) {
        if (timer.running)
            timer.stop()
        timer.start()
        root.text = text
        root.visible = true
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }
    Text {
        id: message
        objectName: "message"
        x: 32
        y: 18
        height: 24
        color: "black"
        textFormat: Text.PlainText
        font: KvDialogStyle.font
    }
    Timer {
        id: timer
        interval: 2000
        repeat: false
        onTriggered: root.visible = false
    }
}

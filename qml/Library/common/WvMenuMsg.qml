import QtQuick

// Store, recall, rename and delete messages of the snapshot library; closes
// itself 2 s after opening.
Rectangle {
    id: root
    width: 800
    height: 44
    color: "white"
    visible: false

    property string message: ""

    function appOpenPopup(didH, index, snapshotName) {
        message = "No." + String(index + 1).padStart(3, "0") + " " + snapshotName
        visible = true
        closeTimer.restart()
    }

    Text {
        x: 32
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        text: root.message
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.pixelSize: 18
        font.bold: true
    }
    MouseArea { anchors.fill: parent }
    Timer {
        id: closeTimer
        interval: 2000
        onTriggered: root.visible = false
    }
}

import QtQuick

// Confirmation button of the menu dialogs.
Rectangle {
    id: root
    width: 90
    height: 44
    radius: 3
    color: area.pressed ? "#a0a0a0" : "#e4e4e4"
    border.color: "black"
    border.width: 1

    property string text: ""
    signal clicked()

    Text {
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.pixelSize: 18
        font.bold: true
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.clicked()
    }
}

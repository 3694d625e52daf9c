import QtQuick

// Lit/unlit choice button of the menu screens; the owner binds isOn.
Rectangle {
    id: root
    width: 80
    height: 44
    radius: 3
    color: isOn ? "#22A1FF" : "#767676"
    border.width: 1
    border.color: isOn ? "#000000" : color

    property bool isOn: false
    property alias text: label.text

    signal clicked()

    Text {
        id: label
        anchors.centerIn: parent
        text: "Default"
        textFormat: Text.PlainText
        color: root.isOn ? "#000000" : "#FFFFFF"
        font.family: "Noto Sans"
        font.pixelSize: 16
        font.bold: true
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.enabled
        onClicked: root.clicked()
    }
}

import QtQuick

// Dark text button of the library screens; light while the balloon it opened is shown.
MouseArea {
    id: root
    width: 90
    height: 36
    opacity: enabled ? 1 : 0.3

    property alias text: label.text
    property bool popupOpened: false
    property alias rectColor: face.color
    property alias textColor: label.color

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 3
        color: root.pressed ? "#484848" : root.popupOpened ? "#B2DEFF" : "#343434"
        Text {
            id: label
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            color: root.popupOpened ? "#000000" : "#8e8e8e"
            font.family: "Noto sans"
            font.pixelSize: 15
            font.bold: true
        }
    }
}

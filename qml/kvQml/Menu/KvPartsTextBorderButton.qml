import QtQuick

// Light bordered button of confirmation balloons and popups.
MouseArea {
    id: root
    width: 90
    height: 44

    property alias text: label.text
    property alias rect: face
    property int fontsize: 15

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 3
        color: root.pressed ? "#D9D9D9" : "#f8f8f8"
        border.width: 1
        border.color: "#707070"
        Text {
            id: label
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            color: "black"
            font.family: "Noto sans"
            font.pixelSize: root.fontsize
            font.bold: true
        }
    }
}

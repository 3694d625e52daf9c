import QtQuick

// One key of KvKeyboard. Reads keyWidth, keyHeight, darkKeyColor and
// lightKeyColor by name from the keyboard it stands in.
MouseArea {
    id: key
    property alias keyTop: label
    property alias color: rect.color
    property bool isDark: false

    width: keyWidth
    height: keyHeight
    pressAndHoldInterval: 600

    Rectangle {
        id: rect
        anchors.fill: parent
        radius: 8
        color: key.isDark ? (key.pressed ? "#292929" : darkKeyColor)
                          : (key.pressed ? "#464648" : lightKeyColor)

        Text {
            id: label
            x: 6
            y: 0
            color: key.pressed ? "#DADADA" : "white"
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 20
            textFormat: Text.PlainText
        }
    }
}

import QtQuick

// Button whose face colour shows an LED state.
MouseArea {
    id: id_root
    property var mOffColor: uiColorOffGray
    property var mOnColor: uiColorBlue
    property alias mLabel: id_label.text
    property alias font: id_label.font
    property bool mLed: false

    Rectangle {
        anchors.fill: parent
        radius: 4 * g_pt
        border.width: g_pt
        border.color: "#454545"
        color: id_root.mLed ? id_root.mOnColor : id_root.mOffColor
    }
    Text {
        id: id_label
        anchors.centerIn: parent
        textFormat: Text.PlainText
    }
    Rectangle {
        anchors.fill: parent
        color: "#80ffffff"
        radius: 4 * g_pt
        visible: id_root.pressed
    }
}

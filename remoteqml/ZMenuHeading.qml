import QtQuick

// Heading of the application menu: a text that interrupts a 715-unit rule.
Item {
    property alias m_text: id_text.text
    width: 715 * g_home_pt
    height: id_text.height
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 1
        color: "black"
    }
    Rectangle {
        anchors.centerIn: parent
        width: id_text.width + 12
        height: id_text.height
        color: "#bababa"
    }
    ZText {
        id: id_text
        anchors.centerIn: parent
        font.pixelSize: 18 * g_home_pt
        color: "black"
        textFormat: Text.PlainText
    }
}

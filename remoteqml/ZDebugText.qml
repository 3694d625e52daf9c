import QtQuick

// One red monospaced debug line on a half-transparent white box.
Rectangle {
    property alias text: id_text.text
    width: id_text.contentWidth
    height: id_text.contentHeight
    color: "#80ffffff"
    Text {
        id: id_text
        anchors.right: parent.right
        width: contentWidth
        height: contentHeight
        color: "red"
        font.family: "Noto Sans Mono"
        font.pixelSize: 12 * g_pt
        textFormat: Text.PlainText
    }
}

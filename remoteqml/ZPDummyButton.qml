import QtQuick

// Inert key face with a corner label (the left column before a connection).
Item {
    property alias m_keyname: id_label.text
    property alias m_rect_color: id_face.color

    width: g_left_3rds
    height: g_left_userkey_button_height

    Rectangle {
        id: id_face
        x: 2 * g_pt
        width: parent.width - 3 * g_pt
        height: parent.height - 2 * g_pt
        radius: 3 * g_pt
        border.width: g_pt
        border.color: "black"
        color: "#151515"
        Text {
            id: id_label
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: 3 * g_pt
            anchors.topMargin: 3 * g_pt
            font.pixelSize: 12 * g_pt
            font.bold: true
            font.family: _fontFamilyName
            font.styleName: _fontStyleName
            color: "#313131"
            textFormat: Text.PlainText
        }
    }
}

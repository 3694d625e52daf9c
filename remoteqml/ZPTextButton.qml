import QtQuick

// Rounded key with a centred text; the owner does the work in its handlers.
MouseArea {
    id: id_root
    property alias m_id_text: id_label
    property alias m_text: id_label.text
    property alias m_color: id_label.color
    property alias m_Rectangle: id_face
    property alias m_intermediate_rect: id_overlay

    width: 50 * g_pt
    height: 44 * g_pt

    Rectangle {
        id: id_face
        anchors.fill: parent
        radius: 7 * g_pt
        color: "black"
        Rectangle {
            id: id_overlay
            anchors.fill: parent
            radius: id_face.radius
            border.color: "black"
            border.width: 1
            visible: false
        }
        ZText {
            id: id_label
            anchors.centerIn: parent
            font.pixelSize: 18 * g_pt
            font.bold: true
            color: "#b2b2b2"
            textFormat: Text.PlainText
        }
        ZPPressedRect {
            radius: id_face.radius
            visible: id_root.pressed
        }
    }
    Rectangle {
        width: id_root.width
        height: id_root.height
        radius: 7 * g_pt
        color: "#4f000000"
        visible: !id_root.enabled
    }
}

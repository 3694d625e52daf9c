import QtQuick

// Plain frame of a fader overlay over the console screen: a title, the
// channel it shows and a close key. Takes every touch on its area.
Rectangle {
    id: id_root
    property string m_title: ""
    property string m_channel_text: ""
    signal closeClicked()
    signal nameClicked()

    color: "#e0101010"
    MouseArea {
        anchors.fill: parent
        onWheel: function (wheel) { wheel.accepted = true }
    }
    ZText {
        objectName: "overlay_title"
        x: 20 * g_home_pt
        y: 16 * g_home_pt
        color: "white"
        font.pixelSize: 20 * g_home_pt
        textFormat: Text.PlainText
        text: id_root.m_title
    }
    ZPTextButton {
        objectName: "overlay_name"
        x: 20 * g_home_pt
        y: 56 * g_home_pt
        width: 160 * g_home_pt
        height: 44 * g_home_pt
        m_Rectangle.color: "#3b3b3b"
        m_Rectangle.radius: 5 * g_home_pt
        m_id_text.font.pixelSize: 14 * g_home_pt
        m_id_text.textFormat: Text.PlainText
        m_text: id_root.m_channel_text
        visible: id_root.m_channel_text !== ""
        onClicked: id_root.nameClicked()
    }
    ZPTextButton {
        objectName: "overlay_close"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12 * g_home_pt
        width: 60 * g_home_pt
        height: 44 * g_home_pt
        m_Rectangle.color: "#3b3b3b"
        m_Rectangle.radius: 5 * g_home_pt
        m_text: "CLOSE"
        m_id_text.font.pixelSize: 13 * g_home_pt
        onClicked: id_root.closeClicked()
    }
}

import QtQuick

// Plain frame shared by the entry panels until each gets its own keypad:
// the panel's title and the keypad's close key.
Rectangle {
    id: id_root
    property string m_title: ""
    // The last master request the window announced (empty until one).
    property string m_master_request: ""

    color: "#1e1e1e"
    border.color: "#3a3a3a"
    border.width: g_home_pt

    Connections {
        target: id_mainWindow
        function onSig_select_master_fader_kbinput(type) { id_root.m_master_request = type }
    }

    ZText {
        objectName: "kbinput_title"
        x: 16 * g_home_pt
        y: 12 * g_home_pt
        color: "#cccccc"
        font.pixelSize: 16 * g_home_pt
        textFormat: Text.PlainText
        text: id_root.m_title
    }
    ZPTextButton {
        objectName: "kbinput_close"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8 * g_home_pt
        width: 60 * g_home_pt
        height: 44 * g_home_pt
        m_Rectangle.color: "#3b3b3b"
        m_Rectangle.radius: 5 * g_home_pt
        m_text: "CLOSE"
        m_id_text.font.pixelSize: 13 * g_home_pt
        onClicked: g_func_request_keypad(false)
    }
}

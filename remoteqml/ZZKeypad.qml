import QtQuick

// Numeric keypad of the entry panels: its keys act on the editing item in
// m_textinput and do nothing while there is none. The typed Item property
// empties itself when the editing item is destroyed.
Item {
    id: id_root
    property Item m_textinput: null
    property bool m_f_geq: false

    width: g_lcd_width
    height: g_kbinput_height - 83 * g_pt

    onM_textinputChanged: {
        if (m_textinput)
            m_textinput.m_f_geq = m_f_geq
    }

    function act(arg_fn) {
        if (m_textinput)
            arg_fn(m_textinput)
    }

    Repeater {
        // text, x, y
        model: [
            ["7", 354, 9], ["8", 419, 9], ["9", 484, 9], ["00", 549, 9],
            ["4", 354, 66], ["5", 419, 66], ["6", 484, 66], ["0", 549, 66],
            ["1", 354, 123], ["2", 419, 123], ["3", 484, 123], [".", 549, 123]
        ]
        ZPTextButton {
            required property var modelData
            objectName: "key_" + modelData[0]
            x: modelData[1] * g_pt
            y: modelData[2] * g_pt
            width: 50 * g_pt
            height: 44 * g_pt
            m_text: modelData[0]
            m_id_text.font.pixelSize: 20 * g_pt
            onClicked: id_root.act(t => t.keypad_emu("insert", modelData[0]))
        }
    }
    ZPTextButton {
        objectName: "key_sign"
        x: 189 * g_pt
        y: 123 * g_pt
        width: 100 * g_pt
        height: 44 * g_pt
        m_text: "+/-"
        m_color: "black"
        m_Rectangle.color: "#959595"
        m_id_text.font.pixelSize: 24 * g_pt
        onClicked: id_root.act(t => t.keypad_changeSign())
    }
    ZPTextButton {
        objectName: "key_esc"
        x: 289 * g_pt
        y: 9 * g_pt
        m_text: "Esc"
        m_color: "black"
        m_Rectangle.color: "#959595"
        m_Rectangle.border.color: "black"
        m_Rectangle.border.width: 1
        m_id_text.font.pixelSize: 18 * g_pt
        onClicked: {
            if (id_root.m_textinput)
                id_root.m_textinput.cancelEdit()
            else
                g_YF_chedit_index_from_left = null
        }
    }
    ZPTextButton {
        objectName: "key_remove"
        x: 614 * g_pt
        y: 9 * g_pt
        m_Rectangle.color: "#959595"
        Image {
            anchors.centerIn: parent
            sourceSize.width: 23 * g_pt
            sourceSize.height: 18 * g_pt
            source: "qrc:/remoteimage/backspace-outline.svg"
        }
        onClicked: id_root.act(t => t.keypad_emu("remove", 0))
    }
    ZPImageButton {
        objectName: "key_enter"
        x: 614 * g_pt
        y: 66 * g_pt
        m_sourceSize.width: 50 * g_pt
        m_sourceSize.height: 101 * g_pt
        m_source: "qrc:/remoteimage/kbinput_enter.svg"
        onClicked: id_root.act(t => t.eor())
    }
    ZPImageButton {
        objectName: "key_left"
        x: 679 * g_pt
        y: 123 * g_pt
        m_sourceSize.width: 50 * g_pt
        m_sourceSize.height: 44 * g_pt
        m_source: "qrc:/remoteimage/kbinput_key_left.svg"
        onClicked: id_root.act(t => t.keypad_emu("cur_pos", false))
    }
    ZPImageButton {
        objectName: "key_right"
        x: 741 * g_pt
        y: 123 * g_pt
        m_sourceSize.width: 50 * g_pt
        m_sourceSize.height: 44 * g_pt
        m_source: "qrc:/remoteimage/kbinput_key_right.svg"
        onClicked: id_root.act(t => t.keypad_emu("cur_pos", true))
    }
}

import QtQuick

// Numeric keypad of the entry panels: its keys act on the editing item in
// m_textinput and do nothing while there is none.
Item {
    id: id_root
    property var m_textinput: null
    property bool m_f_geq: false

    width: g_lcd_width
    height: g_kbinput_height - 83 * g_pt

    function act(arg_fn) {
        if (m_textinput)
            arg_fn(m_textinput)
    }

    Repeater {
        // text, x, y, width, action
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
    Repeater {
        model: [
            ["+/-", 189, 123, 100, "sign"], ["Esc", 289, 9, 50, "esc"], ["\u232b", 614, 9, 50, "remove"],
            ["Enter", 614, 66, 50, "enter"], ["\u25c0", 679, 123, 50, "left"], ["\u25b6", 741, 123, 50, "right"]
        ]
        ZPTextButton {
            required property var modelData
            objectName: "key_" + modelData[4]
            x: modelData[1] * g_pt
            y: modelData[2] * g_pt
            width: modelData[3] * g_pt
            height: (modelData[4] === "enter" ? 101 : 44) * g_pt
            m_text: modelData[0]
            m_Rectangle.color: "#959595"
            m_id_text.color: "black"
            m_id_text.font.pixelSize: 18 * g_pt
            onClicked: {
                switch (modelData[4]) {
                case "sign": id_root.act(t => t.keypad_changeSign()); break
                case "esc":
                    if (id_root.m_textinput)
                        id_root.m_textinput.cancelEdit()
                    else
                        g_YF_chedit_index_from_left = null
                    break
                case "remove": id_root.act(t => t.keypad_emu("remove", 0)); break
                case "enter": id_root.act(t => t.eor()); break
                case "left": id_root.act(t => t.keypad_emu("cur_pos", false)); break
                case "right": id_root.act(t => t.keypad_emu("cur_pos", true)); break
                }
            }
        }
    }
}

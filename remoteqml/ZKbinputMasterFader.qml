import QtQuick
import WvDid 1.0
import "qrc:/qml/wvutils.js" as Utils

// Entry panel of the master fader: one field in the rightmost column for the
// MAIN L/R level, with up/down and the keypad. The sends-on-fader panel is this
// panel with its target, command and caption swapped.
Rectangle {
    id: id_root
    objectName: "ZKbinputMasterFader"
    color: "#2c2c2c"

    property QtObject m_module: manager.mainLRModule
    readonly property int m_chid: m_module ? m_module.chid : 0xFFFF
    readonly property bool m_f_fx_target: m_chid >= 512 && m_chid <= 515
    property int m_level: m_module ? m_module.faderLevel : 0
    property string m_command: "hsim_faderlvl"
    property bool m_f_updown: true
    property bool m_f_focus_after_commit: true
    property string m_caption: ""
    property bool m_f_request: g_f_masterfader_kbinput
    function setRequest(arg_f) { g_f_masterfader_kbinput = arg_f }

    MouseArea { anchors.fill: parent }
    Rectangle {
        width: parent.width
        height: 1 * g_pt
        color: "black"
    }
    Item {
        x: 700 * g_pt
        width: 100 * g_pt
        height: 80 * g_pt
        ZZKbinputTextinput {
            id: id_field
            objectName: "masterField"
            m_unit_text: id_root.m_f_updown ? "dB" : ""
            m_f_selected: id_root.m_f_request
            m_bind_text: Utils.levelLabel(id_root.m_level)
            function hookEnterOrReturn() {
                manager.hardsim(id_root.m_command, id_root.m_chid, Utils.getIndexFromString(text))
                if (id_root.m_f_focus_after_commit)
                    g_func_request_focus(null, null, null)
                m_f_selected = false
            }
            function hookCancelInput() {
                g_func_request_focus(null, null, null)
                m_f_selected = false
            }
            function hookClickOnNotSelected() {
                m_f_selected = true
                id_root.setRequest(true)
            }
            onSig_informItem: (arg_Item) => {
                g_f_panbal_kbinput = false
                g_selected_textinput = arg_Item
            }
            ZPYellowFrame {
                anchors.fill: parent
                visible: id_field.m_f_selected
            }
        }
        ZKbinputSankakuDown {
            objectName: "masterDown"
            visible: id_root.m_f_updown && !id_field.m_f_selected
            onClicked: id_root.stepLevel(false)
        }
        ZKbinputSankakuUp {
            objectName: "masterUp"
            visible: id_root.m_f_updown && !id_field.m_f_selected
            onClicked: id_root.stepLevel(true)
        }
    }
    function stepLevel(arg_f_up) {
        manager.hardsim("hsim_faderlvl", m_chid, Utils.getUpDownIndex(Utils.levelLabel(m_level), arg_f_up))
        g_func_request_focus(null, null, null)
    }

    ZZKeypad {
        id: id_keypad
        objectName: "keypad"
        y: 30 * g_pt
        visible: id_field.m_f_selected
    }
    Connections {
        target: id_mainWindow
        function onSig_notifyTextInput() { id_keypad.m_textinput = g_selected_textinput }
        function onSig_select_master_fader_kbinput() { id_field.m_f_selected = true }
    }
    ZPKeypadOffButton {
        id: id_keypad_off
        objectName: "keypadOff"
        onClicked: {
            g_func_request_focus(null, null, null)
            id_root.setRequest(false)
        }
    }
    Text {
        objectName: "caption"
        visible: id_root.m_caption !== ""
        x: id_keypad_off.x + id_keypad_off.width + 10 * g_pt
        y: id_keypad_off.y - 10 * g_pt - height
        text: id_root.m_caption
        textFormat: Text.PlainText
        color: "white"
    }
}

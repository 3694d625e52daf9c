import QtQuick
import "qrc:/qml/wvutils.js" as Utils

// Small fader whose read-out is a value field: a typed level in dB replaces the
// drag. Only the step buttons obey the fader lock.
ZZSmallFader {
    id: id_root
    readonly property alias m_textinput: id_text_input

    m_pt: g_pt
    m_f_gesture_lock: false
    m_f_readout_shown: false
    m_chid_dca: -1

    function upButton() {
        stepFromText(true)
    }
    function downButton() {
        stepFromText(false)
    }
    function stepFromText(arg_up) {
        if (g_f_keylock_Faders)
            return
        const v = Utils.getUpDownIndex(id_text_input.text, arg_up)
        m_internal_fader_value = v
        sig_fader_moved(v)
    }
    function enterOrReturn() {
        const v = Math.round(Utils.getIndexFromString(id_text_input.text))
        m_internal_fader_value = v
        sig_fader_moved(v)
    }

    ZTextInput {
        id: id_text_input
        objectName: "textInput"
        x: id_root.m_ro_text.x
        y: id_root.m_ro_text.y
        z: 10
        width: id_root.m_ro_text.width
        height: id_root.m_ro_text.height
        color: "white"
        font.weight: Font.Medium
        font.pixelSize: 13 * g_pt
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        // The default validator stays: any text without a double quote.
        m_bind_text: Utils.levelLabel(id_root.m_internal_fader_value)
        function enterOrReturn() {
            id_root.enterOrReturn()
        }
        // A restore or an edit ends the text's binding; a new value shows once the edit is over.
        onM_bind_textChanged: {
            if (!activeFocus)
                text = m_bind_text
        }
        ZWaku {}
    }
}

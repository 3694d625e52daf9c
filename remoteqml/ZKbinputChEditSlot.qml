import QtQuick

// One slot of a channel-edit or menu panel, under the encoder at m_position:
// a value field with its yellow frame and two triangles. The panel gives the
// shown text and converts the committed one in its sig_enter handler; the
// selection lives in g_YF_chedit_index_from_left, shared with the screen.
Item {
    id: id_root
    property int m_position: 0
    property alias m_bind_text: id_field.m_bind_text
    property alias m_unit_text: id_field.m_unit_text
    property alias m_validator_index: id_field.m_validator_index
    // Pan and balance fields take "L"/"R" instead of signs.
    property bool m_f_pan: false
    property bool m_f_triangles: true
    // A slot of triangles only (a knee): selecting it shows the keypad with nothing to type into.
    property bool m_f_field: true
    readonly property alias m_field: id_field
    readonly property bool m_f_selected: visible && m_f_field && g_YF_chedit_index_from_left === m_position

    // The committed text; the selection is cleared after the handlers ran.
    signal sig_enter(string arg_text)

    // One released turn of the encoder under the slot; the view model decides the step.
    function hookStep(arg_delta) { manager.updateEncoderValJouGeButton(m_position, arg_delta) }

    x: m_position * 100 * g_pt
    width: 100 * g_pt
    height: 40 * g_pt

    ZZKbinputTextinput {
        id: id_field
        objectName: "field"
        visible: id_root.m_f_field
        m_f_selected: id_root.m_f_selected
        function hookClickOnNotSelected() { g_YF_chedit_index_from_left = id_root.m_position }
        function hookCancelInput() { g_YF_chedit_index_from_left = null }
        function hookEnterOrReturn() {
            id_root.sig_enter(text)
            g_YF_chedit_index_from_left = null
        }
        onSig_informItem: (arg_Item) => {
            g_f_panbal_kbinput = id_root.m_f_pan
            g_selected_textinput = arg_Item
        }
        ZPYellowFrame {
            objectName: "focusFrame"
            anchors.fill: parent
            visible: g_YF_chedit_index_from_left === id_root.m_position
        }
    }
    ZKbinputSankakuDown {
        objectName: "down"
        visible: id_root.m_f_triangles && g_YF_chedit_index_from_left === null
        onClicked: id_root.hookStep(-1)
    }
    ZKbinputSankakuUp {
        objectName: "up"
        visible: id_root.m_f_triangles && g_YF_chedit_index_from_left === null
        onClicked: id_root.hookStep(1)
    }
}

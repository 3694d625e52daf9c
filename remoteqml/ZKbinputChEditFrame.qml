import QtQuick

// Frame of the channel-edit and menu entry panels: background, the slots a
// panel declares (ZKbinputChEditSlot, placed under their encoders), the keypad
// while a slot is selected, the keypad-off key and the channel bar.
Rectangle {
    id: id_root
    objectName: "ZKbinputChEditFrame"
    color: "#2c2c2c"

    // View type whose screen-0 view model the panel drives; -1 for none.
    property int m_viewType: -1
    // Keypad shows while a slot is selected; a panel without fields turns it off.
    property bool m_f_keypad: true
    // A value typed from scratch becomes negative (graphic EQ).
    property bool m_f_geq: false

    readonly property QtObject viewModel: m_viewType >= 0 ? viewManager.getViewModel(m_viewType, 0) : null
    // The module open on screen 0 and its payload; null while none is.
    readonly property QtObject module: manager.editModule ? manager.editModule[0] ?? null : null
    readonly property QtObject payload: module ? module.module ?? null : null
    readonly property bool m_f_editing: g_YF_chedit_index_from_left !== null
                                        && g_YF_chedit_index_from_left !== undefined
    readonly property alias m_keypad: id_keypad
    // A panel may hide these or bind their visibility.
    readonly property alias m_keypadOff: id_keypadOff
    readonly property alias m_channelBar: id_channelBar
    default property alias m_slots: id_slots.data

    // Payload value of `did`, 0 without a payload. Read through the module, whose
    // change signal announces new payload values to the bindings that call this.
    function v(did) {
        const p = module ? module.module : null
        return p ? p.value(did) : 0
    }

    // The keypad-off key; panels that must pass more arguments override it.
    function hookKeypadOff() { g_func_request_keypad(false) }

    // Takes the touches that no slot takes.
    MouseArea { anchors.fill: parent }

    Item {
        id: id_slots
        objectName: "slots"
        width: parent.width
        height: parent.height
    }

    ZZKeypad {
        id: id_keypad
        objectName: "keypad"
        y: 30 * g_pt
        m_f_geq: id_root.m_f_geq
        visible: id_root.m_f_keypad && id_root.m_f_editing
    }
    Connections {
        target: id_mainWindow
        function onSig_notifyTextInput() { id_keypad.m_textinput = g_selected_textinput }
    }
    ZPKeypadOffButton {
        id: id_keypadOff
        objectName: "keypadOff"
        onClicked: id_root.hookKeypadOff()
    }
    ZKbinputChannelBar {
        id: id_channelBar
        objectName: "channelBar"
        anchors.bottom: parent.bottom
    }
}

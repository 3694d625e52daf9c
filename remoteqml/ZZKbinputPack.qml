import QtQuick

// One 100 x 80 slot of a fader area's entry row: a value field with its down
// and up triangles, reporting by signal instead of hooks.
Item {
    id: id_root
    property alias m_f_visible: id_inner.visible
    property alias m_bind_text: id_field.m_bind_text
    property alias m_unit_text: id_field.m_unit_text
    property alias m_f_selected: id_field.m_f_selected
    readonly property alias m_item_textinput: id_field

    signal sig_inputCompleted(string arg_new_value)
    signal sig_cancelInput()
    signal sig_upButton()
    signal sig_downButton()
    signal sig_informItem(var arg_Item)
    signal sig_clickOnNotSelected()

    width: 100 * g_pt
    height: 80 * g_pt

    Item {
        id: id_inner
        anchors.fill: parent

        ZZKbinputTextinput {
            id: id_field
            objectName: "fieldBox"
            m_validator_index: 0
            function hookEnterOrReturn() { id_root.sig_inputCompleted(text) }
            function hookCancelInput() { id_root.sig_cancelInput() }
            function hookClickOnNotSelected() { id_root.sig_clickOnNotSelected() }
            onSig_informItem: (arg_Item) => {
                g_f_panbal_kbinput = false
                id_root.sig_informItem(arg_Item)
            }
        }
        ZKbinputSankakuDown {
            objectName: "fieldDown"
            onClicked: id_root.sig_downButton()
        }
        ZKbinputSankakuUp {
            objectName: "fieldUp"
            onClicked: id_root.sig_upButton()
        }
    }
}

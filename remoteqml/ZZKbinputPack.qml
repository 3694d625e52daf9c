import QtQuick

// One 100 x 80 slot of a fader area's entry row: a value field with its down
// and up triangles. The field shows m_bind_text; while selected it holds an
// editor that the keypad or the computer keyboard types into, and reports the
// outcome by signal. It never converts or sends a value itself.
Item {
    id: id_root
    property alias m_f_visible: id_inner.visible
    property bool m_f_selected: false
    property string m_unit_text: "unit"
    property string m_bind_text: ""
    readonly property alias m_item_textinput: id_box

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

        Rectangle {
            id: id_box
            objectName: "fieldBox"
            x: 2 * g_pt
            y: 4 * g_pt
            width: 96 * g_pt
            height: 26 * g_pt
            color: id_root.m_f_selected ? "black" : "#535353"

            Text {
                objectName: "fieldText"
                anchors.fill: parent
                anchors.leftMargin: 10 * g_pt
                anchors.rightMargin: 10 * g_pt
                visible: !id_root.m_f_selected
                verticalAlignment: Text.AlignVCenter
                text: id_root.m_bind_text
                textFormat: Text.PlainText
                color: "#bcbcbc"
                font.pixelSize: 16 * g_pt
                font.letterSpacing: 1
                font.family: _fontFamilyName
            }
            Text {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 5 * g_pt
                text: id_root.m_unit_text
                textFormat: Text.PlainText
                color: "white"
                font.family: "Noto Sans Mono"
                font.pixelSize: 10 * g_pt
            }
            MouseArea {
                objectName: "fieldClick"
                anchors.fill: parent
                enabled: !id_root.m_f_selected
                onClicked: id_root.sig_clickOnNotSelected()
            }
            Loader {
                id: id_editor_loader
                anchors.fill: parent
                anchors.leftMargin: 10 * g_pt
                anchors.rightMargin: 10 * g_pt
                active: id_root.m_f_selected
                sourceComponent: id_editor_component
                onLoaded: {
                    item.forceActiveFocus()
                    id_root.sig_informItem(item)
                }
            }
        }
        ZPImageButtonHitRepeat {
            objectName: "fieldDown"
            x: 7 * g_pt
            y: 45 * g_pt
            m_sourceSize.width: 40 * g_pt
            m_sourceSize.height: 40 * g_pt
            m_source: "qrc:/remoteimage/kbinput_key_down.svg"
            onClicked: id_root.sig_downButton()
        }
        ZPImageButtonHitRepeat {
            objectName: "fieldUp"
            x: 51 * g_pt
            y: 45 * g_pt
            m_sourceSize.width: 40 * g_pt
            m_sourceSize.height: 40 * g_pt
            m_source: "qrc:/remoteimage/kbinput_key_up.svg"
            onClicked: id_root.sig_upButton()
        }
    }

    Component {
        id: id_editor_component
        // The editing item: select-all at the start, the keypad's operations,
        // and one outcome per edit (commit or cancel).
        TextInput {
            id: id_editor
            objectName: "fieldEditor"
            property bool f_nairinsa: false

            text: id_root.m_bind_text
            color: "#bcbcbc"
            selectionColor: "#74c5ff"
            selectedTextColor: "black"
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: 16 * g_pt
            font.family: _fontFamilyName
            clip: true
            Component.onCompleted: selectAll()

            function finish(arg_commit) {
                if (f_nairinsa)
                    return
                f_nairinsa = true
                if (arg_commit)
                    id_root.sig_inputCompleted(text)
                else
                    id_root.sig_cancelInput()
            }
            // A text that is unchanged, empty or only a sign or a point is no value.
            function eor() {
                finish(text !== id_root.m_bind_text && !/^[-+.]*$/.test(text))
            }
            function cancelEdit() {
                text = id_root.m_bind_text
                finish(false)
            }
            function keypad_emu(arg_action, arg_param) {
                if (arg_action === "insert") {
                    insert(cursorPosition, arg_param)
                } else if (arg_action === "remove") {
                    if (selectedText.length > 0)
                        remove(selectionStart, selectionEnd)
                    else if (cursorPosition > 0)
                        remove(cursorPosition - 1, cursorPosition)
                } else if (arg_action === "cur_pos") {
                    cursorPosition = arg_param ? (selectedText.length > 0 ? length : cursorPosition + 1)
                                               : Math.max(0, cursorPosition - 1)
                }
            }
            function keypad_changeSign() {
                if (text.startsWith("-"))
                    text = text.substring(1)
                else if (text.startsWith("+"))
                    text = "-" + text.substring(1)
                else
                    text = "-" + text
            }
            Keys.onEscapePressed: cancelEdit()
            Keys.onReturnPressed: eor()
            Keys.onEnterPressed: eor()
        }
    }
}

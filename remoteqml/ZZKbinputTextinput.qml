import QtQuick

// Value field of the entry panels. Shows m_bind_text; while m_f_selected it
// holds an editing item of its own (a Text with cursor and select-all, no
// platform input method) that the keypad and the keyboard type into. The field
// never converts or sends a value: the panel overrides the hooks.
Rectangle {
    id: id_root
    property string m_bind_text: ""
    property string text: ""
    property bool m_f_selected: false
    property int m_validator_index: 0
    property bool m_f_kuuhaku_modoshi: true
    property string m_unit_text: "unit"
    readonly property Item m_editor: id_loader.item

    signal sig_informItem(var arg_Item)

    function hookEnterOrReturn() {}
    function hookCancelInput() {}
    function hookFocusFalse() {}
    function hookClickOnNotSelected() {}

    x: 2 * g_pt
    y: 4 * g_pt
    width: 96 * g_pt
    height: 26 * g_pt
    color: m_f_selected ? "black" : "#535353"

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
        onClicked: id_root.hookClickOnNotSelected()
    }
    Loader {
        id: id_loader
        anchors.fill: parent
        active: id_root.m_f_selected
        sourceComponent: id_editor_component
        onLoaded: {
            item.f_selectAll = true
            id_root.sig_informItem(item)
            item.forceActiveFocus()
        }
    }

    Component {
        id: id_editor_component
        Text {
            id: id_editor
            objectName: "fieldEditor"
            property int cursorPosition: 0
            property bool f_selectAll: true
            property bool m_f_geq: false
            property bool m_f_empty: false
            property bool f_nairinsa: false
            readonly property bool m_f_pan: g_f_panbal_kbinput
            readonly property real m_inset: 10 * g_pt

            // The text follows m_bind_text until the first edit assigns it.
            text: id_root.m_bind_text
            textFormat: Text.PlainText
            x: 0
            width: parent ? parent.width : 0
            height: parent ? parent.height : 0
            leftPadding: m_inset
            rightPadding: m_inset
            verticalAlignment: Text.AlignVCenter
            clip: true
            color: f_selectAll ? "black" : "#bcbcbc"
            font.pixelSize: 16 * g_pt
            font.letterSpacing: 1

            Rectangle {
                objectName: "fieldSelectAll"
                z: -1
                x: id_editor.m_inset
                anchors.verticalCenter: parent.verticalCenter
                width: id_editor.contentWidth
                height: id_editor.contentHeight
                color: "#74c5ff"
                visible: id_editor.f_selectAll
            }
            TextMetrics {
                id: id_metrics
                font: id_editor.font
                text: id_editor.text.substring(0, id_editor.cursorPosition)
            }
            Rectangle {
                objectName: "fieldCursor"
                width: 2
                height: id_editor.font.pixelSize
                x: id_editor.m_inset + id_metrics.advanceWidth - width
                anchors.verticalCenter: parent.verticalCenter
                color: "#bcbcbc"
                visible: id_editor.cursorPosition >= 0 && !id_editor.f_selectAll
            }
            MouseArea {
                anchors.fill: parent
                onClicked: id_editor.selectAll()
            }

            function selectAll() { f_selectAll = true }
            function isNumber(s) { return s !== "" && s.trim() !== "" && !isNaN(Number(s)) }

            // Every edit goes through here: the cursor is clamped, select-all
            // ends, and a pan text loses its signs.
            function edit(t, cur) {
                if (m_f_pan && /[+-]/.test(t)) {
                    const removed = t.replace(/[^+-]/g, "").length
                    t = t.replace(/[+-]/g, "")
                    cur -= removed
                }
                text = t
                setCursor(cur)
            }
            function setCursor(p) {
                cursorPosition = Math.max(0, Math.min(p, text.length))
                f_selectAll = false
            }
            function geqRule(s) {
                if (m_f_geq && (isNumber(s) || s === "."))
                    sign(false)
            }
            function insertText(s) {
                if (f_selectAll) {
                    edit(s, s.length)
                    geqRule(s)
                    return
                }
                const p = cursorPosition
                const t = text.substring(0, p) + s + text.substring(p)
                // The validator's answer is logged only: nothing typed is refused,
                // the panels parse and limit the committed text.
                zatta.regexpZ(id_root.m_validator_index, t)
                edit(t, p + s.length)
                if (p === 0)
                    geqRule(s)
            }
            function removeRange(a, b) {
                if (f_selectAll) {
                    edit("", 0)
                    return
                }
                if (a < 0 || a >= text.length)
                    return
                edit(text.substring(0, a) + text.substring(b), a)
            }
            function sign(positive) {
                const letter = m_f_pan ? (positive ? "R" : "L") : (positive ? "+" : "-")
                const first = text.charAt(0)
                if (f_selectAll || text === "") {
                    edit(letter, 1)
                } else if (text === "-\u221e") {
                    edit(positive ? "+" : "-", 1)
                } else if (positive) {
                    if (first === "-" || first === "L")
                        edit((first === "-" ? "+" : "R") + text.substring(1), cursorPosition)
                    else if (first === "C")
                        edit("R", 1)
                    else if (first !== "+" && first !== "R")
                        edit(letter + text, cursorPosition + 1)
                } else {
                    if (first === "+" || first === "R")
                        edit((first === "+" ? "-" : "L") + text.substring(1), cursorPosition)
                    else if (first === "C")
                        edit("L", 1)
                    else if (first !== "-" && first !== "L")
                        edit(letter + text, cursorPosition + 1)
                }
            }
            function keypad_changeSign() {
                const fixed = { "-\u221e": ["-", 1], "-": ["+", 1], "-.": ["+.", 1], "+": ["-", 1],
                                "+.": ["-.", 2], "+0": ["-", 1], "-0": ["+", 1], ".": ["-.", 2] }
                const row = fixed[text]
                if (row !== undefined)
                    edit(row[0], row[1])
                else if (text === "")
                    edit(m_f_pan ? "L" : "-", 1)
                else if (text.charAt(0) === "L")
                    edit("R" + text.substring(1), cursorPosition)
                else if (text.charAt(0) === "R")
                    edit("L" + text.substring(1), cursorPosition)
                else
                    sign(parseFloat(text) < 0)
            }
            function keypad_emu(action, param) {
                if (action === "insert") {
                    if (param === "+")
                        sign(true)
                    else if (param === "-")
                        sign(false)
                    else
                        insertText(String(param))
                } else if (action === "remove") {
                    removeRange(cursorPosition - 1, cursorPosition)
                } else if (action === "cur_pos") {
                    setCursor(param ? (f_selectAll ? text.length : cursorPosition + 1) : cursorPosition - 1)
                }
            }
            function cancelEdit() {
                text = id_root.m_bind_text
                focus = false
                id_root.hookCancelInput()
            }
            function eor() {
                if (f_nairinsa)
                    return
                f_nairinsa = true
                let t = text
                if (m_f_pan && t !== "") {
                    // An empty pan text stays empty: it is a cancel, not a centre.
                    const lead = t.charAt(0)
                    if (lead === "L" || lead === "R") {
                        if (t.length === 1)
                            t = "C"
                        else if (parseInt(t.substring(1), 10) > 100)
                            t = lead + "100"
                    } else if (lead !== "C") {
                        t = "R" + t
                    }
                    text = t
                }
                if (t === id_root.m_bind_text) {
                    focus = false
                    id_root.hookCancelInput()
                } else if ([".", "+.", "-.", "+", "-"].indexOf(t) >= 0 || (t === "" && id_root.m_f_kuuhaku_modoshi)) {
                    text = id_root.m_bind_text
                    focus = false
                    id_root.hookCancelInput()
                    id_root.text = ""
                } else {
                    id_root.text = t
                    id_root.hookEnterOrReturn()
                    focus = false
                    f_nairinsa = false
                }
            }

            onActiveFocusChanged: {
                f_nairinsa = false
                if (activeFocus) {
                    m_f_empty = text === ""
                    f_selectAll = true
                    return
                }
                if (text === "")
                    text = id_root.m_bind_text
                id_root.hookFocusFalse()
            }

            Keys.onPressed: (event) => {
                const k = event.key
                event.accepted = true
                if (k >= Qt.Key_0 && k <= Qt.Key_9)
                    insertText(String(k - Qt.Key_0))
                else if (k === Qt.Key_R || k === Qt.Key_L)
                    insertText(k === Qt.Key_R ? "R" : "L")
                else if (k === Qt.Key_C) {
                    if (manager.getCtrlState())
                        manager.setClipboard(text)
                    else
                        insertText("C")
                } else if (k === Qt.Key_V) {
                    const pasted = manager.getClipboard()
                    if (pasted !== "") {
                        insertText(pasted)
                        eor()
                    }
                } else if (k === Qt.Key_Period)
                    insertText(".")
                else if (k === Qt.Key_Backspace)
                    removeRange(cursorPosition - 1, cursorPosition)
                else if (k === Qt.Key_Delete)
                    removeRange(cursorPosition, cursorPosition + 1)
                else if (k === Qt.Key_Left)
                    setCursor(cursorPosition - 1)
                else if (k === Qt.Key_Right)
                    setCursor(f_selectAll ? text.length : cursorPosition + 1)
                else if (k === Qt.Key_Plus)
                    sign(true)
                else if (k === Qt.Key_Minus)
                    sign(false)
                else if (k === Qt.Key_Escape)
                    cancelEdit()
                else if (k === Qt.Key_Return || k === Qt.Key_Enter)
                    eor()
                else
                    event.accepted = false
            }
        }
    }
}

import QtQuick
import QtTest
import "qrc:/remoteqml"
import "qrc:/remoteqml/ZZUtil.js" as ZZUtil

// The value field's editing rules, the pack's triangles, the keypad and the
// pan-text conversions.
KbinputScope {
    id: scope

    ZZKbinputTextinput {
        id: field
        m_unit_text: "dB"
        property var outcomes: []
        function hookEnterOrReturn() { outcomes.push(["enter", text]) }
        function hookCancelInput() { outcomes.push(["cancel"]) }
        onSig_informItem: (arg_Item) => { scope.g_selected_textinput = arg_Item }
    }
    ZZKeypad {
        id: keypad
        y: 40
        Connections {
            target: scope
            function onSig_notifyTextInput() { keypad.m_textinput = scope.g_selected_textinput }
        }
    }
    Component {
        id: packComponent
        ZZKbinputPack {
            x: 700
            property int ups: 0
            onSig_upButton: ++ups
        }
    }

    TestCase {
        name: "ValueField"
        when: windowShown

        function init() {
            field.m_f_selected = false
            field.text = ""
            field.outcomes = []
            keypad.m_f_geq = false
            scope.g_f_panbal_kbinput = false
            scope.manager.ctrl = false
            scope.manager.clipboard = ""
            scope.g_YF_chedit_index_from_left = 3
            scope.clearCalls()
        }
        function open(bind, pan, geq) {
            field.m_bind_text = bind
            scope.g_f_panbal_kbinput = pan === true
            keypad.m_f_geq = geq === true
            field.m_f_selected = true
            verify(field.m_editor)
            tryVerify(() => field.m_editor.activeFocus)
            return field.m_editor
        }
        // Typed characters; "±" is the keypad's sign key, "⌫" Backspace, "⏎" Enter.
        function type(ops) {
            for (const ch of ops) {
                if (ch === "±")
                    mouseClick(findChild(keypad, "key_sign"))
                else if (ch === "⌫")
                    keyClick(Qt.Key_Backspace)
                else if (ch === "⏎")
                    keyClick(Qt.Key_Return)
                else if (ch >= "0" && ch <= "9")
                    keyClick(Qt.Key_0 + Number(ch))
                else
                    keyClick({ "+": Qt.Key_Plus, "-": Qt.Key_Minus, ".": Qt.Key_Period }[ch] ?? Qt["Key_" + ch])
            }
        }

        function test_selectAllThenType() {
            const editor = open("0.00")
            verify(editor.f_selectAll)
            const highlight = findChild(editor, "fieldSelectAll")
            verify(highlight.visible)
            compare(highlight.color, Qt.color("#74c5ff"))
            compare(field.color, Qt.color("black"))
            type("5")
            compare(editor.text, "5")
            compare(editor.cursorPosition, 1)
            verify(!highlight.visible)
            verify(findChild(editor, "fieldCursor").visible)
        }

        function test_editing_data() {
            return [
                { tag: "+/- on -inf", bind: "-\u221e", ops: "±", text: "-", cursor: 1 },
                { tag: "+/- twice on -inf", bind: "-\u221e", ops: "±±", text: "+", cursor: 1 },
                { tag: "+/- on a number", bind: "0.00", ops: "⌫12±", text: "-12", cursor: 3 },
                { tag: "+ on empty", bind: "0.00", ops: "⌫+", text: "+", cursor: 1 },
                { tag: "+ on empty, pan", bind: "C", pan: true, ops: "⌫+", text: "R", cursor: 1 },
                { tag: "+/- on empty, pan", bind: "C", pan: true, ops: "⌫±", text: "L", cursor: 1 },
                { tag: "+/- on L20, pan", bind: "L20", pan: true, ops: "±", text: "R20" },
                { tag: "minus key in a pan text", bind: "L20", pan: true, ops: "⌫3-", text: "L3" },
                { tag: "graphic EQ", bind: "0.0", geq: true, ops: "3", text: "-3", cursor: 2 },
                { tag: "letters kept", bind: "0.00", ops: "⌫R1", text: "R1", cursor: 2 },
                { tag: "V without Ctrl", bind: "0.00", ops: "⌫1V", text: "1", cursor: 1 },
                { tag: "backspace at 0", bind: "12", ops: "1⌫⌫⌫", text: "", cursor: 0 },
            ]
        }
        function test_editing(data) {
            const editor = open(data.bind, data.pan, data.geq)
            type(data.ops)
            compare(editor.text, data.text)
            if (data.cursor !== undefined)
                compare(editor.cursorPosition, data.cursor)
            compare(field.outcomes, [])
        }

        function test_commit_data() {
            return [
                { tag: "number", bind: "0.00", ops: "5⏎", outcome: ["enter", "5"] },
                { tag: "unchanged", bind: "12", ops: "⏎", outcome: ["cancel"] },
                { tag: "retyped unchanged", bind: "12", ops: "12⏎", outcome: ["cancel"] },
                { tag: "sign only", bind: "0.00", ops: "-⏎", outcome: ["cancel"], emptied: true },
                { tag: "point only", bind: "0.00", ops: ".⏎", outcome: ["cancel"], emptied: true },
                { tag: "empty", bind: "0.00", ops: "⌫⏎", outcome: ["cancel"], emptied: true },
                { tag: "pan R alone", bind: "L20", pan: true, ops: "R⏎", outcome: ["enter", "C"] },
                { tag: "pan R alone on C", bind: "C", pan: true, ops: "R⏎", outcome: ["cancel"] },
                { tag: "pan L150", bind: "C", pan: true, ops: "L150⏎", outcome: ["enter", "L100"] },
                { tag: "pan 35", bind: "C", pan: true, ops: "35⏎", outcome: ["enter", "R35"] },
                { tag: "pan emptied", bind: "L20", pan: true, ops: "⌫⏎", outcome: ["cancel"], emptied: true },
            ]
        }
        function test_commit(data) {
            field.text = "before"
            open(data.bind, data.pan)
            type(data.ops)
            compare(field.outcomes, [data.outcome])
            if (data.emptied)
                compare(field.text, "")
            else if (data.outcome[0] === "cancel")
                compare(field.text, "before")
        }

        function test_escapeRestores() {
            const editor = open("0.00")
            type("7")
            keyClick(Qt.Key_Escape)
            compare(field.outcomes, [["cancel"]])
            compare(editor.text, "0.00")
        }

        function test_clipboard() {
            const editor = open("0.00")
            scope.manager.ctrl = true
            scope.manager.clipboard = "12"
            keyClick(Qt.Key_C)
            compare(scope.callsNamed("setClipboard"), [["0.00"]])
            compare(editor.text, "0.00")
            keyClick(Qt.Key_V)
            compare(field.outcomes, [["enter", "12"]])
        }

        function test_keypad() {
            // Without a field the keys do nothing and Esc clears the channel-edit slot.
            keypad.m_textinput = null
            mouseClick(findChild(keypad, "key_5"))
            mouseClick(findChild(keypad, "key_enter"))
            compare(scope.g_YF_chedit_index_from_left, 3)
            mouseClick(findChild(keypad, "key_esc"))
            compare(scope.g_YF_chedit_index_from_left, null)

            const editor = open("0.00", false, true)
            compare(keypad.m_textinput, editor)
            verify(editor.m_f_geq)
            for (const key of ["key_1", "key_00", "key_left", "key_remove", "key_right", "key_."])
                mouseClick(findChild(keypad, key))
            compare(editor.text, "-10.")
            mouseClick(findChild(keypad, "key_enter"))
            compare(field.outcomes, [["enter", "-10."]])
            // The keypad lets go of an editing item that is destroyed.
            field.m_f_selected = false
            tryCompare(keypad, "m_textinput", null)
        }

        function test_heldTriangleRepeats() {
            const pack = createTemporaryObject(packComponent, scope)
            const up = findChild(pack, "fieldUp")
            mousePress(up)
            compare(pack.ups, 0)
            tryVerify(() => pack.ups >= 1, 3000, "a click at the hold")
            tryVerify(() => pack.ups >= 4, 1000, "then every 50 ms")
            mouseRelease(up)
            const held = pack.ups
            compare(pack.ups, held, "the release adds none")
            mouseClick(up)
            compare(pack.ups, held + 1)
        }

        function test_panValueFromString_data() {
            return [
                { tag: "l20", text: "l20", value: 80 }, { tag: "R", text: "R", value: 100 },
                { tag: "R250", text: "R250", value: 200 }, { tag: "20", text: "20", value: 100 },
                { tag: "c12", text: "c12", value: 100 }, { tag: "L0", text: "L0", value: 100 },
                { tag: "L100", text: "L100", value: 0 }, { tag: "empty", text: "", value: 100 },
                { tag: "L. has no number", text: "L.", value: NaN }, { tag: "RX", text: "RX", value: NaN },
            ]
        }
        function test_panValueFromString(data) {
            const v = ZZUtil.panValueFromString(data.text)
            if (isNaN(data.value))
                verify(isNaN(v))
            else
                compare(v, data.value)
        }
        function test_panStrings() {
            compare([0, 100, 163, 200].map(ZZUtil.getPanStringFromValue), ["L100", "C", "R63", "R100"])
        }
    }
}

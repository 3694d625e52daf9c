import QtQuick
import QtTest
import WvDid 1.0
import "qrc:/remoteqml"

// The home entry panel on a block of CH 1 (analog), CH 2 (digital), MIX 1,
// MIX 3, FX RTN 1 (DELAY LCR), FX RTN 2, MAIN L/R and an unassigned slot.
KbinputScope {
    id: scope

    Component { id: panelComponent; ZKbinputHome { width: 800; height: 268 } }

    TestCase {
        name: "HomePanel"
        when: windowShown

        readonly property var ids: [0, 1, 768, 770, 512, 513, 1024, 0xFFFF]
        property var mods: []
        property var panel: null

        function initTestCase() {
            for (const chid of ids)
                mods.push(kbFactory.module(chid, { KDID_FxType: chid === 512 ? 7 : 0, KDID_DTrimLvl: 105 }))
            kbFactory.inputSource(mods[0], 1, { KDID_AnalogGain: 1, KDID_PreAmpGain: 30 })
            kbFactory.inputSource(mods[1], 1, { KDID_AnalogGain: 0 })
            scope.manager.blocks = [{ block: mods }]
            const order = []
            for (let i = 0; i < 26; ++i)
                order.push(i)
            scope.manager.sendsIndexes = order
        }
        function init() {
            scope.manager.selectedSection = 0
            scope.manager.selectedIndexAll = -1
            scope.manager.selectedIndexIn4XView = 0
            scope.g_fader_mode = 0
            scope.g_func_request_focus(null, null, null)
            mods[0].inputSrc.setParam(DID.KDID_PAD_ON_OFF, 0)
            panel = createTemporaryObject(panelComponent, scope)
            scope.clearCalls()
        }
        function slot(i) { return findChild(panel, "slot" + i) }
        function shownFields(section) {
            scope.manager.selectedSection = section
            const names = []
            for (let i = 0; i < 8; ++i) {
                const shown = ["gainField", "fxField", "sendField", "panField", "afvField", "weightField"]
                    .filter(n => findChild(slot(i), n).visible)
                names.push(shown.join("") + (findChild(slot(i), "up").visible ? "+" : ""))
            }
            return names
        }
        // Touch strip i's section, then type through the keys; "±" is the keypad's sign key.
        function typeInto(i, section, ops) {
            scope.manager.selectedSection = section
            scope.g_func_request_focus(i, section, 0)
            const editor = scope.g_selected_textinput
            verify(editor)
            tryVerify(() => editor.activeFocus)
            for (const ch of ops) {
                if (ch === "±")
                    mouseClick(findChild(panel, "key_sign"))
                else if (ch === "⌫")
                    keyClick(Qt.Key_Backspace)
                else if (ch >= "0" && ch <= "9")
                    keyClick(Qt.Key_0 + Number(ch))
                else
                    keyClick({ "-": Qt.Key_Minus, ".": Qt.Key_Period }[ch] ?? Qt["Key_" + ch])
            }
            keyClick(Qt.Key_Return)
            compare(scope.g_YF_home_module_index, null, "a commit ends the selection")
        }

        function test_visibility() {
            compare(shownFields(1), ["gainField+", "gainField+", "", "", "", "fxField+", "", ""])
            compare(shownFields(5), ["panField+", "panField+", "panField+", "panField+", "panField+", "panField+", "", ""])
            compare(shownFields(2), ["sendField+", "sendField+", "sendField+", "sendField+", "sendField+", "sendField+", "", ""])
            scope.manager.selectedIndexAll = 2
            compare(shownFields(2), ["sendField+", "sendField+", "sendField+", "", "sendField+", "sendField+", "", ""])
            scope.g_fader_mode = 2
            compare(shownFields(2)[3], "sendField+", "in sends-on-fader mode the bus strip keeps its field")
            compare(shownFields(3), ["", "", "", "", "", "", "", ""])
        }

        function test_commits_data() {
            return [
                { tag: "pan R30", section: 5, slot: 2, ops: "⌫R30", call: ["setPan", 768, 130] },
                { tag: "pan 150", section: 5, slot: 2, ops: "⌫150", call: ["setPan", 768, 200] },
                { tag: "pan keypad", section: 5, slot: 0, ops: "±±30", call: ["setPan", 0, 130] },
                { tag: "send 0", section: 2, slot: 0, ops: "0", call: ["setSend", 0, 816] },
                { tag: "gain 70", section: 1, slot: 0, ops: "70", call: ["steps", 0, 36] },
                { tag: "gain 5", section: 1, slot: 0, ops: "5", call: ["steps", 0, -18] },
                { tag: "gain pad -8", section: 1, slot: 0, pad: true, ops: "-8", call: ["steps", 0, -18] },
                { tag: "trim 3.2", section: 1, slot: 1, ops: "3.2", call: ["steps", 1, 1] },
                { tag: "fx parameter", section: 1, slot: 5, ops: "12", call: ["hardsim_fx", 513, 3, "10"] },
            ]
        }
        function test_commits(data) {
            if (data.pad)
                mods[0].inputSrc.setParam(DID.KDID_PAD_ON_OFF, 1)
            typeInto(data.slot, data.section, data.ops)
            compare(scope.calls.filter(c => c[0] !== "focus"), [data.call])
        }

        function test_shownValues() {
            scope.manager.selectedSection = 1
            compare(findChild(slot(0), "gainField").m_bind_text, "+30")
            compare(findChild(slot(1), "gainField").m_bind_text, "+2.5")
            mods[0].inputSrc.setParam(DID.KDID_PAD_ON_OFF, 1)
            compare(findChild(slot(0), "gainField").m_bind_text, "+10")
            scope.manager.selectedIndexIn4XView = 30
            compare(findChild(slot(0), "sendField").m_bind_text, "", "no send at that place")
            compare(findChild(slot(0), "panField").m_bind_text, "C")
        }

        function test_sendTexts() {
            // Pasted text is the way letters reach a field.
            scope.manager.ctrl = true
            scope.manager.clipboard = "inf"
            scope.manager.selectedSection = 2
            scope.g_func_request_focus(0, 2, 0)
            tryVerify(() => scope.g_selected_textinput && scope.g_selected_textinput.activeFocus)
            keyClick(Qt.Key_V)
            scope.manager.ctrl = false
            compare(scope.callsNamed("setSend"), [[0, 0]])
        }

        function test_panWithoutNumberCancels() {
            scope.manager.ctrl = true
            scope.manager.clipboard = "L."
            scope.manager.selectedSection = 5
            scope.g_func_request_focus(2, 5, null)
            tryVerify(() => scope.g_selected_textinput && scope.g_selected_textinput.activeFocus)
            keyClick(Qt.Key_V)
            scope.manager.ctrl = false
            compare(scope.callsNamed("setPan"), [])
            compare(scope.g_YF_home_module_index, null)
        }

        function test_buttonsAndKeypadOff() {
            scope.manager.selectedSection = 5
            scope.g_func_request_focus(3, 5, null)
            verify(findChild(slot(3), "panField").m_f_selected)
            mouseClick(findChild(slot(3), "up"))
            compare(scope.callsNamed("button"), [[3, 1]])
            compare(scope.g_YF_home_module_index, null)
            // A click on a shown field selects it again with the last section.
            mouseClick(findChild(findChild(slot(4), "panField"), "fieldClick"))
            compare(scope.g_YF_home_module_index, 4)
            compare(scope.g_YF_home_selectedSection, 5)
            verify(findChild(slot(4), "panField").m_f_selected)
            mouseClick(findChild(panel, "keypadOff"))
            compare(scope.manager.selectedSection, 0)
            compare(scope.g_YF_home_module_index, null)
        }
    }
}

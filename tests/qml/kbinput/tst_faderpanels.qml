import QtQuick
import QtTest
import WvDid 1.0
import "qrc:/remoteqml"

// The master-fader and sends-on-fader panels, and the channel bar.
KbinputScope {
    id: scope

    Component { id: masterComponent; ZKbinputMasterFader { width: 800; height: 268 } }
    Component { id: sofComponent; ZKbinputSendsOnFader { width: 800; height: 268 } }
    Component { id: barComponent; ZKbinputChannelBar {} }

    TestCase {
        name: "FaderPanels"
        when: windowShown

        property var main: null
        property var fx2: null

        function initTestCase() {
            main = kbFactory.module(1024)
            fx2 = kbFactory.module(513)
            scope.manager.mainLRModule = main
            scope.manager.modules = { 513: fx2 }
        }
        function init() {
            kbFactory.set(main, "KDID_FaderLvl", 816)
            scope.g_f_masterfader_kbinput = false
            scope.g_f_sendsonfader_kbinput = false
            scope.g_f_keylock_SelKeys = false
            scope.clearCalls()
        }
        function typeInto(panel, ops) {
            const editor = scope.g_selected_textinput
            verify(editor)
            tryVerify(() => editor.activeFocus)
            for (const ch of ops)
                keyClick(ch >= "0" && ch <= "9" ? Qt.Key_0 + Number(ch) : { "-": Qt.Key_Minus, ".": Qt.Key_Period }[ch])
            keyClick(Qt.Key_Return)
        }

        function test_masterTyped_data() {
            return [
                { tag: "0", ops: "0", level: 816 }, { tag: "12", ops: "12", level: 1023 },
                { tag: "-130", ops: "-130", level: 0 }, { tag: "-119.5", ops: "-119.5", level: 12 },
            ]
        }
        function test_masterTyped(data) {
            scope.g_f_masterfader_kbinput = true
            const panel = createTemporaryObject(masterComponent, scope)
            const field = findChild(panel, "masterField")
            verify(field.m_f_selected, "the field edits when the panel comes up")
            verify(findChild(panel, "keypad").visible)
            typeInto(panel, data.ops)
            compare(scope.callsNamed("hsim_faderlvl"), [[1024, data.level]])
            verify(!field.m_f_selected)
            verify(!findChild(panel, "keypad").visible)
            verify(findChild(panel, "masterUp").visible)
            // The master strip's value click edits again.
            scope.sig_select_master_fader_kbinput("master_fader_kbinput")
            verify(field.m_f_selected)
        }

        function test_masterSteps_data() {
            return [
                { tag: "0.00 up", start: 816, up: true, level: 818 },
                { tag: "0.00 down", start: 816, up: false, level: 814 },
                { tag: "+10.0 up", start: 1023, up: true, level: 1023 },
                { tag: "-inf up", start: 0, up: true, level: 11 },
            ]
        }
        function test_masterSteps(data) {
            kbFactory.set(main, "KDID_FaderLvl", data.start)
            const panel = createTemporaryObject(masterComponent, scope)
            mouseClick(findChild(panel, data.up ? "masterUp" : "masterDown"))
            compare(scope.callsNamed("hsim_faderlvl"), [[1024, data.level]])
        }

        function test_keypadOffClearsTheRequest() {
            scope.g_f_masterfader_kbinput = true
            const panel = createTemporaryObject(masterComponent, scope)
            mouseClick(findChild(panel, "keypadOff"))
            verify(!scope.g_f_masterfader_kbinput)
        }

        function test_sendsOnFaderFxTarget() {
            scope.manager.sendsOnFaderMix = 513
            kbFactory.set(fx2, "KDID_FxInLevel", 500)
            scope.g_f_sendsonfader_kbinput = true
            const panel = createTemporaryObject(sofComponent, scope)
            verify(findChild(panel, "caption").visible)
            verify(!findChild(panel, "masterUp").visible)
            compare(findChild(panel, "masterField").m_bind_text.length > 0, true)
            typeInto(panel, "0")
            compare(scope.calls.filter(c => c[0].startsWith("hsim")), [["hsim_fxinput_level", 513, 816]])
            // A click on the field edits again and keeps the panel requested.
            mouseClick(findChild(findChild(panel, "masterField"), "fieldClick"))
            verify(findChild(panel, "masterField").m_f_selected)
            verify(scope.g_f_sendsonfader_kbinput)
        }

        function test_channelBar() {
            const mods = [kbFactory.module(0), kbFactory.module(1), kbFactory.module(0xFFFF), kbFactory.module(3)]
            scope.manager.blocks = [{ block: mods }]
            scope.m_g_currentViewChId = 3
            const bar = createTemporaryObject(barComponent, scope)
            compare([0, 1, 2, 3].map(i => findChild(bar, "cell" + i).visible), [true, true, false, true])
            compare(findChild(bar, "cell3").color, Qt.color("#42ec4f"))
            compare(findChild(bar, "cell0").color, Qt.color("transparent"))
            compare(findChild(bar, "cell3").x, 300)

            scope.g_f_keylock_SelKeys = true
            mouseClick(findChild(findChild(bar, "cell1"), "cellClick"))
            compare(scope.calls, [])
            scope.g_f_keylock_SelKeys = false
            mouseClick(findChild(findChild(bar, "cell1"), "cellClick"))
            compare(scope.calls, [["kbinput", "large_fader_to_chedit"], ["hsim_sel_key", 1, 1]])
        }
    }
}

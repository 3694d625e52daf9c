import QtQuick
import QtTest
import WvDid 1.0
import "qrc:/remoteqml"

// The EQ and graphic-EQ panels on CH 1, MIX 3 and MAIN, with a view model
// that records its calls.
ChEditScope {
    id: scope

    Component { id: eqComponent; ZKbinputChEditEQ { width: 800; height: 268 } }
    Component { id: geqComponent; ZKbinputChEditGEQ { width: 800; height: 268 } }
    Component { id: geqEntry; QtObject { property var geqCh: [] } }

    readonly property var eqSlots: ["hpf"].concat(...["LO", "LM", "HM", "HI"].map(b => ["Freq", "Gain", "Q"].map(p => "band" + b + p)))

    TestCase {
        name: "EqPanels"
        when: windowShown

        property var ch1: null
        property var mix3: null
        property var main: null
        property var panel: null

        function initTestCase() {
            ch1 = kbFactory.module(0)
            mix3 = kbFactory.module(770)
            main = kbFactory.module(1024)
            const entries = []
            for (let i = 0; i < 23; ++i) {
                const gains = new Array(31).fill(0)
                gains[30] = i === 2 ? 35 : i === 22 ? -120 : 0
                entries.push(geqEntry.createObject(scope, { geqCh: gains }))
            }
            scope.manager.geq = entries
        }
        function init() {
            scope.g_YF_chedit_index_from_left = null
            scope.manager.editModule = [ch1]
            scope.manager.preferences.eqParamsOrder = 1
            scope.viewModel.selectedSection = 0
            scope.viewModel.bandType = 0
            for (const [key, value] of [["KDID_EqTypeLO", 0], ["KDID_EqTypeHI", 0], ["KDID_EqGainLO", 0],
                                        ["KDID_EqFreqLO", 0], ["KDID_EqQLO", 0], ["KDID_InputCHHPF", 3]])
                kbFactory.set(ch1, key, value)
            scope.clearCalls()
        }
        function eq() { return createTemporaryObject(eqComponent, scope) }

        function test_eqSlots_data() {
            return [
                { tag: "CH page 0", page: 0, row: ["", "hpf", "", "", "", "", "", ""] },
                { tag: "bus page 0", bus: true, page: 0, row: ["", "", "", "", "", "", "", ""] },
                { tag: "Type B page 1", page: 1,
                  row: ["bandHMFreq", "bandHMGain", "bandHMQ", "", "bandHIFreq", "bandHIGain", "bandHIQ", ""] },
                { tag: "Type B page 2", page: 2,
                  row: ["bandLOFreq", "bandLOGain", "bandLOQ", "", "bandLMFreq", "bandLMGain", "bandLMQ", ""] },
                { tag: "Type A page 1", order: 0, page: 1, row: ["bandLOQ", "", "bandLMQ", "", "bandHMQ", "", "bandHIQ", ""] },
                { tag: "Type A LO shelf", order: 0, page: 1, set: ["KDID_EqTypeLO", 1],
                  row: ["", "", "bandLMQ", "", "bandHMQ", "", "bandHIQ", ""] },
                { tag: "HI LPF", page: 1, set: ["KDID_EqTypeHI", 2],
                  row: ["bandHMFreq", "bandHMGain", "bandHMQ", "", "bandHIFreq", "", "", ""] },
                { tag: "HI shelf", page: 1, set: ["KDID_EqTypeHI", 1],
                  row: ["bandHMFreq", "bandHMGain", "bandHMQ", "", "bandHIFreq", "bandHIGain", "", ""] },
            ]
        }
        function test_eqSlots(data) {
            if (data.bus)
                scope.manager.editModule = [mix3]
            if (data.order !== undefined)
                scope.manager.preferences.eqParamsOrder = data.order
            if (data.set)
                kbFactory.set(ch1, data.set[0], data.set[1])
            scope.viewModel.selectedSection = data.page
            compare(scope.shown(this, eq(), scope.eqSlots), data.row)
        }

        function test_eqTexts() {
            const p = eq()
            compare(findChild(p, "hpf").m_bind_text, "23")
            kbFactory.set(ch1, "KDID_InputCHHPF", 90)
            compare(findChild(p, "hpf").m_bind_text, "1000", "an HPF step past the table shows its end")
            kbFactory.set(ch1, "KDID_EqFreqLO", 69)
            kbFactory.set(ch1, "KDID_EqGainLO", -35)
            kbFactory.set(ch1, "KDID_EqQLO", 27)
            compare(findChild(p, "bandLOFreq").m_bind_text, "1060")
            compare(findChild(p, "bandLOGain").m_bind_text, "-3.5")
            compare(findChild(p, "bandLOQ").m_bind_text, "1.04")
        }

        // Type B page 2: LO frequency, gain and Q at 0, 1, 2 from step 0, 0.0 dB, Q step 0.
        function test_eqEntries_data() {
            return [
                { tag: "HPF 5", page: 0, slot: "hpf", text: "5", call: ["setHpfFreq", 0] },
                { tag: "HPF 2k", page: 0, slot: "hpf", text: "2k", call: ["setHpfFreq", 68] },
                { tag: "HPF 150", page: 0, slot: "hpf", text: "150", call: ["setHpfFreq", 36] },
                { tag: "HPF letters", page: 0, slot: "hpf", text: "abc", call: null },
                { tag: "freq 1.5k", slot: "bandLOFreq", text: "1.5k", call: ["steps", 0, 75] },
                { tag: "freq 1.5K", slot: "bandLOFreq", text: "1.5K", call: ["steps", 0, 75] },
                { tag: "freq 1234", slot: "bandLOFreq", text: "1234", call: ["steps", 0, 72] },
                { tag: "freq 25k", slot: "bandLOFreq", text: "25k", call: ["steps", 0, 120] },
                { tag: "freq letters", slot: "bandLOFreq", text: "x", call: null },
                { tag: "Q 1", slot: "bandLOQ", text: "1", call: ["steps", 2, 27] },
                { tag: "Q 0.05 is the first step", slot: "bandLOQ", text: "0.05", call: null },
                { tag: "Q 20", slot: "bandLOQ", text: "20", call: ["steps", 2, 54] },
                { tag: "gain 2.3", slot: "bandLOGain", text: "2.3", call: ["steps", 1, 23] },
                { tag: "gain 2.35", slot: "bandLOGain", text: "2.35", call: ["steps", 1, 23] },
                { tag: "gain 25", slot: "bandLOGain", text: "25", call: ["steps", 1, 180] },
                { tag: "gain -30", slot: "bandLOGain", text: "-30", call: ["steps", 1, -180] },
                { tag: "gain from -3.5", slot: "bandLOGain", gain: -35, text: "-3.57", call: ["steps", 1, 0] },
                { tag: "gain sign only", slot: "bandLOGain", text: "-", call: null },
            ]
        }
        function test_eqEntries(data) {
            scope.viewModel.selectedSection = data.page ?? 2
            if (data.gain !== undefined)
                kbFactory.set(ch1, "KDID_EqGainLO", data.gain)
            const p = eq()
            scope.enter(this, findChild(p, data.slot), data.text)
            const calls = scope.calls.filter(c => c[0] !== "button")
            // A difference cut to 0 sends nothing either.
            compare(calls, data.call && data.call[2] !== 0 ? [data.call] : [])
        }

        function test_trianglesTurnTheEncoder() {
            scope.viewModel.selectedSection = 1
            const p = eq()
            mouseClick(findChild(findChild(p, "bandHIGain"), "up"))
            mouseClick(findChild(findChild(p, "bandHMQ"), "down"))
            compare(scope.callsNamed("button"), [[5, 1], [2, -1]])
        }

        function test_pageChangeMovesEditing() {
            scope.viewModel.selectedSection = 1
            const p = eq()
            mouseClick(findChild(findChild(p, "bandHMGain"), "fieldClick"))
            compare(scope.g_YF_chedit_index_from_left, 1)
            scope.viewModel.selectedSection = 2
            verify(!findChild(p, "bandHMGain").m_f_selected)
            verify(findChild(p, "bandLOGain").m_f_selected)
            verify(findChild(p, "keypad").visible)
        }

        function geqSlots(p) { return scope.shown(this, p, [0, 1, 2, 3, 4, 5, 6, 7].map(i => "band" + i)) }

        function test_geqPages() {
            scope.manager.editModule = [mix3]
            const p = createTemporaryObject(geqComponent, scope)
            compare(geqSlots(p).filter(n => n !== "").length, 8)
            compare(findChild(p, "band6").m_bind_text, "0")
            scope.viewModel.bandType = 3
            compare(geqSlots(p)[7], "")
            compare(geqSlots(p).filter(n => n !== "").length, 7)
            compare(findChild(p, "band6").m_bind_text, "3.5", "band 30 of MIX 3")
            scope.manager.editModule = [main]
            compare(findChild(p, "band6").m_bind_text, "-12", "MAIN reads entry 22")
        }

        function test_geqPageChangeWhileEditing() {
            scope.manager.editModule = [mix3]
            const p = createTemporaryObject(geqComponent, scope)
            mouseClick(findChild(findChild(p, "band4"), "fieldClick"))
            tryVerify(() => scope.g_selected_textinput && scope.g_selected_textinput.activeFocus)
            keyClick(Qt.Key_5)
            // The field keeps editing; its commit goes to the band of the page shown now.
            scope.viewModel.bandType = 2
            verify(findChild(p, "band4").m_f_selected)
            keyClick(Qt.Key_Return)
            compare(scope.callsNamed("setGain"), [[20, -50]])
            // To the last page the row is made anew: the slot at the selected place edits.
            scope.g_YF_chedit_index_from_left = 6
            scope.viewModel.bandType = 3
            tryVerify(() => findChild(p, "band6") && findChild(p, "band6").m_f_selected)
            compare(findChild(p, "band6").m_band, 30)
        }

        function test_geqEntries_data() {
            return [
                { tag: "3 from scratch is a cut", keys: "3", gain: -30 },
                { tag: "3 and +/-", keys: "3±", gain: 30 },
                { tag: "-2.3", keys: "-2.3", gain: -23 },
                { tag: "2.35 cut toward 0", keys: "2.35±", gain: 23 },
                { tag: "25 limited", keys: "25±", gain: 180 },
            ]
        }
        function test_geqEntries(data) {
            scope.manager.editModule = [mix3]
            scope.viewModel.bandType = 1
            const p = createTemporaryObject(geqComponent, scope)
            mouseClick(findChild(findChild(p, "band4"), "fieldClick"))
            tryVerify(() => scope.g_selected_textinput && scope.g_selected_textinput.activeFocus)
            for (const ch of data.keys) {
                if (ch === "±")
                    mouseClick(findChild(p, "key_sign"))
                else
                    keyClick(ch >= "0" && ch <= "9" ? Qt.Key_0 + Number(ch) : { "-": Qt.Key_Minus, ".": Qt.Key_Period }[ch])
            }
            keyClick(Qt.Key_Return)
            compare(scope.callsNamed("setGain"), [[12, data.gain]])
        }
    }
}

import QtQuick
import QtTest
import WvDid 1.0
import "qrc:/remoteqml"

// The gate and compressor panels on CH 1, with a view model that records its calls.
ChEditScope {
    id: scope

    Component { id: gateComponent; ZKbinputChEditGate { width: 800; height: 268 } }
    Component { id: compComponent; ZKbinputChEditComp { width: 800; height: 268 } }

    readonly property var gateSlots: ["filterFreq", "filterQ", "threshold", "range", "ratio", "knee", "attack",
                                      "hold", "decay", "release", "centerFreq", "deesserQ"]
    readonly property var compSlots: ["filterFreq", "filterQ", "threshold", "ratio", "attenuation", "knee", "hold",
                                      "attack", "duckerRelease", "release", "gain"]

    TestCase {
        name: "DynamicsPanels"
        when: windowShown

        property var ch1: null

        function initTestCase() {
            ch1 = kbFactory.module(0)
            scope.manager.editModule = [ch1]
        }
        function init() {
            scope.g_YF_chedit_index_from_left = null
            scope.viewModel.keyInFilterSelected = false
            scope.viewModel.selectedSection = 1
            for (const [key, value] of [["KDID_Dyn1Type", 0], ["KDID_Dyn2Type", 0], ["KDID_GateThreshold", 40],
                                        ["KDID_GateRange", 0], ["KDID_Dyn1KeyInFilterType", 0],
                                        ["KDID_Dyn1KeyInFilterFreq", 0], ["KDID_Dyn1KeyInFilterQ", 0],
                                        ["KDID_KeyInFilterType", 1], ["KDID_KeyInFilterFreq", 0],
                                        ["KDID_KeyInFilterQ", 0], ["KDID_CompAutomake", 0], ["KDID_CompThresh", 4],
                                        ["KDID_DuckerThreshold", 4]])
                kbFactory.set(ch1, key, value)
            scope.clearCalls()
        }
        function gate() { return createTemporaryObject(gateComponent, scope) }
        function comp() { return createTemporaryObject(compComponent, scope) }

        function test_gateSlots_data() {
            return [
                { tag: "gate", type: 0, row: ["threshold", "range", "attack", "hold", "decay", "", "", ""] },
                { tag: "expander", type: 1, row: ["threshold", "ratio", "knee", "attack", "release", "", "", ""] },
                { tag: "de-esser", type: 2, row: ["threshold", "knee", "centerFreq", "deesserQ", "", "", "", ""] },
                { tag: "filter, high-pass", type: 0, filter: true, row: ["", "", "", "", "", "", "filterFreq", ""] },
                { tag: "filter, band-pass", type: 1, filter: true, bandPass: true,
                  row: ["", "", "", "", "", "", "filterFreq", "filterQ"] },
            ]
        }
        function test_gateSlots(data) {
            kbFactory.set(ch1, "KDID_Dyn1Type", data.type)
            kbFactory.set(ch1, "KDID_Dyn1KeyInFilterType", data.bandPass ? 1 : 0)
            scope.viewModel.keyInFilterSelected = data.filter === true
            compare(scope.shown(this, gate(), scope.gateSlots), data.row)
        }

        function test_gateTexts() {
            const p = gate()
            compare(findChild(p, "threshold").m_bind_text, "-40")
            compare(findChild(p, "range").m_bind_text, "0")
            kbFactory.set(ch1, "KDID_GateDecay", 40)
            kbFactory.set(ch1, "KDID_GateHold", 12)
            compare(findChild(p, "decay").m_bind_text, "210")
            compare(findChild(p, "hold").m_bind_text, "120")
            kbFactory.set(ch1, "KDID_Dyn1Type", 2)
            kbFactory.set(ch1, "KDID_DeesserCenterFreq", 13)
            kbFactory.set(ch1, "KDID_DeesserCenterQ", 3)
            kbFactory.set(ch1, "KDID_DeesserThreshold", 0)
            compare(findChild(p, "threshold").m_bind_text, "0")
            compare(findChild(p, "centerFreq").m_bind_text, "2.3")
            compare(findChild(p, "deesserQ").m_bind_text, "1.71")
        }

        function test_gateEntries_data() {
            return [
                { tag: "threshold -100", slot: "threshold", text: "-100", call: ["setThreshold", 0, 100] },
                { tag: "threshold 40 without sign", slot: "threshold", text: "40", call: ["setThreshold", 0, -40] },
                { tag: "expander threshold", type: 1, slot: "threshold", text: "-70", call: ["setThreshold", 1, 70] },
                { tag: "range -12.7", slot: "range", text: "-12.7", call: ["setGateRange", 12] },
                { tag: "ratio 3", type: 1, slot: "ratio", text: "3", call: ["setExpanderRatio", 2] },
                { tag: "ratio 0", type: 1, slot: "ratio", text: "0", call: ["setExpanderRatio", 0] },
                { tag: "ratio 100", type: 1, slot: "ratio", text: "100", call: ["setExpanderRatio", 6] },
                { tag: "decay 7", slot: "decay", text: "7", call: ["setGateDecayTime", 1] },
                { tag: "decay 205", slot: "decay", text: "205", call: ["setGateDecayTime", 40] },
                { tag: "decay 4", slot: "decay", text: "4", call: ["setGateDecayTime", 0] },
                { tag: "decay 6000", slot: "decay", text: "6000", call: ["setGateDecayTime", 99] },
                { tag: "release 1050", type: 1, slot: "release", text: "1050", call: ["setExpanderReleaseTime", 70] },
                { tag: "hold 125", slot: "hold", text: "125", call: ["setGateHoldTime", 12] },
                { tag: "hold 2000", slot: "hold", text: "2000", call: ["setGateHoldTime", 99] },
                { tag: "attack 200", slot: "attack", text: "200", call: ["setAttackTime", 0, 125] },
                { tag: "expander attack 3.9", type: 1, slot: "attack", text: "3.9", call: ["setAttackTime", 1, 3] },
                { tag: "centre 2.35", type: 2, slot: "centerFreq", text: "2.35", call: ["setDeEsserCenterFreq", 13] },
                { tag: "centre 2.3", type: 2, slot: "centerFreq", text: "2.3", call: ["setDeEsserCenterFreq", 13] },
                { tag: "centre 0.5", type: 2, slot: "centerFreq", text: "0.5", call: ["setDeEsserCenterFreq", 0] },
                { tag: "de-esser Q 1.5", type: 2, slot: "deesserQ", text: "1.5", call: ["setDeEsserCenterQ", 3] },
                // Below the de-esser's range: the view model limits it to its first step.
                { tag: "de-esser Q 0.5", type: 2, slot: "deesserQ", text: "0.5", call: ["setDeEsserCenterQ", -7] },
                { tag: "de-esser Q letters", type: 2, slot: "deesserQ", text: "q", call: null },
                { tag: "key-in 45", filter: true, slot: "filterFreq", text: "45", call: ["steps", 6, 15] },
                { tag: "key-in 25000", filter: true, slot: "filterFreq", text: "25000", call: ["steps", 6, 121] },
                { tag: "key-in Q 2.0", filter: true, slot: "filterQ", text: "2.0", call: ["steps", 7, 33] },
                { tag: "key-in Q 30", filter: true, slot: "filterQ", text: "30", call: ["steps", 7, 54] },
            ]
        }
        function test_gateEntries(data) {
            kbFactory.set(ch1, "KDID_Dyn1Type", data.type ?? 0)
            kbFactory.set(ch1, "KDID_Dyn1KeyInFilterType", 1)
            scope.viewModel.keyInFilterSelected = data.filter === true
            scope.enter(this, findChild(gate(), data.slot), data.text)
            compare(scope.calls.filter(c => c[0] !== "button"), data.call ? [data.call] : [])
        }

        function test_typeChangeMovesSlots() {
            const p = gate()
            compare(findChild(p, "attack").m_position, 2)
            kbFactory.set(ch1, "KDID_Dyn1Type", 1)
            compare(findChild(p, "attack").m_position, 3)
            compare(findChild(p, "knee").m_position, 2)
            kbFactory.set(ch1, "KDID_Dyn1Type", 2)
            compare(findChild(p, "knee").m_position, 1)
            // The knee: keypad with nothing to type into, its triangles turn encoder 1.
            scope.g_YF_chedit_index_from_left = 1
            verify(findChild(p, "keypad").visible)
            mouseClick(findChild(p, "key_esc"))
            compare(scope.g_YF_chedit_index_from_left, null)
            mouseClick(findChild(findChild(p, "knee"), "up"))
            compare(scope.callsNamed("button"), [[1, 1]])
        }

        function test_compSlots_data() {
            return [
                { tag: "compressor", row: ["threshold", "ratio", "knee", "attack", "release", "gain", "", ""] },
                { tag: "auto makeup", makeup: 1, row: ["threshold", "ratio", "knee", "attack", "release", "", "", ""] },
                { tag: "ducker", type: 1, row: ["threshold", "attenuation", "hold", "duckerRelease", "", "", "", ""] },
                { tag: "filter", section: 0, row: ["", "", "", "", "", "", "filterFreq", "filterQ"] },
                { tag: "filter, high-pass", section: 0, hpf: true, row: ["", "", "", "", "", "", "filterFreq", ""] },
                { tag: "no section", section: 2, row: ["", "", "", "", "", "", "", ""] },
            ]
        }
        function test_compSlots(data) {
            kbFactory.set(ch1, "KDID_Dyn2Type", data.type ?? 0)
            kbFactory.set(ch1, "KDID_CompAutomake", data.makeup ?? 0)
            kbFactory.set(ch1, "KDID_KeyInFilterType", data.hpf ? 0 : 1)
            scope.viewModel.selectedSection = data.section ?? 1
            compare(scope.shown(this, comp(), scope.compSlots), data.row)
        }

        function test_compTexts() {
            const p = comp()
            compare(findChild(p, "threshold").m_bind_text, "-4")
            kbFactory.set(ch1, "KDID_Dyn2Type", 1)
            compare(findChild(p, "threshold").m_bind_text, "-30", "the ducker's 6 dB steps")
            for (const [key, value, slot, text] of [
                     ["KDID_DuckerAttenuation", 6, "attenuation", "-\u221e"],
                     ["KDID_DuckerAttenuation", 4, "attenuation", "-18"],
                     ["KDID_DuckerHoldTime", 22, "hold", "2.3"]])  {
                kbFactory.set(ch1, key, value)
                compare(findChild(p, slot).m_bind_text, text, slot)
            }
            kbFactory.set(ch1, "KDID_Dyn2Type", 0)
            for (const [key, value, slot, text] of [
                     ["KDID_CompRatio", 20, "ratio", "\u221e"], ["KDID_CompRatio", 13, "ratio", "2.86"],
                     ["KDID_CompAttack", 0, "attack", "0.02"], ["KDID_CompAttack", 5, "attack", "0.5"],
                     ["KDID_CompAttack", 11, "attack", "2"], ["KDID_CompRelease", 0, "release", "5"],
                     ["KDID_CompGain", 0, "gain", "0"], ["KDID_CompGain", 7, "gain", "+7"]]) {
                kbFactory.set(ch1, key, value)
                compare(findChild(p, slot).m_bind_text, text, slot + " " + value)
            }
        }

        function test_compEntries_data() {
            return [
                { tag: "threshold -60", slot: "threshold", text: "-60", call: ["comp", 0, 60] },
                { tag: "threshold 20", slot: "threshold", text: "20", call: ["comp", 0, -20] },
                { tag: "ducker -35", type: 1, slot: "threshold", text: "-35", call: ["ducker", 0, 4] },
                { tag: "ducker -100", type: 1, slot: "threshold", text: "-100", call: ["ducker", 0, 15] },
                { tag: "ducker -3", type: 1, slot: "threshold", text: "-3", call: ["ducker", 0, 0] },
                { tag: "ratio 2", slot: "ratio", text: "2", call: ["comp", 1, 10] },
                { tag: "ratio 3", slot: "ratio", text: "3", call: ["comp", 1, 13] },
                { tag: "ratio 21", slot: "ratio", text: "21", call: ["comp", 1, 20] },
                { tag: "ratio 0", slot: "ratio", text: "0", call: ["comp", 1, 0] },
                { tag: "ratio infinite", slot: "ratio", text: "\u221e", call: ["comp", 1, 20] },
                { tag: "attenuation -13", type: 1, slot: "attenuation", text: "-13", call: ["ducker", 1, 4] },
                { tag: "attenuation -25", type: 1, slot: "attenuation", text: "-25", call: ["ducker", 1, 6] },
                { tag: "attenuation 0", type: 1, slot: "attenuation", text: "0", call: ["ducker", 1, 0] },
                { tag: "hold 2.35", type: 1, slot: "hold", text: "2.35", call: ["ducker", 2, 22] },
                { tag: "hold 0", type: 1, slot: "hold", text: "0", call: ["ducker", 2, -1] },
                { tag: "ducker release 2.3", type: 1, slot: "duckerRelease", text: "2.3", call: ["ducker", 3, 22] },
                { tag: "attack 0.01", slot: "attack", text: "0.01", call: ["comp", 3, 0] },
                { tag: "attack 0.5", slot: "attack", text: "0.5", call: ["comp", 3, 5] },
                { tag: "attack 1.4", slot: "attack", text: "1.4", call: ["comp", 3, 10] },
                { tag: "attack 200", slot: "attack", text: "200", call: ["comp", 3, 134] },
                { tag: "release 4", slot: "release", text: "4", call: ["comp", 4, 0] },
                { tag: "release 6000", slot: "release", text: "6000", call: ["comp", 4, 99] },
                { tag: "gain 7.9", slot: "gain", text: "7.9", call: ["comp", 5, 7] },
                { tag: "filter 45", section: 0, slot: "filterFreq", text: "45", call: ["setFilterFreq", 15] },
                { tag: "filter Q 0.05", section: 0, slot: "filterQ", text: "0.05", call: ["setFilterQ", 0] },
                { tag: "letters", slot: "gain", text: "dB", call: null },
            ]
        }
        function test_compEntries(data) {
            kbFactory.set(ch1, "KDID_Dyn2Type", data.type ?? 0)
            scope.viewModel.selectedSection = data.section ?? 1
            scope.enter(this, findChild(comp(), data.slot), data.text)
            compare(scope.calls.filter(c => c[0] !== "button"), data.call ? [data.call] : [])
        }

        function test_compKeypadOffOnlyWhileEditing() {
            const p = comp()
            verify(!findChild(p, "keypadOff").visible)
            scope.g_YF_chedit_index_from_left = 2
            verify(findChild(p, "keypadOff").visible)
            verify(findChild(p, "keypad").visible, "the knee shows the keypad")
            mouseClick(findChild(p, "keypadOff"))
            compare(scope.callsNamed("keypad"), [[false, undefined]])
            compare(scope.g_YF_chedit_index_from_left, null)
        }
    }
}

import QtQuick
import QtTest
import "qrc:/remoteqml"

// The effect, audio-follow-video and automatic-mixer panels: slots by page,
// type and mode, and the values or step differences their entries commit.
PanelScope {
    id: scope

    Component { id: fxComponent; ZKbinputChEditFx { width: 800; height: 268 } }
    Component { id: afvComponent; ZKbinputChEditAFV { width: 800; height: 268 } }
    Component { id: automixerComponent; ZKbinputChEditAutomixer { width: 800; height: 268 } }

    PanelTest {
        name: "FxPanel"
        scope: scope
        readonly property var fields: ["param0", "param1", "param2", "param3", "param4", "param5", "param6", "param7",
                                       "inputLevel", "mixLevel", "outputLevel"]
        property QtObject fxRtn: null

        function init() {
            scope.g_YF_chedit_index_from_left = null
            fxRtn = kbFactory.module(512, { KDID_FxType: 0, KDID_FxInLevel: 816, KDID_FxMixLevel: 40,
                                            KDID_FxOutLevel: 615, KDID_FxParam4: 0.5 })
            scope.manager.editModule = [fxRtn]
            scope.viewModel.selectedSection = 1
            panel = createTemporaryObject(fxComponent, scope)
            scope.clearCalls()
        }
        function names(page) {
            scope.viewModel.selectedSection = page
            return shown(fields).map(s => s.replace(/\+/g, ""))
        }

        function test_slots() {
            compare(names(1), ["inputLevel", "", "param2", "param3", "param4", "", "mixLevel", "outputLevel"])
            compare(names(0), ["", "", "", "", "", "", "", ""])
            kbFactory.set(fxRtn, "KDID_FxType", 1)
            compare(names(0), ["inputLevel", "", "", "", "", "", "mixLevel", "outputLevel"])
            compare(names(1), ["", "param1", "param2", "param3", "param4", "param5", "param6", "param7"])
        }
        function test_unitsFollowTheType() {
            compare(findChild(panel, "param2").m_unit_text, "msec")
            kbFactory.set(fxRtn, "KDID_FxType", 1)
            compare(findChild(panel, "param2").m_unit_text, "sec")
        }
        function test_shownValues() {
            compare(fieldText("param3"), "0.5")
            compare(fieldText("mixLevel"), "40")
            compare(fieldText("outputLevel"), "-10.0")
        }
        function test_commits_data() {
            return [
                { tag: "parameter", pos: 3, keys: "2.5", want: ["fxParam", "2.5", 0, 3] },
                { tag: "mix 150", pos: 6, keys: "150", want: ["fxMix", 150] },
                { tag: "input -10", pos: 0, keys: "-10", want: ["fxIn", 615] },
                { tag: "output -130", pos: 7, keys: "-130", want: ["fxOut", 0] },
            ]
        }
        function test_commits(data) {
            typeAt(data.pos, data.keys)
            compare(setterCalls(), [data.want])
        }
    }

    PanelTest {
        name: "AfvPanel"
        scope: scope

        function init() {
            scope.g_YF_chedit_index_from_left = null
            scope.snpChEditAFV_OnLevel = "-10.0"
            scope.snpChEditAFV_WaitTime = "0.3"
            panel = createTemporaryObject(afvComponent, scope)
            scope.clearCalls()
        }
        function test_slots() {
            compare(shown(["onLevel", "offLevel", "waitTime", "riseTime", "holdTime", "fallTime"]),
                    ["onLevel+", "offLevel+", "waitTime+", "riseTime+", "", "holdTime+", "fallTime+", ""])
        }
        function test_commits_data() {
            return [
                { tag: "1.5 over 0.3", pos: 2, keys: "1.5", want: [["turn", 2, 12]] },
                { tag: "12 over 0.3", pos: 2, keys: "12", want: [["turn", 2, 117]] },
                { tag: "-1 over 1.0", pos: 3, keys: "-1", want: [["turn", 3, -20]] },
                { tag: "0 over -10.0", pos: 0, keys: "0", want: [["turn", 0, 201]] },
                { tag: "level over -inf", pos: 1, keys: "-10", want: [["turn", 1, 615]] },
                { tag: "same step", pos: 2, keys: "0.31", want: [] },
            ]
        }
        function test_commits(data) {
            typeAt(data.pos, data.keys)
            compare(setterCalls(), data.want)
        }
    }

    PanelTest {
        name: "AutomixerPanel"
        scope: scope

        function rows(weights, texts) {
            const out = []
            for (let i = 0; i < 8; ++i)
                out.push({ weight_visible: weights[i] !== null, weight_value: weights[i] ?? 0, bpfrel_value: texts[i] })
            return out
        }
        function init() {
            scope.g_YF_chedit_index_from_left = null
            scope.viewModel.isWeightEncoder = true
            // CH 3/4 linked: no weight under CH 4.
            scope.g_snpChEditAutoMixer = rows([0, -3, 5, null, 0, 0, 0, 15],
                                              ["1.00k", "200", "250", "1.50", "125", "5", "4.00k", "1000"])
            panel = createTemporaryObject(automixerComponent, scope)
            scope.clearCalls()
        }
        function test_slots() {
            compare(shown(["weight", "filter", "release"]),
                    ["weight+", "weight+", "weight+", "", "weight+", "weight+", "weight+", "weight+"])
            scope.viewModel.isWeightEncoder = false
            compare(shown(["weight", "filter", "release"]),
                    ["filter+", "release+", "filter+", "release+", "filter+", "release+", "filter+", "release+"])
            compare(fieldText("filter"), "1000")
            compare(findChild(panel, "automixer3").children[1].m_bind_text, "1500")
        }
        function test_commits_data() {
            return [
                { tag: "weight", pos: 1, keys: "4", want: [["turn", 1, 7]] },
                { tag: "filter 300 over 1000", filter: true, pos: 0, keys: "300", want: [["turn", 0, -20]] },
                { tag: "filter 5000", filter: true, pos: 0, keys: "5000", want: [["turn", 0, 24]] },
                { tag: "filter 50", filter: true, pos: 0, keys: "50", want: [["turn", 0, -36]] },
                { tag: "release 250 over 200", filter: true, pos: 1, keys: "250", want: [["turn", 1, 5]] },
                { tag: "release 240 over 200", filter: true, pos: 1, keys: "240", want: [["turn", 1, 4]] },
                { tag: "release 245 goes up", filter: true, pos: 1, keys: "245", want: [["turn", 1, 5]] },
                { tag: "release 3000 over 200", filter: true, pos: 1, keys: "3000", want: [["turn", 1, 50]] },
            ]
        }
        function test_commits(data) {
            scope.viewModel.isWeightEncoder = !data.filter
            typeAt(data.pos, data.keys)
            compare(setterCalls(), data.want)
        }
    }
}

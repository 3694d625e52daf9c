import QtQuick
import QtTest
import WvDid 1.0
import "qrc:/remoteqml"

// The input and overview panels on CH 1, ST IN 1, FX RTN 1, MIX 1 and MAIN,
// with a view model that records its calls and the texts the screens publish.
ChEditScope {
    id: scope

    Component { id: inputComponent; ZKbinputChEditInput { width: 800; height: 268 } }
    Component { id: overviewComponent; ZKbinputChEditOverview { width: 800; height: 268 } }

    readonly property var inputSlots: ["gainL", "gainR", "trimL", "trimR", "batchTrim", "hpf"]
    readonly property var overviewSlots: ["analogGain", "directOut", "digitalTrim", "hpf", "delay", "fader", "pan",
                                          "returnL", "returnR"]

    TestCase {
        name: "InputPanels"
        when: windowShown

        property var ch1: null
        property var stin: null
        property var fxrtn: null
        property var mix1: null
        property var main: null

        function initTestCase() {
            ch1 = kbFactory.module(0, { KDID_InputCHHPF: 25, KDID_DTrimLvl: 100 })
            kbFactory.inputSource(ch1, 1, { KDID_AnalogGain: 1, KDID_PreAmpGain: 12 })
            stin = kbFactory.module(256)
            fxrtn = kbFactory.module(512)
            kbFactory.inputSource(fxrtn, 1, { KDID_AnalogGain: 1, KDID_PreAmpGain: 30 })
            mix1 = kbFactory.module(768)
            main = kbFactory.module(1024)
        }
        function init() {
            scope.g_YF_chedit_index_from_left = null
            scope.manager.editModule = [ch1]
            scope.manager.delayUnit = 2
            scope.manager.preferences.analogReferenceLevel = 4
            scope.manager.preferences.digitalReferenceLevel = -20
            ch1.inputSrc.setParam(DID.KDID_PAD_ON_OFF, 0)
            ch1.inputSrc.setParam(DID.KDID_PreAmpGain, 12)
            scope.viewModel.showDigitalTrimBatchPopup = false
            scope.viewModel.digitalTrimBatchValue = 100
            scope.snpChEditOvLchGainVisible = true
            scope.snpChEditOvLchGainQL16Visible = false
            scope.snpChEditOvRchGainVisible = false
            scope.snpChEditOvRchGainQL16Visible = false
            scope.snpChEditOvLchGain = "+10"
            scope.snpChEditOvRchDTrimVisible = false
            scope.snpChEditOvLchDTrim_RawValue = 0
            scope.snpChEditOverviewReturnAnalogGainL_visible = false
            scope.snpChEditOverviewReturnAnalogGainR_visible = false
            // Overview knobs: direct out 2, digital trim 3, HPF 4, delay 5, fader 6.
            scope.setOrder([-1, -1, 2, 3, 4, -1, 5, 6])
            scope.clearCalls()
        }
        function input() { return createTemporaryObject(inputComponent, scope) }
        function overview() { return createTemporaryObject(overviewComponent, scope) }

        function test_inputSlots_data() {
            return [
                { tag: "CH 1", row: ["gainL", "", "trimL", "", "", "", "", "hpf"] },
                { tag: "linked pair", right: true, row: ["gainL", "gainR", "trimL", "trimR", "", "", "", "hpf"] },
                { tag: "stage box", stagebox: true, row: ["gainL", "", "trimL", "", "", "", "", "hpf"] },
                { tag: "stereo input", module: "stin", row: ["gainL", "", "trimL", "", "", "", "", ""] },
                { tag: "batch popup", batch: true, row: ["", "", "batchTrim", "", "", "", "", ""] },
            ]
        }
        function test_inputSlots(data) {
            if (data.module)
                scope.manager.editModule = [this[data.module]]
            scope.viewModel.showDigitalTrimBatchPopup = data.batch === true
            scope.snpChEditOvRchGainVisible = data.right === true
            scope.snpChEditOvRchDTrimVisible = data.right === true
            scope.snpChEditOvLchGainVisible = data.stagebox !== true
            scope.snpChEditOvLchGainQL16Visible = data.stagebox === true
            compare(scope.shown(this, input(), scope.inputSlots), data.row)
        }

        function test_inputTexts() {
            const p = input()
            scope.snpChEditOvLchGainQL16 = "-6"
            compare(findChild(p, "gainL").m_bind_text, "+10")
            scope.snpChEditOvLchGainVisible = false
            scope.snpChEditOvLchGainQL16Visible = true
            compare(findChild(p, "gainL").m_bind_text, "-6", "the stage box's text")
            compare(findChild(findChild(p, "gainL"), "field").m_unit_text, "")
            compare(findChild(findChild(p, "gainR"), "field").m_unit_text, "dB")
            for (const [raw, text] of [[7, "+3.5"], [0, "0.0"], [-100, "-50.0"]]) {
                scope.snpChEditOvLchDTrim_RawValue = raw
                compare(findChild(p, "trimL").m_bind_text, text)
            }
            compare(findChild(p, "hpf").m_bind_text, "83")
            scope.viewModel.digitalTrimBatchValue = 112
            compare(findChild(p, "batchTrim").m_bind_text, "+6.0")
        }

        function test_inputEntries_data() {
            return [
                { tag: "gain +12 over +10", slot: "gainL", text: "+12", call: ["gainDelta", 2] },
                { tag: "gain 12.7 over +10", slot: "gainL", text: "12.7", call: ["gainDelta", 2] },
                { tag: "gain as shown", slot: "gainL", shown: "+12", text: "12", call: null },
                { tag: "gain R", slot: "gainR", text: "8", call: ["gainRDelta", -2] },
                { tag: "trim 25", slot: "trimL", text: "25", call: ["steps", 2, 40] },
                { tag: "trim -60", slot: "trimL", text: "-60", call: ["steps", 2, -100] },
                { tag: "trim -3.3", slot: "trimL", text: "-3.3", call: ["steps", 2, -6] },
                { tag: "trim R", slot: "trimR", text: "1", call: ["steps", 3, 2] },
                { tag: "batch +6", batch: true, slot: "batchTrim", text: "+6", call: ["setBatchTrim", 112] },
                { tag: "batch -3.3", batch: true, slot: "batchTrim", text: "-3.3", call: ["setBatchTrim", 93] },
                { tag: "batch 30", batch: true, slot: "batchTrim", text: "30", call: ["setBatchTrim", 140] },
                { tag: "HPF 80", slot: "hpf", hpf: 40, text: "80", call: ["setHpfFreq", 25] },
                { tag: "HPF 100", slot: "hpf", text: "100", call: ["setHpfFreq", 29] },
                { tag: "HPF 1.2k", slot: "hpf", text: "1.2k", call: ["setHpfFreq", 68] },
                { tag: "HPF step unchanged", slot: "hpf", text: "81", call: null },
                { tag: "HPF letters", slot: "hpf", text: "abc", call: null },
            ]
        }
        function test_inputEntries(data) {
            scope.viewModel.showDigitalTrimBatchPopup = data.batch === true
            scope.snpChEditOvRchGainVisible = true
            scope.snpChEditOvRchGain = "+10"
            scope.snpChEditOvRchDTrimVisible = true
            if (data.shown)
                scope.snpChEditOvLchGain = data.shown
            kbFactory.set(ch1, "KDID_InputCHHPF", data.hpf ?? 25)
            scope.enter(this, findChild(input(), data.slot), data.text)
            compare(scope.calls.filter(c => c[0] !== "button"), data.call ? [data.call] : [])
        }

        function test_inputKeypadOff() {
            const p = input()
            scope.g_YF_chedit_index_from_left = 7
            mouseClick(findChild(p, "keypadOff"))
            compare(scope.callsNamed("keypad"), [[false, false]])
        }

        function test_overviewSlots_data() {
            return [
                { tag: "CH 1", row: ["analogGain", "", "directOut", "digitalTrim", "hpf", "delay", "fader", "pan"] },
                { tag: "knobs nowhere", order: [], row: ["analogGain", "", "", "", "", "", "", "pan"] },
                { tag: "ST IN", module: "stin", row: ["", "", "", "digitalTrim", "", "", "fader", "pan"] },
                { tag: "FX RTN with head amp", module: "fxrtn", row: ["analogGain", "", "", "", "", "", "fader", "pan"] },
                { tag: "MIX has no input source", module: "mix1", row: ["", "", "", "", "", "delay", "fader", "pan"] },
                { tag: "MAIN has no pan", module: "main", row: ["", "", "", "", "", "delay", "fader", ""] },
                { tag: "mono insert at 5", returnL: 4,
                  row: ["analogGain", "", "directOut", "digitalTrim", "returnL", "delay", "fader", "pan"] },
                { tag: "linked insert", returnL: 3, returnR: 4,
                  row: ["analogGain", "", "directOut", "returnL", "returnR", "delay", "fader", "pan"] },
            ]
        }
        function test_overviewSlots(data) {
            if (data.module)
                scope.manager.editModule = [this[data.module]]
            if (data.order)
                scope.setOrder(data.order)
            if (data.returnL !== undefined) {
                scope.snpChEditOverviewReturnAnalogGainL_left_index = data.returnL
                scope.snpChEditOverviewReturnAnalogGainL_visible = true
            }
            if (data.returnR !== undefined) {
                scope.snpChEditOverviewReturnAnalogGainR_left_index = data.returnR
                scope.snpChEditOverviewReturnAnalogGainR_visible = true
            }
            compare(scope.shown(this, overview(), scope.overviewSlots), data.row)
        }

        function test_overviewFollowsTheOrder() {
            const p = overview()
            compare(findChild(p, "hpf").m_position, 4)
            scope.setOrder([-1, -1, 2, 3, 1, -1, 5, 6])
            compare(findChild(p, "hpf").m_position, 1)
            verify(findChild(p, "hpf").visible)
        }

        function test_overviewGainTexts_data() {
            return [
                { tag: "+4/-20", analog: 4, digital: -20, text: "+12" },
                { tag: "0/-18", analog: 0, digital: -18, text: "+6" },
                { tag: "pad on", analog: 4, digital: -20, pad: true, text: "-8" },
            ]
        }
        function test_overviewGainTexts(data) {
            scope.manager.preferences.analogReferenceLevel = data.analog
            scope.manager.preferences.digitalReferenceLevel = data.digital
            ch1.inputSrc.setParam(DID.KDID_PAD_ON_OFF, data.pad ? 1 : 0)
            compare(findChild(overview(), "analogGain").m_bind_text, data.text)
        }

        function test_overviewTexts() {
            const p = overview()
            kbFactory.set(ch1, "KDID_DirOutLevel", 200)
            compare(findChild(p, "directOut").m_bind_text, "20.0")
            kbFactory.set(ch1, "KDID_DTrimLvl", 103)
            compare(findChild(p, "digitalTrim").m_bind_text, "+1.5")
            kbFactory.set(ch1, "KDID_SmpDelay", 341322)
            compare(findChild(p, "delay").m_bind_text, "341.32")
            compare(findChild(findChild(p, "delay"), "field").m_unit_text, "msec")
            scope.manager.delayUnit = 0
            compare(findChild(p, "delay").m_bind_text, "117.3")
            compare(findChild(findChild(p, "delay"), "field").m_unit_text, "meter")
            scope.manager.delayUnit = 1
            compare(findChild(findChild(p, "delay"), "field").m_unit_text, "feet")
            kbFactory.set(ch1, "KDID_FaderLvl", 816)
            compare(findChild(p, "fader").m_bind_text, "0.00")
            kbFactory.set(ch1, "KDID_PanBal", 70)
            compare(findChild(p, "pan").m_bind_text, "L30")
            kbFactory.set(ch1, "KDID_DTrimLvl", 100)
            kbFactory.set(ch1, "KDID_PanBal", 100)
        }

        function test_overviewEntries_data() {
            return [
                { tag: "gain 70", slot: "analogGain", text: "70", call: ["gainDelta", 54] },
                { tag: "gain 5 from 66", slot: "analogGain", preamp: 66, text: "5", call: ["gainDelta", -54] },
                { tag: "0/-18: 4 leaves 12", slot: "analogGain", ref: [0, -18], text: "4", call: null },
                { tag: "0/-18: 10", slot: "analogGain", ref: [0, -18], text: "10", call: ["gainDelta", 4] },
                { tag: "pad on: -2", slot: "analogGain", pad: true, text: "-2", call: ["gainDelta", 6] },
                { tag: "direct out 25", slot: "directOut", text: "25", call: ["setDirectOut", 200] },
                { tag: "direct out -3.47", slot: "directOut", text: "-3.47", call: ["setDirectOut", -34] },
                { tag: "trim 1.3", slot: "digitalTrim", text: "1.3", call: ["steps", 3, 2] },
                { tag: "trim -1.3", slot: "digitalTrim", text: "-1.3", call: ["steps", 3, -2] },
                { tag: "HPF 45", slot: "hpf", text: "45", call: ["setHpfFreq", 15] },
                { tag: "HPF 0", slot: "hpf", text: "0", call: ["setHpfFreq", 0] },
                { tag: "HPF 1500", slot: "hpf", text: "1500", call: ["setHpfFreq", 68] },
                { tag: "msec 1.234", slot: "delay", text: "1.234", call: ["msec", 1.234] },
                { tag: "msec 0.58", slot: "delay", text: "0.58", call: ["msec", 0.58] },
                { tag: "meters 200", slot: "delay", unit: 0, text: "200", call: ["meter", 200] },
                { tag: "feet 3", slot: "delay", unit: 1, text: "3", call: ["feet", 3] },
                { tag: "fader 0", slot: "fader", text: "0", call: ["setFader", 816] },
                { tag: "fader inf", slot: "fader", text: "-inf", call: ["setFader", 0] },
                { tag: "fader letters", slot: "fader", text: "dB", call: null },
                { tag: "pan L30", slot: "pan", text: "L30", call: ["setPanBal", 70] },
                { tag: "pan R120", slot: "pan", text: "R120", call: ["setPanBal", 200] },
                { tag: "return gain", slot: "returnL", popup: true, text: "+5", call: ["returnGain", 3, false] },
                { tag: "return gain R", slot: "returnR", popup: true, text: "0.5", call: ["returnGain", -2, true] },
                { tag: "letters", slot: "directOut", text: "x", call: null },
            ]
        }
        function test_overviewEntries(data) {
            if (data.ref) {
                scope.manager.preferences.analogReferenceLevel = data.ref[0]
                scope.manager.preferences.digitalReferenceLevel = data.ref[1]
            }
            if (data.pad)
                ch1.inputSrc.setParam(DID.KDID_PAD_ON_OFF, 1)
            if (data.preamp)
                ch1.inputSrc.setParam(DID.KDID_PreAmpGain, data.preamp)
            if (data.unit !== undefined)
                scope.manager.delayUnit = data.unit
            if (data.popup) {
                scope.snpChEditOverviewReturnAnalogGainL_left_index = 3
                scope.snpChEditOverviewReturnAnalogGainR_left_index = 4
                scope.snpChEditOverviewReturnAnalogGainL_text = "+2"
                scope.snpChEditOverviewReturnAnalogGainR_text = "+2"
                scope.snpChEditOverviewReturnAnalogGainL_visible = true
                scope.snpChEditOverviewReturnAnalogGainR_visible = true
            }
            scope.enter(this, findChild(overview(), data.slot), data.text)
            compare(scope.calls.filter(c => c[0] !== "button"), data.call ? [data.call] : [])
        }

        function test_overviewPanFieldTakesLetters() {
            const p = overview()
            mouseClick(findChild(findChild(p, "pan"), "fieldClick"))
            compare(scope.g_f_panbal_kbinput, true)
            mouseClick(findChild(findChild(p, "hpf"), "fieldClick"))
            compare(scope.g_f_panbal_kbinput, false)
        }
    }
}

import QtQuick

// Stand-in window scope of the channel-edit panels: the entry-panel scope with
// the edited module, the values the console screens publish, the overview
// knob order and a view model that records every setter call.
KbinputScope {
    id: scope

    property bool snpChEditOvLchGainVisible: false
    property bool snpChEditOvRchGainVisible: false
    property bool snpChEditOvLchGainQL16Visible: false
    property bool snpChEditOvRchGainQL16Visible: false
    property string snpChEditOvLchGain: "12"
    property string snpChEditOvRchGain: "12"
    property string snpChEditOvLchGainQL16: "12"
    property string snpChEditOvRchGainQL16: "12"
    property bool snpChEditOvRchDTrimVisible: false
    property int snpChEditOvLchDTrim_RawValue: 0
    property int snpChEditOvRchDTrim_RawValue: 0
    property int snpChEditOverviewReturnAnalogGainL_left_index: 0
    property int snpChEditOverviewReturnAnalogGainR_left_index: 0
    property bool snpChEditOverviewReturnAnalogGainL_visible: false
    property bool snpChEditOverviewReturnAnalogGainR_visible: false
    property string snpChEditOverviewReturnAnalogGainL_text: ""
    property string snpChEditOverviewReturnAnalogGainR_text: ""

    // Knob order by overview target, as the window's g_func_overviewOrder fills it.
    property ListModel id_g_overviewOrderList: ListModel {
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
    }
    function setOrder(positions) {
        for (let i = 0; i < 8; ++i)
            id_g_overviewOrderList.setProperty(i, "mPos", positions[i] ?? -1)
    }

    // Selects the slot by a click on its field and commits `text`: keys for
    // digits, sign and point, a paste for anything else ("1.5k", "abc").
    function enter(tc, slot, text) {
        tc.verify(slot && slot.visible, "slot shown")
        tc.mouseClick(tc.findChild(slot, "fieldClick"))
        tc.tryVerify(() => g_selected_textinput && g_selected_textinput.activeFocus)
        if (/^[-+0-9.]*$/.test(text) && text !== "") {
            for (const ch of text)
                tc.keyClick(ch >= "0" && ch <= "9" ? Qt.Key_0 + Number(ch)
                            : { "-": Qt.Key_Minus, "+": Qt.Key_Plus, ".": Qt.Key_Period }[ch])
            tc.keyClick(Qt.Key_Return)
        } else {
            manager.ctrl = true
            manager.clipboard = text
            tc.keyClick(Qt.Key_V)
            manager.ctrl = false
            if (g_YF_chedit_index_from_left !== null)
                tc.keyClick(Qt.Key_Return)
        }
        tc.compare(g_YF_chedit_index_from_left, null, "an entry ends the selection")
    }
    // Names of the visible slots by position; "" where none shows.
    function shown(tc, panel, names) {
        const row = ["", "", "", "", "", "", "", ""]
        for (const n of names) {
            const s = tc.findChild(panel, n)
            if (s && s.visible)
                row[s.m_position] += (row[s.m_position] ? "+" : "") + n
        }
        return row
    }

    function record(name, args) { calls.push([name].concat(Array.from(args))) }

    viewModel: QtObject {
        property int selectedSection: 0
        property int bandType: 0
        property bool keyInFilterSelected: false
        property bool showDigitalTrimBatchPopup: false
        property int digitalTrimBatchValue: 100
        function getPositionIndexFromBand(band, param, order) { return kbFactory.eqPosition(band, param, order) }
        function msecToMeter(t) { return Math.round(t * 3.436) / 10 }
        function msecToFeet(t) { return Math.round(t * 3.436 / 0.3048) / 10 }
        function handleEncoderEvent_public() { scope.record("steps", arguments) }
        function setHpfFreq_public() { scope.record("setHpfFreq", arguments) }
        function setGain() { scope.record("setGain", arguments) }
        function setThreshold_public() { scope.record("setThreshold", arguments) }
        function setGateRange_public() { scope.record("setGateRange", arguments) }
        function setExpanderRatio_public() { scope.record("setExpanderRatio", arguments) }
        function setAttackTime_public() { scope.record("setAttackTime", arguments) }
        function setGateHoldTime_public() { scope.record("setGateHoldTime", arguments) }
        function setGateDecayTime_public() { scope.record("setGateDecayTime", arguments) }
        function setExpanderReleaseTime_public() { scope.record("setExpanderReleaseTime", arguments) }
        function setDeEsserCenterFreq_public() { scope.record("setDeEsserCenterFreq", arguments) }
        function setDeEsserCenterQ_public() { scope.record("setDeEsserCenterQ", arguments) }
        function setFilterFreq_public() { scope.record("setFilterFreq", arguments) }
        function setFilterQ_public() { scope.record("setFilterQ", arguments) }
        function setCompEncoderEvent_public() { scope.record("comp", arguments) }
        function setDuckerEncoderEvent_public() { scope.record("ducker", arguments) }
        function setAnalogGain_public_Delta() { scope.record("gainDelta", arguments) }
        function setAnalogGainR_public_Delta() { scope.record("gainRDelta", arguments) }
        function setBatchDigitalTrim_public() { scope.record("setBatchTrim", arguments) }
        function setDirectOutTrim_public() { scope.record("setDirectOut", arguments) }
        function setFaderLevel_public() { scope.record("setFader", arguments) }
        function setPanBal_public() { scope.record("setPanBal", arguments) }
        function setDelayUnitMeter_public() { scope.record("meter", arguments) }
        function setDelayUnitFeet_public() { scope.record("feet", arguments) }
        function setDelayUnitMsec_public() { scope.record("msec", arguments) }
        function setAnalogGain_return_public() { scope.record("returnGain", arguments) }
    }
}

import QtQuick
import WvDid 1.0
import WvViewManager 1.0
import WvInputSource 1.0
import KvSlotSetting 1.0
import WvChEditOverviewViewModel 1.0
import "qrc:/qml/wvutils.js" as Utils
import "qrc:/qml/Home/GateEQ/EqGraph.js" as Eq
import "ZZUtil.js" as ZZUtil

// Entry panel of the overview tab: analog gain at 0, pan at 7, the other
// knobs where the overview screen put them, and the insert-return gains
// while the screen's popup is up.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputChEditOverview"
    m_viewType: WvViewManager.KEditOverviewView

    function hookKeypadOff() { g_func_request_keypad(false, false) }

    readonly property int m_chType: payload ? v(DID.KDID_ChannelType) : -1
    readonly property QtObject m_src: module ? module.inputSrc ?? null : null
    readonly property QtObject m_prefs: manager.preferences
    readonly property int m_offset: m_prefs ? ZZUtil.refLevelCorrection(m_prefs.analogReferenceLevel,
                                                                         m_prefs.digitalReferenceLevel) : 0
    readonly property var m_kinds: ({ aoip: InputSource.KTYPE_AOIP, slot1: InputSource.KTYPE_SLOT1,
                                      slot2: InputSource.KTYPE_SLOT2, xrla64: KvSlotSetting.XRLA64 })
    readonly property var m_stagebox: m_src ? ZZUtil.stageBox(manager, m_src.getType(m_src.routerIn),
                                                              m_src.getNumber(m_src.routerIn), m_kinds, m_prefs)
                                            : null
    function srcValue(did) { return m_src && m_src.data ? m_src.data.value(did) : 0 }
    // A bus has no input source and so no analog gain.
    readonly property bool m_f_analog: m_src !== null && (m_stagebox !== null || srcValue(DID.KDID_AnalogGain) !== 0)
    readonly property bool m_f_pad: m_stagebox !== null ? m_stagebox.pad : srcValue(DID.KDID_PAD_ON_OFF) !== 0
    readonly property int m_gain: m_stagebox !== null ? m_stagebox.gain : srcValue(DID.KDID_PreAmpGain) + m_offset

    // Knob positions the overview screen published; the order list may not be there yet.
    function orderPos(target) {
        const row = id_g_overviewOrderList ? id_g_overviewOrderList.get(target) : undefined
        return row ? row.mPos : -1
    }
    readonly property int m_posDirectOut: orderPos(WvChEditOverviewViewModel.KDirectOutTrim)
    readonly property int m_posDTrim: orderPos(WvChEditOverviewViewModel.KDigitalTrim)
    readonly property int m_posHpf: orderPos(WvChEditOverviewViewModel.KHpfFreq)
    readonly property int m_posDelay: orderPos(WvChEditOverviewViewModel.KDelayTime)
    readonly property int m_posFader: orderPos(WvChEditOverviewViewModel.KFaderLevel)

    readonly property bool m_f_returnShown: snpChEditOverviewReturnAnalogGainL_visible
                                            || snpChEditOverviewReturnAnalogGainR_visible
    // A knob shows where the screen put it (never at a negative place) unless a return gain stands there.
    function placed(position) {
        if (position < 0 || position > 7)
            return false
        return !(m_f_returnShown && (position === snpChEditOverviewReturnAnalogGainL_left_index
                                     || position === snpChEditOverviewReturnAnalogGainR_left_index))
    }
    function signed(n) { return n > 0 ? "+" + n : String(n) }
    function withNumber(text, call) {
        const n = ZZUtil.leadingNumber(text)
        if (!isNaN(n))
            call(n)
    }
    function send(delta, call) {
        if (!isNaN(delta) && delta !== 0)
            call(delta)
    }

    ZKbinputChEditSlot {
        objectName: "analogGain"
        m_position: 0
        visible: id_root.m_f_analog
        m_bind_text: id_root.signed(Math.trunc(id_root.m_gain - (id_root.m_f_pad ? 20 : 0)))
        m_unit_text: ""
        m_validator_index: 10
        onSig_enter: (arg_text) => {
            const lift = (id_root.m_f_pad ? 20 : 0) - id_root.m_offset
            const target = ZZUtil.clamp(Math.trunc(ZZUtil.leadingNumber(arg_text)) + lift, 12, 66)
            const current = Math.trunc(ZZUtil.leadingNumber(m_bind_text)) + lift
            id_root.send(target - current, d => id_root.viewModel.setAnalogGain_public_Delta(d))
        }
    }
    ZKbinputChEditSlot {
        objectName: "directOut"
        m_position: id_root.m_posDirectOut
        visible: id_root.m_chType === 0 && m_position > 0 && id_root.placed(m_position)
        m_bind_text: (id_root.v(DID.KDID_DirOutLevel) / 10).toFixed(1)
        m_unit_text: "dB"
        m_validator_index: 11
        // Tenths of a dB, once: 25 gives 200, -3.47 gives -34.
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.viewModel.setDirectOutTrim_public(
                                                          Math.trunc(ZZUtil.exactTimes(ZZUtil.clamp(n, -20, 20), 10))))
    }
    ZKbinputChEditSlot {
        objectName: "digitalTrim"
        m_position: id_root.m_posDTrim
        visible: (id_root.m_chType === 0 || id_root.m_chType === 1) && m_position > 0 && id_root.placed(m_position)
        m_bind_text: {
            const half = id_root.v(DID.KDID_DTrimLvl) - 100
            return (half > 0 ? "+" : "") + (half / 2).toFixed(1)
        }
        m_unit_text: "dB"
        m_validator_index: 11
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.send(
            Math.trunc(ZZUtil.exactTimes(ZZUtil.clamp(n, -50, 20) - ZZUtil.leadingNumber(m_bind_text), 2)),
            d => id_root.viewModel.handleEncoderEvent_public(m_position, d)))
    }
    ZKbinputChEditSlot {
        objectName: "hpf"
        m_position: id_root.m_posHpf
        visible: id_root.m_chType === 0 && m_position > 0 && id_root.placed(m_position)
        m_bind_text: String(Eq.eqFreq[Math.min(id_root.v(DID.KDID_InputCHHPF), 68)][1])
        m_unit_text: "Hz"
        m_validator_index: 8
        onSig_enter: (arg_text) => {
            const step = Eq.getIndexFromHPFStr(arg_text)
            if (step <= 68)
                id_root.viewModel.setHpfFreq_public(step)
        }
    }
    ZKbinputChEditSlot {
        objectName: "delay"
        readonly property int m_unit: manager.delayUnit
        readonly property real m_msec: id_root.v(DID.KDID_SmpDelay) / 1000
        m_position: id_root.m_posDelay
        visible: [0, 3, 4].indexOf(id_root.m_chType) >= 0 && m_position > 0 && id_root.placed(m_position)
        m_bind_text: !id_root.viewModel ? ""
                     : m_unit === 0 ? id_root.viewModel.msecToMeter(m_msec).toFixed(1)
                     : m_unit === 1 ? id_root.viewModel.msecToFeet(m_msec).toFixed(1)
                     : m_msec.toFixed(2)
        m_unit_text: m_unit === 0 ? "meter" : m_unit === 1 ? "feet" : "msec"
        m_validator_index: 9
        // The view model turns the number into microseconds; it gets it unchanged.
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => {
            if (m_unit === 0)
                id_root.viewModel.setDelayUnitMeter_public(n)
            else if (m_unit === 1)
                id_root.viewModel.setDelayUnitFeet_public(n)
            else if (m_unit === 2)
                id_root.viewModel.setDelayUnitMsec_public(n)
        })
    }
    ZKbinputChEditSlot {
        objectName: "fader"
        m_position: id_root.m_posFader
        visible: id_root.module !== null && m_position >= 0 && id_root.placed(m_position)
        m_bind_text: id_root.module ? Utils.levelLabel(id_root.module.faderLevel) : ""
        m_unit_text: "dB"
        m_validator_index: 0
        // "-∞" (or a pasted "inf") is a level; other text without a number changes nothing.
        onSig_enter: (arg_text) => {
            if (/[\u221eIi]/.test(arg_text) || !isNaN(ZZUtil.leadingNumber(arg_text)))
                id_root.viewModel.setFaderLevel_public(Utils.getIndexFromString(arg_text))
        }
    }
    ZKbinputChEditSlot {
        objectName: "pan"
        m_position: 7
        m_f_pan: true
        visible: id_root.module !== null && id_root.m_chType !== 4
        m_bind_text: id_root.module ? ZZUtil.getPanStringFromValue(id_root.module.panBal) : ""
        m_unit_text: ""
        m_validator_index: 2
        onSig_enter: (arg_text) => {
            const value = ZZUtil.panValueFromString(arg_text)
            if (!isNaN(value))
                id_root.viewModel.setPanBal_public(value)
        }
    }
    Repeater {
        model: [false, true]
        ZKbinputChEditSlot {
            required property bool modelData
            objectName: modelData ? "returnR" : "returnL"
            m_position: modelData ? snpChEditOverviewReturnAnalogGainR_left_index
                                  : snpChEditOverviewReturnAnalogGainL_left_index
            visible: m_position >= 0 && (modelData ? snpChEditOverviewReturnAnalogGainR_visible
                                                   : snpChEditOverviewReturnAnalogGainL_visible)
            m_bind_text: modelData ? snpChEditOverviewReturnAnalogGainR_text : snpChEditOverviewReturnAnalogGainL_text
            m_unit_text: "dB"
            m_validator_index: 10
            onSig_enter: (arg_text) => id_root.send(
                Math.floor(ZZUtil.leadingNumber(arg_text) - ZZUtil.leadingNumber(m_bind_text)),
                d => id_root.viewModel.setAnalogGain_return_public(d, modelData))
        }
    }
}

import QtQuick
import WvDid 1.0
import WvViewManager 1.0
import "qrc:/qml/Home/GateEQ/EqGraph.js" as Eq
import "ZZUtil.js" as ZZUtil

// Entry panel of the input screen: analog gains and digital trims as the
// screen shows them, the batch trim while its popup is up, and the HPF.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputChEditInput"
    m_viewType: WvViewManager.KEditInputView

    readonly property bool m_f_batch: viewModel ? viewModel.showDigitalTrimBatchPopup : false
    readonly property bool m_f_normal: module !== null && !m_f_batch
    readonly property int m_hpf: Math.min(v(DID.KDID_InputCHHPF), 68)

    function hookKeypadOff() { g_func_request_keypad(false, false) }

    // Half-dB steps relative to 0 dB as dB with one decimal: "+3.5", "0.0", "-50.0".
    function trimText(halfDb) { return (halfDb > 0 ? "+" : "") + (halfDb / 2).toFixed(1) }
    function typedTrim(text) { return ZZUtil.clamp(ZZUtil.leadingNumber(text), -50, 20) }
    // Half-dB steps from the shown trim to the typed one, cut toward the shown one.
    function trimDelta(text, shown) { return Math.trunc(ZZUtil.exactTimes(typedTrim(text) - ZZUtil.leadingNumber(shown), 2)) }
    function gainDelta(text, shown) { return Math.trunc(ZZUtil.leadingNumber(text)) - Math.trunc(ZZUtil.leadingNumber(shown)) }
    // A zero or unreadable difference sends nothing.
    function send(delta, call) {
        if (!isNaN(delta) && delta !== 0)
            call(delta)
    }

    component GainSlot: ZKbinputChEditSlot {
        property bool m_f_local: false
        property bool m_f_stagebox: false
        property string m_local_text: ""
        property string m_stagebox_text: ""
        visible: id_root.m_f_normal && (m_f_local || m_f_stagebox)
        m_bind_text: m_f_local ? m_local_text : m_stagebox_text
        m_validator_index: 10
    }

    GainSlot {
        objectName: "gainL"
        m_position: 0
        m_unit_text: ""
        m_f_local: snpChEditOvLchGainVisible
        m_f_stagebox: snpChEditOvLchGainQL16Visible
        m_local_text: snpChEditOvLchGain
        m_stagebox_text: snpChEditOvLchGainQL16
        onSig_enter: (arg_text) => id_root.send(id_root.gainDelta(arg_text, m_bind_text),
                                                d => id_root.viewModel.setAnalogGain_public_Delta(d))
    }
    GainSlot {
        objectName: "gainR"
        m_position: 1
        m_unit_text: "dB"
        m_f_local: snpChEditOvRchGainVisible
        m_f_stagebox: snpChEditOvRchGainQL16Visible
        m_local_text: snpChEditOvRchGain
        m_stagebox_text: snpChEditOvRchGainQL16
        onSig_enter: (arg_text) => id_root.send(id_root.gainDelta(arg_text, m_bind_text),
                                                d => id_root.viewModel.setAnalogGainR_public_Delta(d))
    }
    ZKbinputChEditSlot {
        objectName: "trimL"
        m_position: 2
        visible: id_root.m_f_normal
        m_bind_text: id_root.trimText(snpChEditOvLchDTrim_RawValue)
        m_unit_text: "dB"
        m_validator_index: 11
        onSig_enter: (arg_text) => id_root.send(id_root.trimDelta(arg_text, m_bind_text),
                                                d => id_root.viewModel.handleEncoderEvent_public(2, d))
    }
    ZKbinputChEditSlot {
        objectName: "trimR"
        m_position: 3
        visible: id_root.m_f_normal && snpChEditOvRchDTrimVisible
        m_bind_text: id_root.trimText(snpChEditOvRchDTrim_RawValue)
        m_unit_text: "dB"
        m_validator_index: 11
        onSig_enter: (arg_text) => id_root.send(id_root.trimDelta(arg_text, m_bind_text),
                                                d => id_root.viewModel.handleEncoderEvent_public(3, d))
    }
    ZKbinputChEditSlot {
        objectName: "batchTrim"
        m_position: 2
        visible: id_root.module !== null && id_root.m_f_batch
        m_bind_text: id_root.trimText(id_root.viewModel ? id_root.viewModel.digitalTrimBatchValue - 100 : 0)
        m_unit_text: "dB"
        m_validator_index: 11
        onSig_enter: (arg_text) => {
            const typed = id_root.typedTrim(arg_text)
            if (!isNaN(typed))
                id_root.viewModel.setBatchDigitalTrim_public(Math.trunc(ZZUtil.exactTimes(typed, 2) + 100))
        }
    }
    ZKbinputChEditSlot {
        objectName: "hpf"
        m_position: 7
        visible: id_root.m_f_normal && id_root.v(DID.KDID_ChannelType) === 0
        m_bind_text: String(Eq.eqFreq[id_root.m_hpf][1])
        m_unit_text: "Hz"
        m_validator_index: 5
        onSig_enter: (arg_text) => {
            const step = Eq.getIndexFromHPFStr(arg_text)
            // 69 is no number found; the step already set is a cancel.
            if (step <= 68 && step !== id_root.m_hpf)
                id_root.viewModel.setHpfFreq_public(step)
        }
    }
}

import QtQuick
import WvViewManager 1.0
import "qrc:/qml/Home/GateEQ/EqGraph.js" as Eq
import "ZZUtil.js" as ZZUtil

// Entry panel of the compressor screen: the compressor's or ducker's
// parameters under positions 0-5 in the parameter section, the key-in
// filter's frequency and Q under 6 and 7 in the filter section.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputChEditComp"
    m_viewType: WvViewManager.KEditCompView
    m_keypadOff.visible: m_f_editing

    readonly property bool m_f_ducker: module ? module.dyn2Type === 1 : false
    readonly property int m_section: viewModel ? viewModel.selectedSection : -1
    readonly property bool m_f_filter: module !== null && m_section === 0
    readonly property bool m_f_comp: module !== null && m_section === 1 && !m_f_ducker
    readonly property bool m_f_duck: module !== null && m_section === 1 && m_f_ducker

    function m(name) { return module ? module[name] : 0 }
    function tenthsOfSec(step) { return ((step + 1) * 0.1).toFixed(1) }
    // Runs `call` with the typed number; a text without a leading number changes nothing.
    function withNumber(text, call) {
        const n = ZZUtil.leadingNumber(text)
        if (!isNaN(n))
            call(n)
    }
    function withStep(step, call) {
        if (!isNaN(step))
            call(step)
    }

    ZKbinputChEditSlot {
        objectName: "filterFreq"
        m_position: 6
        visible: id_root.m_f_filter
        m_bind_text: String((Eq.eqFreq[id_root.m("keyInFilterFreq")] ?? Eq.eqFreq[0])[1])
        m_unit_text: "Hz"
        m_validator_index: 8
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.viewModel.setFilterFreq_public(
                                                          Eq.getIndexFromFreq(Math.trunc(n))))
    }
    ZKbinputChEditSlot {
        objectName: "filterQ"
        m_position: 7
        visible: id_root.m_f_filter && id_root.m("keyInFilterType") === 1
        m_bind_text: (Eq.eqQ[id_root.m("keyInFilterQ")] ?? Eq.eqQ[0]).toFixed(2)
        m_unit_text: ""
        m_validator_index: 9
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.viewModel.setFilterQ_public(
                                                          Eq.getIndexFromEQQ(ZZUtil.clamp(n, 0.10, 17.31))))
    }
    ZKbinputChEditSlot {
        objectName: "threshold"
        m_position: 0
        visible: id_root.m_f_comp || id_root.m_f_duck
        m_bind_text: {
            if (id_root.m_f_ducker)
                return "-" + (6 * id_root.m("duckerThreshold") + 6)
            const v = id_root.m("compThresh")
            return v === 0 ? "0" : "-" + v
        }
        m_unit_text: "dB"
        m_validator_index: 10
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => {
            if (id_root.m_f_ducker)
                id_root.viewModel.setDuckerEncoderEvent_public(0, Math.trunc((-Math.trunc(n) - 6) / 6))
            else
                id_root.viewModel.setCompEncoderEvent_public(0, -Math.trunc(n))
        })
    }
    ZKbinputChEditSlot {
        objectName: "ratio"
        m_position: 1
        visible: id_root.m_f_comp
        m_bind_text: ZZUtil.compRatioText(id_root.m("compRatio"))
        m_unit_text: ""
        m_validator_index: 9
        onSig_enter: (arg_text) => id_root.withStep(ZZUtil.compRatioStep(arg_text),
                                                    s => id_root.viewModel.setCompEncoderEvent_public(1, s))
    }
    ZKbinputChEditSlot {
        objectName: "attenuation"
        m_position: 1
        visible: id_root.m_f_duck
        m_bind_text: ZZUtil.duckerAttenuationText(id_root.m("duckerAttenuation"))
        m_unit_text: "dB"
        m_validator_index: 10
        onSig_enter: (arg_text) => id_root.withStep(ZZUtil.duckerAttenuationStep(arg_text),
                                                    s => id_root.viewModel.setDuckerEncoderEvent_public(1, s))
    }
    ZKbinputChEditSlot {
        objectName: "knee"
        m_position: 2
        m_f_field: false
        visible: id_root.m_f_comp
    }
    ZKbinputChEditSlot {
        objectName: "hold"
        m_position: 2
        visible: id_root.m_f_duck
        m_bind_text: id_root.tenthsOfSec(id_root.m("duckerHoldTime"))
        m_unit_text: "Sec"
        m_validator_index: 9
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.viewModel.setDuckerEncoderEvent_public(
                                                          2, Math.floor(ZZUtil.exactTimes(n, 10)) - 1))
    }
    ZKbinputChEditSlot {
        objectName: "attack"
        m_position: 3
        visible: id_root.m_f_comp
        m_bind_text: ZZUtil.compAttackText(id_root.m("compAttack"))
        m_unit_text: "ms"
        m_validator_index: 8
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.viewModel.setCompEncoderEvent_public(
                                                          3, ZZUtil.compAttackStep(n)))
    }
    ZKbinputChEditSlot {
        objectName: "duckerRelease"
        m_position: 3
        visible: id_root.m_f_duck
        m_bind_text: id_root.tenthsOfSec(id_root.m("duckerRelease"))
        m_unit_text: "Sec"
        m_validator_index: 9
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.viewModel.setDuckerEncoderEvent_public(
                                                          3, Math.trunc(ZZUtil.exactTimes(n, 10) - 1)))
    }
    ZKbinputChEditSlot {
        objectName: "release"
        m_position: 4
        visible: id_root.m_f_comp
        m_bind_text: String(ZZUtil.fromStepToMs(id_root.m("compRelease")))
        m_unit_text: "ms"
        m_validator_index: 8
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.viewModel.setCompEncoderEvent_public(
                                                          4, ZZUtil.fromMsToStep(ZZUtil.clamp(n, 5, 5000))))
    }
    ZKbinputChEditSlot {
        objectName: "gain"
        m_position: 5
        visible: id_root.m_f_comp && !id_root.m("compAutomake")
        m_bind_text: {
            const v = id_root.m("compGain")
            return v === 0 ? "0" : "+" + v
        }
        m_unit_text: "dB"
        m_validator_index: 8
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.viewModel.setCompEncoderEvent_public(
                                                          5, Math.trunc(n)))
    }
}

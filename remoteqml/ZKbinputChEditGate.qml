import QtQuick
import WvViewManager 1.0
import "qrc:/qml/Home/GateEQ/EqGraph.js" as Eq
import "ZZUtil.js" as ZZUtil

// Entry panel of the gate screen: the parameters of the gate, expander or
// de-esser under positions 0-4, or the key-in filter's frequency and Q under
// 6 and 7 while the screen has the filter selected.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputChEditGate"
    m_viewType: WvViewManager.KEditGateView

    readonly property int m_type: module ? module.dyn1Type : 0
    readonly property bool m_f_gate: m_type === 0
    readonly property bool m_f_expander: m_type === 1
    readonly property bool m_f_deesser: m_type === 2
    readonly property bool m_f_filter: viewModel ? viewModel.keyInFilterSelected : false
    readonly property bool m_f_params: module !== null && !m_f_filter

    function m(name) { return module ? module[name] : 0 }
    // A magnitude below 0 dB as the screen shows it.
    function below(v) { return v === 0 ? "0" : "-" + v }
    // Runs `call` with the typed number; a text without a leading number changes nothing.
    function withNumber(text, call) {
        const n = ZZUtil.leadingNumber(text)
        if (!isNaN(n))
            call(n)
    }
    function steps(position, delta) {
        if (delta !== 0)
            viewModel.handleEncoderEvent_public(position, delta)
    }

    ZKbinputChEditSlot {
        objectName: "filterFreq"
        m_position: 6
        visible: id_root.module !== null && id_root.m_f_filter
        m_bind_text: String((Eq.eqFreq[id_root.m("dyn1KeyInFilterFreq")] ?? Eq.eqFreq[0])[1])
        m_unit_text: "Hz"
        m_validator_index: 8
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.steps(
                         6, Eq.getIndexFromFreq(Math.trunc(n)) - id_root.m("dyn1KeyInFilterFreq")))
    }
    ZKbinputChEditSlot {
        objectName: "filterQ"
        m_position: 7
        visible: id_root.module !== null && id_root.m_f_filter && id_root.m("dyn1KeyInFilterType") === 1
        m_bind_text: (Eq.eqQ[id_root.m("dyn1KeyInFilterQ")] ?? Eq.eqQ[0]).toFixed(2)
        m_unit_text: ""
        m_validator_index: 9
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.steps(
                         7, Eq.getIndexFromEQQ(ZZUtil.clamp(n, 0.10, 17.31)) - id_root.m("dyn1KeyInFilterQ")))
    }
    ZKbinputChEditSlot {
        objectName: "threshold"
        m_position: 0
        visible: id_root.m_f_params
        m_bind_text: id_root.below(id_root.m(["gateThreshold", "expanderThreshold", "deesserThreshold"][id_root.m_type]
                                             ?? "gateThreshold"))
        m_unit_text: "dB"
        m_validator_index: 10
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.viewModel.setThreshold_public(
                                                          id_root.m_type, -Math.trunc(n)))
    }
    ZKbinputChEditSlot {
        objectName: "range"
        m_position: 1
        visible: id_root.m_f_params && id_root.m_f_gate
        m_bind_text: id_root.below(id_root.m("gateRange"))
        m_unit_text: "dB"
        m_validator_index: 10
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.viewModel.setGateRange_public(-Math.trunc(n)))
    }
    ZKbinputChEditSlot {
        id: id_ratio
        objectName: "ratio"
        m_position: 1
        visible: id_root.m_f_params && id_root.m_f_expander
        m_bind_text: String(id_root.m("expanderRatio"))
        m_unit_text: ""
        m_validator_index: 8
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.viewModel.setExpanderRatio_public(
                                                          ZZUtil.expanderRatioIndex(Math.trunc(n))))
        Text {
            parent: id_ratio.m_field
            anchors.right: parent.right
            anchors.rightMargin: 25 * g_pt
            anchors.verticalCenter: parent.verticalCenter
            text: ":1"
            textFormat: Text.PlainText
            color: "#9a9a9a"
            font.pixelSize: 16 * g_pt
        }
    }
    ZKbinputChEditSlot {
        objectName: "knee"
        m_position: id_root.m_f_deesser ? 1 : 2
        m_f_field: false
        visible: id_root.m_f_params && !id_root.m_f_gate
    }
    ZKbinputChEditSlot {
        objectName: "attack"
        m_position: id_root.m_f_expander ? 3 : 2
        visible: id_root.m_f_params && !id_root.m_f_deesser
        m_bind_text: String(id_root.m(id_root.m_f_expander ? "expanderAttack" : "gateAttack"))
        m_unit_text: "ms"
        m_validator_index: 8
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.viewModel.setAttackTime_public(
                                                          id_root.m_type, Math.trunc(Math.min(n, 125))))
    }
    ZKbinputChEditSlot {
        objectName: "hold"
        m_position: 3
        visible: id_root.m_f_params && id_root.m_f_gate
        m_bind_text: String(id_root.m("gateHold") * 10)
        m_unit_text: "ms"
        m_validator_index: 8
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.viewModel.setGateHoldTime_public(
                                                          Math.trunc(Math.min(Math.trunc(n), 990) / 10)))
    }
    ZKbinputChEditSlot {
        objectName: "decay"
        m_position: 4
        visible: id_root.m_f_params && id_root.m_f_gate
        m_bind_text: String(ZZUtil.fromStepToMs(id_root.m("gateDecay")))
        m_unit_text: "ms"
        m_validator_index: 8
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.viewModel.setGateDecayTime_public(
                                                          ZZUtil.fromMsToStep(ZZUtil.clamp(n, 5, 5000))))
    }
    ZKbinputChEditSlot {
        objectName: "release"
        m_position: 4
        visible: id_root.m_f_params && id_root.m_f_expander
        m_bind_text: String(ZZUtil.fromStepToMs(id_root.m("expanderReleaseTime")))
        m_unit_text: "ms"
        m_validator_index: 10
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.viewModel.setExpanderReleaseTime_public(
                                                          ZZUtil.fromMsToStep(ZZUtil.clamp(n, 5, 5000))))
    }
    ZKbinputChEditSlot {
        objectName: "centerFreq"
        m_position: 2
        visible: id_root.m_f_params && id_root.m_f_deesser
        m_bind_text: (1.0 + id_root.m("deesserCenterFreq") / 10).toFixed(1)
        m_unit_text: "kHz"
        m_validator_index: 9
        // The 0.001 keeps an exactly typed tenth (2.3) on its own step.
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.viewModel.setDeEsserCenterFreq_public(
                                                          Math.trunc((Math.max(n, 1.0) - 1.0) * 10.0 + 0.001)))
    }
    ZKbinputChEditSlot {
        objectName: "deesserQ"
        m_position: 3
        visible: id_root.m_f_params && id_root.m_f_deesser
        m_bind_text: (Eq.eqQ[id_root.m("deesserCenterQ") + 27] ?? Eq.eqQ[27]).toFixed(2)
        m_unit_text: ""
        m_validator_index: 9
        onSig_enter: (arg_text) => id_root.withNumber(arg_text, n => id_root.viewModel.setDeEsserCenterQ_public(
                                                          Eq.getIndexFromEQQ(n) - 27))
    }
}

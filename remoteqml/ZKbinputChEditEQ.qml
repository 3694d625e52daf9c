import QtQuick
import WvDid 1.0
import WvViewManager 1.0
import "qrc:/qml/Home/GateEQ/EqGraph.js" as Eq
import "ZZUtil.js" as ZZUtil

// Entry panel of the EQ screen: the high-pass filter on page 0, the twelve
// band parameters on pages 1 and 2 where the EQ parameter order puts them.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputChEditEQ"
    m_viewType: WvViewManager.KEditEqView

    enum BandIndex { LO = 0, LM = 1, HM = 2, HI = 3, RTA = 4 }
    enum BandParam { Freq = 0, Gain = 1, Q = 2, Type = 3 }

    readonly property int m_page: viewModel ? viewModel.selectedSection : -1
    readonly property int m_order: manager.preferences ? manager.preferences.eqParamsOrder : 0
    readonly property var m_bandNames: ["LO", "LM", "HM", "HI"]

    // Hertz of the frequency step as a field shows it: "1060", not "1.06k".
    function hertz(step) { return String((Eq.eqFreq[step] ?? Eq.eqFreq[0])[1]) }
    // Frequency step of a typed text, snapped up within lo … hi Hz; NaN without a number.
    function freqStep(text, hi) {
        const f = ZZUtil.freqFromText(text)
        return isNaN(f) ? NaN : Eq.firstFreqIndex(ZZUtil.clamp(f, 20, hi), 0, 121)
    }
    function steps(position, delta) {
        const n = Math.trunc(delta)
        if (!isNaN(n) && n !== 0)
            viewModel.handleEncoderEvent_public(position, n)
    }

    ZKbinputChEditSlot {
        objectName: "hpf"
        m_position: 1
        visible: id_root.m_page === 0 && id_root.module !== null && (id_root.module.chid >> 8) === 0
        m_bind_text: id_root.hertz(Math.min(id_root.v(DID.KDID_InputCHHPF), 68))
        m_unit_text: "Hz"
        m_validator_index: 8
        onSig_enter: (arg_text) => {
            const step = id_root.freqStep(arg_text, 1000)
            if (!isNaN(step))
                id_root.viewModel.setHpfFreq_public(step)
        }
    }

    Repeater {
        // band × parameter: frequency, gain, Q of LO, LM, HM, HI
        model: 12
        ZKbinputChEditSlot {
            id: id_slot
            required property int index
            readonly property int m_band: Math.floor(index / 3)
            readonly property int m_param: index % 3
            readonly property string m_name: id_root.m_bandNames[m_band]
            readonly property int m_p: id_root.viewModel
                                       ? id_root.viewModel.getPositionIndexFromBand(m_band, m_param, id_root.m_order) : 16
            readonly property int m_freq: id_root.module ? id_root.module["eqFreq" + m_name] : 0
            readonly property int m_gain: id_root.module ? id_root.module["eqGain" + m_name] : 0
            readonly property int m_q: id_root.module ? id_root.module["eqQ" + m_name] : 0
            readonly property int m_typeLO: id_root.module ? id_root.module.eqTypeLO : 0
            readonly property int m_typeHI: id_root.module ? id_root.module.eqTypeHI : 0
            // HI gain means nothing to an LPF, LO and HI Q only to a peaking band.
            readonly property bool m_f_applies: {
                if (m_param === ZKbinputChEditEQ.BandParam.Gain)
                    return m_band !== ZKbinputChEditEQ.BandIndex.HI || m_typeHI !== 2
                if (m_param === ZKbinputChEditEQ.BandParam.Q)
                    return (m_band !== ZKbinputChEditEQ.BandIndex.LO || m_typeLO === 0)
                            && (m_band !== ZKbinputChEditEQ.BandIndex.HI || m_typeHI === 0)
                return true
            }

            objectName: "band" + m_name + ["Freq", "Gain", "Q"][m_param]
            m_position: m_p % 8
            visible: id_root.module !== null && id_root.m_page === Math.floor(m_p / 8) + 1 && m_f_applies
            m_bind_text: m_param === ZKbinputChEditEQ.BandParam.Freq ? id_root.hertz(m_freq)
                       : m_param === ZKbinputChEditEQ.BandParam.Gain ? (m_gain / 10).toFixed(1)
                       : (Eq.eqQ[m_q] ?? Eq.eqQ[0]).toFixed(2)
            m_unit_text: ["Hz", "dB", ""][m_param]
            m_validator_index: m_param === ZKbinputChEditEQ.BandParam.Freq ? 8 : 11
            onSig_enter: (arg_text) => {
                if (m_param === ZKbinputChEditEQ.BandParam.Freq) {
                    id_root.steps(m_position, id_root.freqStep(arg_text, 20000) - m_freq)
                } else if (m_param === ZKbinputChEditEQ.BandParam.Gain) {
                    const n = ZZUtil.leadingNumber(arg_text)
                    // The difference is cut toward the current gain: 2.35 over 0.0 stops on 2.3.
                    id_root.steps(m_position, ZZUtil.exactTimes(ZZUtil.clamp(n, -18, 18), 10) - m_gain)
                } else {
                    const n = ZZUtil.leadingNumber(arg_text)
                    if (!isNaN(n))
                        id_root.steps(m_position, Eq.getIndexFromEQQ(ZZUtil.clamp(n, 0.10, 17.31)) - m_q)
                }
            }
        }
    }
}

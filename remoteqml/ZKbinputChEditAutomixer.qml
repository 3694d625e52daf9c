import QtQuick
import WvViewManager 1.0
import "qrc:/qml/Home/GateEQ/EqGraph.js" as Eq
import "ZZUtil.js" as ZZUtil

// Entry panel of the automatic mixer: the weights of the strips on show, or
// the groups' band-pass filters (even positions) and release times (odd),
// as the screen shows them; a commit is a fine turn of the step difference.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputChEditAutomixer"
    m_viewType: WvViewManager.KAutoMixerView

    readonly property bool m_f_weight: viewModel ? viewModel.isWeightEncoder : true
    readonly property var m_rows: g_snpChEditAutoMixer

    function row(i) { return m_rows ? m_rows[i] ?? null : null }
    function turn(position, delta) {
        if (delta !== 0 && !isNaN(delta))
            viewModel.handleEncoderEvent_public(position, delta)
    }
    function leadingInt(text) { return Math.trunc(ZZUtil.leadingNumber(text)) }
    // Hertz or milliseconds of a shown filter or release text ("1.00k" is 1000, "1.50" s is 1500).
    function shownNumber(text, isFilter) {
        const s = String(text)
        const n = ZZUtil.leadingNumber(s)
        const scaled = (isFilter && s.indexOf("k") >= 0) || s.indexOf(".") >= 0
        return isNaN(n) ? "" : String(Math.round(scaled ? n * 1000 : n))
    }
    // Release step of a number of milliseconds: the first at or above it, 100 past 5000.
    function releaseStep(ms) {
        return ms > 5000 || isNaN(ms) ? 100 : ZZUtil.fromMsToStep(ms)
    }

    Repeater {
        model: 8
        Item {
            id: id_pos
            required property int index
            objectName: "automixer" + index
            readonly property var m_row: id_root.row(index)
            readonly property bool m_f_filter: index % 2 === 0

            ZKbinputChEditSlot {
                objectName: "weight"
                m_position: id_pos.index
                m_unit_text: "dB"
                m_validator_index: 10
                visible: id_root.m_f_weight && id_pos.m_row !== null && id_pos.m_row.weight_visible === true
                m_bind_text: id_pos.m_row ? String(id_pos.m_row.weight_value) : ""
                onSig_enter: (text) => id_root.turn(m_position, id_root.leadingInt(text) - id_root.leadingInt(m_bind_text))
            }
            ZKbinputChEditSlot {
                objectName: id_pos.m_f_filter ? "filter" : "release"
                m_position: id_pos.index
                m_unit_text: id_pos.m_f_filter ? "Hz" : "ms"
                m_validator_index: 10
                visible: !id_root.m_f_weight
                m_bind_text: id_pos.m_row ? id_root.shownNumber(id_pos.m_row.bpfrel_value, id_pos.m_f_filter) : ""
                onSig_enter: (text) => {
                    const typed = id_root.leadingInt(text)
                    const shown = id_root.leadingInt(m_bind_text)
                    if (isNaN(typed))
                        return
                    if (id_pos.m_f_filter)
                        id_root.turn(m_position, Eq.getUpDownIndexBPF(typed) - Eq.getUpDownIndexBPF(shown))
                    else
                        id_root.turn(m_position, id_root.releaseStep(typed) - id_root.releaseStep(shown))
                }
            }
        }
    }
}

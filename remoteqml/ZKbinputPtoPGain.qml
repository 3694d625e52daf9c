import QtQuick
import WvViewManager 1.0
import "ZZUtil.js" as ZZUtil

// Entry panel of the routing page's port-to-port tab: the input gains of the
// selected row of eight, as the page shows them.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputPtoPGain"
    m_viewType: WvViewManager.KKvRoutingView

    readonly property int m_row: viewModel ? viewModel.selectedSection : 0
    readonly property var m_entries: g_snpPtoP

    m_keypadOff.visible: m_f_editing

    Repeater {
        model: 24
        ZKbinputChEditSlot {
            required property int index
            readonly property var m_entry: id_root.m_entries ? id_root.m_entries[index] ?? null : null
            objectName: "p2p" + index
            m_position: index % 8
            m_unit_text: ""
            m_validator_index: 10
            visible: m_entry !== null && m_entry.p2p_visible === true && Math.floor(index / 8) === id_root.m_row
            m_bind_text: m_entry ? String(m_entry.p2p_gain) : ""
            onSig_enter: (text) => {
                const step = ZZUtil.typedInt(text, -1000, 1000) - (m_entry ? m_entry.p2p_gain : 0)
                if (step !== 0)
                    id_root.viewModel.handleEncoderEvent_public(m_position, step)
            }
        }
    }
}

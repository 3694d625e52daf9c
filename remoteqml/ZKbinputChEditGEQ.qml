import QtQuick
import WvDid 1.0
import WvChannel 1.0
import WvViewManager 1.0
import "ZZUtil.js" as ZZUtil

// Entry panel of the graphic EQ: the eight (on the last page seven) bands of
// the page on show. A value typed from scratch is a cut.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputChEditGEQ"
    m_viewType: WvViewManager.KEditGEqView
    m_f_geq: true

    readonly property int m_page: viewModel ? viewModel.bandType : 0
    readonly property int m_entry: v(DID.KDID_ChannelType) === CHANNEL.KTYPE_MainLR ? 22 : v(DID.KDID_ChannelId)
    readonly property QtObject m_geq: payload && manager.geq ? manager.geq[m_entry] ?? null : null
    readonly property var m_gains: m_geq ? m_geq.geqCh : []

    Repeater {
        model: id_root.m_page === 3 ? 7 : 8
        ZKbinputChEditSlot {
            required property int index
            readonly property int m_band: 8 * id_root.m_page + index
            objectName: "band" + index
            m_position: index
            visible: id_root.m_geq !== null
            m_bind_text: String((id_root.m_gains[m_band] ?? 0) / 10)
            m_unit_text: ""
            m_validator_index: 10
            onSig_enter: (arg_text) => {
                const n = ZZUtil.leadingNumber(arg_text)
                if (!isNaN(n))
                    id_root.viewModel.setGain(m_band, Math.trunc(ZZUtil.exactTimes(ZZUtil.clamp(n, -18, 18), 10)))
            }
        }
    }
}

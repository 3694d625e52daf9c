import QtQuick
import WvDid 1.0
import WvChannel 1.0
import WvViewManager 1.0
import "qrc:/qml/wvutils.js" as Utils
import "ZZUtil.js" as ZZUtil

// Entry panel of SEND/PAN: the sends to MIX 1-8, 9-16 and 17-22 on pages 0-2
// (a linked pair: its send pan on the left, its level on the right), and on
// page 3 the FX sends, the stereo image and the channel's pan or balance.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputChEditSendPan"
    m_viewType: WvViewManager.KEditSendPanView

    readonly property int m_page: viewModel ? viewModel.selectedSection : 0
    readonly property bool m_f_prePost: viewModel ? viewModel.prePostSetting : false
    readonly property int m_chType: payload ? v(DID.KDID_ChannelType) : -1
    readonly property int m_chId: payload ? v(DID.KDID_ChannelId) : -1
    readonly property bool m_f_main: m_chType === CHANNEL.KTYPE_MainLR
    readonly property var m_link: manager.link
    readonly property var m_panLink: manager.panLink
    readonly property var m_fixed: manager.bussFixed

    function hookKeypadOff() { g_func_request_keypad(false, false) }

    // A page change ends any entry.
    Connections {
        target: id_root.viewModel
        function onSelectedSectionChanged() { g_YF_chedit_index_from_left = null }
    }

    function ownBus(n) { return m_chType === CHANNEL.KTYPE_MIX && m_chId === n }
    function linkAt(k) { return m_link ? m_link[k] === true : false }
    // Member of the send pan to the pair starting at MIX n+1.
    function panMember(n) { return "sendPanMix" + ZZUtil.twoDigits(n + 1) + ZZUtil.twoDigits(n + 2) }

    // Typed image: the leading integer within ±100, made even toward zero; 0 without a number.
    function imageValue(text) {
        const n = Math.trunc(ZZUtil.leadingNumber(text))
        if (isNaN(n))
            return 0
        const c = Math.max(-100, Math.min(100, n))
        return c - c % 2
    }
    function panText(value) { return ZZUtil.getPanStringFromValue(value) }

    Repeater {
        model: 8
        Item {
            id: id_pos
            required property int index
            objectName: "sendpan" + index
            readonly property int n: 8 * id_root.m_page + index
            readonly property bool m_f_mixPage: id_root.m_page <= 2 && n < 22
            readonly property bool m_f_left: n < 21 && id_root.linkAt(39 + n)
            readonly property bool m_f_right: n > 0 && id_root.linkAt(38 + n)
            readonly property int m: m_f_right ? n - 1 : n
            readonly property QtObject mod: id_root.module

            ZKbinputChEditSlot {
                objectName: "sendPan"
                m_position: id_pos.index
                m_f_pan: true
                m_unit_text: ""
                m_validator_index: 2
                visible: id_pos.m_f_mixPage && !id_root.m_f_prePost && !id_root.ownBus(id_pos.n) && id_pos.m_f_left
                         && !(id_root.m_fixed && id_root.m_fixed[id_pos.n])
                         && (id_root.m_f_main || !(id_root.m_panLink && id_root.m_panLink[id_pos.n]))
                m_bind_text: id_pos.n < 21 && id_pos.mod ? id_root.panText(id_pos.mod[id_root.panMember(id_pos.n)]) : ""
                onSig_enter: (text) => {
                    const value = ZZUtil.panValueFromString(text)
                    if (!isNaN(value))
                        id_root.viewModel.handleSection0Pan_public(id_pos.index, value)
                }
            }
            ZKbinputChEditSlot {
                objectName: "sendLevel"
                m_position: id_pos.index
                m_unit_text: "dB"
                m_validator_index: 0
                visible: id_pos.m_f_mixPage && !id_root.ownBus(id_pos.m) && !id_pos.m_f_left
                         && !(id_root.m_fixed && id_root.m_fixed[id_pos.m])
                m_bind_text: id_pos.m < 22 && id_pos.mod ? Utils.levelLabel(Utils.sendLevelFromModule(id_pos.mod, id_pos.m)) : ""
                onSig_enter: (text) => id_root.viewModel.handleSection0Send_public(id_pos.index,
                                                                                   Utils.getIndexFromString(text))
            }
            ZKbinputChEditSlot {
                objectName: "fxSend"
                m_position: id_pos.index
                m_unit_text: "dB"
                m_validator_index: 0
                visible: id_root.m_page === 3 && id_pos.index <= 3 && !id_root.m_f_main
                         && !(id_root.m_chType === CHANNEL.KTYPE_FXRTN && id_root.m_chId === id_pos.index)
                         && !(id_root.m_fixed && id_root.m_fixed[22 + id_pos.index])
                m_bind_text: id_pos.index <= 3 && id_pos.mod ? Utils.levelLabel(Utils.sendLevelFromModule(id_pos.mod, 22 + id_pos.index)) : ""
                onSig_enter: (text) => id_root.viewModel.handleSection3EncoderEvent_public(id_pos.index,
                                                                                           Utils.getIndexFromString(text))
            }
            ZKbinputChEditSlot {
                objectName: "image"
                m_position: id_pos.index
                m_unit_text: ""
                m_validator_index: 10
                visible: id_root.m_page === 3 && id_pos.index === 6
                         && (id_root.m_chType === CHANNEL.KTYPE_FXRTN
                             || ((id_root.m_chType === CHANNEL.KTYPE_CH || id_root.m_chType === CHANNEL.KTYPE_STIN)
                                 && id_root.v(DID.KDID_Link) !== 0))
                m_bind_text: String(id_root.v(DID.KDID_Image))
                onSig_enter: (text) => id_root.viewModel.handleSection3EncoderEvent_public(6, id_root.imageValue(text))
            }
            ZKbinputChEditSlot {
                objectName: "panBal"
                m_position: id_pos.index
                m_f_pan: true
                m_unit_text: ""
                m_validator_index: 2
                visible: id_root.m_page === 3 && id_pos.index === 7 && !id_root.m_f_main && id_root.payload !== null
                m_bind_text: id_pos.mod ? id_root.panText(id_pos.mod.panBal) : ""
                onSig_enter: (text) => {
                    const value = ZZUtil.panValueFromString(text)
                    if (!isNaN(value))
                        id_root.viewModel.handleSection3EncoderEvent_public(7, value)
                }
            }
        }
    }
}

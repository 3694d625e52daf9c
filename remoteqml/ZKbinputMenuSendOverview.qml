import QtQuick
import WvDid 1.0
import WvChannel 1.0
import WvViewManager 1.0
import "qrc:/qml/wvutils.js" as Utils
import "ZZUtil.js" as ZZUtil

// Entry panel of the send overview: the eight send levels or send pans of
// the marked row to the bus on show, or with the master row marked the bus's
// own level at slot 7.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputMenuSendOverview"
    m_viewType: WvViewManager.KSendOverviewView

    readonly property int m_currentCh: viewModel ? viewModel.currentCh : 0xFFFF
    readonly property int m_tab: viewModel ? viewModel.tabType : 0
    readonly property int m_row: viewModel ? viewModel.selectedFrameRow : 0
    readonly property var m_chids: viewModel ? viewModel.selectedRowChidList : []
    // Bus kind by channel id: 2 effect bus, 4 MAIN L/R, anything else a mix bus.
    readonly property int m_kind: (m_currentCh >> 8) === CHANNEL.KTYPE_FXRTN ? 2
                                  : (m_currentCh >> 8) === CHANNEL.KTYPE_MainLR ? 4 : 3
    readonly property int m_busIndex: m_currentCh & 0xff
    readonly property int m_mixes: channels.numChannels(CHANNEL.KTYPE_MIX)
    readonly property int m_sendIndex: m_kind === 2 ? m_mixes + m_busIndex : m_busIndex
    readonly property int m_panIndex: m_kind === 2 ? m_mixes - 1 + m_busIndex : m_busIndex
    readonly property int m_levelDid: m_kind === 4 ? DID.KDID_FaderLvl : did.sendLevelCh(m_sendIndex)
    // MIX 22 starts no pair: its pan index would name the first effect bus's pan.
    readonly property int m_panDid: m_kind === 4 ? DID.KDID_PanBal
                                    : m_kind === 3 && m_panIndex >= m_mixes - 1 ? 0xFFFF : did.sendPanMixCh(m_panIndex)
    readonly property bool m_f_panLink: m_kind !== 4 && m_panIndex < 25 && manager.panLink
                                        && manager.panLink[m_panIndex] === true
    readonly property var m_panMembers: {
        const names = []
        for (let k = 0; k < 21; ++k)
            names.push("sendPanMix" + ZZUtil.twoDigits(k + 1) + ZZUtil.twoDigits(k + 2))
        return names.concat(["sendPanFx1", "sendPanFx2", "sendPanFx3", "sendPanFx4"])
    }
    // A parameter past the tables (0xFFFF) is never written.
    readonly property bool m_f_levelDid: m_levelDid !== 0xFFFF
    readonly property bool m_f_panDid: m_panDid !== 0xFFFF

    function hookKeypadOff() { g_func_request_keypad(false, false) }
    function cellLevel(module) {
        if (!module)
            return 0
        if (m_levelDid === DID.KDID_FaderLvl)
            return module.faderLevel
        const send = Utils.sendLevelFromModule(module, m_levelDid - DID.KDID_SendLvl01)
        return send !== undefined ? send : module.module.value(m_levelDid)
    }
    function cellPan(module) {
        if (!module)
            return 100
        return m_kind === 4 ? module.panBal : (m_panMembers[m_panIndex] ? module[m_panMembers[m_panIndex]] : 100)
    }

    Repeater {
        model: 8
        Item {
            id: id_cell
            required property int index
            objectName: "cell" + index
            readonly property int chid: id_root.m_chids[index] ?? 0xFFFF
            readonly property bool m_f_filled: chid < 4096
            readonly property QtObject module: m_f_filled ? id_root.viewModel.getModule(chid) : null

            Loader {
                objectName: "levelRow"
                active: id_root.m_row < 6 && (id_root.m_tab === 1 || id_root.m_tab === 2)
                sourceComponent: ZKbinputChEditSlot {
                    objectName: "sendLevel"
                    m_position: id_cell.index
                    x: 0
                    m_unit_text: "dB"
                    m_validator_index: 0
                    visible: id_cell.m_f_filled
                    m_bind_text: id_cell.m_f_filled ? Utils.levelLabel(id_root.cellLevel(id_cell.module)) : ""
                    onSig_enter: (text) => {
                        if (id_root.m_f_levelDid)
                            id_root.viewModel.setFaderDID_public(id_root.m_levelDid, Utils.getIndexFromString(text),
                                                                 id_cell.chid)
                    }
                }
                x: id_cell.index * 100 * g_pt
            }
            ZKbinputChEditSlot {
                objectName: "sendPan"
                m_position: id_cell.index
                m_f_pan: true
                m_unit_text: ""
                m_validator_index: 2
                visible: id_root.m_row < 6 && (id_root.m_tab === 6 || id_root.m_tab === 7) && id_cell.m_f_filled
                         && !id_root.m_f_panLink && id_root.m_f_panDid
                m_bind_text: id_cell.m_f_filled ? ZZUtil.getPanStringFromValue(id_root.cellPan(id_cell.module)) : ""
                function hookStep(arg_delta) {
                    g_YF_chedit_index_from_left = null
                    manager.updateEncoderValJouGeButton(m_position, arg_delta)
                    g_func_request_focus(null, null, null)
                }
                onSig_enter: (text) => {
                    g_YF_chedit_index_from_left = null
                    const value = ZZUtil.panValueFromString(text)
                    if (!isNaN(value) && id_root.m_f_panDid)
                        id_root.viewModel.setPanDID_public(id_root.m_panDid, value, id_cell.chid)
                    g_func_request_focus(null, null, null)
                }
            }
        }
    }
    ZKbinputChEditSlot {
        objectName: "master"
        m_position: 7
        m_unit_text: "dB"
        m_validator_index: 0
        visible: id_root.m_row === 6
        readonly property QtObject busModule: id_root.m_row === 6 && id_root.viewModel ? id_root.viewModel.getModule(id_root.m_currentCh) : null
        m_bind_text: !busModule ? ""
                     : Utils.levelLabel(id_root.m_kind === 2 ? busModule.module.value(DID.KDID_FxInLevel) : busModule.faderLevel)
        onSig_enter: (text) => {
            const index = Utils.getIndexFromString(text)
            if (id_root.m_kind === 2)
                id_root.viewModel.setFxInputFaderLevel_public(index, id_root.m_currentCh)
            else
                id_root.viewModel.setFaderLevel_public(index, id_root.m_currentCh)
        }
    }
}

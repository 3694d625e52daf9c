import QtQuick
import WvDid 1.0
import WvChannel 1.0

// The row of eight sends-on-fader strips: each fader sets its channel's send to the
// sends-on-fader bus, each mute key switches that send.
MouseArea {
    id: id_root
    anchors.fill: parent

    property var sendson_payload: manager?.getModule(manager?.sendsOnFaderMix ?? 0xFFFF) ?? null
    readonly property int m_bus_chid: manager?.sendsOnFaderMix ?? 0xFFFF
    // Position of the bus in the order MIX 1-22, FX 1-4; -1 for any other channel id,
    // which selects no send (the send DIDs would otherwise point at unrelated DIDs).
    readonly property int bus_index: (m_bus_chid >= CHANNEL.KCHID_FXRTN1 && m_bus_chid <= CHANNEL.KCHID_FXRTN4)
                                     ? m_bus_chid - CHANNEL.KCHID_FXRTN1 + 22
                                     : (m_bus_chid >= CHANNEL.KCHID_MIX01 && m_bus_chid <= CHANNEL.KCHID_MIX22)
                                       ? m_bus_chid - CHANNEL.KCHID_MIX01 : -1
    readonly property int m_disp_block_index: id_main_gamen_loader.item?.dispBlockIndex ?? 0
    readonly property var m_block: manager?.blocks?.[m_disp_block_index]?.block ?? null
    readonly property bool m_f_layer_assigned:
        (manager?.layerKeyAssign?.[Math.floor(m_disp_block_index / g_numScreens)] ?? 13) < 13

    function d2(j) {
        return ("0" + j).slice(-2)
    }
    function sendLevelName(arg_bus_index) {
        return arg_bus_index < 22 ? "sendLvl" + d2(arg_bus_index + 1) : "sendLvlFx" + (arg_bus_index - 21)
    }
    function sendSwitchName(arg_bus_index) {
        return arg_bus_index < 22 ? "sendSwMix" + d2(arg_bus_index + 1) : "sendSwMixFx" + (arg_bus_index - 21)
    }

    Row {
        Repeater {
            model: 8
            Item {
                id: id_slot
                required property int index
                readonly property var p: id_root.m_block?.[index] ?? null
                width: 100 * g_pt
                height: 1

                ZZSmallSendsOnFaderPack {
                    id: id_strip
                    objectName: "sendsOnFaderStrip" + id_slot.index
                    readonly property var m_set: id_slot.p?.module ?? null
                    module_chid: id_slot.p?.chid ?? CHANNEL.KCHID_NoAsgn
                    m_index: id_slot.index
                    height: g_bottom_height
                    m_f_sendsonfader: true
                    m_modulecolor: id_root.sendson_payload?.module?.value(DID.KDID_ChColor) ?? 0
                    m_afv_status: id_slot.p?.afvModuleStatus ?? 0
                    m_afv_color_index: m_set?.value(DID.KDID_ChColor) ?? 0
                    m_chicon_index: m_set?.value(DID.KDID_ChIcon) ?? 666
                    m_module_name: m_set?.string(DID.KDID_ModuleName) ?? ""
                    m_ch_name: m_set?.string(DID.KDID_ChName) ?? ""
                    m_bind_fader_value: (id_root.bus_index < 0 || !id_slot.p) ? 0
                                        : id_slot.p[id_root.sendLevelName(id_root.bus_index)]
                    m_mute_led: (id_root.bus_index < 0 || !id_slot.p) ? 0
                                : (id_slot.p[id_root.sendSwitchName(id_root.bus_index)] ? 0 : 1)
                    m_solo_led: m_set?.value(DID.KDID_SoloStat) ?? 0
                    m_sel_led: m_g_currentViewType !== null && m_g_currentViewType !== undefined
                               && m_g_currentViewType >= 1 && m_g_currentViewType <= 9
                               && typeof viewManager !== "undefined"
                               && viewManager?.ulx_currentViewModel?.channelId === module_chid
                    module_visible: module_chid !== CHANNEL.KCHID_NoAsgn
                                    && !!(m_set?.value(DID.KDID_Visible))
                                    && id_root.m_f_layer_assigned

                    onSig_fader_moved: (arg_value) => {
                        if (id_root.bus_index >= 0)
                            manager.hardsim("hsim_sendsonfaderlvl", module_chid, arg_value)
                    }
                    onSig_fader_wheel: (arg_delta) => {
                        if (id_root.bus_index >= 0)
                            manager.hardsim("hsim_sendsonfaderwheel", module_chid, arg_delta)
                    }
                    onSig_toggled: {
                        if (id_root.bus_index < 0)
                            return
                        manager.hardsim("hsim_sendson_mutesw",
                                        ((DID.KDID_SendSwMix01 + id_root.bus_index) << 16) + module_chid,
                                        m_mute_led)
                    }
                    onSig_solo_pressed: manager.hardsim("hsim_solo", module_chid, m_solo_led === 0 ? 1 : 0)
                    onSig_sel_released: manager.hardsim("hsim_sel_key", module_chid, id_slot.index)
                    onSig_display_middlefader: {
                        g_middlefader_index = id_slot.index
                        g_f_largefader = false
                        g_f_middle_sendsonfader = true
                        id_middlefader_loader.active = false
                    }
                }
            }
        }
    }
}

import QtQuick
import WvDid 1.0
import WvChannel 1.0
import "qrc:/qml/Home"

// Name plates of the eight modules of the block on show along a panel's bottom.
// The module open for channel editing is marked green; a click acts as the
// strip's SEL key.
Rectangle {
    id: id_root
    objectName: "ZKbinputChannelBar"
    x: -1
    width: 802 * g_pt
    height: 59 * g_pt
    color: "black"

    // Read null-safe: the console screen may still be loading.
    readonly property int m_blockIndex: id_main_gamen_loader.item ? id_main_gamen_loader.item.dispBlockIndex ?? -1 : -1
    readonly property var m_block: {
        const b = manager.blocks ? manager.blocks[m_blockIndex] : undefined
        return b ? b.block : []
    }

    Repeater {
        model: id_root.m_block
        Rectangle {
            id: id_cell
            required property var modelData
            required property int index
            readonly property QtObject module: modelData
            readonly property int chid: module ? module.chid : CHANNEL.KCHID_NoAsgn
            readonly property bool m_f_empty: chid === CHANNEL.KCHID_NoAsgn || !module.module
                                              || module.module.value(DID.KDID_Visible) === 0
            readonly property bool m_f_selected: chid === m_g_currentViewChId
            objectName: "cell" + index
            visible: !m_f_empty
            x: index * 100 * g_pt
            y: 1 * g_pt
            width: 102 * g_pt
            height: 61 * g_pt
            radius: 2 * g_pt
            color: m_f_selected ? "#42ec4f" : "transparent"
            Rectangle {
                x: 2 * g_pt
                y: 2 * g_pt
                width: 98 * g_pt
                height: 38 * g_pt
                color: "black"
                visible: id_cell.m_f_selected
            }
            Item {
                x: 2 * g_pt
                y: 4 * g_pt
                width: 94
                height: 35
                transform: Scale { xScale: g_pt; yScale: g_pt }
                WvName {
                    objectName: "plate"
                    width: 94
                    height: 35
                    module: id_cell.m_f_empty ? null : id_cell.module
                    chcolor: id_cell.m_f_empty ? 0 : id_cell.module.module.value(DID.KDID_ChColor)
                }
                ZAfvIndicator {
                    x: 2
                    y: 38
                    m_afv_status: id_cell.module ? id_cell.module.afvModuleStatus : 0
                    m_color_index: id_cell.m_f_empty ? 0 : id_cell.module.module.value(DID.KDID_ChColor)
                }
            }
            MouseArea {
                id: id_click
                objectName: "cellClick"
                x: 2 * g_pt
                y: 4 * g_pt
                width: 94 * g_pt
                height: 35 * g_pt
                onClicked: {
                    if (g_f_keylock_SelKeys)
                        return
                    g_func_request_fader_kbinput("large_fader_to_chedit")
                    manager.hardsim("hsim_sel_key", id_cell.chid, id_cell.index)
                }
                ZPPressedRect { visible: id_click.pressed }
            }
        }
    }
}

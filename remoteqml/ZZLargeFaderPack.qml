import QtQuick
import WvDid 1.0
import WvChannel 1.0
import "qrc:/qml/wvutils.js" as Utils
import "qrc:/qml/Home"

// One strip of the large and middle fader overlays: the module of slot m_index
// of the block shown on the first screen. Every key and fader action goes out as
// a surface command; the strip shows only what comes back through the module.
// With m_f_sendsonfader it is the sends-on-fader form: the fader and the mute
// key set the channel's send to the sends-on-fader bus, tinted in its colour.
Item {
    id: id_root
    property alias m_index: id_fader.m_index
    property bool m_f_sendsonfader: false
    readonly property var wvmodule_instance: {
        const screen = id_main_gamen_loader.item
        const blocks = manager?.blocks
        if (!screen || !blocks)
            return null
        return blocks[screen.dispBlockIndex]?.block?.[m_index] ?? null
    }
    readonly property var payload_module: wvmodule_instance?.module ?? null
    readonly property int module_chid: wvmodule_instance?.chid ?? CHANNEL.KCHID_NoAsgn

    // Sends on fader: the bus, its send number (-1: no send) and its module.
    readonly property int mixsend_bus_chid: manager?.sendsOnFaderMix ?? CHANNEL.KCHID_NoAsgn
    readonly property int bus_index: Utils.sendsOnFaderBusIndex(mixsend_bus_chid)
    readonly property var sendson_payload: m_f_sendsonfader ? (manager?.getModule(mixsend_bus_chid) ?? null) : null
    readonly property bool f_visible_module: {
        if (!m_f_sendsonfader)
            return true
        if (g_fader_mode === 1) {
            if (module_chid === CHANNEL.KCHID_MainLR && g_sendsOnFaderMix_chid >= 0x200 && g_sendsOnFaderMix_chid <= 0x2FF)
                return false
            if (module_chid === g_sendsOnFaderMix_chid)
                return false
        }
        return module_chid !== mixsend_bus_chid && (module_chid < 0x600 || module_chid > 0x607)
    }
    readonly property int m_bus_color: sendson_payload?.module?.value(DID.KDID_ChColor) ?? 0
    readonly property real m_tint_opacity: (m_bus_color === 0 || m_bus_color === 1) ? g_sof_opacity
        : g_sof_opacity + (m_index % 2 === 0 ? 0.05 : -0.05)

    signal sig_RequestFocus(int arg_index)

    // The area replaces this to learn whether the slot holds a module to show.
    function changeActualVisible(arg_f) {}

    width: 100 * g_pt

    Item {
        id: id_sukima_keeper
        objectName: "sukimaKeeper"
        readonly property bool visibility: !!id_root.payload_module?.value(DID.KDID_Visible)
        readonly property bool isEmpty: id_root.module_chid === CHANNEL.KCHID_NoAsgn || !visibility
        readonly property int disp_block_index: id_main_gamen_loader.item?.dispBlockIndex ?? 0
        readonly property int layer_index: Math.floor(disp_block_index / g_numScreens)
        readonly property int assigned_layer: manager?.layerKeyAssign?.[layer_index] ?? 13
        readonly property bool module_visible: !isEmpty && assigned_layer < 13
        // Reported apart from the layer test, from a handler so that the
        // area's bookkeeping never joins this binding.
        onIsEmptyChanged: id_root.changeActualVisible(!isEmpty)
        Component.onCompleted: id_root.changeActualVisible(!isEmpty)
        anchors.fill: parent
        visible: module_visible

        Repeater {
            // Tint bands around an untinted window behind the groove.
            model: id_root.m_f_sendsonfader ? [
                [0, 0, 100, 100, 1], [0, -40, 100, 40, 1], [0, 100, 5, -140, 1], [49, 100, 51, -140, 1],
                [0, 0, 100, 0, 0]] : []
            Rectangle {
                required property var modelData
                objectName: modelData[4] === 1 ? "tintBand" : "tintFull"
                x: modelData[0] * g_pt
                y: modelData[1] < 0 ? id_root.height + modelData[1] * g_pt : modelData[1] * g_pt
                width: modelData[2] * g_pt
                height: modelData[3] <= 0 ? id_root.height + modelData[3] * g_pt : modelData[3] * g_pt
                visible: (modelData[4] === 1) === id_root.f_visible_module
                color: utils.getColor(id_root.m_bus_color)
                opacity: id_root.m_tint_opacity
            }
        }

        Item {
            objectName: "namePlate"
            x: 1 * g_pt
            y: 2 * g_pt
            width: 94 * g_pt
            height: 35 * g_pt
            WvName {
                property string _fontFamilyName: "Noto Sans"
                width: 94
                height: 35
                module: id_root.wvmodule_instance
                chcolor: id_root.payload_module?.value(DID.KDID_ChColor) ?? 0
                transform: Scale { xScale: g_pt; yScale: g_pt }
            }
            MouseArea {
                id: id_name_click
                objectName: "namePlateClick"
                anchors.fill: parent
                onClicked: {
                    if (g_f_keylock_SelKeys)
                        return
                    g_func_request_fader_kbinput("large_fader_to_chedit")
                    if (id_root.module_chid !== m_g_currentViewChId)
                        manager.hardsim("hsim_sel_key", id_root.module_chid, id_root.m_index)
                }
                ZPPressedRect { visible: id_name_click.pressed }
            }
        }
        ZPImageButtonMute {
            id: id_mute_button
            objectName: "muteButton"
            x: 3 * g_pt
            y: 41 * g_pt
            visible: id_root.f_visible_module
            m_sourceSize.width: 40 * g_pt
            m_sourceSize.height: 36 * g_pt
            // Sends on fader: lit while the send to the bus is off.
            m_state: !id_root.m_f_sendsonfader ? (id_root.payload_module?.value(DID.KDID_MuteSw) ?? 0)
                     : (id_root.bus_index < 0 || !id_root.wvmodule_instance) ? 0
                     : (Utils.sendSwitchFromModule(id_root.wvmodule_instance, id_root.bus_index) ? 0 : 1)
            m_source: g_f_offline_mode ? "qrc:/remoteimage/faderpack_mute_on.svg"
                                       : "qrc:/remoteimage/faderpack_mute_on_remote.svg"
            m_source_off: g_f_offline_mode ? "qrc:/remoteimage/faderpack_mute_off.svg"
                                           : "qrc:/remoteimage/faderpack_mute_off_remote.svg"
            onToggled: {
                if (g_f_keylock_MuteKeys)
                    return
                if (!id_root.m_f_sendsonfader)
                    manager.hardsim("hsim_mutesw", id_root.module_chid, 0)
                else if (id_root.bus_index >= 0)
                    manager.hardsim("hsim_sendson_mutesw",
                                    ((DID.KDID_SendSwMix01 + id_root.bus_index) << 16) + id_root.module_chid, m_state)
            }
        }
        ZPImageButtonSolo {
            id: id_solo_button
            objectName: "soloButton"
            x: 55 * g_pt
            y: 41 * g_pt
            m_sourceSize.width: 40 * g_pt
            m_sourceSize.height: 36 * g_pt
            m_state: id_root.payload_module?.value(DID.KDID_SoloStat) ?? 0
            m_source: "qrc:/remoteimage/faderpack_solo_on.svg"
            m_source_off: "qrc:/remoteimage/faderpack_solo_off.svg"
            onPressed: {
                if (!g_f_keylock_SoloKeys)
                    manager.hardsim("hsim_solo", id_root.module_chid, m_state !== 0 ? 0 : 1)
            }
        }
        ZChIcon {
            objectName: "chIcon"
            x: 55 * g_pt
            y: (id_root.m_f_sendsonfader ? 101 : 104) * g_pt
            m_hanten: id_root.m_f_sendsonfader
            m_icon_index: id_root.payload_module?.value(DID.KDID_ChIcon) ?? 666
            m_module_name: id_root.payload_module?.string(DID.KDID_ModuleName) ?? ""
            m_chName: id_root.payload_module?.string(DID.KDID_ChName) ?? ""
            MouseArea {
                objectName: "chIconClick"
                anchors.fill: parent
                onClicked: {
                    if (g_f_keylock_LCDSection)
                        return
                    g_func_request_fader_kbinput("chicon_nameedit")
                    manager.hardsim("hsim_chicon_pressed", id_root.module_chid, 0)
                }
            }
        }
        ZZLargeFader {
            id: id_fader
            objectName: "fader"
            y: 81 * g_pt
            height: id_root.height - 101 * g_pt
            visible: id_root.f_visible_module
            m_text_y: height - 131 * g_pt
            m_f_sendsonfader: id_root.m_f_sendsonfader
            m_modulecolor: id_root.m_bus_color
            m_chid_dca: id_root.m_f_sendsonfader ? -1 : id_root.module_chid
            m_bind_fader_value: !id_root.wvmodule_instance ? 0
                                : !id_root.m_f_sendsonfader ? id_root.wvmodule_instance.faderLevel
                                : (Utils.sendLevelFromModule(id_root.wvmodule_instance, id_root.bus_index) ?? 0)
            onSig_fader_moved: (arg_value) => id_root.send(arg_value, "hsim_faderlvl", "hsim_sendsonfaderlvl")
            onSig_fader_wheel: (arg_delta) => id_root.send(arg_delta, "hsim_faderwheel", "hsim_sendsonfaderwheel")
            onSig_RequestFocus: id_root.sig_RequestFocus(id_root.m_index)
        }
        ZPImageButtonHitRepeat {
            objectName: "stepUp"
            x: 55 * g_pt
            y: id_root.height - 103 * g_pt
            visible: id_root.f_visible_module
            m_sourceSize.width: 40 * g_pt
            m_sourceSize.height: 36 * g_pt
            m_source: "qrc:/remoteimage/yajirushi_up.svg"
            onClicked: id_fader.upButton()
        }
        ZPImageButtonHitRepeat {
            id: id_down_button
            objectName: "stepDown"
            x: 55 * g_pt
            y: id_root.height - 57 * g_pt
            visible: id_root.f_visible_module
            m_sourceSize.width: 40 * g_pt
            m_sourceSize.height: 36 * g_pt
            m_source: "qrc:/remoteimage/yajirushi_down.svg"
            onClicked: id_fader.downButton()
        }
        ZAfvIndicator {
            objectName: "afvIndicator"
            x: 3 * g_pt
            y: id_down_button.y + 39 * g_pt
            m_afv_status: id_root.wvmodule_instance?.afvModuleStatus ?? 0
            m_color_index: id_root.payload_module?.value(DID.KDID_ChColor) ?? 0
            transform: Scale { xScale: g_pt; yScale: g_pt }
        }
    }

    // A fader command of the strip's form; a send to no bus goes nowhere.
    function send(arg_value, arg_plain, arg_sendson) {
        if (!m_f_sendsonfader)
            manager.hardsim(arg_plain, module_chid, arg_value)
        else if (bus_index >= 0)
            manager.hardsim(arg_sendson, module_chid, arg_value)
    }
}

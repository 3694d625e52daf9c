import QtQuick
import WvChannel 1.0

// One strip of the sends-on-fader row: the small strip's layout tinted in the bus
// colour; the send controls hide for a channel that cannot send to the bus.
Item {
    id: id_root
    property int module_chid: 0
    property int m_index: 0
    property bool module_visible: false
    property int mixsend_bus_chid: manager?.sendsOnFaderMix ?? 0
    readonly property bool f_visible_module:
        !(module_chid === mixsend_bus_chid
          || (module_chid === CHANNEL.KCHID_MainLR && mixsend_bus_chid >= 0x200 && mixsend_bus_chid < 0x300)
          || (module_chid >= 0x600 && module_chid <= 0x607))
    property alias m_bind_fader_value: id_fader.m_bind_fader_value
    property alias m_f_sendsonfader: id_fader.m_f_sendsonfader
    property alias m_modulecolor: id_fader.m_modulecolor
    property alias m_mute_led: id_mute_button.m_state
    property alias m_solo_led: id_solo_button.m_state
    property alias m_sel_led: id_sel_button.m_f_state
    property alias m_afv_status: id_afv_indicator.m_afv_status
    property alias m_afv_color_index: id_afv_indicator.m_color_index
    property alias m_chicon_index: id_chicon.m_icon_index
    property alias m_module_name: id_chicon.m_module_name
    property alias m_ch_name: id_chicon.m_chName
    property real m_text_x: id_fader.x + id_fader.m_ro_text.x
    property real m_text_y: id_fader.y + id_fader.m_ro_text.y
    property real m_text_width: id_fader.m_ro_text.width
    property real m_text_height: id_fader.m_ro_text.height

    // Black and blue are dark already; other colours alternate strip by strip.
    readonly property real m_tint_opacity: g_sof_opacity
        + ((m_modulecolor === 0 || m_modulecolor === 1) ? 0 : (m_index % 2 === 1 ? -0.05 : 0.05))
    readonly property color m_tint_color: utils.getColor(m_modulecolor)

    signal sig_toggled()
    signal sig_solo_pressed()
    signal sig_sel_pressed()
    signal sig_sel_released()
    signal sig_fader_moved(int arg_value)
    signal sig_fader_wheel(int arg_delta)
    signal sig_display_middlefader()

    width: 100 * g_pt

    Item {
        id: id_sukima_keeper
        width: 100 * g_pt
        height: id_root.height
        visible: id_root.module_visible

        Rectangle {
            id: id_top_rect
            objectName: "tintTop"
            width: 100 * g_pt
            height: 60 * g_pt
            visible: id_root.f_visible_module
            color: id_root.m_tint_color
            opacity: id_root.m_tint_opacity
        }
        Rectangle {
            id: id_bottom_rect
            y: id_root.height - 40 * g_pt
            width: 100 * g_pt
            height: 40 * g_pt
            visible: id_root.f_visible_module
            color: id_root.m_tint_color
            opacity: id_root.m_tint_opacity
        }
        Rectangle {
            id: id_left_rect
            y: 60 * g_pt
            width: 5 * g_pt
            height: id_root.height - 100 * g_pt
            visible: id_root.f_visible_module
            color: id_root.m_tint_color
            opacity: id_root.m_tint_opacity
        }
        Rectangle {
            id: id_right_rect
            x: 49 * g_pt
            y: 60 * g_pt
            width: 51 * g_pt
            height: id_root.height - 100 * g_pt
            visible: id_root.f_visible_module
            color: id_root.m_tint_color
            opacity: id_root.m_tint_opacity
        }
        Rectangle {
            objectName: "tintFull"
            width: 100 * g_pt
            height: id_root.height
            visible: !id_root.f_visible_module
            color: id_root.m_tint_color
            opacity: id_root.m_tint_opacity
        }

        ZZSmallFader {
            id: id_fader
            objectName: "fader"
            y: 41 * g_pt
            height: id_root.height - 61 * g_pt
            visible: id_root.f_visible_module
            onSig_fader_moved: (arg_value) => id_root.sig_fader_moved(arg_value)
            onSig_fader_wheel: (arg_delta) => id_root.sig_fader_wheel(arg_delta)
            onSig_display_middlefader: id_root.sig_display_middlefader()
        }
        ZPImageButtonMute {
            id: id_mute_button
            objectName: "muteButton"
            x: 3 * g_pt
            y: 3 * g_pt
            visible: id_root.f_visible_module
            m_sourceSize.width: 40 * g_pt
            m_sourceSize.height: 36 * g_pt
            m_source: g_f_offline_mode ? "qrc:/remoteimage/faderpack_mute_on.svg"
                                       : "qrc:/remoteimage/faderpack_mute_on_remote.svg"
            m_source_off: g_f_offline_mode ? "qrc:/remoteimage/faderpack_mute_off.svg"
                                           : "qrc:/remoteimage/faderpack_mute_off_remote.svg"
            onToggled: {
                if (!g_f_keylock_MuteKeys)
                    id_root.sig_toggled()
            }
        }
        ZPImageButtonSolo {
            id: id_solo_button
            objectName: "soloButton"
            x: 55 * g_pt
            y: 3 * g_pt
            m_sourceSize.width: 40 * g_pt
            m_sourceSize.height: 36 * g_pt
            m_source: "qrc:/remoteimage/faderpack_solo_on.svg"
            m_source_off: "qrc:/remoteimage/faderpack_solo_off.svg"
            onPressed: {
                if (!g_f_keylock_SoloKeys)
                    id_root.sig_solo_pressed()
            }
        }
        ZChIcon {
            id: id_chicon
            objectName: "chIcon"
            x: 55 * g_pt
            y: 43 * g_pt
            m_hanten: true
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
        ZPImageButton {
            id: id_sel_button
            objectName: "selButton"
            x: 52 * g_pt
            y: 76 * g_pt
            m_f_state: false
            m_sourceSize.width: 40 * g_pt
            m_sourceSize.height: 36 * g_pt
            m_source: "qrc:/remoteimage/faderpack_sel_on.svg"
            m_source_off: "qrc:/remoteimage/faderpack_sel_off.svg"
            onPressed: {
                if (!g_f_keylock_SelKeys)
                    id_root.sig_sel_pressed()
            }
            onReleased: {
                if (!g_f_keylock_SelKeys)
                    id_root.sig_sel_released()
            }
        }
        ZPImageButtonHitRepeat {
            objectName: "stepUp"
            x: 55 * g_pt
            y: 165 * g_pt
            visible: id_root.f_visible_module
            m_sourceSize.width: 40 * g_pt
            m_sourceSize.height: 36 * g_pt
            m_source: "qrc:/remoteimage/yajirushi_up.svg"
            onClicked: id_fader.upButton()
        }
        ZPImageButtonHitRepeat {
            objectName: "stepDown"
            x: 55 * g_pt
            y: 211 * g_pt
            visible: id_root.f_visible_module
            m_sourceSize.width: 40 * g_pt
            m_sourceSize.height: 36 * g_pt
            m_source: "qrc:/remoteimage/yajirushi_down.svg"
            onClicked: id_fader.downButton()
        }
        ZAfvIndicator {
            id: id_afv_indicator
            objectName: "afvIndicator"
            x: 3 * g_pt
            y: 251 * g_pt
            transform: Scale { xScale: g_pt; yScale: g_pt }
        }
    }
}

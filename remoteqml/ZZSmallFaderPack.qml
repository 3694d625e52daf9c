import QtQuick

// One channel strip of the remote's fader panel. Holds no model state: the owner
// binds the channel's values and answers the sig_ signals with console commands.
Item {
    id: id_root
    property alias m_bind_fader_value: id_fader.m_bind_fader_value
    property alias m_chid_dca: id_fader.m_chid_dca
    property alias m_f_master_fader: id_fader.m_f_master_fader
    property bool m_f_fxmodule: false
    property alias m_f_sendsonfader: id_fader.m_f_sendsonfader
    property alias m_modulecolor: id_fader.m_modulecolor
    property alias m_mute_led: id_mute_button.m_state
    property alias m_solo_led: id_solo_button.m_state
    property alias m_sel_led: id_sel_button.m_f_state
    property alias m_afv_status: id_afv_indicator.m_afv_status
    property alias m_chicon_index: id_chicon.m_icon_index
    property alias m_module_name: id_chicon.m_module_name
    property alias m_ch_name: id_chicon.m_chName
    property real m_text_x: id_fader.x + id_fader.m_ro_text.x
    property real m_text_y: id_fader.y + id_fader.m_ro_text.y
    property real m_text_width: id_fader.m_ro_text.width
    property real m_text_height: id_fader.m_ro_text.height

    signal sig_fader_moved(int arg_value)
    signal sig_fader_wheel(int arg_delta)
    signal sig_faderNob_pressed(bool arg_f_pressed)
    signal sig_display_middlefader()
    signal sig_toggled()
    signal sig_solo_pressed()
    signal sig_sel_pressed()
    signal sig_sel_released()
    signal sig_chicon_pressed()

    width: 100 * g_home_pt

    ZZSmallFader {
        id: id_fader
        objectName: "fader"
        y: 41 * g_home_pt
        height: id_root.height - 61 * g_home_pt
        onSig_fader_moved: (arg_value) => id_root.sig_fader_moved(arg_value)
        onSig_fader_wheel: (arg_delta) => id_root.sig_fader_wheel(arg_delta)
        onSig_faderNob_pressed: (arg_f_pressed) => id_root.sig_faderNob_pressed(arg_f_pressed)
        onSig_display_middlefader: id_root.sig_display_middlefader()
    }
    ZPImageButtonMute {
        id: id_mute_button
        objectName: "muteButton"
        x: 3 * g_home_pt
        y: 3 * g_home_pt
        visible: !(id_root.m_f_master_fader && id_root.m_f_fxmodule)
        m_sourceSize.width: 40 * g_home_pt
        m_sourceSize.height: 36 * g_home_pt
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
        x: 55 * g_home_pt
        y: 3 * g_home_pt
        visible: !(id_root.m_f_master_fader && id_root.m_f_fxmodule)
        m_sourceSize.width: 40 * g_home_pt
        m_sourceSize.height: 36 * g_home_pt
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
        x: 55 * g_home_pt
        y: 43 * g_home_pt
        MouseArea {
            objectName: "chIconClick"
            anchors.fill: parent
            onClicked: {
                if (!g_f_keylock_LCDSection)
                    id_root.sig_chicon_pressed()
            }
        }
    }
    ZPImageButton {
        id: id_sel_button
        objectName: "selButton"
        x: 52 * g_home_pt
        y: 76 * g_home_pt
        m_f_state: false
        m_sourceSize.width: 40 * g_home_pt
        m_sourceSize.height: 36 * g_home_pt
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
        x: 55 * g_home_pt
        y: 165 * g_home_pt
        m_sourceSize.width: 40 * g_home_pt
        m_sourceSize.height: 36 * g_home_pt
        m_source: "qrc:/remoteimage/yajirushi_up.svg"
        onClicked: id_fader.upButton()
    }
    ZPImageButtonHitRepeat {
        objectName: "stepDown"
        x: 55 * g_home_pt
        y: 211 * g_home_pt
        m_sourceSize.width: 40 * g_home_pt
        m_sourceSize.height: 36 * g_home_pt
        m_source: "qrc:/remoteimage/yajirushi_down.svg"
        onClicked: id_fader.downButton()
    }
    ZAfvIndicator {
        id: id_afv_indicator
        objectName: "afvIndicator"
        x: 3 * g_home_pt
        y: 251 * g_home_pt
        m_color_index: id_root.m_modulecolor
        transform: Scale { xScale: g_home_pt; yScale: g_home_pt }
    }
}

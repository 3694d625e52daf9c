import QtQuick
import WvViewManager 1.0
import WvDataManager 1.0
import WvChannel 1.0
import WvDid 1.0
import "qrc:/qml/ChEdit/Input"
import "qrc:/qml/Home" as Home

// Right column: application menu, console name and mode, the console keys,
// the master meter and the master strip (or, in sends on fader, the strip of
// the bus whose sends are on the faders).
Item {
    id: id_root
    objectName: "right_area"

    readonly property int master_fader_id: manager && manager.layerSetup ? manager.layerSetup.master : CHANNEL.KCHID_NoAsgn
    readonly property QtObject master_fader_payload: manager ? manager.getModule(master_fader_id) : null
    readonly property int m_sendson_chid: manager ? manager.sendsOnFaderMix : CHANNEL.KCHID_NoAsgn
    readonly property QtObject sendson_payload: manager ? manager.getModule(m_sendson_chid) : null
    readonly property bool m_f_sof: g_fader_mode === 1
    // An FX send on the sends-on-fader master: its input level is the fader.
    readonly property bool m_f_fx_target: m_sendson_chid >= 0x200 && m_sendson_chid <= 0x203

    function func_faderpin_animation() {
        id_faderpin_flash.restart()
    }
    function func_master_open_animation() {
        id_master_open_flash.restart()
    }

    function func_home() {
        if (g_f_keylock_HomeKey)
            return
        manager.selectedSection = WvDataManager.KSelectNone
        manager.ulx_resetHome()
        g_func_request_fader_kbinput("home")
    }
    function func_menu() {
        if (g_f_keylock_MenuKey)
            return
        g_func_request_fader_kbinput("menu")
        manager.ulx_showMenu()
    }
    function func_solo_clear() {
        if (g_f_keylock_SoloKeys)
            return
        viewManager.getViewModel(WvViewManager.KSetupSoloOscView, 0).soloClear()
    }
    function func_sends_on_fader() {
        if (g_f_keylock_SendsOnFaderKey)
            return
        g_func_request_fader_kbinput("sends_on_fader")
        manager.hardsim("hsim_virtualkey", 0, 0)
    }
    function func_name_plate() {
        if (m_f_master_close) {
            func_master_open_animation()
            return
        }
        var chid = m_f_sof ? m_sendson_chid : master_fader_id
        if (chid === CHANNEL.KCHID_NoAsgn)
            return
        g_func_request_fader_kbinput("home")
        manager.hardsim("hsim_sel_key", chid, 24)
    }

    // ---- upper part ------------------------------------------------------------------------
    ZPImageButton {
        objectName: "appmenu_button"
        x: 2 * g_home_pt
        y: 1 * g_home_pt
        width: 94 * g_home_pt
        height: 40 * g_home_pt
        m_sourceSize: Qt.size(width, height)
        m_source: "qrc:/remoteimage/main_appmenu.svg"
        onClicked: id_appmenu_loader.active = true
    }
    ZText {
        objectName: "machine_name"
        y: 44 * g_home_pt
        width: id_root.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 11 * g_home_pt
        color: "#cccccc"
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: manager && manager.network ? manager.network.machineName : ""
    }
    ZAntenna {
        x: 28 * g_home_pt
        y: 60 * g_home_pt
        m_radio_strength: manager ? manager.radioStrength : 0
    }
    ZText {
        objectName: "mode_text"
        y: 75 * g_home_pt
        width: id_root.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 11 * g_home_pt
        color: "#cccccc"
        text: g_f_offline_mode ? "OFFLINE EDITOR" : "REMOTE MODE"
    }
    ZPImageButton {
        objectName: "home_button"
        x: 3 * g_home_pt
        y: 96 * g_home_pt
        width: 44 * g_home_pt
        height: 45 * g_home_pt
        m_sourceSize: Qt.size(width, height)
        m_source: "qrc:/remoteimage/main_home.svg"
        onClicked: id_root.func_home()
    }
    ZPImageButton {
        objectName: "menu_button"
        x: 54 * g_home_pt
        y: 96 * g_home_pt
        width: 44 * g_home_pt
        height: 45 * g_home_pt
        m_sourceSize: Qt.size(width, height)
        m_source: "qrc:/remoteimage/main_menu.svg"
        onClicked: id_root.func_menu()
    }
    ZPImageButton {
        objectName: "debug_button"
        x: 3 * g_home_pt
        y: 150 * g_home_pt
        width: 44 * g_home_pt
        height: 45 * g_home_pt
        m_sourceSize: Qt.size(width, height)
        visible: g_f_debug_mode > 0
        m_source: "qrc:/remoteimage/main_button_off.svg"
        onClicked: manager.startCheckDidBank()
    }
    ZPImageButton {
        objectName: "solo_clear_button"
        x: 55 * g_home_pt
        y: 150 * g_home_pt
        width: 44 * g_home_pt
        height: 45 * g_home_pt
        m_sourceSize: Qt.size(width, height)
        m_source: "qrc:/remoteimage/main_solo_clear_on.svg"
        m_source_off: "qrc:/remoteimage/main_solo_clear_off.svg"
        m_f_state: manager && manager.solo ? manager.solo.soloSelected : false
        onClicked: id_root.func_solo_clear()
    }
    ZPImageButton {
        objectName: "large_fader_button"
        x: 54 * g_home_pt
        y: 203 * g_home_pt
        width: 44 * g_home_pt
        height: 64 * g_home_pt
        m_sourceSize: Qt.size(width, height)
        m_source: "qrc:/remoteimage/main_large_fader_on.svg"
        m_source_off: "qrc:/remoteimage/main_large_fader_off.svg"
        m_f_state: g_f_largefader
        onClicked: g_func_request_fader_kbinput("large_fader")
    }
    ZPImageButton {
        objectName: "sends_on_fader_button"
        x: 55 * g_home_pt
        y: 277 * g_home_pt
        width: 44 * g_home_pt
        height: 45 * g_home_pt
        m_sourceSize: Qt.size(width, height)
        m_source: "qrc:/remoteimage/main_sends_on_fader_on.svg"
        m_source_off: "qrc:/remoteimage/main_sends_on_fader.svg"
        m_f_state: id_root.m_f_sof
        onClicked: id_root.func_sends_on_fader()
    }
    ZPImageButton {
        objectName: "fader_pin_button"
        x: 55 * g_home_pt
        y: 333 * g_home_pt
        width: 44 * g_home_pt
        height: 45 * g_home_pt
        m_sourceSize: Qt.size(width, height)
        m_source: "qrc:/remoteimage/main_fader-pin.svg"
        m_source_off: "qrc:/remoteimage/main_fader-pin_off.svg"
        m_f_state: g_f_faderpin
        onClicked: g_func_request_fader_kbinput("fader_pin")
        Rectangle {
            objectName: "faderpin_highlight"
            anchors.fill: parent
            anchors.margins: g_home_pt
            radius: 3 * g_home_pt
            color: "#0b80d6"
            opacity: 0
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#59b7fe" }
                GradientStop { position: 1.0; color: "#0e82d7" }
            }
            NumberAnimation on opacity {
                id: id_faderpin_flash
                running: false
                from: 1.0
                to: 0.0
                duration: 666
            }
        }
    }
    ZPImageButton {
        objectName: "master_close_button"
        x: 55 * g_home_pt
        y: 391 * g_home_pt
        width: 44 * g_home_pt
        height: 45 * g_home_pt
        m_sourceSize: Qt.size(width, height)
        visible: !m_f_master_close
        m_source: "qrc:/remoteimage/MASTER_down.svg"
        onClicked: m_f_master_close = true
    }
    ZPImageButton {
        objectName: "master_open_button"
        x: 1 * g_home_pt
        y: 644 * g_home_pt
        width: 44 * g_home_pt
        height: 45 * g_home_pt
        m_sourceSize: Qt.size(width, height)
        visible: m_f_master_close
        m_source: "qrc:/remoteimage/MASTER_up.svg"
        onClicked: m_f_master_close = false
        Rectangle {
            objectName: "master_open_highlight"
            anchors.fill: parent
            anchors.margins: g_home_pt
            color: "#0b80d6"
            opacity: 0
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#59b7fe" }
                GradientStop { position: 1.0; color: "#0e82d7" }
            }
            NumberAnimation on opacity {
                id: id_master_open_flash
                running: false
                from: 0.6
                to: 0.0
                duration: 666
            }
        }
    }

    // ---- master meter -----------------------------------------------------------------------
    Item {
        objectName: "master_meter"
        x: 0
        y: 201 * g_home_pt
        width: 52 * g_home_pt
        height: 234 * g_home_pt
        clip: true
        readonly property QtObject m_meter: manager && manager.meterManager ? manager.meterManager.homeScreenMeter[8] : null
        WvInputMeter {
            x: -6 * g_home_pt
            title: ""
            stereo: true
            transform: Scale { xScale: (52 + 6) / 94 * g_home_pt; yScale: 234 / 299 * g_home_pt }
            m_lineHeight: 299 / 234 * (g_home_pt >= 1 ? 1 : 1 / g_home_pt + 0.2)
            level_l: parent.m_meter ? parent.m_meter.meterL.level : -100
            level_r: parent.m_meter ? parent.m_meter.meterR.level : -100
            overloadEmphasis_l: parent.m_meter ? parent.m_meter.meterL.overLoadReal : false
            overloadEmphasis_r: parent.m_meter ? parent.m_meter.meterR.overLoadReal : false
            overload_l: parent.m_meter ? parent.m_meter.overLedL : false
            overload_r: parent.m_meter ? parent.m_meter.overLedR : false
            referenceLevel: manager ? manager.meterPoint : 4
            meterHeadroom: manager ? manager.meterHeadroomDisp : 0
        }
        Rectangle {
            width: 6 * g_home_pt
            height: parent.height
            color: "black"
        }
    }

    // ---- master names --------------------------------------------------------------------------
    Item {
        objectName: "master_name_plate"
        y: (m_f_master_close ? 694 : 445) * g_home_pt
        width: 94 * g_home_pt
        height: 35 * g_home_pt
        readonly property QtObject m_module: id_root.m_f_sof ? id_root.sendson_payload : id_root.master_fader_payload
        Home.WvName {
            transform: Scale { xScale: g_home_pt; yScale: g_home_pt }
            module: parent.m_module
            chcolor: parent.m_module && parent.m_module.module ? parent.m_module.module.value(DID.KDID_ChColor) : 0
        }
        MouseArea {
            objectName: "master_name_touch"
            anchors.fill: parent
            onClicked: id_root.func_name_plate()
        }
    }

    // ---- master strips ---------------------------------------------------------------------------
    Item {
        id: id_strips
        y: g_bottom_y
        width: 100 * g_home_pt
        height: g_bottom_height

        ZModuleFaderPack {
            id: id_master_strip
            objectName: "master_strip"
            m_chid: id_root.master_fader_id
            m_mod: id_root.master_fader_payload
            anchors.fill: parent
            visible: !id_root.m_f_sof && m_chid !== CHANNEL.KCHID_NoAsgn && !m_f_master_close
            m_f_master_fader: true
            onSig_fader_moved: function (value) { manager.hardsim("hsim_faderlvl", m_chid, value) }
            onSig_fader_wheel: function (delta) { manager.hardsim("hsim_faderwheel", m_chid, delta) }
            onSig_sel_released: {
                g_func_request_fader_kbinput("home")
                manager.hardsim("hsim_sel_key", m_chid, 24)
            }
            onSig_display_middlefader: g_func_request_fader_kbinput("master_fader_kbinput")
            ZPYellowFrame {
                x: id_master_strip.m_text_x
                y: id_master_strip.m_text_y
                width: id_master_strip.m_text_width
                height: id_master_strip.m_text_height
                visible: g_f_masterfader_kbinput && !g_f_faderpin
            }
        }

        ZModuleFaderPack {
            id: id_sof_strip
            objectName: "sendsonfader_master_strip"
            m_chid: id_root.m_sendson_chid
            m_mod: id_root.sendson_payload
            anchors.fill: parent
            visible: id_root.m_f_sof && m_chid !== CHANNEL.KCHID_NoAsgn && !m_f_master_close
            m_f_master_fader: true
            m_f_sendsonfader: true
            m_f_fxmodule: id_root.m_f_fx_target
            m_chid_dca: -1
            m_bind_fader_value: m_mod ? (id_root.m_f_fx_target ? m_mod.fxInLevel : m_mod.faderLevel) : 0
            onSig_fader_moved: function (value) {
                manager.hardsim(id_root.m_f_fx_target ? "hsim_fxinput_level" : "hsim_faderlvl", m_chid, value)
            }
            onSig_fader_wheel: function (delta) {
                manager.hardsim(id_root.m_f_fx_target ? "hsim_fxinput_wheel" : "hsim_faderwheel", m_chid, delta)
            }
            onSig_sel_released: {
                g_func_request_fader_kbinput("home")
                manager.hardsim("hsim_sel_key", m_chid, 24)
            }
            onSig_display_middlefader: g_func_request_fader_kbinput("sends_on_master_fader_kbinput")
            ZPYellowFrame {
                x: id_sof_strip.m_text_x
                y: id_sof_strip.m_text_y
                width: id_sof_strip.m_text_width
                height: id_sof_strip.m_text_height
                visible: g_f_sendsonfader_kbinput && !g_f_faderpin
            }
        }
    }
}

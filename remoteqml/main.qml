import QtQuick
import QtQuick.Window
import WvFont 1.0
import Zatta 1.0
import WvViewManager 1.0
import WvDataManager 1.0
import WvDid 1.0
import WvChannel 1.0
import "ZAreaTables.js" as Tables
import "qrc:/qml/Menu/UserDefinedControls/WvUserdefinedControlsData.js" as UdcData

// The remote window. Everything is laid out in design units of a 1024 x 748
// window times g_home_pt; the console screen uses g_pt. Areas are created by
// loaders only for the time of a connection.
Window {
    id: id_mainWindow
    objectName: "id_mainWindow"
    title: qsTr("Vantrel Aurivox Control")
    visible: true
    width: g_orgWidth
    height: g_orgHeight
    minimumWidth: Math.floor(g_orgWidth * 0.7)
    minimumHeight: Math.floor(g_orgHeight * 0.7)
    color: g_f_fulldisplay_mode ? "black" : "#2c2c2c"

    // ---- scaling -------------------------------------------------------------
    readonly property real g_orgWidth: 1024
    readonly property real g_orgHeight: 748
    readonly property real g_width: width
    readonly property real g_height: height
    readonly property bool g_f_yokonaga: width / height > g_orgWidth / g_orgHeight
    readonly property real g_area_width: g_f_yokonaga ? height * g_orgWidth / g_orgHeight : width
    readonly property real g_area_height: g_f_yokonaga ? height : width * g_orgHeight / g_orgWidth
    readonly property real g_home_pt: g_area_height / g_orgHeight
    readonly property int g_filldisplay_height: 440
    property bool g_f_fulldisplay_mode: false
    readonly property real g_largeScreen_margin_top: 8 * g_home_pt
    readonly property real g_largeScreen_margin_bottom: 16 * g_home_pt
    readonly property real g_largeScreen_margin_side: 8 * g_home_pt
    readonly property real g_vertilcal_fs_pt: (height - 2 * (g_largeScreen_margin_top + g_largeScreen_margin_bottom)) / g_filldisplay_height
    readonly property real g_horizontal_fs_pt: (width - 2 * g_largeScreen_margin_side) / 800
    readonly property real g_pt: g_f_fulldisplay_mode ? Math.min(g_vertilcal_fs_pt, g_horizontal_fs_pt) : g_home_pt

    readonly property real g_left_width: width - 905 * g_home_pt
    readonly property real g_left_3rds: (g_left_width - 5 * g_home_pt) / 3
    readonly property real g_left_half: (g_left_width - 3 * g_home_pt) / 2
    readonly property real g_left_faderlayer_button_height: g_home_pt * ((748 - 20 - 17 - 17) / 13 - 5)
    readonly property real g_left_userkey_button_height: g_home_pt * ((748 - 20 - 17 - 17) / 13 - 1)
    readonly property real g_bottom_y: 480 * g_home_pt
    readonly property real g_bottom_height: height - g_bottom_y
    readonly property real g_lcd_width: 800 * g_home_pt
    readonly property real g_lcd_height: 480 * g_home_pt
    readonly property real g_kbinput_height: 268 * g_home_pt

    onWidthChanged: console.debug("width", width)
    onHeightChanged: console.debug("height", height)
    onG_vertilcal_fs_ptChanged: console.debug("g_vertilcal_fs_pt", g_vertilcal_fs_pt)
    onG_horizontal_fs_ptChanged: console.debug("g_horizontal_fs_pt", g_horizontal_fs_pt)

    // ---- fonts -----------------------------------------------------------------
    WvFont { id: font }
    readonly property string _fontFamilyName: font.fontFamily
    readonly property string _fontStyleName: font.fontStyle
    readonly property string _condFontFamilyName: font.condfontFamily
    readonly property string _condFontStyleName: font.condfontStyle
    readonly property string _extCondFontFamilyName: font.extCondfontFamily
    readonly property string _extCondFontStyleName: font.extCondfontStyle

    // ---- mode flags ------------------------------------------------------------
    // manager is null for a moment at shutdown, after the data manager is gone.
    readonly property int g_f_debug_mode: manager ? manager.appDebugMode : 0
    readonly property bool g_f_offline_mode: manager !== null && manager.appOffline === true
    readonly property int g_numScreens: manager ? manager.numScreens : 2
    readonly property int g_kishu: g_numScreens - 2
    readonly property bool g_f_viewmgr_blinkstate: typeof viewManager !== "undefined" && viewManager !== null
                                                   && viewManager.blinkState === true
    readonly property bool m_f_initializing: manager !== null
                                             && (manager.appInitializingScreen === true || manager.appRebuildLayer === true)
    // The data manager starts with its initializing flag raised; on the
    // connection screen the indicator shows only for a pending start.
    property bool m_f_start_pending: false
    readonly property bool m_f_show_initializing: m_f_initializing && (!id_select_screen.active || m_f_start_pending)

    // ---- key locks ---------------------------------------------------------------
    // A short or missing list reads as unlocked.
    property var g_keylock: manager && manager.keyLock && manager.keyLock.length !== undefined ? manager.keyLock : []
    property bool g_f_keylock_SystemALL: false
    property bool g_f_keylock_SelectedLock: false
    property bool g_f_keylock_LCDSection: false
    property bool g_f_keylock_MuteKeys: false
    property bool g_f_keylock_SoloKeys: false
    property bool g_f_keylock_SelKeys: false
    property bool g_f_keylock_Faders: false
    property bool g_f_keylock_HomeKey: false
    property bool g_f_keylock_MenuKey: false
    property bool g_f_keylock_UserKeys: false
    property bool g_f_keylock_SendsOnFaderKey: false
    property bool g_f_keylock_LayerKeys: false
    property bool g_f_keylock_ContrastBrightness: false
    property bool m_lcd_lock_entry: false

    function func_keylock_entry(i) {
        return g_keylock.length > i && g_keylock[i] === true
    }
    onG_keylockChanged: {
        var all = func_keylock_entry(0)
        var sel = func_keylock_entry(1)
        g_f_keylock_SystemALL = all
        g_f_keylock_SelectedLock = sel
        g_f_keylock_LCDSection = (func_keylock_entry(2) && sel) || all
        g_f_keylock_MuteKeys = (func_keylock_entry(3) && sel) || all
        g_f_keylock_SoloKeys = (func_keylock_entry(4) && sel) || all
        g_f_keylock_SelKeys = (func_keylock_entry(5) && sel) || all
        g_f_keylock_Faders = (func_keylock_entry(6) && sel) || all
        g_f_keylock_HomeKey = (func_keylock_entry(7) && sel) || all
        g_f_keylock_MenuKey = (func_keylock_entry(8) && sel) || all
        g_f_keylock_UserKeys = (func_keylock_entry(10) && sel) || all
        g_f_keylock_SendsOnFaderKey = (func_keylock_entry(11) && sel) || all
        g_f_keylock_LayerKeys = (func_keylock_entry(12) && sel) || all
        g_f_keylock_ContrastBrightness = (func_keylock_entry(15) && sel) || all
        // Any change of the LCD-section entry closes the middle fader.
        var lcd = func_keylock_entry(2)
        if (lcd !== m_lcd_lock_entry) {
            m_lcd_lock_entry = lcd
            id_middlefader_loader.active = false
        }
    }
    onG_f_keylock_FadersChanged: {
        if (g_f_keylock_Faders) {
            func_close_middle_faders()
            func_close_master_panels()
        }
    }

    // ---- bottom area and fader overlays -----------------------------------------------
    property bool g_f_faderpin: false
    property bool g_f_largefader: false
    property bool g_f_masterfader_kbinput: false
    property bool g_f_sendsonfader_kbinput: false
    property bool g_f_middle_sendsonfader: false
    property var g_middlefader_index: null
    property bool g_f_keypad_in_kbinput: true
    property bool g_f_panbal_kbinput: false
    property var g_selected_textinput: null
    property var g_YF_chedit_index_from_left: null
    property var g_YF_home_module_index: null
    property var g_YF_home_selectedSection: null
    property var g_YF_home_send_index: null
    property var g_YF_home_prev_selectedSection: null
    property var g_YF_home_prev_send_index: null
    property real g_sof_opacity: 0.4
    readonly property bool m_f_overlay_loaded: id_middlefader_loader.active || id_largefader_loader.active
                                               || id_middle_sendsonfader_loader.active
                                               || id_large_sends_on_fader_loader.active
    readonly property bool g_f_kbinputOpened: id_kbinput_loader.visible || m_f_overlay_loaded
    property bool m_f_master_close: false
    property bool g_f_hontai_processing: false

    signal sig_notifyTextInput()
    signal sig_select_master_fader_kbinput(string type)
    onG_selected_textinputChanged: sig_notifyTextInput()

    onG_YF_chedit_index_from_leftChanged: {
        // A channel-edit or menu field has taken the keypad.
        if (g_YF_chedit_index_from_left !== null)
            func_close_master_panels()
    }
    onG_f_faderpinChanged: {
        if (g_f_faderpin)
            func_close_master_panels()
    }

    // ---- fader mode and the current screen ------------------------------------------
    property var g_fader_mode
    property var g_sendsOnFaderMix_chid
    onG_fader_modeChanged: set_sof_chid()
    onG_sendsOnFaderMix_chidChanged: set_sof_chid()

    property int g_YF_select_button_chid: 0
    property int g_afv_blink_counter: 0
    property bool g_f_snapshot_blink: false
    property var g_manager: manager
    // The data manager makes its model objects anew for every connection; taken when the areas come up.
    property QtObject udc: null
    readonly property var g_blkIndexes: manager && manager.blockIndexes && manager.blockIndexes.length > 0
                                        ? manager.blockIndexes : [-1, -1, -1]
    readonly property real g_selectedIndexIn4XView: manager ? manager.selectedIndexIn4XView : 0
    readonly property var m_g_currentViewType: (typeof viewManager === "undefined" || viewManager === null
                                                || g_f_masterfader_kbinput || g_f_sendsonfader_kbinput)
                                               ? null : viewManager.ulx_currentView
    // Channel id of screen 0's edit module: (channel type << 8) + channel number.
    readonly property int m_g_currentViewChId: {
        var list = manager ? manager.editModule : null
        var edit = list && list.length > 0 ? list[0] : null
        var set = edit ? edit.module : null
        if (!set)
            return 0xFFFF
        return (set.value(DID.KDID_ChannelType) << 8) + set.value(DID.KDID_ChannelId)
    }
    readonly property int m_g_appViewType: manager ? manager.appViewType_by_noticeView : 0
    property int m_g_appViewType_prev: 0
    property int m_g_appViewType_cur: 0
    onM_g_appViewTypeChanged: {
        m_g_appViewType_prev = m_g_appViewType_cur
        m_g_appViewType_cur = m_g_appViewType
        // The port names are saved when the label setup screen is left.
        if (m_g_appViewType_prev === WvViewManager.KLabelSetupView)
            manager.hardsim("hsim_saveportname", 0, 0)
    }
    readonly property var moduleNameList: id_main_gamen_loader.item && id_main_gamen_loader.item.moduleNameList !== undefined
                                          ? id_main_gamen_loader.item.moduleNameList : null
    readonly property var moduleNameUpperList: id_main_gamen_loader.item && id_main_gamen_loader.item.moduleNameUpperList !== undefined
                                               ? id_main_gamen_loader.item.moduleNameUpperList : null
    // The block shown on the console screen (-1 before it exists).
    readonly property int m_dispBlockIndex: id_main_gamen_loader.item ? id_main_gamen_loader.item.dispBlockIndex : -1

    // View types under which a strip's SEL may light.
    readonly property var g_sel_view_list: [
        WvViewManager.KEditInputView, WvViewManager.KEditInputSourceView, WvViewManager.KEditSendPanView,
        WvViewManager.KEditOutputView, WvViewManager.KEditOutputTerminalView, WvViewManager.KEditGateView,
        WvViewManager.KEditCompView, WvViewManager.KEditEqView, WvViewManager.KEditGEqView,
        WvViewManager.KEditOverviewView, WvViewManager.KKvEditKeyboardView, WvViewManager.KKvEditFxView,
        WvViewManager.KLibraryEQ, WvViewManager.KLibraryGate, WvViewManager.KLibraryGEQ,
        WvViewManager.KLibraryComp, WvViewManager.KLibraryFx, WvViewManager.KLibraryModule_Input,
        WvViewManager.KLibraryModule_Output, WvViewManager.KLibraryModule_FxRtn]
    function g_func_sel(viewType) {
        return viewType !== null && viewType !== undefined && g_sel_view_list.indexOf(viewType) >= 0
    }
    // SEL LED of a strip of that channel.
    function g_func_sel_led(chid) {
        return g_func_sel(m_g_currentViewType) && chid === m_g_currentViewChId ? Zatta.LedStatus_ON
                                                                              : Zatta.LedStatus_OFF
    }

    // Overview knob order, indexed by the overview's target (0 none .. 7 fader level).
    ListModel {
        id: id_g_overviewOrderList
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
    }
    property alias g_overviewOrderList: id_g_overviewOrderList
    function g_func_overviewOrder(list) {
        var table = [-1, -1, -1, -1, -1, -1, -1, -1]
        for (var pos = 0; pos < 8 && list && pos < list.length; ++pos) {
            var item = list[pos]
            if (item > 0 && item < 8)
                table[item] = pos
        }
        for (var i = 1; i < 8; ++i)
            id_g_overviewOrderList.setProperty(i, "mPos", table[i])
    }

    // Start DIDs of the send lists, kept once.
    property int _sendLevelDID: 0
    property int _sendPanDID: 0
    property int _sendPreMixDID: 0
    property int _sendSwMixDID: 0
    function func_keep_start_dids() {
        _sendLevelDID = did.sendLevelCh(0)
        _sendPanDID = did.sendPanMixCh(0)
        _sendPreMixDID = did.sendPreMixCh(0)
        _sendSwMixDID = did.sendSwMixCh(0)
    }

    // The console's protocol version, handed to the user-defined-controls tables.
    readonly property int g_hontaiProtocolVersion: zatta.hontaiProtocolVersion
    onG_hontaiProtocolVersionChanged: UdcData.setHontaiProtocolVersion(g_hontaiProtocolVersion)

    // Value mirrors written by console screens and read by their entry panels.
    property int snpChEditOverviewReturnAnalogGainL_left_index: 0
    property int snpChEditOverviewReturnAnalogGainR_left_index: 0
    property bool snpChEditOverviewReturnAnalogGainL_visible: false
    property bool snpChEditOverviewReturnAnalogGainR_visible: false
    property string snpChEditOverviewReturnAnalogGainL_text: ""
    property string snpChEditOverviewReturnAnalogGainR_text: ""
    property string snpChEditAFV_OnLevel: ""
    property string snpChEditAFV_OffLevel: ""
    property string snpChEditAFV_WaitTime: ""
    property string snpChEditAFV_RiseTime: ""
    property string snpChEditAFV_HoldTime: ""
    property string snpChEditAFV_FallTime: ""
    property bool snpChEditOvLchGainVisible: false
    property bool snpChEditOvRchGainVisible: false
    property bool snpChEditOvLchGainQL16Visible: false
    property bool snpChEditOvRchGainQL16Visible: false
    property string snpChEditOvLchGain: "12"
    property string snpChEditOvRchGain: "12"
    property string snpChEditOvLchGainQL16: "12"
    property string snpChEditOvRchGainQL16: "12"
    property bool snpChEditOvRchDTrimVisible: false
    property int snpChEditOvLchDTrim_RawValue: 0
    property int snpChEditOvRchDTrim_RawValue: 0
    property bool snpTalkback2Visible: false
    property string snpTalkback2Level: ""
    property var g_snpChEditAutoMixer: func_mirror_list(8, function () {
        return { weight_visible: false, weight_value: 0, bpfrel_value: "" }
    })
    property var g_snpPtoP: func_mirror_list(24, function () { return { p2p_gain: 0, p2p_visible: false } })
    property int g_setStopVoltage: 0
    property int g_setAlertVoltage: 0
    function func_mirror_list(n, make) {
        var list = []
        for (var i = 0; i < n; ++i)
            list.push(make())
        return list
    }

    // Colour of a colour id (0-10); anything else is white.
    readonly property var m_colours: [uiColorOff, uiColorBlue, uiColorSkyBlue, uiColorGreen, uiColorLightGreen,
        uiColorYellow, uiColorOrange, uiColorRed, uiColorPink, uiColorViolet, uiColorWhite]
    property QtObject utils: QtObject {
        function getColor(index) {
            return (index >= 0 && index <= 10) ? id_mainWindow.m_colours[index] : "white"
        }
    }

    // ---- text validators -----------------------------------------------------------
    property RegularExpressionValidator validator_ipaddress: RegularExpressionValidator {
        regularExpression: /[0-9.]{1,15}/
    }
    property RegularExpressionValidator validator_kb_16char: RegularExpressionValidator {
        // Complete only at 16 characters; shorter texts are still being typed.
        regularExpression: /[A-Za-z0-9 \-\[\].,_=+{};~^!@#$%&'()]{16}/
    }

    // ---- window functions ------------------------------------------------------------
    function open_log() {
        id_logscreen_loader.active = true
        id_logscreen_loader.item.open()
    }

    function g_fader_mode_binding() {
        g_sendsOnFaderMix_chid = Qt.binding(function () {
            return manager ? manager.sendsOnFaderMix : 0xFFFF
        })
        g_fader_mode = Qt.binding(function () {
            return manager ? manager.appFaderMode().mode : 0
        })
    }

    // The simulator's sends-on-fader channel follows the fader mode.
    function set_sof_chid() {
        // The mix is unset until the first binding of a connection.
        hardsim.sof_chid = g_fader_mode === 1 && g_sendsOnFaderMix_chid !== undefined ? g_sendsOnFaderMix_chid : 0xFFFF
    }

    function g_func_faderpin_animation() {
        if (id_right_area_loader.item)
            id_right_area_loader.item.func_faderpin_animation()
    }
    function func_master_open_animation() {
        if (id_right_area_loader.item)
            id_right_area_loader.item.func_master_open_animation()
    }

    function g_func_request_keypad(arg_f, arg_f_suppress_animation) {
        if (arg_f) {
            var home = typeof viewManager !== "undefined" && viewManager !== null
                       && viewManager.ulx_currentView === WvViewManager.KMainView
            if (g_f_faderpin && arg_f_suppress_animation !== true && !home)
                g_func_faderpin_animation()
            else
                g_f_keypad_in_kbinput = true
        } else {
            g_f_keypad_in_kbinput = false
            g_YF_chedit_index_from_left = null
        }
    }

    function g_func_request_focus(arg_module_index, arg_selectedSection, arg_send_index) {
        if (arg_module_index !== null && arg_selectedSection !== null)
            func_close_master_panels()
        g_YF_home_module_index = arg_module_index
        g_YF_home_selectedSection = arg_selectedSection
        g_YF_home_send_index = arg_send_index
        if (arg_selectedSection !== null)
            g_YF_home_prev_selectedSection = arg_selectedSection
        if (arg_send_index !== null)
            g_YF_home_prev_send_index = arg_send_index
    }

    function func_close_middle_faders() {
        id_middlefader_loader.active = false
        g_f_middle_sendsonfader = false
    }
    function func_close_master_panels() {
        g_f_masterfader_kbinput = false
        g_f_sendsonfader_kbinput = false
    }

    // Requests of the strips, panels and buttons; the steps are in ZAreaTables.js.
    function g_func_request_fader_kbinput(arg_str) {
        var steps = Tables.stepsOf(arg_str)
        if (steps.length === 0) {
            console.debug("g_func_request_fader_kbinput: unknown request", arg_str)
            return
        }
        for (var i = 0; i < steps.length; ++i)
            func_request_step(steps[i], arg_str)
    }
    function func_request_step(step, request) {
        switch (step) {
        case "largeOff": g_f_largefader = false; break
        case "largeToggle": g_f_largefader = !g_f_largefader; break
        case "closeMiddle": func_close_middle_faders(); break
        case "closeMiddleIfLarge": if (g_f_largefader) func_close_middle_faders(); break
        case "middleIndexNull": g_middlefader_index = null; break
        case "closeMaster": func_close_master_panels(); break
        case "keypadShowQuiet": g_func_request_keypad(true, true); break
        case "pinToggle": g_f_faderpin = !g_f_faderpin; break
        case "cheditIndexNull": g_YF_chedit_index_from_left = null; break
        case "middleSofOff": g_f_middle_sendsonfader = false; break
        case "masterKbFromPin": g_f_masterfader_kbinput = !g_f_faderpin; break
        case "masterKbOff": g_f_masterfader_kbinput = false; break
        case "sofKbFromPin": g_f_sendsonfader_kbinput = !g_f_faderpin; break
        case "sofKbOff": g_f_sendsonfader_kbinput = false; break
        case "middleFaderOff": id_middlefader_loader.active = false; break
        case "middleFaderOn": id_middlefader_loader.active = true; break
        case "keypadIn": g_f_keypad_in_kbinput = true; break
        case "sectionNone": manager.selectedSection = WvDataManager.KSelectNone; break
        case "emitMasterSelect": sig_select_master_fader_kbinput(request); break
        default: console.warn("g_func_request_fader_kbinput: no step", step); break
        }
    }

    // Tap tempo of an effect: the user keys that run it flash with the screen.
    property var offline_userkey_grid: null
    property var remote_userkey_grid: null
    function func_userkey_flash(fxNumber, paramIndex) {
        var grid = g_f_offline_mode ? offline_userkey_grid : remote_userkey_grid
        if (!grid)
            return
        for (var i = 0; i < grid.m_count; ++i)
            grid.func_key(i).func_flash_override(0x200 + fxNumber, paramIndex)
    }

    function g_func_terminating() {
        console.debug("main.qml function g_func_terminating()")
        uiTimer.stop()
        id_main_gamen_loader.active = false
        id_right_area_loader.active = false
        id_left_area_loader.active = false
        id_info_loader.active = false
        id_small_fader_loader.active = false
        id_small_sendsonfader_loader.active = false
        id_small_faderstartlevel_loader.active = false
        id_kbinput_loader.active = false
        id_gruguru_loader.active = false
        id_middlefader_loader.active = false
        id_select_screen.active = false
        id_large_sends_on_fader_loader.active = false
        id_largefader_loader.active = false
        id_middle_sendsonfader_loader.active = false
        id_appmenu_loader.active = false
        readrequest_loader.active = false
        id_didbank_value_loader.active = false
        Qt.quit()
        Qt.exit(666)
    }

    onClosing: function (close) {
        if (zatta.platformType === Zatta.PlatformType_IOS || id_select_screen.active || !g_f_offline_mode) {
            close.accepted = true
            return
        }
        // The offline editor asks first.
        close.accepted = false
        id_terminate_loader.active = true
    }

    Component.onCompleted: {
        func_keep_start_dids()
        manager.ulx_mainBooted()
    }
    Component.onDestruction: console.debug("Main Window onDestruction")

    // ---- data manager ------------------------------------------------------------------
    Connections {
        target: manager
        function onParameterCompleted() {
            console.debug("parameter completed ... gamen_loading ... -----------")
            id_main_gamen_loader.active = true
        }
        function onSetPropertyCompleted() {
            console.debug("onSetPropertyCompleted --------------------")
            id_kbinput_loader.active = true
        }
        function onAppCloseLargeFader() {
            id_mainWindow.g_f_largefader = false
        }
        function onSig_messageDisplay(text) {
            if (!id_message_loader.active) {
                id_mainWindow.messageStr = text
                id_message_loader.active = true
            }
        }
        function onSig_appNetworkErrorCode(code, text) {
            zatta.bplog_out("onSig_appNetworkErrorCode " + code + " " + text)
            id_mainWindow.g_int_error_code = code
            id_mainWindow.g_str_error_msg = text
            id_networkErrorScreen_loader.active = true
        }
    }
    Connections {
        target: zupnp
        function onCloseNetworkRequestToUI() {
            id_mainWindow.g_int_error_code = -1
            id_mainWindow.g_str_error_msg = "Disconnected."
            id_networkErrorScreen_loader.active = true
        }
    }

    // ---- UI timer: the data manager's ticks ----------------------------------------------
    property int m_count_50ms: 0
    property int m_count_100ms: 0
    property bool m_f_initial_trigger: true
    Timer {
        id: uiTimer
        interval: 50
        repeat: true
        running: id_main_gamen_loader.active
        onRunningChanged: {
            if (!running)
                id_mainWindow.m_f_initial_trigger = true
        }
        onTriggered: {
            var w = id_mainWindow
            w.m_count_50ms += 1
            if (w.m_count_50ms % 5 === 0)
                w.g_afv_blink_counter += 1
            if (w.g_f_offline_mode && !id_select_screen.active)
                manager.uiTimer_50msec_tick()
            if (w.m_count_50ms % 2 === 0)
                return
            w.m_count_100ms += 1
            if (w.m_count_100ms % 10 === 0)
                w.g_f_snapshot_blink = !w.g_f_snapshot_blink
            if (!w.g_f_offline_mode)
                manager.uiTimer_100msec_tick(w.m_f_initial_trigger ? 1 : 0)
            w.m_f_initial_trigger = false
        }
    }

    function loaderStatusName(s) {
        switch (s) {
        case Loader.Error: return "Loader.Error"
        case Loader.Null: return "Loader.Null"
        case Loader.Ready: return "Loader.Ready"
        case Loader.Loading: return "Loader.Loading"
        }
        return "" + s
    }

    // ---- background ------------------------------------------------------------------------
    // The connection screen covers the background: start-up sets this once the
    // first frame is out, and the pictures are decoded then, off the GUI thread.
    property bool g_f_first_frame_shown: false
    Item {
        id: id_background
        anchors.fill: parent
        visible: !g_f_fulldisplay_mode
        Image {
            id: id_bg_main
            objectName: "background_main"
            width: 1024 * g_home_pt
            height: 748 * g_home_pt
            x: id_mainWindow.width - width
            y: 0
            fillMode: Image.PreserveAspectFit
            source: g_f_first_frame_shown ? "qrc:/remoteimage/main_bg.png" : ""
            asynchronous: true
        }
        Image {
            id: id_bg_intermediate
            width: 1024 * g_home_pt
            x: id_mainWindow.width - width
            y: id_bg_main.y + id_bg_main.height - 13
            height: Math.max(0, id_bg_bottom.y)
            fillMode: Image.Stretch
            source: g_f_first_frame_shown ? "qrc:/remoteimage/main_bg_intermediate.png" : ""
            asynchronous: true
        }
        Image {
            id: id_bg_bottom
            width: 1024 * g_home_pt
            height: 12 * g_home_pt
            x: id_mainWindow.width - width
            y: id_mainWindow.height - height
            fillMode: Image.PreserveAspectFit
            source: g_f_first_frame_shown ? "qrc:/remoteimage/main_bg_bottom.png" : ""
            asynchronous: true
        }
    }

    // ---- areas -------------------------------------------------------------------------------
    Loader {
        id: id_right_area_loader
        objectName: "right_area_loader"
        active: false
        visible: !g_f_fulldisplay_mode
        x: id_mainWindow.width - 100 * g_home_pt
        y: 0
        width: 100 * g_home_pt
        height: id_mainWindow.height
        source: "qrc:/remoteqml/ZRightArea.qml"
    }

    Loader {
        id: id_main_gamen_loader
        objectName: "gamen_loader"
        active: false
        x: g_f_fulldisplay_mode ? (id_mainWindow.width - 800 * g_pt) / 2 : g_left_width
        y: g_f_fulldisplay_mode ? (id_mainWindow.height - g_pt * (440 + 16 * g_home_pt)) / 2 : 0
        source: "qrc:/qml/WvMain.qml"
        onActiveChanged: {
            if (!active)
                id_kbinput_loader.active = false
        }
        onStatusChanged: {
            console.debug("loader status :", id_mainWindow.loaderStatusName(status))
            if (status === Loader.Null)
                id_select_screen.active = true
            else if (status === Loader.Ready)
                g_c_shura.completed_wvmain()
        }
    }

    // The block shown on the console screen and its modules, for the strips.
    readonly property var m_shownBlockModules: {
        var blocks = manager ? manager.blocks : null
        var b = m_dispBlockIndex
        if (!blocks || b < 0 || b >= blocks.length || !blocks[b])
            return []
        return blocks[b].block
    }
    readonly property int m_shownLayerAssign: manager && m_dispBlockIndex >= 0
                                              ? Tables.at(manager.layerKeyAssign, Math.floor(m_dispBlockIndex / g_numScreens), 13)
                                              : 13

    Loader {
        id: id_small_fader_loader
        objectName: "small_fader_loader"
        active: false
        visible: !g_f_fulldisplay_mode && g_fader_mode === 0 && !id_kbinput_loader.m_f_shown
        x: g_left_width
        y: g_bottom_y
        width: g_lcd_width
        height: g_bottom_height
        source: "qrc:/remoteqml/ZSmallFaderStrips.qml"
    }
    Loader {
        id: id_small_sendsonfader_loader
        objectName: "small_sendsonfader_loader"
        active: false
        visible: !g_f_fulldisplay_mode && g_fader_mode === 1
        x: g_left_width
        y: g_bottom_y
        width: g_lcd_width
        height: g_bottom_height
        // The strips are built the first time the mode shows, then kept.
        property bool m_shownOnce: false
        onVisibleChanged: if (visible) m_shownOnce = true
        source: visible || m_shownOnce ? "qrc:/remoteqml/ZSmallSendsOnFader.qml" : ""
    }
    Loader {
        id: id_small_faderstartlevel_loader
        objectName: "small_faderstartlevel_loader"
        active: false
        visible: !g_f_fulldisplay_mode && g_fader_mode === 3
        x: g_left_width
        y: g_bottom_y
        width: g_lcd_width
        height: g_bottom_height
        readonly property QtObject m_udcViewModel: typeof viewManager !== "undefined" && viewManager
                                                   ? viewManager.getViewModel(WvViewManager.KUserDefinedControlsView, 0) : null
        // The stored start level is taken over each time the fader shows.
        onVisibleChanged: {
            if (visible)
                m_shownOnce = true
            if (visible && m_udcViewModel)
                m_udcViewModel.faderPos = manager.userDefinedControls.faderStartLevel
        }
        // The fader is built the first time the mode shows, then kept.
        property bool m_shownOnce: false
        source: visible || m_shownOnce ? "qrc:/remoteqml/ZSmallFaderStartLevel.qml" : ""
    }
    Loader {
        id: id_kbinput_loader
        objectName: "kbinput_loader"
        active: false
        // The host decides which panel applies; the loader shows it by the window's rule.
        readonly property string m_panel: item ? item.m_panel : ""
        readonly property bool m_f_shown: active && !g_f_faderpin && g_f_keypad_in_kbinput && !g_f_fulldisplay_mode
                                          && (Tables.isMasterPanel(m_panel)
                                              || (!g_f_keylock_LCDSection && m_panel !== ""))
        visible: m_f_shown
        x: g_left_width
        y: g_bottom_y
        width: g_lcd_width
        height: g_bottom_height
        source: "qrc:/remoteqml/ZKbinputArea.qml"
        onStatusChanged: {
            console.debug("id_kbinput_loader status :", id_mainWindow.loaderStatusName(status))
            if (status === Loader.Null) {
                active = false
                id_right_area_loader.active = false
                id_left_area_loader.active = false
                id_info_loader.active = false
                id_small_fader_loader.active = false
                id_small_sendsonfader_loader.active = false
                id_small_faderstartlevel_loader.active = false
            } else if (status === Loader.Ready) {
                id_mainWindow.udc = manager.userDefinedControls
                id_mainWindow.g_fader_mode_binding()
                active = true
                id_right_area_loader.active = true
                id_left_area_loader.active = true
                id_small_fader_loader.active = true
                id_small_sendsonfader_loader.active = true
                id_small_faderstartlevel_loader.active = true
            }
        }
    }

    Loader {
        id: id_left_area_loader
        objectName: "left_area_loader"
        active: false
        visible: !g_f_fulldisplay_mode
        x: 0
        y: 0
        width: g_left_width
        height: id_mainWindow.height
        source: "qrc:/remoteqml/ZLeftArea.qml"
    }

    Loader {
        id: id_select_screen
        objectName: "select_screen"
        active: true
        anchors.fill: parent
        source: "qrc:/remoteqml/ZSSelect.qml"
    }

    // ---- overlays -------------------------------------------------------------------------------
    // Hides the strips' selection frames under an open fader overlay.
    Rectangle {
        id: id_cover_bar
        objectName: "cover_bar"
        visible: m_f_overlay_loaded
        x: g_left_width - 2 * g_home_pt
        width: g_lcd_width + 4 * g_home_pt
        height: g_bottom_height
        anchors.bottom: parent.bottom
        color: "black"
        z: 443
    }
    Loader {
        id: id_middlefader_loader
        // On the overlay layer, above the console screen's popup.
        parent: zatta.popupLayer(id_mainWindow.contentItem)
        objectName: "middlefader_loader"
        active: false
        visible: !g_f_fulldisplay_mode
        z: 444
        x: g_left_width
        y: 0
        width: g_lcd_width
        height: id_mainWindow.height
        source: "qrc:/remoteqml/ZZMiddleFaderArea.qml"
    }
    Loader {
        id: id_largefader_loader
        // On the overlay layer, above the console screen's popup.
        parent: zatta.popupLayer(id_mainWindow.contentItem)
        objectName: "largefader_loader"
        active: g_f_largefader && g_fader_mode === 0
        z: 555
        x: g_left_width
        y: 0
        width: g_lcd_width
        height: id_mainWindow.height
        source: "qrc:/remoteqml/ZZLargeFaderArea.qml"
    }
    Loader {
        id: id_large_sends_on_fader_loader
        // On the overlay layer, above the console screen's popup.
        parent: zatta.popupLayer(id_mainWindow.contentItem)
        objectName: "large_sends_on_fader_loader"
        active: g_f_largefader && g_fader_mode === 1
        z: 555
        x: g_left_width
        y: 0
        width: g_lcd_width
        height: id_mainWindow.height
        source: "qrc:/remoteqml/ZZLargeSendsOnFaderArea.qml"
    }
    Loader {
        id: id_middle_sendsonfader_loader
        // On the overlay layer, above the console screen's popup.
        parent: zatta.popupLayer(id_mainWindow.contentItem)
        objectName: "middle_sendsonfader_loader"
        active: g_f_middle_sendsonfader
        visible: !g_f_fulldisplay_mode
        z: 556
        x: g_left_width
        y: 0
        width: g_lcd_width
        height: id_mainWindow.height
        source: "qrc:/remoteqml/ZZMiddleSendsOnFaderArea.qml"
    }
    Loader {
        id: id_appmenu_loader
        objectName: "appmenu_loader"
        active: false
        z: 666
        anchors.fill: parent
        source: "qrc:/remoteqml/ZAppMenu.qml"
    }
    // Focus catcher: shown while a text field of the window is being edited;
    // the next click anywhere ends that edit instead of reaching what lies below.
    MouseArea {
        id: focusRobber
        objectName: "focusRobber"
        property var victim: null
        visible: false
        z: 999
        anchors.fill: parent
        onClicked: {
            visible = false
            if (victim)
                victim.focus = false
        }
        onWheel: function (wheel) { wheel.accepted = true }
    }
    Loader {
        id: id_info_loader
        objectName: "info_loader"
        active: false
        z: 9999
        anchors.fill: parent
        source: "qrc:/remoteqml/ZDebugInfo.qml"
    }

    // ---- application menu and debug tools --------------------------------------------------
    readonly property int g_num_debugstr_type: 5
    property int g_debugstr_type: 0
    property bool m_f_encoder: false
    property string g_str_did: "e1000000"
    property string g_str_data: "12"
    Loader {
        id: readrequest_loader
        objectName: "readrequest_loader"
        active: false
        z: 99997
        anchors.fill: parent
        source: "qrc:/remoteqml/ZReadRequestWindow.qml"
    }
    Loader {
        id: id_didbank_value_loader
        objectName: "didbank_value_loader"
        active: false
        z: 99997
        anchors.fill: parent
        source: "qrc:/remoteqml/ZDidBankWindow.qml"
    }
    Loader {
        objectName: "encoder_dial_loader"
        active: m_f_encoder
        z: 445
        x: g_left_width
        y: g_bottom_y
        width: g_lcd_width
        height: 140 * g_home_pt
        source: "qrc:/remoteqml/ZEncoderDial.qml"
    }
    // The menu's actions that close it run here, outside the menu's own items.
    function func_appmenu_fulldisplay(viewType) {
        g_f_fulldisplay_mode = !g_f_fulldisplay_mode
        id_appmenu_loader.active = false
        if (g_f_fulldisplay_mode && id_main_gamen_loader.item)
            id_main_gamen_loader.item.pageChangeWithParam(0, viewType, [], false)
    }
    function func_appmenu_lock_setup() {
        id_appmenu_loader.active = false
        manager.hardsim("hsim_changeview", WvViewManager.KLockSetupView, 0)
    }
    function func_app_disconnect(save) {
        g_func_request_fader_kbinput("home")
        manager.ulx_disconnect(save)
        manager.selectedSection = WvDataManager.KSelectNone
        manager.ulx_resetHome()
        id_appmenu_loader.active = false
        id_main_gamen_loader.active = false
    }
    // The debug tools column, top to bottom.
    function func_debug_tool(index) {
        switch (index) {
        case 0:
            g_debugstr_type += 1
            id_info_loader.active = true
            break
        case 1:
            id_appmenu_loader.active = false
            id_didbank_value_loader.active = true
            id_info_loader.active = true
            break
        case 2:
            id_info_loader.active = !id_info_loader.active
            id_didbank_value_loader.active = false
            break
        case 3:
            m_f_encoder = !m_f_encoder
            break
        case 4:
            manager.setAppMeterEnable(!manager.appMeterEnable)
            break
        case 5:
            readrequest_loader.active = true
            break
        case 6:
            open_log()
            bplog.logToUI()
            id_appmenu_loader.active = false
            break
        }
    }
    // Message window.
    property string messageStr: ""
    Loader {
        id: id_message_loader
        objectName: "message_loader"
        active: false
        z: 99997
        anchors.fill: parent
        sourceComponent: Component {
            Rectangle {
                objectName: "message_screen"
                color: "#80121212"
                MouseArea {
                    anchors.fill: parent
                    onWheel: function (wheel) { wheel.accepted = true }
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 575 * g_home_pt
                    height: 620 * g_home_pt
                    color: "#BABABA"
                    border.color: "black"
                    border.width: 3 * g_home_pt
                    radius: 5 * g_home_pt
                    ZText {
                        objectName: "message_text"
                        x: 50 * g_home_pt
                        y: 59 * g_home_pt
                        width: 475 * g_home_pt
                        height: 536 * g_home_pt
                        font.pixelSize: 16 * g_home_pt
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: id_mainWindow.messageStr
                    }
                    Image {
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.topMargin: 13 * g_home_pt
                        anchors.rightMargin: 17 * g_home_pt
                        width: 44 * g_home_pt
                        height: 44 * g_home_pt
                        fillMode: Image.Stretch
                        source: "qrc:/remoteimage/zmenu_batten.png"
                        MouseArea {
                            objectName: "message_close"
                            anchors.fill: parent
                            onClicked: id_message_loader.active = false
                        }
                    }
                }
            }
        }
    }

    // Network-error screen.
    property int g_int_error_code: 0
    property string g_str_error_msg: ""
    Loader {
        id: id_networkErrorScreen_loader
        objectName: "networkErrorScreen_loader"
        active: false
        z: 99998
        anchors.fill: parent
        onActiveChanged: id_message_loader.active = false
        sourceComponent: Component {
            Rectangle {
                objectName: "networkerror_screen"
                color: "#80121212"
                MouseArea {
                    anchors.fill: parent
                    onWheel: function (wheel) { wheel.accepted = true }
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 800 * g_home_pt
                    height: 600 * g_home_pt
                    color: "#BABABA"
                    border.color: "black"
                    border.width: 3 * g_home_pt
                    radius: 5 * g_home_pt
                    Column {
                        anchors.centerIn: parent
                        spacing: 40 * g_home_pt
                        ZText {
                            objectName: "networkerror_text"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: id_mainWindow.g_str_error_msg
                            textFormat: Text.PlainText
                            font.pixelSize: 18 * g_home_pt
                            color: "black"
                        }
                        ZMenuButton {
                            objectName: "networkerror_ok"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 220 * g_home_pt
                            height: 50 * g_home_pt
                            m_text: "OK"
                            onClicked: id_mainWindow.func_network_error_ok()
                        }
                    }
                }
            }
        }
    }
    function func_network_error_ok() {
        id_networkErrorScreen_loader.active = false
        g_func_request_fader_kbinput("home")
        manager.selectedSection = 0
        manager.ulx_resetHome()
        manager.ulx_disconnect(false)
        readrequest_loader.active = false
        // Closing the menu takes its disconnect confirmation with it.
        id_appmenu_loader.active = false
        if (id_main_gamen_loader.active)
            id_main_gamen_loader.active = false
    }

    // Processing lock while the console reports a long operation.
    Rectangle {
        objectName: "processing_lock"
        anchors.fill: parent
        z: 99998
        visible: g_f_hontai_processing
        color: "#80111111"
        MouseArea {
            anchors.fill: parent
            enabled: parent.visible
            onWheel: function (wheel) { wheel.accepted = true }
        }
    }

    // Initializing indicator.
    Loader {
        id: id_gruguru_loader
        objectName: "gruguru_loader"
        active: id_mainWindow.m_f_show_initializing
        z: 99998
        anchors.fill: parent
        sourceComponent: Component {
            Rectangle {
                objectName: "initializing_overlay"
                color: "#80111111"
                MouseArea {
                    anchors.fill: parent
                    onWheel: function (wheel) { wheel.accepted = true }
                }
                ZBusyBar {
                    anchors.centerIn: parent
                    width: 300 * g_home_pt
                    m_trackColor: "#80e6e6e6"
                }
            }
        }
    }

    // Close confirmation of the offline editor.
    Loader {
        id: id_terminate_loader
        objectName: "terminate_loader"
        active: false
        z: 123456
        anchors.fill: parent
        sourceComponent: Component {
            Rectangle {
                objectName: "terminate_dialog"
                color: "#80111111"
                MouseArea {
                    anchors.fill: parent
                    onWheel: function (wheel) { wheel.accepted = true }
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 800 * g_home_pt
                    height: 600 * g_home_pt
                    color: "#BABABA"
                    border.color: "black"
                    border.width: 3 * g_home_pt
                    radius: 5 * g_home_pt
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        spacing: 50 * g_home_pt
                        ZText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            horizontalAlignment: Text.AlignHCenter
                            text: "Do you want to save changes before closing the app? \n (The saved changes will automatically be loaded when reopening the app.)"
                            font.pixelSize: 18 * g_home_pt
                            color: "black"
                        }
                        Row {
                            x: 20 * g_home_pt
                            spacing: 20 * g_home_pt
                            Repeater {
                                model: [
                                    { name: "save_and_close", text: "Save and Close", w: 280 },
                                    { name: "close_without_save", text: "Close without Save", w: 280 },
                                    { name: "cancel", text: "Cancel", w: 150 }
                                ]
                                ZPTextButton {
                                    objectName: modelData.name
                                    width: modelData.w * g_home_pt
                                    height: 50 * g_home_pt
                                    m_Rectangle.radius: 5 * g_home_pt
                                    m_Rectangle.border.color: "#707070"
                                    m_Rectangle.border.width: g_home_pt
                                    m_Rectangle.color: "#E4E4E4"
                                    m_text: modelData.text
                                    m_color: "black"
                                    m_id_text.font.pixelSize: 18 * g_home_pt
                                    onClicked: id_mainWindow.func_terminate_choice(index)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    function func_terminate_choice(choice) {
        if (choice === 2) {
            id_terminate_loader.active = false
            return
        }
        manager.releaseDoubleBoot()
        manager.offline_close_request(choice === 0)
    }

    // Log screen, made when first opened.
    Loader {
        id: id_logscreen_loader
        objectName: "logscreen_loader"
        active: false
        source: "qrc:/remoteqml/ZLogPopup.qml"
    }
}

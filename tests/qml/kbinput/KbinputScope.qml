import QtQuick

// Stand-in window scope of the entry panels: the window's globals and focus
// request, a view model and a manager that record every call, and the
// manager's state a test sets.
Item {
    id: scope
    width: 820
    height: 300

    property real g_pt: 1
    property real g_home_pt: 1
    property real g_lcd_width: 800
    property real g_kbinput_height: 268
    property string _fontFamilyName: "Noto Sans"
    property string _fontStyleName: "Bold"
    property string _condFontFamilyName: "Noto Sans"
    property string _condFontStyleName: "Condensed Bold"
    property string _extCondFontFamilyName: "Noto Sans"
    property string _extCondFontStyleName: "ExtraCondensed Bold"
    property color uiColorOff: "#000000"
    property color uiColorBlue: "#0808a4"
    property color uiColorSkyBlue: "#09a2d1"
    property color uiColorGreen: "#037a55"
    property color uiColorLightGreen: "#4eb528"
    property color uiColorYellow: "#ada902"
    property color uiColorOrange: "#cc5f37"
    property color uiColorRed: "#be0000"
    property color uiColorPink: "#b7267c"
    property color uiColorViolet: "#6b1dc4"
    property color uiColorWhite: "#ffffff"
    property var moduleNameList: []
    property var moduleNameUpperList: []
    property int g_afv_blink_counter: 0
    property QtObject utils: QtObject { function getColor(index) { return "white" } }

    property bool g_f_panbal_kbinput: false
    property var g_selected_textinput: null
    property var g_YF_chedit_index_from_left: null
    property var g_YF_home_module_index: null
    property var g_YF_home_selectedSection: null
    property var g_YF_home_send_index: null
    property var g_YF_home_prev_selectedSection: null
    property var g_YF_home_prev_send_index: null
    property bool g_f_masterfader_kbinput: false
    property bool g_f_sendsonfader_kbinput: false
    property bool g_f_keylock_SelKeys: false
    property var g_fader_mode: 0
    property int m_g_currentViewChId: 0xFFFF
    readonly property Item id_mainWindow: scope
    signal sig_notifyTextInput()
    signal sig_select_master_fader_kbinput(string type)
    onG_selected_textinputChanged: sig_notifyTextInput()

    // Every call to the window, the view model or the manager, in order.
    property var calls: []
    function clearCalls() { calls = [] }
    function callsNamed(name) { return calls.filter(c => c[0] === name).map(c => c.slice(1)) }

    function g_func_request_focus(arg_module_index, arg_selectedSection, arg_send_index) {
        calls.push(["focus", arg_module_index, arg_selectedSection, arg_send_index])
        g_YF_home_module_index = arg_module_index
        g_YF_home_selectedSection = arg_selectedSection
        g_YF_home_send_index = arg_send_index
        if (arg_selectedSection !== null)
            g_YF_home_prev_selectedSection = arg_selectedSection
        if (arg_send_index !== null)
            g_YF_home_prev_send_index = arg_send_index
    }
    function g_func_request_fader_kbinput(arg_str) { calls.push(["kbinput", arg_str]) }
    function g_func_request_keypad(arg_f, arg_f_suppress_animation) {
        calls.push(["keypad", arg_f, arg_f_suppress_animation])
        if (!arg_f)
            g_YF_chedit_index_from_left = null
    }

    property Item id_main_gamen_loader: Item { property QtObject item: QtObject { property int dispBlockIndex: 0 } }
    property QtObject viewModel: QtObject {
        function handleEncoderEvent_public(slot, steps) { scope.calls.push(["steps", slot, steps]) }
        function setSend_CHID_public(chid, index) { scope.calls.push(["setSend", chid, index]) }
        function setPan_CHID_public(chid, value) { scope.calls.push(["setPan", chid, value]) }
    }
    property QtObject viewManager: QtObject {
        function getViewModel(type, screen) { return scope.viewModel }
    }
    property QtObject manager: QtObject {
        property bool ctrl: false
        property string clipboard: ""
        property int selectedSection: 0
        property int sendsAreaMode: 0
        property bool showSendAll: false
        property int selectedIndexAll: -1
        property int selectedSends4xBlocksIndex: 0
        property int verticalOffset: 0
        property real selectedIndexIn4XView: 0
        property var sendsIndexes: []
        property var blocks: []
        property var editModule: []
        property var slot: []
        property QtObject externalDante: null
        property QtObject internalDante: null
        property QtObject preferences: QtObject {
            property int analogReferenceLevel: 4
            property int digitalReferenceLevel: -20
        }
        property QtObject autoMixer: QtObject { property var chWeight: [] }
        property QtObject kvFxParams: QtObject {
            function doubleToText_app(value, type, offset) { return value.toFixed(2) }
        }
        property QtObject mainLRModule: null
        property int sendsOnFaderMix: 0xFFFF
        property var modules: ({})
        function getModule(chid) { return modules[chid] ?? null }
        function getCtrlState() { return ctrl }
        function getClipboard() { return ctrl ? clipboard : "" }
        function setClipboard(text) { scope.calls.push(["setClipboard", text]) }
        function hardsim(name, code, value) { scope.calls.push([name, code, value]) }
        function hardsim_fx(chid, offset, text) { scope.calls.push(["hardsim_fx", chid, offset, text]) }
        function updateEncoderValJouGeButton(slot, step) { scope.calls.push(["button", slot, step]) }
    }
}

import QtQuick

// Stand-in window scope of the strips: the main window's names they read, and a
// manager that records every command instead of acting on a console.
Item {
    id: scope
    width: 900
    height: 300

    property real g_pt: 1
    property real g_home_pt: 1
    property real g_bottom_height: 268
    property int g_numScreens: 2
    property string _fontFamilyName: "Noto Sans"
    property string _fontStyleName: "Bold"
    property bool g_f_offline_mode: true
    property bool g_f_viewmgr_blinkstate: true
    property int g_afv_blink_counter: 0
    property real g_sof_opacity: 0.4
    property bool g_f_keylock_Faders: false
    property bool g_f_keylock_MuteKeys: false
    property bool g_f_keylock_SoloKeys: false
    property bool g_f_keylock_SelKeys: false
    property bool g_f_keylock_LCDSection: false
    property bool g_f_faderpin: false
    property var g_middlefader_index: null
    property bool g_f_largefader: false
    property bool g_f_middle_sendsonfader: false
    property var g_YF_chedit_index_from_left: null
    property var m_g_currentViewType: null
    property color uiColorOffGray: "#5a5a5a"
    property color uiColorBlue: "#0808a4"

    // Every call the components make to the window or the manager, in order.
    property var calls: []
    function clearCalls() { calls = [] }
    function callsNamed(name) { return calls.filter(c => c[0] === name) }

    function g_func_faderpin_animation() { calls.push(["faderpin_animation"]) }
    function g_func_request_keypad(arg_f, arg_f_suppress) { calls.push(["keypad", arg_f, arg_f_suppress]) }
    function g_func_request_fader_kbinput(name) { calls.push(["kbinput", name]) }

    readonly property var m_colours: ["#000000", "#0808a4", "#09a2d1", "#037a55", "#4eb528", "#ada902",
                                      "#cc5f37", "#be0000", "#b7267c", "#6b1dc4", "#ffffff"]
    property QtObject utils: QtObject {
        function getColor(index) { return (index >= 0 && index <= 10) ? scope.m_colours[index] : "white" }
    }

    property Item id_middlefader_loader: Item { property bool active: true }
    property Item id_main_gamen_loader: Item { property QtObject item: QtObject { property int dispBlockIndex: 0 } }
    property QtObject viewManager: QtObject {
        property QtObject ulx_currentViewModel: QtObject { property int channelId: -1 }
    }

    property QtObject manager: QtObject {
        property bool ctrl: false
        property int sendsOnFaderMix: 0xFFFF
        property var dca: []
        property var dcaHierarchy: []
        property var layerKeyAssign: [0, 1, 2]
        property var keyLock: []
        property var blocks: []
        property var modules: ({})
        property QtObject preferences: QtObject { property bool muteButtonBlink: false }
        function appCtrlkeyPressed() { return ctrl }
        function getCtrlState() { return ctrl }
        function getClipboard() { return "" }
        function setClipboard(text) { scope.calls.push(["setClipboard", text]) }
        function getModule(chid) { return modules[chid] ?? null }
        function hardsim(name, code, value) { scope.calls.push([name, code, value]) }
        function updateEncoderValFineCtrl(position, count) { scope.calls.push(["encoder", position, count]) }
    }
}

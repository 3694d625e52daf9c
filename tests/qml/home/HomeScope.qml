import QtQuick

// Stand-in window and screen-frame scope of the home page: the names the page
// reads from its surroundings, and a manager that holds what a test sets and
// records the calls made to it.
Item {
    id: scope
    width: 800
    height: 480

    property real g_pt: 1
    property real g_home_pt: 1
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
    property var g_YF_home_module_index: null
    property var g_YF_chedit_index_from_left: null
    property int screenId: 0
    // The error strip's shared state: no errors.
    property int errorCounts: 0
    property bool errorPopupOpening: false
    property string errorPopupText: ""
    property bool redLineBlink: false
    property int marqueeInitPause: 2000
    property int marqueeMillisPerChar: 300
    property int errorPopupIndex: 0
    property int errorPopupPos: 0
    property int errorLastPos: 0
    property int errorWarningTotal: 0
    property var errorHistories: []
    function errorMessageInfo() { return [] }
    property var homeSelectRect: ({ y: 0, height: 0, borderWidth: 2 })
    property bool bussSelectWindowEnabled: false
    property bool selectWindowPin: false
    property int selectWindowScreen: 0
    property int _selectedBuss: manager.selectedSends4xBlocksIndex
    property real _scrY: 0
    property int _send4XIndex: 0
    readonly property int _selectIndicatorHeight: 73
    readonly property color _selectedFillGrey: "#333333"
    property var moduleNameList: []
    property var moduleNameUpperList: []

    // Every screen change and focus request, in order.
    property var calls: []
    function clearCalls() { calls = [] }
    function callsNamed(name) { return calls.filter(c => c[0] === name) }
    function pageChangeWithCh(view, moduleIndex, chid) { calls.push(["pageChangeWithCh", view, moduleIndex, chid]) }
    function pageChangeWithParam(view, param) { calls.push(["pageChangeWithParam", view, param]) }
    function pageChangeFullscreen(screen, chid) { calls.push(["pageChangeFullscreen", screen, chid]) }
    function g_func_request_keypad(arg_f, arg_s) { calls.push(["keypad", arg_f]) }
    function g_func_request_focus(index, section, send) {
        g_YF_home_module_index = index
        calls.push(["focus", index, section, send])
    }

    // The sends area's and pan section's surroundings: the four-send page, bus
    // colours, palette and the send/pan page change.
    readonly property var sendType: manager.sendType
    property string appMode: "APP"
    property color uiColorOffGray: "#5a5a5a"
    property color sendLevelGrayBarColorMinus: "#585858"
    property color sendLevelGrayBarColorPlus: "#6E6E6E"
    property color mixSendLevelOrangeBarColorPlus: "#FBE645"
    property color fxSendLevelGreenBarColorPlus: "#E2FF81"
    readonly property color _selectedFillBlue: Qt.rgba(0.133, 0.631, 1.0, 0.3)
    readonly property int _selectPanHeight: 39
    readonly property int sends4xHeight: 41
    property bool g_f_faderpin: false
    readonly property real g_selectedIndexIn4XView: manager.selectedIndexIn4XView
    // The page as the screen frame gives it.
    property int index4x1stForSends4x: 0
    property var namesForSends4x: ["MIX 1", "MIX 2", "MIX 3", "MIX 4"]
    property var mixColorList: [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]
    property int fx1ModuleColor: 0
    property int fx2ModuleColor: 0
    property int fx3ModuleColor: 0
    property int fx4ModuleColor: 0
    property int mainModuleColor: 0

    function pageChangeWithChModuleIndexParam(view, moduleIndex, chid, param) {
        calls.push(["pageParam", view, moduleIndex, chid, param])
    }

    property QtObject viewManager: QtObject {
        property QtObject model: QtObject { function updateLedEncoder() { scope.calls.push(["leds"]) }
            function setSendLevelToZero(chid, position) { scope.calls.push(["zero", chid, position]) }
        }
        function getViewModel(type, screen) { return model }
    }

    property QtObject manager: QtObject {
        signal blockIndexesChanged()
        property var blocks: []
        property var empty_blocks: null
        property int numScreens: 2
        property var layerKeyAssign: [0, 1, 2, 3, 4, 5, 13]
        property var customLayerAssign: []
        property var sendType: []
        property int selectedSection: 0
        property int selectedHeight: 0
        property int verticalOffset: 0
        property int sendsAreaMode: 0
        property bool sendAllSelected: false
        property bool showSendAll: false
        property bool recalling: false
        property bool disableOperation: true
        property bool initialized: true
        property bool indicatorSelected: selectedSection === 1
        property bool fullscreenMode: false
        property QtObject meterManager: null
        property QtObject names: null
        property QtObject router: null
        property QtObject preferences: null
        property QtObject kvFxParams: QtObject {
            function doubleToText(v, t, p) { return "" }
        }
        property var dca: []
        property var link: []
        property int selectedIndexAll: -1
        property var sendsIndexes: []
        property var bussFixed: []
        property var sends4xIndex: []
        property int selectedSends4xBlocksIndex: 0
        property int meterPoint: 4
        property int meterHeadroomDisp: 0
        property var geq: []
        property var modules: ({})
        property var routerIns: ({})
        function getModule(chid) { return modules[chid] ?? null }
        function isLinkedLFromChid(chid) { return link[chid] === "L" }
        function isLinkedRFromChid(chid) { return link[chid] === "R" }
        function getRouterInFromChid(chid) { return routerIns[chid] ?? 0 }
        function loadedHome(block) { scope.calls.push(["loadedHome", block]) }
        function availableToShowBussSelectWindow(screen) { return true }
        function updateUserkeyLedHome4xSend() { scope.calls.push(["userkeyLed"]) }
        function debugEraseNextAck() {}
        function debugChangeToIdleMailboxMaster() {}
        function updateEncoderValFineCtrl(position, count) { scope.calls.push(["encoder", position, count]) }
        property bool panSelected: selectedSection === 5
        property int selectedIndexIn4XView: 0
        property bool homePressed: false
        property QtObject autoMixer: QtObject { property var chGroup: [] }
        property QtObject linkTable: QtObject {
            property int mixer1: 0
            property int mixer2: 0
            property int mixer3: 0
            property int mixer4: 0
            property int mixer5: 0
            property int mixer6: 0
            property int mixer7: 0
            property int mixer8: 0
            property int mixer9: 0
            property int mixer10: 0
            property int mixer11: 0
            property int mixer12: 0
            property int mixer13: 0
            property int mixer14: 0
            property int mixer15: 0
            property int mixer16: 0
            property int mixer17: 0
            property int mixer18: 0
            property int mixer19: 0
            property int mixer20: 0
            property int mixer21: 0
            property int mixer22: 0
        }
        // Exactly the flag of selectedIndexAll, as the data manager keeps it.
        property QtObject sendsSelected: QtObject {
            readonly property bool mix1Selected: scope.manager.selectedIndexAll === 0
            readonly property bool mix2Selected: scope.manager.selectedIndexAll === 1
            readonly property bool mix3Selected: scope.manager.selectedIndexAll === 2
            readonly property bool mix4Selected: scope.manager.selectedIndexAll === 3
            readonly property bool mix5Selected: scope.manager.selectedIndexAll === 4
            readonly property bool mix6Selected: scope.manager.selectedIndexAll === 5
            readonly property bool mix7Selected: scope.manager.selectedIndexAll === 6
            readonly property bool mix8Selected: scope.manager.selectedIndexAll === 7
            readonly property bool mix9Selected: scope.manager.selectedIndexAll === 8
            readonly property bool mix10Selected: scope.manager.selectedIndexAll === 9
            readonly property bool mix11Selected: scope.manager.selectedIndexAll === 10
            readonly property bool mix12Selected: scope.manager.selectedIndexAll === 11
            readonly property bool mix13Selected: scope.manager.selectedIndexAll === 12
            readonly property bool mix14Selected: scope.manager.selectedIndexAll === 13
            readonly property bool mix15Selected: scope.manager.selectedIndexAll === 14
            readonly property bool mix16Selected: scope.manager.selectedIndexAll === 15
            readonly property bool mix17Selected: scope.manager.selectedIndexAll === 16
            readonly property bool mix18Selected: scope.manager.selectedIndexAll === 17
            readonly property bool mix19Selected: scope.manager.selectedIndexAll === 18
            readonly property bool mix20Selected: scope.manager.selectedIndexAll === 19
            readonly property bool mix21Selected: scope.manager.selectedIndexAll === 20
            readonly property bool mix22Selected: scope.manager.selectedIndexAll === 21
            readonly property bool fx1Selected: scope.manager.selectedIndexAll === 22
            readonly property bool fx2Selected: scope.manager.selectedIndexAll === 23
            readonly property bool fx3Selected: scope.manager.selectedIndexAll === 24
            readonly property bool fx4Selected: scope.manager.selectedIndexAll === 25
        }
        function isHomePressed() { return homePressed }
        function hardsim(name, code, value) { scope.calls.push(["hardsim", name, code, value]) }
    }
}

import QtQuick

// Stand-in window, frame and screen scope of the overview columns: the names
// they read from their surroundings, a manager holding what a test sets, and
// records of every call made to it, to the view model and to the frame.
Item {
    id: scope
    width: 800
    height: 480

    property real g_pt: 1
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
    property color faderLevelBarColorPlus: "#E2FF81"
    property string appMode: "APP"
    property var g_YF_chedit_index_from_left: null
    property bool g_f_faderpin: false
    property int screenId: 0

    // The window's overview knob order, indexed by target (7 the fader level).
    property ListModel id_g_overviewOrderList: ListModel {
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
        ListElement { mPos: -1 }
    }
    readonly property ListModel g_overviewOrderList: id_g_overviewOrderList
    readonly property var m_colours: [uiColorOff, uiColorBlue, uiColorSkyBlue, uiColorGreen, uiColorLightGreen,
        uiColorYellow, uiColorOrange, uiColorRed, uiColorPink, uiColorViolet, uiColorWhite]
    property QtObject utils: QtObject {
        function getColor(index) { return (index >= 0 && index <= 10) ? scope.m_colours[index] : "white" }
    }

    // Every call, in order.
    property var calls: []
    function clearCalls() { calls = [] }
    function callsNamed(name) { return calls.filter(c => c[0] === name) }
    function g_func_request_keypad(arg_f, arg_s) {
        calls.push(["keypad", arg_f, arg_s])
        if (!arg_f)
            g_YF_chedit_index_from_left = null
    }
    function changeEditView(view) { calls.push(["changeEditView", view]) }
    function pageChangeWithParam(view, param) { calls.push(["pageChangeWithParam", view, param]) }

    // The edited module and the screen's view model.
    property var module: null
    property QtObject viewModel: QtObject {
        property var modules: ({})
        function getModule(chid) { return modules[chid] ?? null }
        function setAfvModuleEnable(on) { scope.calls.push(["setAfvModuleEnable", on]); return 0 }
        function toggleFxBypassSw() { scope.calls.push(["toggleFxBypassSw"]) }
        function setInsertPoint(type) { scope.calls.push(["setInsertPoint", type]); return 0 }
    }

    property QtObject viewManager: QtObject {
        property bool blinkState: false
        property QtObject mainModel: QtObject {
            function setFaderLevelToZero(chid) { scope.calls.push(["setFaderLevelToZero", chid]) }
        }
        function getViewModel(type, screen) { scope.calls.push(["getViewModel", type, screen]); return mainModel }
    }

    property QtObject manager: QtObject {
        property var dca: []
        property var dcaHierarchy: []
        property var link: []
        property var sendType: []
        property var modules: ({})
        property int delayUnit: 0
        property bool homePressed: false
        property QtObject autoMixer: null
        property QtObject router: null
        property QtObject inputSrcStatic: null
        property QtObject names: QtObject {
            property var dca: []
            property var muteGrp: []
            property var inputPort: []
            property var outputPort: []
        }
        property QtObject externalDante: QtObject {
            property var mountedDeviceDanteIndex: [-1, -1, -1, -1]
            property var exDanteDevice: []
        }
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
        function getModule(chid) { return modules[chid] ?? null }
        function isHomePressed() { return homePressed }
        function updateEncoderValFineCtrl(position, count) { scope.calls.push(["encoder", position, count]) }
    }

    function findNamed(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        var kids = item.children
        for (var i = 0; i < kids.length; ++i) {
            var hit = findNamed(kids[i], name)
            if (hit)
                return hit
        }
        return null
    }
}

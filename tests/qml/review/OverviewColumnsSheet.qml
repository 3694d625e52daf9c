import QtQuick
import WvRouter 1.0
import WvInputSource 1.0
import "qrc:/qml/ChEdit/Overview"
import "../overview"

// Review sheet of the overview's insert, delay, fader, FX and bus columns, the
// DCA and mute-group rows, the sends column and the insert point popup, with
// fixed values on a stand-in scope (grabbed by window_screenshots with
// AURIVOX_SHOT_REVIEW=overviewcols).
Rectangle {
    id: scope
    width: 1180
    height: 520
    color: "#000000"

    property real g_pt: 1
    property string _fontFamilyName: "Noto Sans"
    property string _fontStyleName: "Bold"
    property string _condFontFamilyName: "Noto Sans"
    property string _condFontStyleName: "Condensed Bold"
    property string _extCondFontFamilyName: "Noto Sans"
    property string _extCondFontStyleName: "ExtraCondensed Bold"
    property color faderLevelBarColorPlus: "#E2FF81"
    property string appMode: "APP"
    property var g_YF_chedit_index_from_left: 6
    property bool g_f_faderpin: false
    property int screenId: 0
    property alias g_overviewOrderList: orderList
    property alias id_g_overviewOrderList: orderList
    function g_func_request_keypad(show, pressed) {}
    function changeEditView(view) {}
    function pageChangeWithParam(view, param) {}
    ListModel {
        id: orderList
        ListElement { mPos: -1 }
        ListElement { mPos: 0 }
        ListElement { mPos: 1 }
        ListElement { mPos: 2 }
        ListElement { mPos: 3 }
        ListElement { mPos: 4 }
        ListElement { mPos: 5 }
        ListElement { mPos: 6 }
    }
    readonly property var m_colours: ["#000000", "#0808a4", "#09a2d1", "#037a55", "#4eb528", "#ada902", "#cc5f37",
        "#be0000", "#b7267c", "#6b1dc4", "#ffffff"]
    property QtObject utils: QtObject {
        function getColor(index) { return (index >= 0 && index <= 10) ? scope.m_colours[index] : "white" }
    }
    Component { id: groupModule; QtObject {
        property int colour: 0
        property QtObject module: QtObject { function value(did) { return colour } }
    } }
    property var groupModules: [0, 1, 2, 3, 4, 7, 10, 5].map(c => groupModule.createObject(scope, { colour: c }))
    property QtObject viewModel: QtObject {
        function getModule(chid) { return scope.groupModules[chid & 7] }
        function setAfvModuleEnable(on) { return 0 }
        function toggleFxBypassSw() {}
    }
    property QtObject viewManager: QtObject { property bool blinkState: true }

    component Name: QtObject { property string name: "" }
    component Hierarchy: QtObject { property var dcaParent: [false, false, false, false, false, false, false, false] }
    ROUTER { id: routerObject }
    InputSource { id: inputSourceObject }
    QtObject {
        id: autoMixerObject
        property bool isOn: true
        property var isGroupOn: [true, true, false, false]
        property var isGroupPriorityOn: [false, true, false, false]
        property var chGroup: [2, 2, 1]
        property var chPriority: [true, false]
        property int topPriorityGroup: 1
        property bool isTopPriorityOn: true
        function isEnableAutoMixer(chid) { return chid >= 0 && chid < 15 }
        function getGroupColor(group, on) { return ["#888888", "#FDC671", "#FB7878", "#C7B2DE", "#CBF266"][group] ?? "#888888" }
        function getGroupString(group) { return ["---", "A", "B", "C", "D"][group] ?? "---" }
    }
    property QtObject manager: QtObject {
        property var dca: []
        property var dcaHierarchy: [0, 1, 2, 3, 4, 5, 6, 7].map(() => hierarchyComponent.createObject(scope))
        property var link: []
        property var sendType: []
        property int delayUnit: 1
        property QtObject autoMixer: autoMixerObject
        property QtObject router: routerObject
        property QtObject inputSrcStatic: inputSourceObject
        property QtObject names: QtObject {
            property var dca: ["DCA 1", "DRUMS", "KEYBOARDS", "BRASSES12", "VOX", "FX", "BAND", "ALL"]
                .map(n => nameComponent.createObject(scope, { name: n }))
            property var muteGrp: ["MUTE1", "MUTE2", "AUDIENCE", "STAGE", "MUTE5", "MUTE6", "MUTE7", "MUTE8"]
                .map(n => nameComponent.createObject(scope, { name: n }))
            property var inputPort: [portComponent.createObject(scope)]
            property var outputPort: [portComponent.createObject(scope)]
        }
        property QtObject externalDante: QtObject {
            property var mountedDeviceDanteIndex: [0, -1, -1, -1]
            property var exDanteDevice: [deviceComponent.createObject(scope)]
        }
        property QtObject linkTable: QtObject {
            property int mixer3: 1
            property int mixer4: 2
        }
        function getModule(chid) { return null }
        function isHomePressed() { return false }
        function updateEncoderValFineCtrl(position, count) {}
    }
    Component { id: nameComponent; Name {} }
    Component { id: hierarchyComponent; Hierarchy {} }
    Component { id: deviceComponent; QtObject { property int unitId: 17; property bool isVirtual: true } }
    Component { id: portComponent; QtObject {
        property string fixedShortName: ""
        property string userName: ""
        property string fixedSbShortName: ""
        property bool isMounted: false
        property bool isVirtual: false
        property int unitId: 0
        property int sbPortNum: 0
    } }

    property QtObject module: ModuleStandIn {
        property int faderLevel: 700
        property bool afvModuleEnable: true
        property int afvModuleStatus: 0
        property int afvPortNum: 13
        property bool muteGrpAsgn01: true
        property bool muteGrpAsgn03: true
        property int sendLvl01: 800
        property int sendLvl02: 400
        property int sendLvl03: 1000
        property bool sendSwMix01: true
        property bool sendSwMix03: true
        property bool sendPreMix01: true
    }

    WvMuteGroupSettings { x: 10; y: 4; chid: 0; viewModel: scope.viewModel; module: scope.module }
    WvDcaSettings { x: 10; y: 60; chid: 0; viewModel: scope.viewModel; dca: manager.dca }
    WvSendsAll {
        x: 1060
        y: 250
        module: scope.module
        chtype: 0
        chid: 0
        stereoLink: { var l = []; for (var i = 0; i < 60; ++i) l.push(i === 41); return l }
        sendtype: manager.sendType
    }
    WvInsertPointButton { x: 560; y: 60; type: 0; popup: true }
    WvInsertPointPopup {
        id: pointPopup
        x: 720
        y: 0
        type: 0
    }
    // Opened once the sheet stands in its window.
    Timer { interval: 0; running: true; onTriggered: pointPopup.open() }

    Row {
        x: 40
        y: 180
        spacing: 28
        WvOverviewInsert {
            instEnable: true; instPoint: 0; instVis: true; module: scope.module; payload: scope.module.module
            preEqMeteringOn: true
        }
        WvOverviewInsert { instEnable: false; instPoint: 1; instVis: true; onMix: true; stereoLink: true; componentType: 8 }
        WvDelayTimeModule { delayOn: true; msec: 10.0; meter: 3.4; feet: 11.3; unit: 1 }
        WvDelayTimeModule { delayOn: false; msec: 341.322; meter: 117.3; feet: 384.8; unit: 0; m_index_from_left: -1 }
        WvOverviewFader {
            chid: 0; level: scope.module.faderLevel; muteEnable: false; componentType: 0; delayPoint: 1
        }
        WvOverviewFader { chid: 0x201; chType: 2; level: 0; muteEnable: true; preFaderMeteringvisible: true
                          preFaderMeteringOn: true }
        WvOverviewFX { chId: 3; postMeteringOn: true }
        WvOverviewMixBuss { chType: 3; chId: 2; stereoLink: true; meteringOn: true }
        WvOverviewMixBuss { chType: 4; chId: 0 }
    }
}

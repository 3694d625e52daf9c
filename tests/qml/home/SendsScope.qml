import QtQuick

// Stand-in scope of the sends area and pan section: the home scope plus the
// screen frame's four-send page, bus colours and palette, and a manager with the
// bus state and the calls the sections make.
HomeScope {
    id: sendsScope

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

    viewManager: QtObject {
        property QtObject model: QtObject {
            function updateLedEncoder() { sendsScope.calls.push(["leds"]) }
            function setSendLevelToZero(chid, position) { sendsScope.calls.push(["zero", chid, position]) }
        }
        function getViewModel(type, screen) { return model }
    }

    manager: QtObject {
        signal blockIndexesChanged()
        property var blocks: []
        property int numScreens: 2
        property var sendType: []
        property int selectedSection: 0
        property int selectedHeight: 0
        property int verticalOffset: 0
        property int sendsAreaMode: 0
        property bool showSendAll: false
        property bool panSelected: selectedSection === 5
        property bool fullscreenMode: false
        property var link: []
        property var sendsIndexes: []
        property var bussFixed: []
        property int selectedIndexIn4XView: 0
        property int selectedIndexAll: -1
        property int selectedSends4xBlocksIndex: 0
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
            readonly property bool mix1Selected: sendsScope.manager.selectedIndexAll === 0
            readonly property bool mix2Selected: sendsScope.manager.selectedIndexAll === 1
            readonly property bool mix3Selected: sendsScope.manager.selectedIndexAll === 2
            readonly property bool mix4Selected: sendsScope.manager.selectedIndexAll === 3
            readonly property bool mix5Selected: sendsScope.manager.selectedIndexAll === 4
            readonly property bool mix6Selected: sendsScope.manager.selectedIndexAll === 5
            readonly property bool mix7Selected: sendsScope.manager.selectedIndexAll === 6
            readonly property bool mix8Selected: sendsScope.manager.selectedIndexAll === 7
            readonly property bool mix9Selected: sendsScope.manager.selectedIndexAll === 8
            readonly property bool mix10Selected: sendsScope.manager.selectedIndexAll === 9
            readonly property bool mix11Selected: sendsScope.manager.selectedIndexAll === 10
            readonly property bool mix12Selected: sendsScope.manager.selectedIndexAll === 11
            readonly property bool mix13Selected: sendsScope.manager.selectedIndexAll === 12
            readonly property bool mix14Selected: sendsScope.manager.selectedIndexAll === 13
            readonly property bool mix15Selected: sendsScope.manager.selectedIndexAll === 14
            readonly property bool mix16Selected: sendsScope.manager.selectedIndexAll === 15
            readonly property bool mix17Selected: sendsScope.manager.selectedIndexAll === 16
            readonly property bool mix18Selected: sendsScope.manager.selectedIndexAll === 17
            readonly property bool mix19Selected: sendsScope.manager.selectedIndexAll === 18
            readonly property bool mix20Selected: sendsScope.manager.selectedIndexAll === 19
            readonly property bool mix21Selected: sendsScope.manager.selectedIndexAll === 20
            readonly property bool mix22Selected: sendsScope.manager.selectedIndexAll === 21
            readonly property bool fx1Selected: sendsScope.manager.selectedIndexAll === 22
            readonly property bool fx2Selected: sendsScope.manager.selectedIndexAll === 23
            readonly property bool fx3Selected: sendsScope.manager.selectedIndexAll === 24
            readonly property bool fx4Selected: sendsScope.manager.selectedIndexAll === 25
        }
        property var modules: ({})
        function getModule(chid) { return modules[chid] ?? null }
        function isHomePressed() { return homePressed }
        function hardsim(name, code, value) { sendsScope.calls.push(["hardsim", name, code, value]) }
        function updateEncoderValFineCtrl(position, count) { sendsScope.calls.push(["encoder", position, count]) }
    }
}

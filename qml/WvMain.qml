import QtQuick
import QtQuick.Controls
import WvFont 1.0
import "Common"
import "kvQml"
import "kvQml/Menu"
import "kvQml/ChEdit/Fx"
import "Menu"
import "Menu/UserDefinedControls"
import "Library/common"
import "WvErrorTable.js" as ErrorTable
import "WvViewTable.js" as ViewTable
import "WvManagerMembers.js" as Members
import "Home/WvHomeFrames.js" as HomeFrames

// The console's 800 x 480 touch screen: the home pages, the one screen loader
// and what must outlive the screens. The data manager calls its functions by
// name; loaded screens use them by bare name.
Item {
    id: wvmain
    objectName: "wvmain"
    width: 800
    height: 480
    visible: true
    transform: Scale { origin.x: 0; origin.y: 0; xScale: g_pt; yScale: g_pt }

    // ---- values of the data manager
    readonly property int numScreens: manager.numScreens
    readonly property int blk: manager.blockIndex !== undefined ? manager.blockIndex : 0
    readonly property var blkIndexes: manager.blockIndexes !== undefined ? manager.blockIndexes : []
    // lockedLayer holds one entry per screen; the host shows screen 0.
    readonly property int locked: manager.lockedLayer.length > 0 ? manager.lockedLayer[0] : -1
    readonly property int dispBlockIndex: blkIndexes.length > 0 ? blkIndexes[0] : 0
    readonly property var sendsIndexes: manager.sendsIndexes !== undefined ? manager.sendsIndexes : []

    // ---- values shared with the console screens
    readonly property int marqueeMillisPerChar: 300
    readonly property int marqueeInitPause: 2000
    readonly property color _selectedStroke: "white"
    readonly property color _selectedFillGrey: "#333333"
    readonly property color _selectedFillBlue: Qt.rgba(0.133, 0.631, 1.0, 0.3)
    readonly property int _selectIndicatorHeight: 73
    readonly property int _select4XHeight: 40
    readonly property int _selectPanHeight: 39
    readonly property int sends4xHeight: 41
    readonly property QtObject libraryConst: QtObject { readonly property int loopDelayMs: 500 }

    readonly property var moduleNameList: nameLists(false)
    readonly property var moduleNameUpperList: nameLists(true)

    // MIX 1-22, FX RTN 1-4, MAIN L/R: each binding follows its own colour only.
    readonly property QtObject moduleColorMap: manager.moduleColorMap
    readonly property int mix1ModuleColor: moduleColorMap.mix1
    readonly property int mix2ModuleColor: moduleColorMap.mix2
    readonly property int mix3ModuleColor: moduleColorMap.mix3
    readonly property int mix4ModuleColor: moduleColorMap.mix4
    readonly property int mix5ModuleColor: moduleColorMap.mix5
    readonly property int mix6ModuleColor: moduleColorMap.mix6
    readonly property int mix7ModuleColor: moduleColorMap.mix7
    readonly property int mix8ModuleColor: moduleColorMap.mix8
    readonly property int mix9ModuleColor: moduleColorMap.mix9
    readonly property int mix10ModuleColor: moduleColorMap.mix10
    readonly property int mix11ModuleColor: moduleColorMap.mix11
    readonly property int mix12ModuleColor: moduleColorMap.mix12
    readonly property int mix13ModuleColor: moduleColorMap.mix13
    readonly property int mix14ModuleColor: moduleColorMap.mix14
    readonly property int mix15ModuleColor: moduleColorMap.mix15
    readonly property int mix16ModuleColor: moduleColorMap.mix16
    readonly property int mix17ModuleColor: moduleColorMap.mix17
    readonly property int mix18ModuleColor: moduleColorMap.mix18
    readonly property int mix19ModuleColor: moduleColorMap.mix19
    readonly property int mix20ModuleColor: moduleColorMap.mix20
    readonly property int mix21ModuleColor: moduleColorMap.mix21
    readonly property int mix22ModuleColor: moduleColorMap.mix22
    readonly property int fx1ModuleColor: moduleColorMap.fx1
    readonly property int fx2ModuleColor: moduleColorMap.fx2
    readonly property int fx3ModuleColor: moduleColorMap.fx3
    readonly property int fx4ModuleColor: moduleColorMap.fx4
    readonly property int mainModuleColor: moduleColorMap.main
    readonly property var mixColorList: [mix1ModuleColor, mix2ModuleColor, mix3ModuleColor, mix4ModuleColor, mix5ModuleColor, mix6ModuleColor,
                                         mix7ModuleColor, mix8ModuleColor, mix9ModuleColor, mix10ModuleColor, mix11ModuleColor, mix12ModuleColor,
                                         mix13ModuleColor, mix14ModuleColor, mix15ModuleColor, mix16ModuleColor, mix17ModuleColor, mix18ModuleColor,
                                         mix19ModuleColor, mix20ModuleColor, mix21ModuleColor, mix22ModuleColor]

    property int _shortcutParameter: 0
    property bool fullscreenCreating: false
    property bool disableOperation: false
    property bool selectWindowPin: false
    property bool selectWindowFlipFlop: false
    property int selectWindowScreen: 0
    property bool bussSelectWindowEnabled: false

    readonly property var fxTapTempoTimers: [fx1TapTempoTimers, fx2TapTempoTimers, fx3TapTempoTimers,
                                             fx4TapTempoTimers]
    readonly property var fx1TapTempoTimers: [fx1TapTempoTimer1, fx1TapTempoTimer2, fx1TapTempoTimer3]
    readonly property var fx2TapTempoTimers: [fx2TapTempoTimer1, fx2TapTempoTimer2, fx2TapTempoTimer3]
    readonly property var fx3TapTempoTimers: [fx3TapTempoTimer1, fx3TapTempoTimer2, fx3TapTempoTimer3]
    readonly property var fx4TapTempoTimers: [fx4TapTempoTimer1, fx4TapTempoTimer2, fx4TapTempoTimer3]
    readonly property QtObject udcFuncs: udcFunctions

    // The one screen loader: this application has one console screen.
    readonly property var views: [view1]
    readonly property QtObject font: WvFont {}

    // ---- SENDS 4X area
    readonly property int _selectedBuss: manager.selectedSends4xBlocksIndex !== undefined
                                         ? manager.selectedSends4xBlocksIndex : 0
    readonly property int _sends4xMixGroups: 1 + Math.floor((sendsIndexes.length - 4) / 4)
    property real _scrY: 0
    property int _send4XIndex: 0
    readonly property int index4x1stForSends4x: _selectedBuss < _sends4xMixGroups
                                                ? _selectedBuss * 4 : sendsIndexes.length - 4
    readonly property var namesForSends4x: {
        var names = []
        for (var i = 0; i < 4; ++i) {
            var k = index4x1stForSends4x + i
            names.push(k >= 0 && k < sendsIndexes.length ? getSendName(sendsIndexes[k]) : "")
        }
        return names
    }

    // ---- home selection frame
    readonly property var homeSelectRect: HomeFrames.selectRect(manager.selectedSection, manager.verticalOffset,
                                                                manager.selectedHeight)

    // ---- error state
    property var errorHistories: manager.systemErrorInformation ? manager.systemErrorInformation.errorHistories
                                                                : []
    readonly property int errorWarningTotal: errorHistories ? errorHistories.length : 0
    property int errorCounts: 0
    property int errorPopupIndex: 0
    property int errorPopupPos: 0
    property int errorLastPos: 0
    property string errorPopupText: ""
    property bool errorPopupOpening1: true
    property bool errorPopupOpening2: true
    property bool errorPopupOpening3: true
    property int errorPopupLastScreen1: -1
    property int errorPopupLastScreen2: -1
    property int errorPopupLastScreen3: -1
    property bool redLineBlink: false

    QtObject {
        id: utils
        function getColor(id) {
            switch (id) {
            case 0: return uiColorOff
            case 1: return uiColorBlue
            case 2: return uiColorSkyBlue
            case 3: return uiColorGreen
            case 4: return uiColorLightGreen
            case 5: return uiColorYellow
            case 6: return uiColorOrange
            case 7: return uiColorRed
            case 8: return uiColorPink
            case 9: return uiColorViolet
            case 10: return uiColorWhite
            }
            return "white"
        }
        function getColor2(id) {
            return id === 0 ? uiColorOffGray : getColor(id)
        }
    }

    // ---- home pages
    Repeater {
        id: mainViewRepeater
        objectName: "mainViewRepeater"
        readonly property int numLayers: 7
        model: wvmain.numScreens * numLayers
        onCountChanged: if (manager.initialized) homePageBuildTimer.restart()
        WvMainView {
            x: 0
            screenId: 0
            blockIndex: index
            isDisplayed: wvmain.dispBlockIndex === index
            visible: isDisplayed
            rowWanted: false
            errorPopupOpening: wvmain.errorPopupOpening1
            onPageChangeWithParamRequest: (sid, blockId, param, history) =>
                wvmain.pageChangeWithParam(sid, blockId, param, history)
            onPageChangeWithChModuleIndexRequest: (sid, blockId, moduleIndex, channel, history) =>
                wvmain.pageChangeWithChModuleIndexParam(sid, blockId, blockIndex, moduleIndex, channel, [],
                                                        history)
            onPageChangeWithChModuleIndexParamRequest: (sid, blockId, moduleIndex, channel, param, history) =>
                wvmain.pageChangeWithChModuleIndexParam(sid, blockId, blockIndex, moduleIndex, channel, param,
                                                        history)
        }
    }

    // Only the shown home page is built for the start; the others follow once
    // the editor is initialised, one page per turn of the event loop so no
    // frame waits long, the ones the user most likely reaches next first. A
    // page shown before its turn builds at once.
    Timer {
        id: homePageBuildTimer
        interval: 0
        repeat: false
        running: manager.initialized
        onTriggered: wvmain.buildNextHomePage()
    }

    // This screen's other layers, then the shown layer on the other screens,
    // then the rest; null when every page is asked for.
    function nextHomePageToBuild() {
        var screens = Math.max(1, numScreens)
        var shownScreen = dispBlockIndex % screens
        var shownLayer = Math.floor(dispBlockIndex / screens)
        var best = null
        var bestRank = 0
        for (var i = 0; i < mainViewRepeater.count; ++i) {
            var page = mainViewRepeater.itemAt(i)
            if (!page || page.rowWanted || page.rowStatus !== Loader.Null)
                continue
            var rank = (i % screens === shownScreen ? 0 : (Math.floor(i / screens) === shownLayer ? 1 : 2))
                       * mainViewRepeater.count + i
            if (!best || rank < bestRank) {
                best = page
                bestRank = rank
            }
        }
        return best
    }

    function buildNextHomePage() {
        if (!manager.initialized)
            return
        // A row still loading in the background finishes before the next starts.
        for (var i = 0; i < mainViewRepeater.count; ++i) {
            var loading = mainViewRepeater.itemAt(i)
            if (loading && loading.rowStatus === Loader.Loading) {
                homePageBuildTimer.interval = 16
                homePageBuildTimer.restart()
                return
            }
        }
        var page = nextHomePageToBuild()
        if (!page)
            return
        page.rowWanted = true
        homePageBuildTimer.interval = 0
        homePageBuildTimer.restart()
    }

    // ---- lock filter over the home pages, one per screen loader
    Row {
        z: 10
        Repeater {
            id: lockFilters
            model: wvmain.views.length
            WvLockLcdFilter {
                objectName: "homeLockFilter"
                lcdTouchLock: wvmain.touchLocked()
                onLockUpTouched: manager.lockUpTouchedToggle = !manager.lockUpTouchedToggle
            }
        }
    }

    KvExDeviceControlPopup {
        id: exDeviceControlPopup
        z: 100
    }

    // Blinking red line while errors are present.
    Rectangle {
        id: redLine
        objectName: "redLine"
        z: 100
        width: 800
        height: 3
        visible: wvmain.errorCounts !== 0
        color: wvmain.redLineBlink ? "#FF0000" : "transparent"
    }

    Timer {
        id: redLineTimer
        interval: 1000
        repeat: true
        running: true
        onTriggered: wvmain.redLineBlink = !wvmain.redLineBlink
    }

    Timer {
        id: faderModeGeqTimer
        interval: 300
        repeat: false
    }

    Timer {
        id: operationEnableTimer
        interval: 3000
        repeat: false
        onTriggered: {
            manager.setToEnableOperation()
            if (manager.disableOperation !== undefined)
                manager.disableOperation = false
        }
    }

    // Tap tempo: four effect units, three delay lines each; they keep running
    // while the effect screens come and go.
    KvTapTempoTimer { id: fx1TapTempoTimer1; chid: 0x200; timerIndex: 0 }
    KvTapTempoTimer { id: fx1TapTempoTimer2; chid: 0x200; timerIndex: 1 }
    KvTapTempoTimer { id: fx1TapTempoTimer3; chid: 0x200; timerIndex: 2 }
    KvTapTempoTimer { id: fx2TapTempoTimer1; chid: 0x201; timerIndex: 0 }
    KvTapTempoTimer { id: fx2TapTempoTimer2; chid: 0x201; timerIndex: 1 }
    KvTapTempoTimer { id: fx2TapTempoTimer3; chid: 0x201; timerIndex: 2 }
    KvTapTempoTimer { id: fx3TapTempoTimer1; chid: 0x202; timerIndex: 0 }
    KvTapTempoTimer { id: fx3TapTempoTimer2; chid: 0x202; timerIndex: 1 }
    KvTapTempoTimer { id: fx3TapTempoTimer3; chid: 0x202; timerIndex: 2 }
    KvTapTempoTimer { id: fx4TapTempoTimer1; chid: 0x203; timerIndex: 0 }
    KvTapTempoTimer { id: fx4TapTempoTimer2; chid: 0x203; timerIndex: 1 }
    KvTapTempoTimer { id: fx4TapTempoTimer3; chid: 0x203; timerIndex: 2 }

    KvUserDefinedControlsFunctions { id: udcFunctions }

    // ---- the screen loader of screen 0
    WvView {
        id: view1
        objectName: "view1"
        x: 0
        screenId: 0
        errorPopupOpening: wvmain.errorPopupOpening1
    }

    WvMsgPopup {
        id: msgPopup
        objectName: "msgPopup"
        screenid: 0
        errorPopupOpening: wvmain.errorPopupOpening1
    }

    WvAlertPopup {
        id: alertPopup
        objectName: "alertPopup"
        z: 1000
    }

    KvRecallAnotherModelConfirmPopup {
        id: recallAnotherModelConfirmPopup
        objectName: "recallAnotherModelConfirmPopup"
        x: (800 - 370) / 2
        y: (480 - 166) / 2
        z: 10
        onRecallClicked: {
            close()
            recallProcessing.open()
            manager.recallSnapshot()
        }
        onCancelClicked: close()
    }

    // ---- snapshot recall and store confirmation (on the window's overlay layer)
    Rectangle {
        id: snapshotConfirmationPopup
        objectName: "snapshotConfirmationPopup"
        parent: Overlay.overlay
        z: 9
        x: wvmain.leftWidth() + (800 - 446) / 2 * g_pt
        y: (480 - 122) / 2 * g_pt
        width: 446
        height: 122
        radius: 9
        border.width: 3
        border.color: "black"
        color: "#bababa"
        visible: false
        transform: Scale { origin.x: 0; origin.y: 0; xScale: g_pt; yScale: g_pt }

        property bool isRecall: true
        property int storeIndex: 0
        property string storeName: ""

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: (wheel) => { wheel.accepted = true }
        }
        Text {
            id: id_dialog_message
            y: 30
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.family: "Noto Sans"
            font.pixelSize: 18
            font.bold: true
            text: snapshotConfirmationPopup.isRecall ? wvmain.recallQuestion() : "Not blank, Overwrite?"
        }
        WvConfirmationButton {
            x: 113
            y: 67
            text: "CANCEL"
            onClicked: snapshotConfirmationPopup.visible = false
        }
        WvConfirmationButton {
            id: id_confirm_ok
            x: 243
            y: 67
            text: snapshotConfirmationPopup.isRecall ? "RECALL" : "STORE"
            onClicked: wvmain.confirmSnapshot()
        }
    }

    // Backdrop of the other-model confirmation: a touch closes it.
    Rectangle {
        id: recallAnotherModelConfirmPopupBackground
        parent: Overlay.overlay
        z: 9
        x: wvmain.leftWidth()
        width: 800
        height: 480
        color: "black"
        opacity: 0.5
        visible: recallAnotherModelConfirmPopup.visible
        transform: Scale { origin.x: 0; origin.y: 0; xScale: g_pt; yScale: g_pt }
        MouseArea {
            anchors.fill: parent
            onClicked: recallAnotherModelConfirmPopup.close()
        }
    }

    // The console's snapshot confirmation; the answer goes back to the console.
    Rectangle {
        id: id_snapshotConfirmDialogApp
        parent: Overlay.overlay
        z: 9
        x: wvmain.leftWidth() + (800 - 446) / 2 * g_pt
        y: (480 - 122) / 2 * g_pt
        width: 446
        height: 122
        radius: 9
        border.width: 3
        border.color: "black"
        color: "#bababa"
        visible: false
        transform: Scale { origin.x: 0; origin.y: 0; xScale: g_pt; yScale: g_pt }
        MouseArea { anchors.fill: parent }
        Text {
            id: id_snapshotConfirmDialogApp_text
            y: 30
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.family: "Noto Sans"
            font.pixelSize: 18
            font.bold: true
        }
        WvConfirmationButton {
            x: 113
            y: 67
            text: "CANCEL"
            onClicked: {
                manager.openSnapshotComfirmDialog("cancel")
                id_snapshotConfirmDialogApp.visible = false
            }
        }
        WvConfirmationButton {
            id: id_do_button
            x: 243
            y: 67
            text: "RECALL"
            onClicked: {
                manager.openSnapshotComfirmDialog("ok")
                id_snapshotConfirmDialogApp.visible = false
            }
        }
    }

    WvMenuMsg {
        id: msgPopup_app
        z: 9
    }

    // "Processing…" over the whole console screen while the console works.
    Popup {
        id: recallProcessing
        objectName: "recallProcessing"
        z: 100000
        margins: 0
        padding: 0
        modal: false
        closePolicy: Popup.NoAutoClose
        background: Item {}
        width: 800 * g_pt
        height: 480 * g_pt
        property bool readyClose: false

        contentItem: Item {
            Rectangle {
                width: 800
                height: 480
                color: "#80000000"
                transform: Scale { origin.x: 0; origin.y: 0; xScale: g_pt; yScale: g_pt }
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onWheel: (wheel) => { wheel.accepted = true }
                }
                Rectangle {
                    width: 800
                    height: 100
                    anchors.verticalCenter: parent.verticalCenter
                    color: "#802941A2"
                    visible: !manager.isSnapshotRecalling
                }
                Text {
                    width: 800
                    height: 480
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: "Processing\u2026"
                    font.pixelSize: 35
                    color: "white"
                    visible: !manager.isSnapshotRecalling
                }
            }
        }

        onOpened: readyClose = false
        onClosed: {
            readyClose = false
            if (manager.isSnapshotRecalling !== undefined)
                manager.isSnapshotRecalling = false
        }

        function closeCheck() {
            if (manager.rtosStatus === undefined || manager.rtosStatus === 0) {
                if (manager.isFactoryReset)
                    manager.saveSystemSettings()
                else
                    close()
            } else {
                readyClose = true
            }
        }
    }

    Connections {
        target: manager
        ignoreUnknownSignals: true
        function onOpenSnapshotRecallConfirmationPopup() { wvmain.openSnapshotConfirmation(true, 0, "") }
        function onOpenSnapshotStoreConfirmationPopup(snapshotIndex, storeName) {
            wvmain.openSnapshotConfirmation(false, snapshotIndex, storeName)
        }
        function onSig_appSnapshotCheckSnapshotModel(arg_result) { wvmain.otherModelCheck(arg_result) }
        function onOpenSnapshotRecallAnotherModelPopup(dataType) {
            wvmain.otherModelCheck(dataType)
            wvmain.retractFaderOverlays()
        }
        function onSig_appSnapshotMessage(didH, index, snapshotName) { msgPopup_app.appOpenPopup(didH, index, snapshotName) }
        function onSig_snapshotComfirmDialog(arg_open, arg_msg) {
            if (arg_open) {
                id_snapshotConfirmDialogApp_text.text = arg_msg
                id_do_button.text = String(arg_msg).startsWith("Recall") ? "RECALL" : "STORE"
                id_snapshotConfirmDialogApp.visible = true
            } else {
                id_snapshotConfirmDialogApp.visible = false
            }
        }
        function onStartRecallProcessing() { recallProcessing.open() }
        function onRtosStatusChanged() {
            if (manager.rtosStatus === 0 && recallProcessing.readyClose) {
                if (manager.isFactoryReset)
                    manager.saveSystemSettings()
                else
                    recallProcessing.close()
            }
        }
        function onIsFactoryResetChanged() {
            if (!manager.isFactoryReset)
                recallProcessing.close()
        }
    }

    Connections {
        target: manager.settings ? manager.settings : null
        ignoreUnknownSignals: true
        function onCurrentSnapshotIndexChanged() {
            snapshotConfirmationPopup.visible = false
            recallAnotherModelConfirmPopup.close()
        }
        function onSig_openProcessing() {
            g_f_hontai_processing = true
            recallProcessing.open()
        }
        function onSig_completeCloseProcessing() {
            recallProcessing.close()
            g_f_hontai_processing = false
        }
        function onCompleteRecall() { recallProcessing.closeCheck() }
        function onCompleteUndo() { recallProcessing.closeCheck() }
        function onCompleteRedo() { recallProcessing.closeCheck() }
        function onCompleteRename() { recallProcessing.closeCheck() }
    }

    Connections {
        target: manager.firmwareVersions ? manager.firmwareVersions : null
        ignoreUnknownSignals: true
        function onVersionStringXrWtMainChanged() { recallProcessing.closeCheck() }
    }

    Connections {
        target: manager
        ignoreUnknownSignals: true
        function onShowSendAllChanged() {
            if (manager.showSendAll)
                wvmain.bussSelectWindowEnabled = false
        }
        // The all-sends section never keeps a frame: it falls back to none at once.
        function onSelectedSectionChanged() {
            if (manager.selectedSection === 3) // KSelectSendsAll
                manager.selectedSection = 0
        }
        function onSig_closeAlertPopup() {
            console.log("[WvMain] sig_closeAlertPopup")
            alertPopup.close()
        }
        function onSelectedSends4xBlocksIndexChanged() { wvmain.updateSends4x() }
        function onSendsIndexesChanged() {
            wvmain._scrY = 0
            wvmain._scrY = wvmain._selectedBuss * wvmain.sends4xHeight * 4
        }
    }

    Connections {
        target: manager.systemErrorInformation ? manager.systemErrorInformation : null
        ignoreUnknownSignals: true
        function onErrorCountsChanged() {
            wvmain.errorCounts = manager.systemErrorInformation.errorCounts
        }
    }

    Connections {
        target: manager.externalDante ? manager.externalDante : null
        ignoreUnknownSignals: true
        function onMountedDeviceDanteIndexChanged() {
            wvmain.errorPopupText = wvmain.buildErrorPopupText(wvmain.errorPopupIndex)
        }
    }

    onErrorHistoriesChanged: updateErrorState()
    onErrorPopupIndexChanged: errorPopupText = buildErrorPopupText(errorPopupIndex)
    Component.onCompleted: {
        Members.logMissing(manager)
        updateSends4x()
        updateErrorState()
    }

    // Hides the channel bar in full-display mode; takes every click there.
    Rectangle {
        id: fullDisplayBlocker
        width: 800
        height: 40
        anchors.bottom: parent.bottom
        color: "black"
        visible: typeof g_f_fulldisplay_mode !== "undefined" && g_f_fulldisplay_mode
        MouseArea { anchors.fill: parent }
    }

    // =====================================================================
    // Helpers

    function nameLists(upper) {
        var n = manager.names
        if (!n)
            return []
        var keys = ["ch", "stin", "fxRtn", "mix", "mainLR", "fxSend", "dca", "muteGrp"]
        var lists = []
        for (var i = 0; i < keys.length; ++i) {
            var list = n[upper ? keys[i] + "Upper" : keys[i]]
            lists.push(list === undefined ? [] : list)
        }
        return lists
    }

    function touchLocked() {
        var k = manager.keyLock
        if (!k || k.length < 3)
            return false
        return !!k[0] || (!!k[1] && !!k[2])
    }

    function updateSends4x() {
        if (_selectedBuss < _sends4xMixGroups) {
            _scrY = _selectedBuss * sends4xHeight * 4
            var k = _selectedBuss * 4
            _send4XIndex = k < sendsIndexes.length ? sendsIndexes[k] : 0
        } else {
            var idx = manager.sends4xIndex
            _scrY = (idx && idx.length > 6 ? idx[6] : 0) * sends4xHeight
            _send4XIndex = sendsIndexes.length >= 4 ? sendsIndexes[sendsIndexes.length - 4] : 0
        }
    }

    function leftWidth() {
        return typeof g_left_width !== "undefined" ? g_left_width : 0
    }

    // Recall "P003 A" ? of the current snapshot; P marks a preset.
    function recallQuestion() {
        var settings = manager.settings
        var list = settings.snapshotList
        var entry = list ? list[settings.currentSnapshotIndex] : undefined
        if (!entry)
            return "Recall \"\" ?"
        return "Recall \"" + (entry.preset ? "P" : "") + String(entry.number).padStart(3, "0") + " "
               + entry.name + "\" ?"
    }

    // The fader overlays of the main window lie above these popups.
    function retractFaderOverlays() {
        if (typeof g_f_largefader === "undefined" || typeof g_f_middle_sendsonfader === "undefined"
                || typeof id_middlefader_loader === "undefined") {
            console.log("[WvMain] retractFaderOverlays: the window has no fader overlay flags")
            return
        }
        g_f_largefader = false
        g_f_middle_sendsonfader = false
        id_middlefader_loader.active = false
    }

    function openSnapshotConfirmation(isRecall, index, name) {
        snapshotConfirmationPopup.isRecall = isRecall
        snapshotConfirmationPopup.storeIndex = index
        snapshotConfirmationPopup.storeName = name
        snapshotConfirmationPopup.visible = true
        retractFaderOverlays()
    }

    // -1: the snapshot is of the 16-fader model, -2: of the 24-fader model.
    function otherModelCheck(result) {
        if (result !== -1 && result !== -2)
            return false
        recallAnotherModelConfirmPopup.snapshotDataType = result === -1 ? 16 : 24
        recallAnotherModelConfirmPopup.open()
        return true
    }

    function confirmSnapshot() {
        snapshotConfirmationPopup.visible = false
        if (!snapshotConfirmationPopup.isRecall) {
            var name = manager.storeSnapshot(snapshotConfirmationPopup.storeIndex,
                                             snapshotConfirmationPopup.storeName)
            if (name)
                pageChangeWithParam(numScreens - 1, ViewTable.type("KKvLibraryKeyboardView"),
                                    [9, snapshotConfirmationPopup.storeIndex, 1, name])
            return
        }
        if (!g_f_offline_mode) {
            manager.hardsim("hsim_checksnapshotmodel", 0, 0)
            return
        }
        var check = manager.checkSnapshotModel()
        if (otherModelCheck(check))
            return
        if (check === 0) {
            recallProcessing.open()
            manager.recallSnapshot()
        }
    }

    // =====================================================================
    // Functions of the screens and the main window

    function changeScreen(id) {
        if (typeof id !== "number" || id < 0 || id >= mainViewRepeater.count)
            return
        manager.updatePages([id])
    }

    function getCurrentWvMainView() {
        return mainViewRepeater.itemAt(dispBlockIndex)
    }

    function clearDisableOperation() {
        operationEnableTimer.restart()
    }

    function restartFaderModeGeqTimer() {
        faderModeGeqTimer.restart()
    }

    function getSendName(sendIndex) {
        var n = manager.names
        if (sendIndex >= 0 && sendIndex <= 21) {
            var mix = n && n.mix ? n.mix[sendIndex] : undefined
            return mix && mix.name !== undefined ? String(mix.name) : ""
        }
        if (sendIndex >= 22 && sendIndex <= 25) {
            var fx = n && n.fxRtn ? n.fxRtn[sendIndex - 22] : undefined
            return fx && fx.name !== undefined ? String(fx.name).replace("FX RTN ", "FX ") : ""
        }
        return ""
    }

    // =====================================================================
    // Called by name from the data manager. One screen loader: every call acts
    // on screen 0 whatever screen id it is given.

    function pageChangeWithParam(screenId, blockId, param, history) {
        if (history === undefined) history = true
        console.log("[WvMain] pageChangeWithParam", screenId, blockId, history)
        view1.pageChangeWithParam(blockId, param, history)
    }

    function pageChangeWithChParam(screenId, blockId, channel, param, history) {
        if (history === undefined) history = true
        console.log("[WvMain] pageChangeWithChParam", screenId, blockId, channel, history)
        view1.pageChangeWithChParam(blockId, channel, param, history)
    }

    function pageChangeWithChModuleIndexParam(screenId, blockId, blockIndex, moduleIndex, channel, param, history) {
        if (history === undefined) history = true
        console.log("[WvMain] pageChangeWithChModuleIndexParam", screenId, blockId, blockIndex, moduleIndex,
                    channel, history)
        view1.pageChangeWithChModuleIndexParam(blockId, blockIndex, moduleIndex, channel, param, history)
    }

    function pageChangeFullscreen(screenId, channelId, correction) {
        console.log("[WvMain] pageChangeFullscreen", screenId, channelId, correction)
        view1.pageChangeFullscreen(channelId, correction)
    }

    function pageChangeFullscreenForSelKey(screenId, channelId, blockId, moduleId, correction) {
        console.log("[WvMain] pageChangeFullscreenForSelKey", screenId, channelId, blockId, moduleId, correction)
        // Only screen 0 has a loader; other screens have nothing to change.
        if (screenId !== 0) {
            console.log("[WvMain] pageChangeFullscreenForSelKey: no screen", screenId)
            return
        }
        view1.pageChangeFullscreenForSelKey(channelId, blockId, moduleId, correction)
    }

    function pageChangeFullscreenWithModuleIndex(screenId, blockId, blockIndex, moduleIndex, channel, param, history) {
        if (history === undefined) history = true
        console.log("[WvMain] pageChangeFullscreenWithModuleIndex", screenId, blockId, blockIndex, moduleIndex,
                    channel, history)
        view1.pageChangeFullscreenWithModuleIndex(blockId, blockIndex, moduleIndex, channel, param, history)
    }

    function resetHome() {
        console.log("[WvMain] resetHome")
        for (var i = 0; i < views.length; ++i)
            views[i].resetHome()
    }

    function resetHomeScreen(screenId) {
        console.log("[WvMain] resetHomeScreen", screenId)
        view1.resetHome()
    }

    function showMenu() {
        console.log("[WvMain] showMenu")
        view1.showMenu()
    }

    function showSendsOnFader() {
        console.log("[WvMain] showSendsOnFader")
        view1.showSendsOnFader()
    }

    function changePreviousView(screenId) {
        console.log("[WvMain] changePreviousView", screenId)
        view1.changePreviousView()
    }

    function showUserKey(id) {
        view1.showUserKey(id)
    }

    function showMenuChild(view, param, history) {
        if (history === undefined) history = true
        console.log("[WvMain] showMenuChild", view, param, history)
        _shortcutParameter = param
        view1.pageChangeWithParam(view, [param], history, true)
    }

    // The target is always screen 0: there is no other loader to index.
    function showMenuChildWithTargetScreen(view, param, history, targetScreenId) {
        if (history === undefined) history = true
        console.log("[WvMain] showMenuChildWithTargetScreen", view, param, history, targetScreenId)
        _shortcutParameter = param
        view1.pageChangeWithParam(view, [param], history, true)
    }

    function lockUpPopupTrigger(indx) {
        for (var i = 0; i < views.length; ++i) {
            views[i].lockUpPopupTrigger(indx)
            var f = lockFilters.itemAt(i)
            if (f)
                f.lockUpPopupTrigger(indx)
        }
    }

    // =====================================================================
    // System-error texts

    function clockMasterText(clockMaster, slotType) {
        switch (clockMaster) {
        case 0: return "INT"
        case 1: return "WORD"
        case 2: return "Dante"
        case 3: return "SLOT1 " + audioSignalTypeText(slotType)
        case 4: return "SLOT2 " + audioSignalTypeText(slotType)
        }
        return ""
    }

    // Slot types as in KvSlotSetting::SlotType.
    function audioSignalTypeText(slotType) {
        switch (slotType) {
        case 1: case 3: return "(MADI)"
        case 4: return "(Dante)"
        case 5: return "(AES)"
        case 7: return "(Recorder)"
        case 8: return "(ST 2110)"
        }
        return ""
    }

    function slotCardSimpleText(slotType) {
        switch (slotType) {
        case 1: return "XR-KE64/C"
        case 3: return "XR-KE64/F"
        case 4: return "XR-LA64"
        case 5: return "XR-JB16"
        case 6: return "XR-GH16/Q"
        case 7: return "XR-WT32"
        case 8: return "XR-VN21"
        }
        return "(Unknown)"
    }

    function slotCardText(slotType) {
        switch (slotType) {
        case 1: return "XR-KE64/C (MADI)"
        case 3: return "XR-KE64/F (MADI)"
        case 4: return "XR-LA64 (Dante)"
        case 5: return "XR-JB16 (AES)"
        case 6: return "XR-GH16/Q (Analog OUT)"
        case 7: return "XR-WT32 (Recorder)"
        case 8: return "XR-VN21 (ST 2110)"
        }
        return "(Unknown)"
    }

    function mediaText(mediaType) {
        return mediaType === 0 ? "(USB flash drive)" : "(SD card)"
    }

    function unitIdString(unitId) {
        return (Math.floor(unitId / 16) + 1) + "-" + (unitId % 16 + 1)
    }

    function unitId(mountIndex) {
        var ext = manager.externalDante
        if (!ext || !ext.mountedDeviceDanteIndex)
            return ""
        var dante = ext.mountedDeviceDanteIndex[mountIndex]
        if (dante === undefined || dante < 0)
            return ""
        var devices = ext.exDanteDevice
        var device = devices ? devices[dante] : undefined
        return device && device.unitId !== undefined ? unitIdString(device.unitId) : ""
    }

    // [message, view type, parameter, special?, special text]; [] outside 0-119.
    function errorMessageInfo(error, additionalInfo1, additionalInfo2, additionalInfo3) {
        var row = ErrorTable.row(error)
        if (!row)
            return []
        var text = ErrorTable.render(ErrorTable.template(error, additionalInfo1), additionalInfo1,
                                     additionalInfo2, additionalInfo3, wvmain)
        var special = ErrorTable.specialTexts[error]
        return [text, ViewTable.type(row[3]), row[4], special !== undefined,
                special !== undefined ? ErrorTable.render(special, additionalInfo1, additionalInfo2,
                                                          additionalInfo3, wvmain) : ""]
    }

    function isCurrentError(entry) {
        return entry && entry.type !== 4 && !entry.isRecoverd // 4: ERROR_RECOVERY_MESSAGE
    }

    function buildErrorPopupText(index) {
        if (index < 0 || errorCounts === 0 || !errorHistories || index >= errorHistories.length)
            return ""
        var e = errorHistories[index]
        var m = errorMessageInfo(e.error, e.additionalInfo1, e.additionalInfo2, e.additionalInfo3)
        if (m.length === 0)
            return ""
        var n = errorCounts - errorPopupPos
        return n + ". " + (m[3] ? m[4] : m[0].replace(/\n/g, " "))
    }

    function updateErrorState() {
        errorPopupPos = 0
        var count = 0
        var first = -1
        var list = errorHistories ? errorHistories : []
        for (var i = 0; i < list.length; ++i) {
            if (!isCurrentError(list[i]))
                continue
            if (first < 0)
                first = i
            errorLastPos = i
            ++count
        }
        var info = manager.systemErrorInformation
        if (info && info.errorCounts !== undefined)
            info.errorCounts = count
        errorCounts = count
        var text = buildErrorPopupText(first)
        if (text !== errorPopupText) {
            errorPopupOpening1 = true
            errorPopupOpening2 = true
            errorPopupOpening3 = true
            errorPopupText = text
        }
        errorPopupIndex = first
        if (errorCounts === 0) {
            errorPopupLastScreen1 = -1
            errorPopupLastScreen2 = -1
            errorPopupLastScreen3 = -1
        }
        manager.informErrorHistoriesChangedToApp()
    }
}

import QtQuick
import QtQuick.Controls
import "WvViewTable.js" as ViewTable

// The screen loader of one console screen: shows every screen other than the
// home page and pairs each change with the view manager.
Popup {
    id: popup

    enum OutputPortInfo {
        Type = 0,
        SrcNum = 1,
        MultiAssigned = 2
    }

    property int screenId: -1
    property string _mainScreen: ViewTable.homeScreen
    property int _blockId: 0
    property bool errorPopupOpening: false
    readonly property int hh: ViewTable.height(_blockId)
    readonly property alias loadedScreen: screenLoader.item

    // View types used by name here.
    readonly property int kMainView: 0
    readonly property int kMenuView: 15
    readonly property int kEditGEqView: 9
    readonly property int kSendsOnFaderView: 18
    readonly property int kUserDefinedControlsView: 38
    readonly property int kMeterView: 39
    readonly property int kUserKeyExtensionView: 87

    x: 0
    y: 0
    width: 800 * g_pt
    height: hh * g_pt
    margins: 0
    padding: 0
    modal: false
    focus: true
    closePolicy: Popup.NoAutoClose
    background: Item {}

    contentItem: Item {
        Rectangle {
            id: frame
            width: 800
            height: popup.hh
            color: "black"
            transform: Scale { origin.x: 0; origin.y: 0; xScale: g_pt; yScale: g_pt }

            Loader {
                id: screenLoader
                width: 800
                height: popup.hh
                source: "qrc:/qml/" + (popup._mainScreen === ViewTable.homeScreen ? ViewTable.dummyScreen
                                                                                  : popup._mainScreen)
                onLoaded: {
                    if (popup._mainScreen === ViewTable.chEditFrame && item) {
                        item.screenId = popup.screenId
                        item.changeEditViewFromMain(popup._blockId)
                    }
                }
            }

            WvLockLcdFilter {
                id: lockFilter
                objectName: "viewLockFilter"
                width: 800
                height: popup.hh
                lcdTouchLock: popup.touchLocked()
                onLockUpTouched: manager.lockUpTouchedToggle = !manager.lockUpTouchedToggle
            }

            Rectangle {
                id: redLine
                width: 800
                height: 3
                visible: errorCounts !== 0
                color: redLineBlink ? "#FF0000" : "transparent"
            }
        }
    }

    on_MainScreenChanged: {
        if (_mainScreen !== ViewTable.homeScreen) {
            open()
        } else {
            focus = false
            close()
        }
    }

    Connections {
        target: viewManager
        function onViewRequested(requestScreenId, viewType) {
            if (requestScreenId === popup.screenId && viewType !== popup._blockId)
                popup.pageChange(viewType, true)
        }
    }

    function touchLocked() {
        var k = manager.keyLock
        if (!k || k.length < 3)
            return false
        var locked = !!k[0] || (!!k[1] && !!k[2])
        return locked && _mainScreen !== "Menu/LockSetup/WvLockSetupView.qml"
               && _mainScreen !== "Menu/LockSetup/WvLockItemsSetupView.qml"
    }

    function recordLastScreen(blockId) {
        if (screenId === 0)
            errorPopupLastScreen1 = blockId
        else if (screenId === 1)
            errorPopupLastScreen2 = blockId
        else if (screenId === 2)
            errorPopupLastScreen3 = blockId
    }

    function recorderReady() {
        if (typeof isDebugMode !== "undefined" && isDebugMode)
            return true
        var fw = manager.firmwareVersions
        return !!fw && !!fw.versionStringXrWtMain
    }

    // Chooses the screen of a view type; true when the view manager is to follow.
    function changeView(blockId) {
        if (blockId !== kMeterView && blockId !== kUserKeyExtensionView && typeof g_f_fulldisplay_mode !== "undefined")
            g_f_fulldisplay_mode = false
        var oldBlockId = _blockId
        var answer = true
        var e = ViewTable.entry(blockId)
        if (blockId === ViewTable.dummyView) {
            _blockId = blockId
            _mainScreen = ViewTable.dummyScreen
            answer = false
        } else if (!e) {
            console.log("[WvView] changeView: unknown view type", blockId)
            answer = false
        } else if (blockId === kMainView) {
            _blockId = blockId
            _mainScreen = ViewTable.homeScreen
        } else if (e.chEdit) {
            if (blockId === kEditGEqView && manager.geqFaderCtrl === screenId + 1 && faderModeGeqTimer.running) {
                console.log("[WvView] changeView: GEQ is on the faders", blockId)
                answer = false
            } else {
                _blockId = blockId
                if (_mainScreen === ViewTable.chEditFrame && screenLoader.item)
                    screenLoader.item.changeEditViewFromMain(_blockId)
                else
                    _mainScreen = ViewTable.chEditFrame
            }
        } else if (e.recorder && !recorderReady()) {
            console.log("[WvView] changeView: no recorder card", blockId)
            answer = false
        } else {
            _blockId = blockId
            _mainScreen = e.file
        }
        if (!answer && blockId !== ViewTable.dummyView)
            _blockId = oldBlockId
        recordLastScreen(blockId)
        return answer
    }

    function pageChange(blockId, history, force) {
        if (history === undefined) history = true
        if (changeView(blockId) || force)
            viewManager.changeView(blockId, screenId, [], history)
    }

    function pageChangeWithParam(blockId, param, history, force) {
        if (history === undefined) history = true
        if (changeView(blockId) || force)
            viewManager.changeView(blockId, screenId, param ? param : [], history)
    }

    function pageChangeWithCh(blockId, channel, history) {
        if (history === undefined) history = true
        if (changeView(blockId)) {
            viewManager.changeViewOfChannel(blockId, screenId, channel, [], history)
            if (viewManager.isFullscreen)
                viewManager.setFullscreenHistory(channel >> 8, screenId, blockId)
        }
    }

    function pageChangeWithChParam(blockId, channel, param, history) {
        if (history === undefined) history = true
        if (changeView(blockId))
            viewManager.changeViewOfChannel(blockId, screenId, channel, param ? param : [], history)
    }

    function pageChangeWithChModuleIndexParam(blockId, blockIndex, moduleIndex, channel, param, history) {
        if (history === undefined) history = true
        if (changeView(blockId))
            viewManager.changeViewOfModule(blockId, screenId, blockIndex, moduleIndex, channel, param ? param : [], history)
    }

    // No full-screen mode in this application.
    function pageChangeFullscreen(channelId, correction) {
    }

    // MAIN L/R (4) keeps the edit view of MIX (3).
    function fullscreenChannelType(channelId) {
        var type = channelId >> 8
        return type === 4 ? 3 : type
    }

    function pageChangeFullscreenForSelKey(channelId, blockIndex, moduleIndex, correction) {
        var type = fullscreenChannelType(channelId)
        var viewType = correction ? viewManager.fullscreenTabHistory(type, 0) : viewManager.fullscreenHistory(type, 0)
        if (changeView(viewType)) {
            viewManager.changeViewOfModule(viewType, 0, blockIndex, moduleIndex, channelId, [], false)
            viewManager.setFullscreenHistory(type, 0, viewType)
        }
    }

    function pageChangeFullscreenWithModuleIndex(blockId, blockIndex, moduleIndex, channel, param, history) {
        if (history === undefined) history = true
        var type = fullscreenChannelType(channel)
        var viewType = viewManager.fullscreenHistory(type, 0)
        if (changeView(viewType)) {
            viewManager.changeViewOfModule(viewType, 0, blockIndex, moduleIndex, channel, param ? param : [], history)
            viewManager.setFullscreenHistory(type, 0, viewType)
        }
    }

    function resetHome() {
        var blockId = viewManager.resetHome(screenId)
        if (blockId <= -1)
            return
        changeView(blockId)
    }

    function changePreviousView() {
        changePreviousViewWithParam([])
    }

    function changePreviousViewWithParam(param) {
        var blockId = viewManager.changePreviousView(screenId, param ? param : [])
        if (blockId < 0) {
            console.log("changePreviousView() failed", blockId, screenId)
            return
        }
        changeView(blockId)
    }

    function changePreviousViewWithChid(chid) {
        var blockId = viewManager.changePreviousView(screenId, chid)
        if (blockId < 0) {
            console.log("changePreviousView() failed", blockId, screenId)
            return
        }
        changeView(blockId)
    }

    function changeSomePreviousView(count) {
        var blockId = -1
        for (var i = 0; i < count; ++i)
            blockId = viewManager.changePreviousView(screenId, [])
        if (blockId < 0) {
            console.log("changePreviousView() failed", blockId, screenId)
            return
        }
        changeView(blockId)
    }

    function previousView() {
        return viewManager.previousView(screenId)
    }

    function showMenu() {
        pageChange(kMenuView)
    }

    function showSendsOnFader() {
        pageChange(kSendsOnFaderView)
    }

    function showUserKey(id) {
        pageChangeWithParam(kUserDefinedControlsView, [id])
    }

    function getViewModel(viewType) {
        return viewManager.getViewModel(viewType, screenId)
    }

    function lockUpPopupTrigger(indx) {
        lockFilter.lockUpPopupTrigger(indx)
    }

    // Output types in the order of the walk (WvRouter::OutputType values):
    // analog out, recorder, AoIP, slot 1, slot 2, USB.
    readonly property var outputWalk: [4, 12, 1, 2, 3, 0]
    readonly property int kOutTypeNone: 13

    // [output type of the first match or none, its number or -1, more than one match].
    function getOutputPort(routerIn, routerList) {
        var router = manager.router
        var found = [kOutTypeNone, -1, false]
        if (!router || !routerList)
            return found
        var matches = 0
        for (var t = 0; t < outputWalk.length; ++t) {
            var type = outputWalk[t]
            var n = router.routerOutNum(type)
            for (var k = 1; k <= n; ++k) {
                if (routerList[router.routerOut(type, k)] !== routerIn)
                    continue
                if (matches === 0) {
                    found[0] = type
                    found[1] = k
                }
                ++matches
            }
        }
        found[2] = matches >= 2
        return found
    }
}

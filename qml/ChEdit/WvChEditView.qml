import QtQuick
import WvDid 1.0
import "qrc:/qml/kvQml"
import "Overview"
import "Input"
import "InputSource"
import "SendPan"
import "Output"
import "OutputTerminal"
import "Gate"
import "Comp"
import "Eq"
import "GEq"
import "KeyInSourceSelect"
import "AFV"
import "Library"
import "qrc:/qml/kvQml/ChEdit/Fx"

// Hosts every channel-edit and module-library screen of a console screen:
// title bar, tab strip, exactly one hosted screen, the label keyboard's name
// timer and the module paste error popup.
Item {
    id: frame
    objectName: "WvChEditView"
    width: 800
    height: 480

    // View types (WvViewManager::ViewType) used by name here.
    readonly property int kMainView: 0
    readonly property int kEditInputView: 1
    readonly property int kEditInputSourceView: 2
    readonly property int kEditSendPanView: 3
    readonly property int kEditOutputView: 4
    readonly property int kEditOutputTerminalView: 5
    readonly property int kEditGateView: 6
    readonly property int kEditCompView: 7
    readonly property int kEditEqView: 8
    readonly property int kEditGEqView: 9
    readonly property int kInsertReturnTerminalSelectView: 10
    readonly property int kDirectOutTerminalSelectView: 11
    readonly property int kInsertSendTerminalSelectView: 12
    readonly property int kKeyInSourceSelectView: 13
    readonly property int kEditOverviewView: 14
    readonly property int kKvEditKeyboardView: 16
    readonly property int kKvEditFxView: 17
    readonly property int kKvRoutingView: 32
    readonly property int kMixerConfigView: 41
    readonly property int kSendOverviewView: 47
    readonly property int kLibraryEQ: 48
    readonly property int kLibraryGate: 49
    readonly property int kLibraryGEQ: 50
    readonly property int kLibraryComp: 51
    readonly property int kLibraryFx: 52
    readonly property int kLibraryModule_Input: 53
    readonly property int kLibraryModule_Output: 54
    readonly property int kLibraryModule_FxRtn: 55
    readonly property int kAfvSettingView: 71
    readonly property int kLabelSetupView: 78
    readonly property int kAfvTriggerSourceSelectView: 79
    // Channel types (high byte of a channel id).
    readonly property int kCh: 0
    readonly property int kStIn: 1
    readonly property int kFxRtn: 2
    readonly property int kMix: 3
    readonly property int kMain: 4
    readonly property int kDca: 6
    // Copy controllers of manager.copy (WvModuleCopyBase::Type).
    readonly property int kCopyOverview: 0
    readonly property int kCopyInput: 1
    readonly property int kCopySend: 2
    readonly property int kCopyDyn1: 3
    readonly property int kCopyDyn2: 4
    readonly property int kCopyEq: 5
    readonly property int kCopyFx: 6
    readonly property int kCopyGEq: 7
    readonly property int kCopyAfv: 8
    // Input-source kinds (WvInputSource::Type).
    readonly property int kTypeNone: 0
    readonly property int kTypeInsSendCh: 9
    readonly property int kTypeInsSendMix: 10
    readonly property int kTypeInsSendMain: 11
    readonly property int kTypeDirectOut: 12

    property int screenId: -1
    readonly property var module: screenId >= 0 && manager.editModule && screenId < manager.editModule.length
                                  ? manager.editModule[screenId] : null
    readonly property var payload: module ? module.module : null
    readonly property int chid: module ? module.chid : 0
    property int currentView: kEditInputView
    property int dynType: 0
    property string keyboardChName: ""
    // Bumped on every module change: the data set answers through functions
    // that bindings cannot see into.
    property int _rev: 0

    readonly property var moduleCopy: copyOf(kCopyOverview)
    readonly property var meters: manager.meterManager

    // View switch table: component, tab strip shown, highlighted tab, title
    // (null: the hosted screen's own rule or the title stays).
    readonly property var viewTable: ({
        14: { comp: overviewComponent, strip: true, tab: WvChEditTab.Overview, title: "MODULE (OVERVIEW)" },
        1: { comp: inputComponent, strip: true, tab: WvChEditTab.Input, title: "MODULE (INPUT)" },
        2: { comp: inputSourceComponent, strip: false, tab: WvChEditTab.None, title: "INPUT SOURCE SELECT" },
        3: { comp: sendPanComponent, strip: true, tab: WvChEditTab.Send, title: "MODULE (SEND/PAN)" },
        4: { comp: outputComponent, strip: true, tab: WvChEditTab.Output, title: "MODULE (OUTPUT)" },
        5: { comp: outputTerminalComponent, strip: false, tab: WvChEditTab.None, title: "OUTPUT PORT SELECT" },
        6: { comp: gateComponent, strip: true, tab: WvChEditTab.Gate, title: null },
        7: { comp: compComponent, strip: true, tab: WvChEditTab.Comp, title: null },
        8: { comp: eqComponent, strip: true, tab: WvChEditTab.Eq, title: "MODULE (EQ)" },
        9: { comp: geqComponent, strip: true, tab: WvChEditTab.GEq, title: "MODULE (GEQ)" },
        10: { comp: insertReturnComponent, strip: false, tab: WvChEditTab.None, title: "INSERT RETURN PORT SELECT" },
        11: { comp: directOutComponent, strip: false, tab: WvChEditTab.None, title: "DIRECT OUT PORT SELECT" },
        12: { comp: insertSendComponent, strip: false, tab: WvChEditTab.None, title: "INSERT SEND PORT SELECT" },
        13: { comp: keyInComponent, strip: false, tab: WvChEditTab.None, title: "KEY IN SOURCE SELECT" },
        16: { comp: keyboardComponent, strip: false, tab: WvChEditTab.None, title: "MODULE LABEL" },
        17: { comp: fxComponent, strip: true, tab: WvChEditTab.Fx, title: "MODULE (FX)" },
        71: { comp: afvComponent, strip: false, tab: WvChEditTab.None, title: "MODULE (Audio Follow Video)" },
        79: { comp: afvTriggerComponent, strip: false, tab: WvChEditTab.None, title: "AFV TRIGGER SOURCE SELECT" },
        48: { comp: libraryEqComponent, strip: false, tab: WvChEditTab.LibraryEQ, title: "LIBRARY EQ" },
        49: { comp: libraryGateComponent, strip: true, tab: WvChEditTab.LibraryGate, title: null },
        51: { comp: libraryCompComponent, strip: true, tab: WvChEditTab.LibraryComp, title: null },
        50: { comp: libraryGeqComponent, strip: true, tab: WvChEditTab.LibraryGEQ, title: "LIBRARY GEQ" },
        52: { comp: libraryFxComponent, strip: true, tab: WvChEditTab.LibraryFx, title: "LIBRARY FX" },
        53: { comp: libraryInputComponent, strip: true, tab: WvChEditTab.LibraryModule_Input, title: "LIBRARY MODULE(INPUT)" },
        54: { comp: libraryOutputComponent, strip: true, tab: WvChEditTab.LibraryModule_Output, title: "LIBRARY MODULE(OUTPUT)" },
        55: { comp: libraryFxRtnComponent, strip: true, tab: WvChEditTab.LibraryModule_FxRtn, title: "LIBRARY MODULE(FX RTN)" }
    })

    function copyOf(type) {
        var list = manager.copy
        return list && type < list.length ? list[type] : null
    }
    function viewModelOf(viewType) {
        return viewManager.getViewModel(viewType, screenId)
    }
    function value(did) {
        return payload ? payload.value(did) : 0
    }
    function callVm(vm, fn, args) {
        if (!vm || typeof vm[fn] !== "function") {
            console.log("[WvChEditView] the view model has no", fn)
            return undefined
        }
        return vm[fn].apply(vm, args || [])
    }

    // ---- view switches ------------------------------------------------------
    function changeEditView(viewId, history, callChangeView) {
        changeEditViewWithCh(viewId, chid, history, callChangeView)
    }
    function changeEditViewFromMain(viewId, history) {
        changeEditViewWithCh(viewId, chid, history, false)
    }
    function changeEditViewWithCh(viewId, newChid, history, callChangeView) {
        if (history === undefined) history = true
        if (callChangeView === undefined) callChangeView = true
        titleBar.fontFamilyCheck(titleBar.nameRef)
        if (viewId === kMainView) {
            resetHome()
            return
        }
        if (callChangeView)
            viewManager.changeViewOfChannel(viewId, screenId, newChid, [], history)
        show(viewId)
        titleBar.updateTitleFont(currentView, dynType)
    }
    function changeEditViewWithMix(viewId, newChid, mixer, history) {
        if (viewId !== kEditSendPanView)
            return
        if (history === undefined) history = true
        titleBar.fontFamilyCheck(titleBar.nameRef)
        viewManager.changeViewOfChannel(viewId, screenId, newChid, [mixer], history)
        show(viewId)
        titleBar.updateTitleFont(currentView, dynType)
    }
    function show(viewId) {
        var e = viewTable[viewId]
        if (!e)
            return
        // Current before the new screen loads: its title rule reads it.
        currentView = viewId
        _blockId = viewId
        if (e.title !== null)
            titleBar.title = e.title
        if (editView.sourceComponent !== e.comp)
            editView.sourceComponent = e.comp
        chEditTab.visible = e.strip
        if (viewId === kEditSendPanView && (chEditTab.itemType === WvChEditTab.Send || chEditTab.itemType === WvChEditTab.Pan))
            ;
        else
            chEditTab.itemType = e.tab
        applyScreenTitle()
    }
    function dynTitle(view, type) {
        if (view === kEditGateView)
            return "MODULE (" + (["GATE", "EXPANDER", "DE-ESSER"][type] || "") + ")"
        return "MODULE (" + (["COMP", "DUCKER"][type] || "") + ")"
    }
    // Titles the hosted screen decides: the dynamics screens by their type, the
    // two dynamics libraries once when created.
    function applyScreenTitle() {
        var item = editView.item
        if (!item)
            return
        if (currentView === kEditGateView)
            titleBar.title = dynTitle(kEditGateView, item.dynType)
        else if (currentView === kEditCompView) {
            titleBar.title = dynTitle(kEditCompView, item.dynType)
            dynTypeChange(item.dynType)
        }
    }
    function dynTypeChange(type) {
        if (dynType === type)
            return
        dynType = type
        titleBar.updateTitleFont(currentView, dynType)
    }

    // Full-screen mode stays off in this application: the other screens never
    // show an edit view on this one's behalf, so there is nothing to close.
    function closeFullscreenOtherLcd() {
    }

    // ---- name from the label keyboard ---------------------------------------
    function keyboardViewModel() {
        return viewModelOf(kKvEditKeyboardView)
    }
    function flushName() {
        if (!keybordDelayTimer.running)
            return
        keybordDelayTimer.stop()
        callVm(keyboardViewModel(), "setChName", [keyboardChName])
    }
    // Steps within the group the keyboard was opened for; false when not restricted.
    function stepOnlyChMix(next) {
        var vm = keyboardViewModel()
        var only = vm ? vm.onlyChMix : 0
        if (!only)
            return false
        var newChid = callVm(vm, next ? "nextChidOnlyChMix" : "prevChidOnlyChMix", [chid])
        if (newChid === undefined)
            return false
        changeEditViewWithCh(kKvEditKeyboardView, newChid, false)
        vm.onlyChMix = only
        return true
    }

    // ---- title bar ----------------------------------------------------------
    function goBack() {
        if (currentView === kKvEditKeyboardView)
            flushName()
        var prev = previousView()
        if (prev === kMainView) {
            resetHome()
            return
        }
        if (viewManager.isFullscreenTargetView(currentView)) {
            if (prev === kKvRoutingView && (currentView === kEditInputView || currentView === kEditOutputView
                                            || currentView === kEditOverviewView))
                changePreviousView()
            else
                resetHome()
            return
        }
        var type = chid >> 8
        switch (currentView) {
        case kEditInputSourceView:
            if (prev === kKvRoutingView)
                changePreviousView()
            else
                changeEditView(viewManager.lastCallerInputSourceView(), false)
            break
        case kEditOutputTerminalView:
            changeEditView(viewManager.lastCallerOutputPortSelectView(), false)
            break
        case kInsertReturnTerminalSelectView:
        case kDirectOutTerminalSelectView:
        case kInsertSendTerminalSelectView:
            if (prev === kKvRoutingView)
                changePreviousView()
            else
                changeEditView(kEditOverviewView, false)
            break
        case kLibraryGate: changeEditView(kEditGateView, false); break
        case kLibraryEQ: changeEditView(kEditEqView, false); break
        case kLibraryGEQ: changeEditView(kEditGEqView, false); break
        case kLibraryComp: changeEditView(kEditCompView, false); break
        case kLibraryFx: changeEditView(kKvEditFxView, false); break
        case kKeyInSourceSelectView: {
            var keyIn = viewModelOf(kKeyInSourceSelectView)
            changeEditView(keyIn && keyIn.isDyn1 ? kEditGateView : kEditCompView, false)
            break
        }
        case kLibraryModule_Input:
        case kLibraryModule_Output:
        case kLibraryModule_FxRtn:
            if (prev === kAfvSettingView)
                changePreviousViewWithChid(chid)
            else
                changeEditView(viewManager.lastEditTabView(type), false)
            break
        case kKvEditKeyboardView:
            if (prev === kMixerConfigView || prev === kSendOverviewView || prev === kLabelSetupView)
                changePreviousView()
            else if (type === kDca)
                resetHome()
            else if (prev === kAfvSettingView)
                changePreviousViewWithChid(chid)
            else
                changeEditView(viewManager.lastEditTabView(type), false)
            break
        case kAfvTriggerSourceSelectView:
        case kAfvSettingView:
            changePreviousViewWithChid(chid)
            break
        default:
            changeEditView(kEditOverviewView, false)
        }
    }
    function stepChannel(next) {
        if (currentView === kKvEditKeyboardView) {
            flushName()
            if (stepOnlyChMix(next))
                return
        }
        var newChid = next ? viewManager.nextChannel(screenId, true) : viewManager.prevChannel(screenId, true)
        var type = newChid >> 8
        var v = currentView
        if ((v === kLibraryModule_Output || v === kLibraryModule_FxRtn) && (type === kCh || type === kStIn))
            changeEditViewWithCh(kLibraryModule_Input, newChid, false)
        else if ((v === kLibraryModule_Input || v === kLibraryModule_FxRtn) && (type === kMix || type === kMain))
            changeEditViewWithCh(kLibraryModule_Output, newChid, false)
        else if ((v === kLibraryModule_Input || v === kLibraryModule_Output) && type === kFxRtn)
            changeEditViewWithCh(kLibraryModule_FxRtn, newChid, false)
        else if (next)
            viewManager.nextChannel(screenId)
        else
            viewManager.prevChannel(screenId)
    }
    function moduleButton() {
        if (previousView() === kSendOverviewView)
            changePreviousViewWithParam([chid, -1])
        else
            pageChangeWithParam(kSendOverviewView, [chid, -1])
    }
    function nameTouched() {
        var names = manager.names
        var select = names ? names.moduleNameSelect : -1
        if (select === 0) {
            changeEditView(kKvEditKeyboardView)
            return
        }
        if (select !== 2)
            return
        var entry = nameEntry()
        if (!entry)
            return
        if (entry.isNoPort) {
            changeEditView(kKvEditKeyboardView)
            return
        }
        var routerNo = entry.displayedRouterNo()
        if (names.portNameSelect === 1 || routerNo <= 0)
            return
        if (entry.isInputPort) {
            if (value(DID.KDID_CH_OSC_INPUT_ON_OFF) !== 0)
                return
            var inPort = names.inputPort[routerNo]
            if (inPort && inPort.haveUserName())
                pageChangeWithParam(kLabelSetupView, [-1, 1, routerNo])
        } else if (entry.isOutputPort) {
            var outPort = names.outputPort[routerNo]
            if (outPort && outPort.haveUserName())
                pageChangeWithParam(kLabelSetupView, [-1, 0, routerNo])
        }
    }
    function nameEntry() {
        var list = moduleNameList
        var kind = list ? list[chid >> 8] : null
        return kind ? kind[chid & 0xff] || null : null
    }
    function geqBandRange(hi) {
        var n = manager.numScreens
        var vm = viewModelOf(kEditGEqView)
        if (vm)
            vm.faderCtrlBand = hi ? 3 : 0
        for (var i = 0; i < n; ++i) {
            var target = viewManager.getViewModel(kEditGEqView, hi ? n - 1 - i : i)
            if (target)
                target.bandType = hi ? 3 - i : i
        }
        if (manager.geqFaderCtrl !== 0)
            restartFaderModeGeqTimer()
    }
    function tabClicked(type) {
        switch (type) {
        case WvChEditTab.Overview: changeEditView(kEditOverviewView, false); break
        case WvChEditTab.Input: changeEditView(kEditInputView, false); break
        case WvChEditTab.Fx: changeEditView(kKvEditFxView, false); break
        case WvChEditTab.Gate: changeEditView(kEditGateView, false); break
        case WvChEditTab.Eq: changeEditView(kEditEqView, false); break
        case WvChEditTab.GEq: changeEditView(kEditGEqView, false); break
        case WvChEditTab.Comp: changeEditView(kEditCompView, false); break
        case WvChEditTab.Send:
        case WvChEditTab.Pan: {
            changeEditView(kEditSendPanView, false)
            chEditTab.itemType = type
            var vm = viewModelOf(kEditSendPanView)
            callVm(vm, "setSelectedSection", [type === WvChEditTab.Send ? 0 : 3])
            callVm(vm, "setSelectedItemIndex", [type === WvChEditTab.Send ? -1 : 7])
            break
        }
        case WvChEditTab.Output: changeEditView(kEditOutputView, false); break
        case WvChEditTab.FxBypass: callVm(viewModelOf(currentView), "toggleFxBypassSw"); break
        }
    }

    onModuleChanged: _rev++
    Connections {
        target: frame.module
        ignoreUnknownSignals: true
        function onModuleChanged() { frame._rev++ }
    }

    // ---- children, bottom to top ----------------------------------------------
    Rectangle {
        anchors.fill: parent
        color: "black"
        // Touches must never reach the home screen underneath.
        MouseArea { anchors.fill: parent }
    }

    WvTitleBar {
        id: titleBar
        objectName: "titleBar"
        readonly property int chType: frame.chid >> 8
        readonly property bool withModuleButton: (chType === frame.kFxRtn || chType === frame.kMix || chType === frame.kMain)
                                                 && [14, 8, 17, 9, 7, 3, 4].indexOf(frame.currentView) >= 0
        chid: frame.chid
        chColor: frame._rev >= 0 ? frame.value(DID.KDID_ChColor) : 0
        chName: frame._rev >= 0 && frame.payload ? frame.payload.string(DID.KDID_ModuleName) : ""
        name: {
            var e = frame._rev >= 0 ? frame.nameEntry() : null
            return e ? e.name : ""
        }
        menuButtonIsCloseButton: frame.currentView >= frame.kLibraryEQ && frame.currentView <= frame.kLibraryModule_FxRtn
        moduleButtonType: withModuleButton ? WvTitleBar.Overview : WvTitleBar.None
        moduleButtonName: chType === frame.kMix ? chName.replace(/\s/g, "")
                          : (chType === frame.kFxRtn ? "FX" + ((frame.chid & 0xff) + 1) : chName)
        moduleButtonNarrowFont: chType === frame.kMix || chType === frame.kMain
        arrowsDimmed: manager.geqFaderCtrl !== 0 && faderModeGeqTimer.running
        onModuleButtonTypeChanged: updateTitleFont(frame.currentView, frame.dynType)

        onBackClicked: frame.goBack()
        onBackChannelClicked: frame.stepChannel(false)
        onNextChannelClicked: frame.stepChannel(true)
        onModuleClicked: frame.moduleButton()
        onNameClicked: frame.nameTouched()
        onMenuClicked: {
            var item = editView.item
            if (item && typeof item.menuClicked === "function")
                item.menuClicked()
        }
    }

    WvChEditTab {
        id: chEditTab
        objectName: "chEditTab"
        y: 40
        module: frame.module
        payload: frame.payload
        revision: frame._rev
        onTabClicked: (type) => frame.tabClicked(type)
    }

    Loader {
        id: editView
        objectName: "editView"
        onLoaded: frame.applyScreenTitle()
    }

    Connections {
        target: editView.item
        ignoreUnknownSignals: true
        function onModulePasteError() { modulePasteErrorPopup.active = true }
        function onDynTypeChanged() {
            if (frame.currentView === frame.kEditGateView || frame.currentView === frame.kEditCompView)
                frame.applyScreenTitle()
        }
        function onFaderCtrlBandToLo() { frame.geqBandRange(false) }
        function onFaderCtrlBandToHi() { frame.geqBandRange(true) }
        function onStereoLinkStatusChanged(linkChid, status) {
            if (frame.currentView === frame.kEditOutputView)
                manager.setStereoLink(linkChid, status)
            else
                frame.callVm(frame.viewModelOf(frame.kEditInputView), "setStereoLink", [linkChid, status])
        }
        function onEnterClicked(str) {
            frame.keyboardChName = str
            keybordDelayTimer.restart()
        }
        function onTrueEnterClicked() {
            frame.flushName()
            if (!frame.stepOnlyChMix(true))
                viewManager.nextChannel(frame.screenId)
        }
        function onColorSelected(colorNo) { frame.callVm(frame.keyboardViewModel(), "setChColor", [colorNo]) }
        function onIconSelected(iconNo) { frame.callVm(frame.keyboardViewModel(), "setChIcon", [iconNo]) }
    }

    // ---- hosted screens -----------------------------------------------------------
    readonly property var referenceLevel: manager.meterPoint
    readonly property var meterHeadroom: manager.meterHeadroomDisp
    function meterOf(name) {
        var list = meters ? meters[name] : null
        return list && screenId >= 0 && screenId < list.length ? list[screenId] : null
    }
    function routerIn(rev, type) {
        var src = module ? module.inputSrc : null
        if (!src || typeof src.getRouterIn !== "function")
            return 0
        return src.getRouterIn(type, value(DID.KDID_ChannelId) + 1)
    }
    function insertSendType() {
        var t = value(DID.KDID_ChannelType)
        return t === kCh ? kTypeInsSendCh : (t === kMix ? kTypeInsSendMix : (t === kMain ? kTypeInsSendMain : kTypeNone))
    }

    Component {
        id: overviewComponent
        WvChEditOverviewView {
            viewModel: frame.viewModelOf(frame.kEditOverviewView)
            module: frame.module
            inputSrc: frame.module ? frame.module.inputSrc : null
            chid: frame.chid
            meter: frame.meterOf("moduleOverViewMeter")
            payload: frame.payload
            referenceLevel: frame.referenceLevel
            meterHeadroom: frame.meterHeadroom
            delayUnit: manager.delayUnit
            delayPoint: manager.delayStatus
            dirOutPoint: manager.dirOutPoint
            router: manager.router
            routerList: manager.router ? manager.router.routers : null
            bussFixed: manager.bussFixed
            moduleCopy: frame.moduleCopy
        }
    }
    Component {
        id: inputComponent
        WvChEditInput {
            viewModel: frame.viewModelOf(frame.kEditInputView)
            module: frame.module
            meter: frame.meterOf("moduleInputMeter")
            referenceLevel: frame.referenceLevel
            meterHeadroom: frame.meterHeadroom
            numScreens: manager.numScreens
            inputCopy: frame.copyOf(frame.kCopyInput)
            moduleCopy: frame.moduleCopy
        }
    }
    Component {
        id: inputSourceComponent
        WvInputSourceSelect {
            viewModel: frame.viewModelOf(frame.kEditInputSourceView)
            module: frame.module
            router: manager.router
        }
    }
    Component {
        id: sendPanComponent
        WvChEditSendPan {
            viewModel: frame.viewModelOf(frame.kEditSendPanView)
            module: frame.module
            bussFixed: manager.bussFixed
            sendCopy: frame.copyOf(frame.kCopySend)
            moduleCopy: frame.moduleCopy
        }
    }
    Component {
        id: outputComponent
        WvChEditOutput {
            viewModel: frame.viewModelOf(frame.kEditOutputView)
            module: frame.module
            router: manager.router
            meter: frame.meterOf("moduleInputMeter")
            referenceLevel: frame.referenceLevel
            meterHeadroom: frame.meterHeadroom
            numScreens: manager.numScreens
            moduleCopy: frame.moduleCopy
        }
    }
    Component {
        id: outputTerminalComponent
        WvOutputTerminalSelect {
            viewModel: frame.viewModelOf(frame.kEditOutputTerminalView)
            module: frame.module
            routerIn: frame.module ? manager.getRouterInFromChid(frame.module.chid) : 0
        }
    }
    Component {
        id: gateComponent
        WvChEditGateView {
            viewModel: frame.viewModelOf(frame.kEditGateView)
            module: frame.module
            chid: frame.chid
            payload: frame.payload
            meter: frame.meterOf("moduleDyn1Meter")
            referenceLevel: frame.referenceLevel
            meterHeadroom: frame.meterHeadroom
            dyn1Copy: frame.copyOf(frame.kCopyDyn1)
            moduleCopy: frame.moduleCopy
        }
    }
    Component {
        id: compComponent
        WvChEditCompView {
            viewModel: frame.viewModelOf(frame.kEditCompView)
            module: frame.module
            chid: frame.chid
            payload: frame.payload
            meter: frame.meterOf("moduleDyn2Meter")
            referenceLevel: frame.referenceLevel
            meterHeadroom: frame.meterHeadroom
            dyn2Copy: frame.copyOf(frame.kCopyDyn2)
            moduleCopy: frame.moduleCopy
        }
    }
    Component {
        id: eqComponent
        WvChEditEqView {
            viewModel: frame.viewModelOf(frame.kEditEqView)
            module: frame.module
            chid: frame.chid
            payload: frame.payload
            meter: frame.meterOf("moduleEqMeter")
            referenceLevel: frame.referenceLevel
            meterHeadroom: frame.meterHeadroom
            rta: manager.rta
            eqCopy: frame.copyOf(frame.kCopyEq)
            moduleCopy: frame.moduleCopy
        }
    }
    Component {
        id: geqComponent
        WvChEditGEqView {
            viewModel: frame.viewModelOf(frame.kEditGEqView)
            module: frame.module
            chid: frame.chid
            payload: frame.payload
            meter: frame.meterOf("moduleGeqMeter")
            referenceLevel: frame.referenceLevel
            meterHeadroom: frame.meterHeadroom
            rta: manager.rta
            geq: manager.geq
            faderCtrlOn: manager.geqFaderCtrl !== 0
            numScreens: manager.numScreens
            geqCopy: frame.copyOf(frame.kCopyGEq)
            moduleCopy: frame.moduleCopy
        }
    }
    Component {
        id: insertReturnComponent
        WvInputSourceSelect {
            viewModel: frame.viewModelOf(frame.kInsertReturnTerminalSelectView)
            module: frame.module
            mode: 1
            router: manager.router
        }
    }
    Component {
        id: directOutComponent
        WvOutputTerminalSelect {
            viewModel: frame.viewModelOf(frame.kDirectOutTerminalSelectView)
            module: frame.module
            mode: 1
            routerIn: frame.routerIn(frame._rev, frame.kTypeDirectOut)
        }
    }
    Component {
        id: insertSendComponent
        WvOutputTerminalSelect {
            viewModel: frame.viewModelOf(frame.kInsertSendTerminalSelectView)
            module: frame.module
            mode: 2
            routerIn: frame.routerIn(frame._rev, frame.insertSendType())
        }
    }
    Component {
        id: keyInComponent
        WvKeyInSourceSelectView {
            viewModel: frame.viewModelOf(frame.kKeyInSourceSelectView)
            module: frame.module
            chid: frame.chid
            payload: frame.payload
        }
    }
    Component {
        id: keyboardComponent
        KvKeyboardChName {
            objectName: "KvKeyboardChName"
            viewModel: frame.viewModelOf(frame.kKvEditKeyboardView)
            module: frame.module
            function menuClicked() {
            }
        }
    }
    Component {
        id: fxComponent
        KvChEditFxView {
            viewModel: frame.viewModelOf(frame.kKvEditFxView)
            module: frame.module
            chid: frame.chid
            payload: frame.payload
            meter: frame.meterOf("moduleInputMeter")
            referenceLevel: frame.referenceLevel
            meterHeadroom: frame.meterHeadroom
            fxCopy: frame.copyOf(frame.kCopyFx)
            moduleCopy: frame.moduleCopy
        }
    }
    Component {
        id: afvComponent
        WvAfvSettingView {
            viewModel: frame.viewModelOf(frame.kAfvSettingView)
            module: frame.module
            afvCopy: frame.copyOf(frame.kCopyAfv)
            moduleCopy: frame.moduleCopy
        }
    }
    Component {
        id: afvTriggerComponent
        WvAfvTriggerSourceSelectView {
            viewModel: frame.viewModelOf(frame.kAfvTriggerSourceSelectView)
            module: frame.module
        }
    }
    Component {
        id: libraryEqComponent
        WvLibraryEQView { viewModel: frame.viewModelOf(frame.kLibraryEQ); module: frame.module }
    }
    Component {
        id: libraryGateComponent
        WvLibraryGateView {
            viewModel: frame.viewModelOf(frame.kLibraryGate)
            module: frame.module
            Component.onCompleted: titleBar.title = "LIBRARY GATE/EXP/DE-ESSER"
        }
    }
    Component {
        id: libraryCompComponent
        WvLibraryCompView {
            viewModel: frame.viewModelOf(frame.kLibraryComp)
            module: frame.module
            Component.onCompleted: titleBar.title = "LIBRARY COMP/DUCKER"
        }
    }
    Component {
        id: libraryGeqComponent
        WvLibraryGEQView { viewModel: frame.viewModelOf(frame.kLibraryGEQ); module: frame.module }
    }
    Component {
        id: libraryFxComponent
        WvLibraryFxView {
            viewModel: frame.viewModelOf(frame.kLibraryFx)
            module: frame.module
            chid: frame.chid
            payload: frame.payload
        }
    }
    Component {
        id: libraryInputComponent
        WvLibraryModuleInputView { viewModel: frame.viewModelOf(frame.kLibraryModule_Input); module: frame.module }
    }
    Component {
        id: libraryOutputComponent
        WvLibraryModuleOutputView { viewModel: frame.viewModelOf(frame.kLibraryModule_Output); module: frame.module }
    }
    Component {
        id: libraryFxRtnComponent
        WvLibraryModuleFxRtnView { viewModel: frame.viewModelOf(frame.kLibraryModule_FxRtn); module: frame.module }
    }

    Timer {
        id: keybordDelayTimer
        objectName: "keybordDelayTimer"
        interval: 200
        repeat: false
        onTriggered: frame.callVm(frame.keyboardViewModel(), "setChName", [frame.keyboardChName])
    }

    Loader {
        id: modulePasteErrorPopup
        objectName: "modulePasteErrorPopup"
        active: false
        sourceComponent: WvModulePasteErrorPopup {
            Component.onCompleted: open()
            onClosed: modulePasteErrorPopup.active = false
        }
    }
}

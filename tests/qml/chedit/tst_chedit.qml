import QtQuick
import QtTest
import "qrc:/qml/ChEdit"
import "qrc:/qml/ChEdit/Menu"

// Stand-in console-screen scope: the window's globals, a manager with edit
// modules, copy controllers and names, a view manager that records its calls
// and keeps a history, and the screen frame's page functions.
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
    // Error strip state (none pending).
    property int screenId: 0
    property bool errorPopupOpening: false
    property int errorCounts: 0
    property var errorHistories: []
    property int errorPopupIndex: 0
    property int errorPopupPos: 0
    property int errorLastPos: 0
    property string errorPopupText: ""
    readonly property int marqueeMillisPerChar: 300
    readonly property int marqueeInitPause: 2000
    property int errorPopupLastScreen1: -1
    property int errorPopupLastScreen2: -1
    property int errorPopupLastScreen3: -1
    property bool redLineBlink: false
    readonly property color uiColorBlue: "#0808a4"
    readonly property color uiColorSkyBlue: "#09a2d1"
    readonly property color uiColorGreen: "#037a55"
    readonly property color uiColorLightGreen: "#4eb528"
    readonly property color uiColorYellow: "#ada902"
    readonly property color uiColorOrange: "#cc5f37"
    readonly property color uiColorRed: "#be0000"
    readonly property color uiColorPink: "#b7267c"
    readonly property color uiColorViolet: "#6b1dc4"
    readonly property color uiColorWhite: "#ffffff"

    // Screen frame.
    property int _blockId: 0
    property var pages: []
    function resetHome() { pages.push("home"); _blockId = 0 }
    function previousView() { return viewManager.previousView(0) }
    function changePreviousView() { pages.push("previous") }
    function changePreviousViewWithChid(c) { pages.push("previous " + c) }
    function changePreviousViewWithParam(p) { pages.push("previous [" + p + "]") }
    function pageChangeWithParam(v, p) { pages.push(v + " [" + p + "]") }
    function pageChangeWithCh(v, c, h) { pages.push(v + " ch " + c) }
    function restartFaderModeGeqTimer() { faderModeGeqTimer.restart() }
    Timer { id: faderModeGeqTimer; interval: 300 }

    readonly property int dyn1Did: 0xE111
    readonly property int dyn2Did: 0xE191

    // Channel ids.
    readonly property int ch1: 0x0000
    readonly property int ch40: 0x0027
    readonly property int stIn1: 0x0100
    readonly property int fxRtn2: 0x0201
    readonly property int mix1: 0x0300
    readonly property int mix3: 0x0302
    readonly property int mainLR: 0x0400

    // A module: its data set answers by DID; set() announces the change as the
    // real module does.
    Component {
        id: moduleComponent
        QtObject {
            id: m
            property int chid: 0
            property var values: ({})
            property var strings: ({})
            property QtObject module: QtObject {
                function value(did) { return m.values[did] ?? 0 }
                function string(did) { return m.strings[did] ?? "" }
            }
            function set(did, v) { values[did] = v; moduleChanged() }
        }
    }
    function makeModule(chid, name, extra) {
        var v = { 0x9F01: chid >> 8, 0x9F02: chid & 0xff }
        for (var k in extra)
            v[k] = extra[k]
        var s = {}
        s[0x9F04] = name
        return moduleComponent.createObject(scope, { chid: chid, values: v, strings: s })
    }

    // A copy controller: families CH/ST IN, FX RTN, MIX/MAIN for the module controller.
    Component {
        id: copyComponent
        QtObject {
            property int state: 0
            property int pastedChId: 0xFFFF
            property int copiedChid: -1
            property int copiedDynType: 0
            property int pastedDynType: 0
            property var calls: []
            function family(c) { var t = c >> 8; return t <= 1 ? 0 : (t === 2 ? 1 : (t <= 4 ? 2 : 3)) }
            function copy(c) { calls.push("copy " + c); copiedChid = c; state = 1 }
            function canPaste(c) { return copiedChid >= 0 && family(c) === family(copiedChid) }
            function paste(c) { calls.push("paste " + c); pastedChId = c; state = 2 }
            function undo(c) { calls.push("undo " + c); state = 3 }
            function redo(c) { calls.push("redo " + c); state = 4 }
            function reset(c) { calls.push("reset " + c) }
        }
    }

    // View models: records of calls.
    Component {
        id: vmComponent
        QtObject {
            property var calls: []
            property int onlyChMix: 0
            property bool isDyn1: true
            property int tabIndex: 0
            property bool colorPalletVisible: false
            property bool iconPalletVisible: false
            property int faderCtrlBand: -1
            property int bandType: -1
            function setChName(n) { calls.push("name " + n) }
            function setChColor(c) { calls.push("colour " + c) }
            function setChIcon(c) { calls.push("icon " + c) }
            function setSelectedSection(s) { calls.push("section " + s) }
            function setSelectedItemIndex(i) { calls.push("item " + i) }
            function toggleFxBypassSw() { calls.push("bypass") }
            function setStereoLink(c, s) { calls.push("link " + c + " " + s) }
            function prevChidOnlyChMix(c) { return c - 1 }
            function nextChidOnlyChMix(c) { return c + 1 }
        }
    }

    QtObject {
        id: names
        property int moduleNameSelect: 0
        property int portNameSelect: 0
        property var inputPort: []
        property var outputPort: []
    }
    property var moduleNameList: []

    QtObject {
        id: manager
        property var editModule: []
        property var copy: []
        property var meterManager: null
        property int meterPoint: 0
        property int meterHeadroomDisp: 0
        property int numScreens: 2
        property QtObject names: names
        property var geq: []
        property int geqFaderCtrl: 0
        property var router: null
        property var bussFixed: []
        property var rta: null
        property int delayUnit: 0
        property int delayStatus: 0
        property int dirOutPoint: 0
        function getRouterInFromChid(c) { return 0 }
        function setStereoLink(c, s) {}
    }

    QtObject {
        id: viewManager
        property var vms: ({})
        property var calls: []
        property var history: []
        property int current: 0
        property var ring: []
        function getViewModel(view, screen) {
            var key = view + ":" + screen
            if (!vms[key])
                vms[key] = vmComponent.createObject(scope)
            return vms[key]
        }
        function changeViewOfChannel(view, screen, c, param, history) {
            calls.push(view + " " + c + (param.length ? " [" + param + "]" : ""))
            if (history)
                this.history.push(current)
            current = view
            scope.setChannel(c)
            return 0
        }
        function previousView(screen) { return history.length ? history[history.length - 1] : 0 }
        function isFullscreenTargetView(v) { return [1, 3, 4, 6, 7, 8, 9, 14, 17].indexOf(v) >= 0 }
        function lastCallerInputSourceView() { return 14 }
        function lastCallerOutputPortSelectView() { return 14 }
        function lastEditTabView(type) { return 14 }
        function step(d) {
            var i = ring.indexOf(scope.currentChid())
            return ring.length ? ring[(i + d + ring.length) % ring.length] : scope.currentChid()
        }
        function prevChannel(screen, dryrun) {
            var c = step(-1)
            if (!dryrun) { calls.push("prev"); scope.setChannel(c) }
            return c
        }
        function nextChannel(screen, dryrun) {
            var c = step(1)
            if (!dryrun) { calls.push("next"); scope.setChannel(c) }
            return c
        }
    }

    property var modules: ({})
    function moduleOf(c) {
        if (!modules[c]) {
            var nm = { 0: "CH1", 0x27: "CH40", 0x100: "ST IN1", 0x201: "FX RTN2", 0x300: "MIX 1", 0x302: "MIX 3", 0x400: "MAIN" }
            modules[c] = makeModule(c, nm[c] || ("M" + c), {})
        }
        return modules[c]
    }
    function currentChid() { return manager.editModule.length ? manager.editModule[0].chid : 0 }
    function setChannel(c) { manager.editModule = [moduleOf(c)] }

    Component {
        id: frameComponent
        WvChEditView {}
    }

    TestCase {
        id: test
        name: "ChEditFrame"
        when: windowShown

        property var frame: null

        function init() {
            modules = {}
            pages = []
            _blockId = 0
            viewManager.vms = {}
            viewManager.calls = []
            viewManager.history = []
            viewManager.current = 0
            viewManager.ring = []
            names.moduleNameSelect = 0
            manager.geqFaderCtrl = 0
            var copies = []
            for (var i = 0; i < 9; ++i)
                copies.push(copyComponent.createObject(scope))
            manager.copy = copies
            moduleNameList = []
            setChannel(ch1)
        }
        function cleanup() {
            if (frame)
                frame.destroy()
            frame = null
        }
        function open(c, view) {
            setChannel(c)
            frame = createTemporaryObject(frameComponent, scope, { screenId: 0 })
            frame.changeEditViewFromMain(view)
            return frame
        }
        function child(name) {
            var o = findChild(frame, name)
            verify(o, name)
            return o
        }
        function hosted() { return child("editView").item }

        // ---- view table --------------------------------------------------
        function test_titles_by_view_data() {
            return [
                { tag: "overview CH", chid: ch1, view: 14, title: "MODULE (OVERVIEW)", strip: true, tab: 0, host: "WvChEditOverviewView" },
                { tag: "send/pan ST IN", chid: stIn1, view: 3, title: "MODULE (SEND/PAN)", strip: true, tab: 7, host: "WvChEditSendPan" },
                { tag: "direct out CH", chid: ch1, view: 11, title: "DIRECT OUT PORT SELECT", strip: false, tab: 19, host: "WvOutputTerminalSelect" },
                { tag: "AFV FX RTN", chid: fxRtn2, view: 71, title: "MODULE (Audio Follow Video)", strip: false, tab: 19, host: "WvAfvSettingView" },
                { tag: "output library MIX", chid: mix1, view: 54, title: "LIBRARY MODULE(OUTPUT)", strip: true, tab: 13, host: "WvLibraryModuleOutputView" },
                { tag: "output MAIN", chid: mainLR, view: 4, title: "MODULE (OUTPUT)", strip: true, tab: 9, host: "WvChEditOutput" },
                { tag: "key-in CH", chid: ch1, view: 13, title: "KEY IN SOURCE SELECT", strip: false, tab: 19, host: "WvKeyInSourceSelectView" },
                { tag: "label keyboard", chid: ch1, view: 16, title: "MODULE LABEL", strip: false, tab: 19, host: "KvKeyboardChName" },
                { tag: "fx FX RTN", chid: fxRtn2, view: 17, title: "MODULE (FX)", strip: true, tab: 2, host: "KvChEditFxView" },
                { tag: "gate type 0", chid: ch1, view: 6, title: "MODULE (GATE)", strip: true, tab: 3, host: "WvChEditGateView" },
                { tag: "comp on MIX", chid: mix1, view: 7, title: "MODULE (COMP)", strip: true, tab: 6, host: "WvChEditCompView" }
            ]
        }
        function test_titles_by_view(data) {
            open(data.chid, data.view)
            compare(child("titleBar").title, data.title)
            compare(child("chEditTab").visible, data.strip)
            compare(child("chEditTab").itemType, data.tab)
            compare(hosted().objectName, data.host)
            compare(frame.currentView, data.view)
            compare(scope._blockId, data.view)
        }

        // Switching through every view of the table on every channel type stays quiet.
        function test_all_views_every_type() {
            var views = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 48, 49, 50, 51, 52, 53, 54, 55, 71, 79]
            var types = [ch1, stIn1, fxRtn2, mix1, mainLR]
            for (var t = 0; t < types.length; ++t) {
                open(types[t], 14)
                for (var i = 0; i < views.length; ++i) {
                    frame.changeEditView(views[i], false)
                    compare(frame.currentView, views[i])
                    verify(hosted() !== null)
                }
                cleanup()
            }
        }

        function test_dynamics_titles() {
            moduleOf(ch1).values[dyn1Did] = 1
            open(ch1, 6)
            compare(child("titleBar").title, "MODULE (EXPANDER)")
            moduleOf(ch1).set(dyn1Did, 2)
            hosted().dynType = 2
            compare(child("titleBar").title, "MODULE (DE-ESSER)")
            frame.changeEditView(49, false)
            compare(child("titleBar").title, "LIBRARY GATE/EXP/DE-ESSER")
            hosted().dynType = 0
            compare(child("titleBar").title, "LIBRARY GATE/EXP/DE-ESSER")
        }

        // A channel change keeps the hosted screen; a view change replaces it.
        function test_channel_change_keeps_screen() {
            open(ch1, 8)
            var first = hosted()
            setChannel(stIn1)
            compare(hosted(), first)
            compare(hosted().module.chid, stIn1)
            frame.changeEditView(14, false)
            verify(hosted() !== first)
        }

        function test_unknown_view_changes_only_font() {
            open(ch1, 8)
            var item = hosted()
            frame.changeEditView(200, false)
            compare(frame.currentView, 8)
            compare(hosted(), item)
            compare(child("titleBar").title, "MODULE (EQ)")
        }

        function test_null_module_draws_defaults() {
            manager.editModule = []
            frame = createTemporaryObject(frameComponent, scope, { screenId: 0 })
            frame.changeEditViewFromMain(14)
            compare(frame.chid, 0)
            compare(child("titleBar").chName, "")
            frame.changeEditView(8, false)
            frame.changeEditView(16, false)
        }

        // ---- tabs ---------------------------------------------------------
        function tabXs() {
            var xs = []
            for (var t = 0; t <= 10; ++t) {
                var tab = child("tab" + t)
                if (tab.visible)
                    xs.push(t + "@" + tab.x)
            }
            return xs.join(" ")
        }
        function test_tab_layouts_data() {
            return [
                { tag: "CH", chid: ch1, tabs: "0@3 1@203 3@303 4@403 6@503 7@603 8@703" },
                { tag: "ST IN", chid: stIn1, tabs: "0@3 1@203 4@403 7@603 8@703" },
                { tag: "FX RTN", chid: fxRtn2, tabs: "0@3 2@203 4@403 7@603 8@703 10@103" },
                { tag: "MIX", chid: mix1, tabs: "0@3 4@203 5@303 6@403 7@503 8@603 9@703" },
                { tag: "MAIN", chid: mainLR, tabs: "0@3 4@203 5@303 6@403 7@503 9@703" },
                { tag: "DCA", chid: 0x600, tabs: "" }
            ]
        }
        function test_tab_layouts(data) {
            open(data.chid, 14)
            compare(tabXs(), data.tabs)
        }
        function test_tab_row_follows_channel_type() {
            open(ch1, 14)
            setChannel(mix1)
            compare(tabXs(), "0@3 4@203 5@303 6@403 7@503 8@603 9@703")
            setChannel(mainLR)
            verify(!child("tab8").visible)
        }
        function test_tab_texts_data() {
            return [
                { tag: "gate", type: 0, tab: 3, text: "GATE" },
                { tag: "expander", type: 1, tab: 3, text: "EXPANDER" },
                { tag: "de-esser", type: 2, tab: 3, text: "DE-ESSER" },
                { tag: "gate error", type: 3, tab: 3, text: "ERROR" },
                { tag: "comp", type: 0, tab: 6, text: "COMP" },
                { tag: "ducker", type: 1, tab: 6, text: "DUCKER" },
                { tag: "comp error", type: 5, tab: 6, text: "ERROR" }
            ]
        }
        function test_tab_texts(data) {
            open(ch1, 14)
            var did = data.tab === 3 ? dyn1Did : dyn2Did
            moduleOf(ch1).set(did, data.type)
            compare(child("tab" + data.tab).label.text, data.text)
        }
        function test_send_and_pan_light_together() {
            open(ch1, 14)
            mouseClick(child("tab8"), 40, 20)
            compare(frame.currentView, 3)
            compare(child("tab7").box.color, Qt.color("#FF865A"))
            compare(child("tab8").box.color, Qt.color("#FFFF05"))
            compare(viewManager.getViewModel(3, 0).calls.join(","), "section 3,item 7")
            mouseClick(child("tab7"), 40, 20)
            compare(viewManager.getViewModel(3, 0).calls.join(","), "section 3,item 7,section 0,item -1")
            compare(child("tab8").box.color, Qt.color("#FFFF05"))
            compare(child("tab0").box.color, Qt.color("#343434"))
        }
        function test_fx_send_mute() {
            open(fxRtn2, 8)
            var tab = child("tab10")
            compare(tab.box.color, Qt.color("#343434"))
            mouseClick(tab, 40, 20)
            compare(frame.currentView, 8)
            compare(viewManager.getViewModel(8, 0).calls.join(","), "bypass")
            compare(tab.box.color, Qt.color("#343434"))
            compare(child("chEditTab").itemType, 4)
            moduleOf(fxRtn2).set(0xE2B6, 1)
            compare(tab.box.color, Qt.color("#be0000"))
            compare(tab.label.color, Qt.color("#FFFFFF"))
        }

        // ---- navigation ----------------------------------------------------
        function test_tab_back_returns_home() {
            open(ch1, 8)
            mouseClick(child("tab1"), 40, 20)
            mouseClick(child("tab3"), 40, 20)
            compare(frame.currentView, 6)
            mouseClick(child("backButton"))
            compare(pages.join(","), "home")
        }
        function test_back_from_selectors_data() {
            return [
                { tag: "key-in from gate", view: 13, dyn1: true, expect: 6 },
                { tag: "key-in from comp", view: 13, dyn1: false, expect: 7 },
                { tag: "comp library", view: 51, expect: 7 },
                { tag: "EQ library", view: 48, expect: 8 },
                { tag: "direct out", view: 11, expect: 14 }
            ]
        }
        function test_back_from_selectors(data) {
            open(ch1, 14)
            viewManager.history = [14]
            viewManager.getViewModel(13, 0).isDyn1 = data.dyn1 !== false
            frame.changeEditView(data.view, false)
            mouseClick(child("backButton"))
            compare(frame.currentView, data.expect)
        }
        function test_library_kind_follows_channel_step() {
            viewManager.ring = [ch40, mix1, fxRtn2]
            open(mix1, 54)
            viewManager.calls = []
            mouseClick(child("prevArrow"))
            compare(frame.currentView, 53)
            compare(viewManager.calls.join(","), "53 39")
            compare(hosted().objectName, "WvLibraryModuleInputView")
            mouseClick(child("nextArrow"))
            compare(frame.currentView, 54)
            mouseClick(child("nextArrow"))
            compare(frame.currentView, 55)
        }
        function test_step_keeps_view_and_screen() {
            viewManager.ring = [ch1, stIn1]
            open(ch1, 8)
            var item = hosted()
            mouseClick(child("nextArrow"))
            compare(currentChid(), stIn1)
            compare(frame.currentView, 8)
            compare(hosted(), item)
        }
        function test_step_without_other_module() {
            viewManager.ring = [ch1]
            open(ch1, 8)
            mouseClick(child("nextArrow"))
            compare(currentChid(), ch1)
        }
        function test_module_button_opens_send_overview() {
            open(mix3, 14)
            mouseClick(child("moduleButton"))
            compare(pages.join(","), "47 [770,-1]")
            viewManager.history = [47]
            mouseClick(child("moduleButton"))
            compare(pages[1], "previous [770,-1]")
        }

        // ---- label keyboard ---------------------------------------------------
        function type(text) {
            var kb = hosted()
            for (var i = 1; i <= text.length; ++i)
                kb.enterClicked(text.substring(0, i))
        }
        function test_name_sent_after_quiet_time() {
            open(ch1, 16)
            var vm = viewManager.getViewModel(16, 0)
            type("VOX")
            compare(vm.calls.length, 0)
            verify(child("keybordDelayTimer").running)
            tryCompare(vm, "calls", ["name VOX"], 1000)
            wait(300)
            compare(vm.calls.join(","), "name VOX")
        }
        function test_back_flushes_name() {
            viewManager.history = [0]
            open(ch1, 16)
            var vm = viewManager.getViewModel(16, 0)
            type("VOX")
            mouseClick(child("backButton"))
            compare(vm.calls.join(","), "name VOX")
            compare(pages.join(","), "home")
            verify(!child("keybordDelayTimer").running)
        }
        function test_enter_sends_and_steps() {
            viewManager.ring = [ch1, stIn1]
            open(ch1, 16)
            var vm = viewManager.getViewModel(16, 0)
            type("AB")
            hosted().trueEnterClicked()
            compare(vm.calls.join(","), "name AB")
            compare(currentChid(), stIn1)
        }
        function test_only_ch_mix_steps() {
            open(0x0005, 16)
            var vm = viewManager.getViewModel(16, 0)
            vm.onlyChMix = 2
            mouseClick(child("prevArrow"))
            compare(currentChid(), 4)
            compare(vm.onlyChMix, 2)
            mouseClick(child("nextArrow"))
            mouseClick(child("nextArrow"))
            compare(currentChid(), 6)
            compare(frame.currentView, 16)
        }
        function test_name_touch_data() {
            return [
                { tag: "module names", select: 0, opens: true },
                { tag: "fixed names", select: 1, opens: false }
            ]
        }
        function test_name_touch(data) {
            names.moduleNameSelect = data.select
            open(ch1, 8)
            mouseClick(child("namePlate"))
            compare(frame.currentView, data.opens ? 16 : 8)
        }

        // ---- title bar ---------------------------------------------------------
        function test_title_colours_data() {
            return [
                { tag: "off", colour: 0, back: "BackArrow_Black.png", menu: "Menu_Black.png", arrow: "Back.png", text: "#ffffff" },
                { tag: "white", colour: 10, back: "BackArrow.png", menu: "Menu.png", arrow: "Back_Black.png", text: "#000000" },
                { tag: "red", colour: 7, back: "BackArrow.png", menu: "Menu.png", arrow: "Back.png", text: "#ffffff" }
            ]
        }
        function test_title_colours(data) {
            moduleOf(ch1).values[0xE2F1] = data.colour
            open(ch1, 8)
            var bar = child("titleBar")
            verify(String(child("backArrow").source).endsWith("/" + data.back))
            verify(String(child("menuIcon").source).endsWith("/" + data.menu))
            verify(String(child("prevArrow").source).endsWith("/" + data.arrow))
            compare(child("numberText").color, Qt.color(data.text))
            compare(bar.color, Qt.color(bar.palette[data.colour]))
        }
        function test_name_fitting_data() {
            return [
                { tag: "short", name: "Vox", style: "Bold" },
                { tag: "wide", name: "WWWWWW", style: "Condensed Bold" },
                { tag: "wider", name: "WWWWWWWWW", style: "ExtraCondensed Bold" },
                { tag: "mute group", name: "Mute Grp1", style: "Condensed Bold" }
            ]
        }
        function test_name_fitting(data) {
            open(ch1, 8)
            var bar = child("titleBar")
            bar.name = data.name
            compare(child("nameText").font.styleName, data.style)
        }
        function test_module_button_data() {
            return [
                { tag: "MIX 3 overview", chid: mix3, view: 14, shown: true, first: "MIX3", title: "ExtraCondensed Bold" },
                { tag: "FX RTN 2 EQ", chid: fxRtn2, view: 8, shown: true, first: "FX2", title: "Bold" },
                { tag: "CH 1 overview", chid: ch1, view: 14, shown: false, first: "", title: "Bold" },
                { tag: "MIX 3 input source", chid: mix3, view: 2, shown: false, first: "", title: "Bold" }
            ]
        }
        function test_module_button(data) {
            open(data.chid, data.view)
            compare(child("moduleButton").visible, data.shown)
            if (data.shown)
                compare(child("moduleButtonName").text, data.first)
            compare(child("titleText").font.styleName, data.title)
        }
        function test_arrows_dim_under_geq_fader_control() {
            viewManager.ring = [mix1, mix3]
            manager.geqFaderCtrl = 1
            open(mix1, 9)
            hosted().faderCtrlBandToHi()
            compare(viewManager.getViewModel(9, 0).faderCtrlBand, 3)
            compare(viewManager.getViewModel(9, 1).bandType, 3)
            compare(viewManager.getViewModel(9, 0).bandType, 2)
            compare(child("prevArrow").opacity, 0.2)
            mouseClick(child("nextArrow"))
            compare(currentChid(), mix1)
            tryCompare(child("prevArrow"), "opacity", 1, 1000)
            mouseClick(child("nextArrow"))
            compare(currentChid(), mix3)
        }

        // ---- menu ---------------------------------------------------------------
        function menuOf() { return findChild(hosted(), "menuHost").menu }
        function rowTexts(menu) {
            var out = []
            for (var i = 0; i < menu.rows.count; ++i)
                out.push(menu.rows.get(i).name + (menu.rows.get(i).enable ? "" : "-"))
            return out.join(",")
        }
        function test_menu_nothing_copied() {
            open(ch1, 8)
            mouseClick(child("menuButton"))
            var menu = menuOf()
            verify(menu.opened)
            compare(rowTexts(menu), "Copy MODULE,Paste MODULE-,UNDO Paste MODULE-,Copy EQ,Paste EQ-,UNDO Paste EQ-,MODULE Library")
            waitForRendering(menu.list)
            var row = findChild(menu.list, "menuRow1")
            compare(row.label.color, Qt.color("#707070"))
            verify(String(row.picture.source).endsWith("Rect_not.png"))
            verify(!findChild(menu.list, "menuScrollBar").visible)
            mouseClick(child("menuButton"))
            verify(!menu.opened)
        }
        function test_menu_undo_on_pasted_channel_only() {
            var eq = manager.copy[5]
            open(ch1, 8)
            var menu = menuOf()
            eq.copy(ch1)
            eq.paste(stIn1)
            compare(rowTexts(menu), "Copy MODULE,Paste MODULE-,UNDO Paste MODULE-,Copy EQ,Paste EQ,UNDO Paste EQ-,MODULE Library")
            setChannel(stIn1)
            compare(rowTexts(menu), "Copy MODULE,Paste MODULE-,UNDO Paste MODULE-,Copy EQ,Paste EQ,UNDO Paste EQ,MODULE Library")
            hosted().menuClicked()
            waitForRendering(menu.list)
            var before = findChild(menu.list, "menuRow5")
            verify(before)
            eq.undo(stIn1)
            compare(rowTexts(menu), "Copy MODULE,Paste MODULE-,UNDO Paste MODULE-,Copy EQ,Paste EQ,REDO Paste EQ,MODULE Library")
            // Turned in place: the row's delegate is the same item.
            compare(findChild(menu.list, "menuRow5"), before)
            compare(before.label.text, "REDO Paste EQ")
            eq.redo(stIn1)
            compare(menu.rows.get(5).name, "UNDO Paste EQ")
        }
        function test_menu_dynamics_words() {
            open(ch1, 14)
            moduleOf(ch1).set(dyn1Did, 1)
            frame.changeEditView(6, false)
            var gate = manager.copy[3]
            gate.copiedDynType = 0
            gate.copy(ch1)
            var menu = menuOf()
            compare(menu.rows.get(3).name, "Copy EXPANDER")
            compare(menu.rows.get(4).name, "Paste GATE")
        }
        function test_module_paste_refused() {
            var mod = manager.copy[0]
            mod.copy(mix1)
            open(ch1, 8)
            mouseClick(child("menuButton"))
            var menu = menuOf()
            menu.pasteCh()
            var popup = child("modulePasteErrorPopup").item
            verify(popup)
            tryCompare(popup, "opened", true)
            compare(findChild(popup.contentItem, "pasteErrorTitle").text, "Cannot Paste.")
            compare(findChild(popup.contentItem, "pasteErrorText").text, "Module Type is different.")
            compare(mod.calls.join(","), "copy 768")
            mouseClick(findChild(popup.contentItem, "pasteErrorClose"))
            tryCompare(child("modulePasteErrorPopup"), "active", false)
            setChannel(mainLR)
            menu.pasteCh()
            compare(mod.calls.join(","), "copy 768,paste 1024")
            compare(child("modulePasteErrorPopup").active, false)
        }
        function test_touch_outside_closes_menu() {
            open(ch1, 8)
            mouseClick(child("menuButton"))
            var menu = menuOf()
            verify(menu.opened)
            mouseClick(scope, 100, 60)
            verify(!menu.opened)
            compare(frame.currentView, 8)
            compare(pages.length, 0)
        }
        function test_menu_library_jump() {
            open(fxRtn2, 8)
            menuOf().chLibrary()
            compare(pages.join(","), "55 ch 513")
        }
        function test_menu_button_on_trigger_selector() {
            open(ch1, 79)
            mouseClick(child("menuButton"))
            compare(frame.currentView, 79)
        }
    }
}

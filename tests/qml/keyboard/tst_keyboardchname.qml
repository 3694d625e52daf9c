import QtQuick
import QtTest
import "qrc:/qml/kvQml"

// Stand-in scope: the colour constants of the application's context.
Item {
    id: scope
    width: 800
    height: 480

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

    // Stand-in of the palette state a view model keeps.
    QtObject {
        id: vm
        property int tabIndex: 0
        property bool colorPalletVisible: false
        property bool iconPalletVisible: false
    }

    // Stand-in modules: the data set answers through invokable-like functions
    // that bindings cannot see into, so only moduleChanged re-reads it, as on
    // the real module.
    Component {
        id: moduleComponent
        QtObject {
            id: mod
            property var store: ({ name: "", colour: 0, icon: 0 })
            property QtObject module: QtObject {
                function string(did) { return did === 0xE2F0 ? mod.store.name : "" }
                function value(did) {
                    return did === 0xE2F1 ? mod.store.colour : (did === 0xE2F2 ? mod.store.icon : 0)
                }
            }
            function set(key, v) {
                store[key] = v
                moduleChanged()
            }
        }
    }

    Component {
        id: keyboardComponent
        KvKeyboardChName {}
    }

    // A host that writes the name 200 ms after the last report, and at once on Enter.
    Component {
        id: hostComponent
        Item {
            id: host
            property alias keyboard: kbd
            property var writes: []
            property string pending: ""
            property var target: null
            Timer {
                id: nameTimer
                interval: 200
                onTriggered: host.write()
            }
            function write() {
                writes.push(pending)
                target.set("name", pending)
            }
            KvKeyboardChName {
                id: kbd
                viewModel: vm
                onEnterClicked: (str) => {
                    host.pending = str
                    nameTimer.restart()
                }
                onTrueEnterClicked: {
                    nameTimer.stop()
                    host.write()
                }
            }
        }
    }

    TestCase {
        name: "KvKeyboardChName"
        when: windowShown

        function initTestCase() { debugLog.watch() }

        property var kb: null
        property var mod: null
        property var events: []

        function makeModule(name, colour, icon) {
            const m = createTemporaryObject(moduleComponent, scope)
            m.store = { name: name, colour: colour, icon: icon }
            return m
        }
        function open(name, colour, icon, extra) {
            mod = makeModule(name, colour, icon)
            const props = Object.assign({ viewModel: vm, module: mod }, extra || {})
            kb = createTemporaryObject(keyboardComponent, scope, props)
            verify(kb)
            events = []
            kb.enterClicked.connect(s => events.push("enter:" + s))
            kb.trueEnterClicked.connect(() => events.push("true"))
            kb.enterClickedForMuteGrp.connect(() => events.push("mute"))
            kb.colorSelected.connect(c => events.push("colour:" + c))
            kb.iconSelected.connect(i => events.push("icon:" + i))
            return kb
        }
        function init() {
            failOnWarning(/.*/)
            vm.tabIndex = 0
            vm.colorPalletVisible = false
            vm.iconPalletVisible = false
        }
        function item(name) {
            const i = findChild(kb, name)
            verify(i, "no " + name)
            return i
        }
        function field() { return kb.inputTextOrg }
        function tapKey(name) { mouseClick(item("key_" + name)) }

        function test_settings() {
            open("Vox", 1, 0)
            compare(kb.maxInput, 23)
            compare(kb.maxChar, 8)
            verify(kb.m_immediateInput)
            compare(item("textBox").width, 448)
            compare(item("textBox").x, 15)
            compare(field().text, "Vox")
        }

        function test_ninthCharacterShadedAndCut() {
            open("Keyboard", 1, 0)
            field().cursorPosition = 8
            tapKey("s")
            compare(field().text, "Keyboards")
            verify(item("overLimitShade").visible)
            compare(events, ["enter:Keyboard"])
        }

        function test_twentyFourthRefused() {
            open("abcdefghijklmnopqrstuvw", 1, 0)
            compare(field().length, 23)
            field().cursorPosition = 23
            tapKey("x")
            compare(field().text, "abcdefghijklmnopqrstuvw")
        }

        function test_swatchCorners_data() {
            return [
                { tag: "0", i: 0, x: 173, y: 93.5 }, { tag: "1", i: 1, x: 262, y: 93.5 },
                { tag: "2", i: 2, x: 351, y: 93.5 }, { tag: "3", i: 3, x: 440, y: 93.5 },
                { tag: "4", i: 4, x: 529, y: 93.5 }, { tag: "5", i: 5, x: 128.5, y: 182.5 },
                { tag: "6", i: 6, x: 217.5, y: 182.5 }, { tag: "7", i: 7, x: 306.5, y: 182.5 },
                { tag: "8", i: 8, x: 395.5, y: 182.5 }, { tag: "9", i: 9, x: 484.5, y: 182.5 },
                { tag: "10", i: 10, x: 573.5, y: 182.5 },
            ]
        }
        function test_swatchCorners(data) {
            open("Vox", 1, 0)
            const s = item("swatch" + data.i)
            compare(s.x, data.x)
            compare(s.y, data.y)
            compare(s.width, 68)
        }

        function test_swatchColours_data() {
            return [
                { tag: "blue", i: 0, colour: "#0808a4" }, { tag: "violet", i: 8, colour: "#6b1dc4" },
                { tag: "white", i: 9, colour: "#ffffff" }, { tag: "black", i: 10, colour: "#000000" },
            ]
        }
        function test_swatchColours(data) {
            open("Vox", 1, 0)
            compare(String(item("swatch" + data.i).color), data.colour)
        }

        function test_swatchSends_data() {
            return [
                { tag: "black", i: 10, id: 0 }, { tag: "white", i: 9, id: 10 }, { tag: "blue", i: 0, id: 1 },
                { tag: "red", i: 6, id: 7 },
            ]
        }
        function test_swatchSends(data) {
            vm.tabIndex = 1
            open("Vox", 3, 0)
            verify(item("colorPallet").visible)
            mouseClick(item("swatch" + data.i))
            mouseClick(item("swatch" + data.i))
            compare(events, ["colour:" + data.id, "colour:" + data.id])
            verify(vm.colorPalletVisible)
            verify(item("colorPallet").visible)
        }

        function test_currentColour_data() {
            return [
                { tag: "off", id: 0, framed: 10, swatch: "#000000", border: "#ffffff" },
                { tag: "white", id: 10, framed: 9, swatch: "#ffffff", border: "#000000" },
                { tag: "blue", id: 1, framed: 0, swatch: "#0808a4", border: "#ffffff" },
                { tag: "out of range", id: 11, framed: -1, swatch: "#ffffff", border: "#000000" },
            ]
        }
        function test_currentColour(data) {
            vm.tabIndex = 1
            open("Vox", data.id, 0)
            const frame = item("colorFrame")
            compare(frame.visible, data.framed >= 0)
            if (data.framed >= 0) {
                const s = item("swatch" + data.framed)
                compare(frame.x, s.x - 3)
                compare(frame.y, s.y - 3)
            }
            const b = item("colorButtonSwatch")
            compare(String(b.color), data.swatch)
            compare(String(b.border.color), data.border)
        }

        function test_frameFollowsTheModule() {
            vm.tabIndex = 1
            open("Vox", 1, 0)
            mod.set("colour", 5)
            compare(item("colorFrame").x, item("swatch4").x - 3)
        }

        function test_colorTwice() {
            open("Vox", 1, 0)
            mouseClick(item("colorButton"))
            verify(item("colorPallet").visible)
            compare(vm.tabIndex, 1)
            compare(String(item("colorButton").color), "#22a1ff")
            mouseClick(item("colorButton"))
            verify(!item("colorPallet").visible)
            compare(vm.tabIndex, 1)
            compare(String(item("colorButton").color), "#767676")
        }

        function test_iconClosedStillOpensOnIcons() {
            open("Vox", 1, 0)
            mouseClick(item("iconButton"))
            verify(item("iconPallet").visible)
            mouseClick(item("iconButton"))
            verify(!item("iconPallet").visible)
            compare(vm.tabIndex, 2)
            // A new keyboard (a new view-model instance keeps the shared tabIndex).
            kb.destroy()
            vm.colorPalletVisible = false
            vm.iconPalletVisible = false
            open("Vox", 1, 0)
            verify(item("iconPallet").visible)
            verify(!item("colorPallet").visible)
        }

        function test_openingFace_data() {
            return [
                { tag: "keys", tab: 0, colour: false, icon: false },
                { tag: "colour", tab: 1, colour: true, icon: false },
                { tag: "icon", tab: 2, colour: false, icon: true },
            ]
        }
        function test_openingFace(data) {
            vm.tabIndex = data.tab
            vm.colorPalletVisible = !data.colour
            vm.iconPalletVisible = !data.icon
            open("Vox", 1, 0)
            compare(item("colorPallet").visible, data.colour)
            compare(item("iconPallet").visible, data.icon)
        }

        function test_colorWhileIconsShow() {
            vm.tabIndex = 2
            open("Vox", 1, 0)
            verify(item("iconPallet").visible)
            mouseClick(item("colorButton"))
            verify(item("colorPallet").visible)
            verify(!item("iconPallet").visible)
            compare(vm.tabIndex, 1)
        }

        function test_textAreaClosesPalettes() {
            vm.tabIndex = 1
            open("Kick", 1, 0)
            field().cursorPosition = 2
            verify(item("colorPallet").visible)
            mouseClick(kb, 300, 45)
            verify(!item("colorPallet").visible)
            verify(!item("iconPallet").visible)
            compare(vm.tabIndex, 0)
            compare(field().cursorPosition, 2)
            verify(field().activeFocus)
        }

        function test_paletteKeepsKeysFromPresses() {
            vm.tabIndex = 1
            open("Kick", 1, 0)
            const q = item("key_q")
            mouseClick(kb, q.x + 5, q.y + 5)
            compare(field().text, "Kick")
        }

        function test_menuScrolls() {
            vm.tabIndex = 2
            open("Vox", 1, 0)
            const grid = item("iconGrid")
            mouseClick(item("menu_Output"))
            compare(grid.contentY, 1248)
            const top = grid.itemAt(10, grid.contentY + 10)
            verify(top)
            compare(findChild(top, "caption").text, "Speaker L")
            compare(String(item("menu_Output").color), "#9a9a9a")
            compare(String(item("menu_Others").color), "#00000000")
            grid.contentY = grid.contentHeight - grid.height
            compare(String(item("menu_Icon").color), "#9a9a9a")
            compare(String(item("menu_Output").color), "#00000000")
            mouseClick(item("menu_Blank"))
            compare(grid.contentY, 0)
            compare(String(item("menu_Blank").color), "#9a9a9a")
        }

        function test_iconCells() {
            vm.tabIndex = 2
            open("Vox", 1, 0)
            const grid = item("iconGrid")
            mouseClick(grid.itemAt(130, 10)) // a placeholder beside "Blank"
            compare(events, [])
            mouseClick(grid.itemAt(250, 110)) // "Condenser Mic"
            compare(events, ["icon:3"])
            verify(vm.iconPalletVisible)
        }

        function test_currentIcon_data() {
            return [
                { tag: "speaker", icon: 42, source: "qrc:/kvImages/ChIcon/invs_SpeakerL.bmp" },
                { tag: "blank", icon: 0, source: "qrc:/kvImages/ChIcon/invs_Blank.bmp" },
                { tag: "no cell", icon: 99, source: "" },
            ]
        }
        function test_currentIcon(data) {
            vm.tabIndex = 2
            open("Vox", 1, data.icon)
            compare(String(item("iconButtonPicture").source), data.source)
            const grid = item("iconGrid")
            let lit = 0
            for (let y = 0; y < grid.contentHeight; y += 104) {
                grid.contentY = Math.min(y, grid.contentHeight - grid.height)
                for (let x = 10; x < 600; x += 120) {
                    const cell = grid.itemAt(x, y + 10)
                    if (cell && cell.children[0].border.width === 3)
                        ++lit
                }
            }
            compare(lit, data.icon === 99 ? 0 : 1)
        }

        // Picture file names: the text without blanks, dots, hyphens and
        // brackets, with six shorter names.
        function test_iconFiles_data() {
            return [
                { tag: "OHMic", id: 4, file: "invs_OHMic.bmp" },
                { tag: "EGuitarST", id: 8, file: "invs_EGuitarST.bmp" },
                { tag: "HiHat", id: 21, file: "invs_HiHat.bmp" },
                { tag: "String", id: 13, file: "invs_String.bmp" },
                { tag: "Saxphone", id: 16, file: "invs_Saxphone.bmp" },
                { tag: "Cymbal", id: 26, file: "invs_Cymbal.bmp" },
                { tag: "CymbalL", id: 25, file: "invs_CymbalL.bmp" },
                { tag: "USB", id: 36, file: "invs_USB.bmp" },
                { tag: "SD", id: 37, file: "invs_SD.bmp" },
                { tag: "Cassette", id: 39, file: "invs_Cassette.bmp" },
                { tag: "InEarMonitor", id: 52, file: "invs_InEarMonitor.bmp" },
                { tag: "Note", id: 67, file: "invs_Note.bmp" },
            ]
        }
        function test_iconFiles(data) {
            open("Vox", 1, 0)
            const cell = kb.iconList.find(c => c.id === data.id)
            verify(cell)
            compare(cell.icon, "qrc:/kvImages/ChIcon/" + data.file)
        }

        Component {
            id: pictureComponent
            Image {}
        }
        function test_everyIconLoads() {
            open("Vox", 1, 0)
            compare(kb.iconList.length, 91)
            const ids = []
            for (const cell of kb.iconList) {
                if (cell.id < 0) {
                    compare(cell.icon, "")
                    continue
                }
                ids.push(cell.id)
                const picture = createTemporaryObject(pictureComponent, scope, { source: cell.icon })
                compare(picture.status, Image.Ready, cell.icon)
                compare(picture.sourceSize.width, 34)
                compare(picture.sourceSize.height, 35)
            }
            compare(ids.length, 68)
            for (let i = 0; i < 68; ++i)
                compare(ids[i], i)
        }

        function test_nameFollowsTheModel() {
            open("Kick", 1, 0)
            field().cursorPosition = 1
            mod.set("name", "Snare")
            compare(field().text, "Snare")
            compare(field().cursorPosition, 5)
        }

        function test_moduleWithTheSameName() {
            open("Kick", 1, 0)
            field().cursorPosition = 1
            const other = makeModule("Kick", 2, 0)
            kb.module = other
            compare(field().text, "Kick")
            compare(field().cursorPosition, 1)
            // The cursor goes to the end at the next change of the name.
            other.set("name", "Tom")
            compare(field().text, "Tom")
            compare(field().cursorPosition, 3)
        }

        function test_moduleWithAnotherName() {
            open("Kick", 1, 0)
            field().cursorPosition = 1
            kb.module = makeModule("Hi-Hat", 2, 0)
            compare(field().text, "Hi-Hat")
            compare(field().cursorPosition, 6)
        }

        function test_ownWriteLeavesTheField() {
            open("Kick", 1, 0)
            field().cursorPosition = 2
            tapKey("x")
            compare(field().text, "Kixck")
            mod.set("name", "Kixck")
            compare(field().text, "Kixck")
            compare(field().cursorPosition, 3)
        }

        function test_consoleRestoresTheLastText_data() {
            return [
                { tag: "cursor inside", cursor: 2, after: 2 },
                { tag: "cursor past the name", cursor: 5, after: 4 },
            ]
        }
        function test_consoleRestoresTheLastText(data) {
            open("Kick", 1, 0)
            tapKey("s") // typed on: "Kicks", written back by the host
            mod.set("name", "Kicks")
            field().cursorPosition = data.cursor
            mod.set("name", "Kick") // the console sets it back
            compare(field().text, "Kick")
            compare(field().cursorPosition, data.after)
        }

        function test_nameFromConsoleWithOtherCharacters() {
            open("Mic*1", 1, 0)
            compare(field().text, "Mic*1")
        }

        function test_enter_data() {
            return [
                { tag: "with icons", iconVisible: true, events: ["enter:Vox", "true"] },
                { tag: "mute group", iconVisible: false, events: ["enter:Vox", "true", "mute"] },
            ]
        }
        function test_enter(data) {
            open("Vox", 1, 0, { iconVisible: data.iconVisible })
            compare(item("iconButton").visible, data.iconVisible)
            tapKey("enter")
            compare(events, data.events)
        }

        function test_iconPaletteWithoutIconButton() {
            vm.tabIndex = 2
            open("Vox", 1, 0, { iconVisible: false })
            verify(!item("iconButton").visible)
            verify(item("iconPallet").visible)
        }

        function test_hostWritesOnceAfterThePause() {
            const m = makeModule("", 1, 0)
            const host = createTemporaryObject(hostComponent, scope, { target: m })
            host.keyboard.module = m
            host.keyboard.inputTextOrg.forceActiveFocus()
            for (const ch of "Vocal")
                keyClick(ch)
            compare(host.keyboard.inputTextOrg.text, "Vocal")
            tryCompare(host, "writes", ["Vocal"], 2000)
            compare(host.keyboard.inputTextOrg.text, "Vocal")
            compare(host.keyboard.inputTextOrg.cursorPosition, 5)
        }
    }
}

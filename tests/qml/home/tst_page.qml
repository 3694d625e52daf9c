import QtQuick
import QtTest
import WvRouter 1.0
import "qrc:/qml"

// A whole home page over a stand-in block: output ports, the bus select
// window, the buttons rule and the touches that open screens.
HomeScope {
    id: scope

    Component { id: homeComponent; WvHome {} }
    Component { id: realRouterComponent; ROUTER {} }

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
    function addModule(chid, values) {
        var m = homeFactory.module(chid, values || {})
        scope.manager.modules[chid] = m
        return m
    }
    function portNames() {
        var list = []
        for (var n = 0; n < 427; ++n)
            list.push({ name: "PORT" + n, shortName: "P" + n, isVirtual: false })
        list[387].name = "ANALOG 1"
        list[389].name = "ANALOG 3"
        list[159].name = "RECORDER L"
        return list
    }

    property QtObject standInRouter: QtObject {
        property var routers: []
        readonly property var bases: ({ 0: 160, 1: 194, 2: 258, 3: 322, 4: 386, 12: 158 })
        readonly property var counts: ({ 0: 32, 1: 64, 2: 64, 3: 64, 4: 16, 12: 2 })
        function routerOutNum(kind) { return counts[kind] ?? 0 }
        function routerOut(kind, n) { return (bases[kind] ?? 0) + n }
        function outputsFedBy(r, kinds, max) {
            var found = []
            for (var k of kinds) {
                for (var n = 1; n <= routerOutNum(k) && found.length < max; ++n) {
                    if (routers[routerOut(k, n)] === r)
                        found.push(routerOut(k, n))
                }
            }
            return found
        }
    }
    property QtObject standInNames: QtObject {
        property var outputPort: scope.portNames()
        function outputPortAt(port) { return outputPort[port] ?? null }
        property var mix: Array.from({ length: 22 }, (v, i) => ({ name: "MIX " + (i + 1) }))
        property var fxRtn: Array.from({ length: 4 }, (v, i) => ({ name: "FX RTN " + (i + 1) }))
    }

    function makePage(modules) {
        scope.manager.blocks = [homeFactory.block(modules)]
        return testCase.createTemporaryObject(homeComponent, scope, { blockIndex: 0, isDisplayed: true })
    }

    TestCase {
        id: testCase
        name: "HomePage"
        when: windowShown

        function init() {
            scope.manager.modules = {}
            scope.manager.selectedSection = 0
            scope.manager.selectedHeight = 0
            scope.manager.sendsAreaMode = 0
            scope.manager.numScreens = 2
            scope.manager.layerKeyAssign = [0, 1, 2, 3, 4, 5, 13]
            scope.manager.router = scope.standInRouter
            scope.manager.names = scope.standInNames
            scope.manager.routerIns = { 0x300: 409, 0x400: 431, 0x401: 432 }
            var routers = new Array(427).fill(0)
            for (var o of [387, 389, 159, 195, 165])
                routers[o] = 409
            scope.standInRouter.routers = routers
            scope.manager.sendsIndexes = Array.from({ length: 26 }, (v, i) => i)
            scope.manager.sendType = new Array(26).fill(0)
            scope.bussSelectWindowEnabled = false
            scope.g_YF_home_module_index = null
            scope.manager.recalling = false
            scope.clearCalls()
        }

        // MIX 1 feeds five outputs: the first four in kind order, three names, the ellipsis.
        function test_outputPorts() {
            var page = makePage([addModule(0x300)])
            var face = findNamed(page, "outputFace")
            verify(face)
            compare(face.list, [387, 389, 159, 195])
            compare(face.listR, [])
            compare([findNamed(face, "outputRow0").text, findNamed(face, "outputRow1").text,
                     findNamed(face, "outputRow2").text], ["ANALOG 1", "ANALOG 3", "RECORDER L"])
            verify(findNamed(face, "outputMoreL").visible)
        }
        function test_outputsFollowTheRouter() {
            var page = makePage([addModule(0x300)])
            var routers = new Array(427).fill(0)
            routers[390] = 409
            scope.standInRouter.routers = routers
            compare(findNamed(page, "outputFace").list, [390])
            verify(!findNamed(page, "outputMoreL").visible)
        }

        // The same look-up answered by the real router.
        function test_outputsFromTheRouter() {
            var router = createTemporaryObject(realRouterComponent, scope)
            for (var o of [161, 196, 389, 387, 159])
                router.setRouterQuiet(o, 409)
            scope.manager.router = router
            var page = makePage([addModule(0x300)])
            compare(findNamed(page, "outputFace").list, [387, 389, 159, 196])
            compare(findNamed(findNamed(page, "outputFace"), "outputRow0").text, "ANALOG 1")
        }

        // 22 unlinked mixes: seven boxes; box 5 ends with two empty rows; box 6 the FX sends.
        function test_busSelectBoxes() {
            var page = makePage([addModule(0)])
            scope.selectWindowScreen = 0
            scope.bussSelectWindowEnabled = true
            var win = findNamed(page, "homeSelectWindow")
            verify(win.visible)
            compare([win.mixNum, win.numOfEmpty, win.numOfBoxes], [22, 2, 7])
            var rows = function (b) {
                var box = findNamed(win, "homeSelectBox" + b)
                return [0, 1, 2, 3].map(r => findNamed(box, "homeSelectRow" + r).text)
            }
            compare(rows(5), ["MIX 21", "MIX 22", "", ""])
            compare(rows(6), ["FX 1", "FX 2", "FX 3", "FX 4"])
            verify(!findNamed(page, "homeSelectButtons").visible)
            // A box tap chooses its four sends and closes the unpinned window.
            mouseClick(findNamed(win, "homeSelectBox6"))
            compare(scope.manager.selectedSends4xBlocksIndex, 6)
            compare(scope._send4XIndex, 22)
            verify(!scope.bussSelectWindowEnabled)
            scope.manager.selectedSends4xBlocksIndex = 0
        }

        function test_buttonsRule_data() {
            var dcasOnly = { channelAssign: [0x600, 0x601, 0xFFFF, 0x602, 0x603, 0x604, 0x605, 0x606].concat(
                                 new Array(16).fill(0)) }
            var withCh = { channelAssign: new Array(8).fill(0x600).concat([0x600, 3]).concat(new Array(14).fill(0xFFFF)) }
            return [
                { tag: "16 faders layer 2", layer: 2, screens: 2, block: 4, custom: [], shown: true },
                { tag: "24 faders layer 2", layer: 2, screens: 3, block: 6, custom: [], shown: false },
                { tag: "24 faders layer 4", layer: 4, screens: 3, block: 12, custom: [], shown: false },
                { tag: "DCA layer", layer: 5, screens: 2, block: 10, custom: [], shown: false },
                { tag: "no layer", layer: 13, screens: 2, block: 12, custom: [], shown: false },
                { tag: "custom of DCAs", layer: 6, screens: 2, block: 0, custom: [dcasOnly], shown: false },
                { tag: "custom with a channel", layer: 6, screens: 2, block: 1, custom: [withCh], shown: true },
            ]
        }
        function test_buttonsRule(data) {
            var page = makePage([addModule(0)])
            compare(page.selectButtonsRule(data.layer, data.screens, data.block, data.custom), data.shown)
        }

        // Yellow frame in the automatic-mixer section on strip 2.
        function test_yellowFrameAutoMixer() {
            var page = makePage([addModule(0)])
            scope.manager.sendsAreaMode = 1
            scope.manager.selectedSection = 4
            scope.g_YF_home_module_index = 2
            var frame = findNamed(page, "homeYellowFrame")
            verify(frame.visible)
            compare([frame.x, frame.y, frame.width, frame.height], [237, 248, 39, 126])
            scope.g_YF_home_module_index = null
            verify(!frame.visible)
        }

        // Touches that open screens: output face, MAIN and DCA plates, an EQ graph.
        function test_touchesOpenScreens() {
            var page = makePage([addModule(0x300), addModule(0x400), addModule(0x600), addModule(0)])
            mouseClick(findNamed(findNamed(page, "homeStrip0"), "outputFace"))
            mouseClick(findNamed(findNamed(page, "homeStrip1"), "homeNamePlate"))
            mouseClick(findNamed(findNamed(page, "homeStrip2"), "homeNamePlate"))
            mouseClick(findNamed(findNamed(page, "homeStrip0"), "graphCell0"))
            compare(scope.callsNamed("pageChangeWithCh"), [["pageChangeWithCh", 4, 0, 0x300],
                                                            ["pageChangeWithCh", 14, 1, 0x400],
                                                            ["pageChangeWithCh", 16, 2, 0x600],
                                                            ["pageChangeWithCh", 8, 0, 0x300]])
            compare(scope.manager.selectedSection, 0)
        }

        // First touch with the pan row selected: the indicator row and the focus; a
        // second plain touch on the same strip opens the input screen.
        function test_indicatorTouches() {
            var page = makePage([addModule(0x300), addModule(0x400), addModule(0x600), addModule(0)])
            scope.manager.selectedSection = 5
            var touch = findNamed(findNamed(page, "homeStrip3"), "indicatorTouch")
            mouseClick(touch)
            compare(scope.manager.selectedSection, 1)
            compare(scope.manager.selectedHeight, 73)
            compare(scope.g_YF_home_module_index, 3)
            compare(scope.callsNamed("pageChangeWithCh").length, 0)
            mouseClick(touch)
            compare(scope.callsNamed("pageChangeWithCh"), [["pageChangeWithCh", 1, 3, 0]])
            // A drag turns the encoder under the strip and opens nothing.
            mousePress(touch, 10, 10)
            mouseMove(touch, 17, 10)
            mouseRelease(touch, 17, 10)
            compare(scope.callsNamed("encoder"), [["encoder", 3, 1]])
            compare(scope.callsNamed("pageChangeWithCh").length, 1)
        }

        // A recall keeps a hidden page's row: no unload, no second load, and the
        // values written during the recall show once it ends.
        function test_recallKeepsHiddenRow() {
            var module = addModule(0, { KDID_PanBal: 100 })
            scope.manager.blocks = [homeFactory.block([module])]
            var page = createTemporaryObject(homeComponent, scope, { blockIndex: 0, isDisplayed: false })
            var loader = findNamed(page, "homeBlockLoader")
            var row = loader.item
            verify(row)
            compare(scope.callsNamed("loadedHome"), [["loadedHome", 0]])
            scope.manager.recalling = true
            compare(loader.item, row)
            homeFactory.set(module, "KDID_PanBal", 63)
            scope.manager.recalling = false
            compare(loader.item, row)
            compare(findNamed(row, "WvHomePan").panlevel, 63)
            compare(scope.callsNamed("loadedHome"), [["loadedHome", 0]])
        }

        // A layer key assigned to nothing shows the empty block.
        function test_emptyLayer() {
            scope.manager.empty_blocks = homeFactory.block([addModule(0xFFFF)])
            scope.manager.layerKeyAssign = [13, 1, 2, 3, 4, 5, 13]
            var page = makePage([addModule(0)])
            var row = findNamed(page, "homeBlockLoader").item
            compare(row.payload, scope.manager.empty_blocks)
            compare(scope.callsNamed("loadedHome"), [["loadedHome", 0]])
        }
    }
}

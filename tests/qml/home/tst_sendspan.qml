import QtQuick
import QtTest
import "qrc:/qml/Home"
import "qrc:/qml/Home/Sends"
import "qrc:/qml/kvQml"

// Pan section, glyph views, four-send rows, send bars and the all-sends view on
// real module objects.
SendsScope {
    id: scope

    Component { id: leftViewComponent; KvPanLevelViewLeft {} }
    Component { id: rightViewComponent; KvPanLevelView { width: 35; height: 20 } }
    Component { id: sendLevelComponent; KvSendLevelView {} }
    Component { id: panComponent; WvPan { ratio: 1.0 } }
    Component { id: bottomComponent; WvBottom {} }
    Component { id: barsComponent; WvBars {} }
    Component { id: cellComponent; WvLevelPanFixed {} }
    Component { id: sends4xComponent; WvSends4X {} }
    Component { id: sendsComponent; WvSends {} }
    Component { id: allSendsComponent; WvSendsAll2 {} }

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
    function glyphName(image) {
        var s = String(image.source)
        return s.substring(s.lastIndexOf("/") + 1)
    }
    function glyphNames(view, slots) {
        var names = []
        for (var k = 0; k < slots; ++k)
            names.push(glyphName(findNamed(view, "slot" + k)))
        return names.join(" ")
    }
    // No links: every bus once; `pairs` lists the left mixes of linked pairs.
    function setBuses(pairs) {
        var order = []
        for (var i = 0; i < 22; ++i) {
            scope.manager.linkTable["mixer" + (i + 1)] = pairs.indexOf(i) >= 0 ? 1 : (pairs.indexOf(i - 1) >= 0 ? 2 : 0)
            if (pairs.indexOf(i - 1) < 0)
                order.push(i)
        }
        scope.manager.sendsIndexes = order.concat([22, 23, 24, 25])
        var link = []
        for (var n = 0; n < 60; ++n)
            link.push(n >= 39 && pairs.indexOf(n - 39) >= 0)
        scope.manager.link = link
    }

    TestCase {
        name: "HomeSendsPan"
        when: windowShown

        function init() {
            scope.manager.modules = {}
            scope.manager.selectedSection = 0
            scope.manager.selectedHeight = 0
            scope.manager.selectedIndexIn4XView = 0
            scope.manager.selectedIndexAll = -1
            scope.manager.sendsAreaMode = 0
            scope.manager.showSendAll = false
            scope.manager.homePressed = false
            var fixed = []
            var types = []
            for (var i = 0; i < 26; ++i) {
                fixed.push(false)
                types.push(0)
            }
            scope.manager.bussFixed = fixed
            scope.manager.sendType = types
            scope.g_f_faderpin = false
            scope.index4x1stForSends4x = 0
            scope.namesForSends4x = ["MIX 1", "MIX 2", "MIX 3", "MIX 4"]
            scope.mixColorList = [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]
            setBuses([])
            scope.g_YF_home_module_index = null
            scope.clearCalls()
        }

        // ---- glyph views

        function test_panText_data() {
            return [
                { tag: "centre", center: true, level: 100, text: "C", glyphs: "pan_C.png dummy.png dummy.png dummy.png" },
                { tag: "L1", center: false, level: 99, text: "L1", glyphs: "pan_L.png pan_1.png dummy.png dummy.png" },
                { tag: "L100", center: false, level: 0, text: "L100", glyphs: "pan_L.png pan_1.png pan_0.png pan_0.png" },
                { tag: "R50", center: false, level: 150, text: "R50", glyphs: "pan_R.png pan_5.png pan_0.png dummy.png" },
                { tag: "R100", center: false, level: 200, text: "R100", glyphs: "pan_R.png pan_1.png pan_0.png pan_0.png" },
                { tag: "R0 off centre", center: false, level: 100, text: "R0", glyphs: "pan_R.png pan_0.png dummy.png dummy.png" },
            ]
        }
        function test_panText(data) {
            var left = createTemporaryObject(leftViewComponent, scope, { isCenter: data.center, view_level: data.level })
            compare(left.view_level_string, data.text)
            compare(glyphNames(left, 4), data.glyphs)
            compare(findNamed(left, "slot0").x, 0)
            // The right view reads the other way round.
            var right = createTemporaryObject(rightViewComponent, scope, { isCenter: data.center, view_level: data.level })
            compare(glyphNames(right, 4), data.glyphs.split(" ").slice(0, data.text.length).reverse()
                    .concat(["dummy.png", "dummy.png", "dummy.png"]).slice(0, 4).join(" "))
            var last = findNamed(right, "slot0")
            compare(last.x + last.width, right.width - 2)
        }

        function test_panGlyphSets() {
            var right = createTemporaryObject(rightViewComponent, scope, { isCenter: false, view_level: 0 })
            compare(String(findNamed(right, "slot3").source), "qrc:/images/Common/PanDigits/14G/pan_L.png")
            right.view_color = "14B"
            for (var k = 0; k < 4; ++k)
                verify(String(findNamed(right, "slot" + k).source).indexOf("/14B/") > 0, "slot " + k)
            compare(findNamed(right, "slot3").height, 19)
            var left = createTemporaryObject(leftViewComponent, scope)
            compare(findNamed(left, "slot0").width, 10)
            compare(findNamed(left, "slot0").height, 20)
        }

        function test_sendLevelText_data() {
            return [
                { tag: "-120", text: "-120", glyphs: "send_0.png send_2.png send_1.png send_minus.png dummy.png" },
                { tag: "0 dB", text: "0.00", glyphs: "send_0.png send_0.png send_dot.png send_0.png dummy.png" },
                { tag: "+10", text: "+10.0", glyphs: "send_0.png send_dot.png send_0.png send_1.png send_plus.png" },
                { tag: "-inf", text: "-\u221e", glyphs: "send_inf.png send_minus.png dummy.png dummy.png dummy.png" },
                { tag: "no glyph", text: "a1", glyphs: "send_1.png dummy.png dummy.png dummy.png dummy.png" },
            ]
        }
        function test_sendLevelText(data) {
            var view = createTemporaryObject(sendLevelComponent, scope, { viewText: data.text, view_x: 67, view_y: 16 })
            compare(glyphNames(view, 5), data.glyphs)
            var sign = findNamed(view, "dBSign")
            var first = findNamed(view, "slot0")
            compare(first.x + first.width, sign.x)
            compare(first.y + first.height, sign.y + sign.height + 1)
            view.selected = true
            verify(String(first.source).indexOf("/black/") > 0)
        }

        // ---- pan section

        function test_panSection_data() {
            return [
                { tag: "centre", level: 100, fillX: 47, fillW: 0, angle: 0, colour: "#ffff00", back: "panBackNoSelectedCenter.png" },
                { tag: "99", level: 99, fillX: 46.62, fillW: 0.38, angle: -0.26, colour: "#ffffff", back: "panBackNoSelected.png" },
                { tag: "0", level: 0, fillX: 9, fillW: 38, angle: -26, colour: "#ffffff", back: "panBackNoSelected.png" },
                { tag: "37", level: 37, fillX: 23.06, fillW: 23.94, angle: -16.38, colour: "#ffffff", back: "panBackNoSelected.png" },
                { tag: "200", level: 200, fillX: 47, fillW: 38, angle: 26, colour: "#ffffff", back: "panBackNoSelected.png" },
            ]
        }
        function test_panSection(data) {
            var pan = createTemporaryObject(panComponent, scope, { panlevel: data.level })
            var fill = findNamed(pan, "panFill")
            fuzzyCompare(fill.x, data.fillX, 0.001)
            fuzzyCompare(fill.width, data.fillW, 0.001)
            var pointer = findNamed(pan, "panPointer")
            fuzzyCompare(pointer.transform[0].angle, data.angle, 0.001)
            compare(pointer.transform[0].origin.y, 90)
            compare(String(pointer.color), data.colour)
            compare(glyphName(findNamed(pan, "panBack")), data.back)
        }

        function test_panLooks() {
            var pan = createTemporaryObject(panComponent, scope, { stereo: false })
            compare(glyphName(findNamed(pan, "panMain")), "MAIN_HOME_off.png")
            pan.stereo = true
            compare(glyphName(findNamed(pan, "panMain")), "MAIN_HOME_on.png")
            verify(!findNamed(pan, "panBacking").visible)
            scope.manager.selectedSection = 5
            verify(findNamed(pan, "panBacking").visible)
            compare(glyphName(findNamed(pan, "panBack")), "panBackSelectedCenter.png")
        }

        function makeBottom(chid, index) {
            var m = addModule(chid, { KDID_PanBal: 100, KDID_StAsgn: 1 })
            return createTemporaryObject(bottomComponent, scope, {
                moduleA: m, chtype: chid >> 8, moduleIndex: index, m_module_index: index })
        }

        function test_panTouches() {
            var bottom = makeBottom(0, 2)
            var touch = findNamed(bottom, "panTouch")
            mouseClick(touch, 50, 20)
            compare(scope.manager.selectedSection, 5)
            compare(scope.manager.selectedHeight, 39)
            compare(scope.g_YF_home_module_index, 2)
            compare(scope.callsNamed("pageParam").length, 0)
            mouseClick(touch, 50, 20)
            var opened = scope.callsNamed("pageParam")
            compare(opened.length, 1)
            compare(opened[0][1], 3)
            compare(opened[0][2], 2)
            compare(opened[0][3], 0)
            compare(opened[0][4], [29])
        }

        function test_panDrags_data() {
            return [
                { tag: "24 px", dx: 24, notches: [] },
                { tag: "25 px", dx: 25, notches: [1] },
                { tag: "47 px", dx: 47, notches: [1] },
                { tag: "-30 px", dx: -30, notches: [-1] },
            ]
        }
        function test_panDrags(data) {
            var bottom = makeBottom(0, 1)
            var touch = findNamed(bottom, "panTouch")
            mousePress(touch, 50, 20)
            mouseMove(touch, 50 + data.dx, 20, -1, Qt.LeftButton)
            mouseRelease(touch, 50 + data.dx, 20)
            var turns = scope.callsNamed("encoder").map(c => c[2])
            compare(turns, data.notches)
            if (data.notches.length)
                compare(scope.callsNamed("encoder")[0][1], 1)
        }

        function test_noPanOnOutputs_data() {
            return [ { tag: "MAIN", chid: 1024 }, { tag: "FX send", chid: 1280 }, { tag: "DCA", chid: 1536 } ]
        }
        function test_noPanOnOutputs(data) {
            var bottom = makeBottom(data.chid, 0)
            verify(!findNamed(bottom, "panHolder").visible)
        }

        // ---- send bars and cells

        function test_bars_data() {
            return [
                { tag: "0 dB", level: 816, linked: 0, index: 0, width: 49.40625, rightY: 7 },
                { tag: "top", level: 1023, linked: 0, index: 1, width: 61.93945, rightY: 7 },
                { tag: "linked fourth", level: 400, linked: 1, index: 3, width: 24.21875, rightY: 11 },
            ]
        }
        function test_bars(data) {
            var m = addModule(0)
            homeFactory.set(m, "KDID_SendLvl" + (data.index < 9 ? "0" : "") + (data.index + 1), data.level)
            var bars = createTemporaryObject(barsComponent, scope, { module: m, indexall: data.index, valid: true,
                                                                    linked: data.linked })
            fuzzyCompare(findNamed(bars, "bar").width, data.width, 0.001)
            var right = findNamed(bars, "rightBar")
            compare(right.visible, data.linked !== 0)
            compare(right.y, data.rightY)
            compare(findNamed(bars, "rightPreMark").mapToItem(bars, 0, 0).y, data.rightY)
        }

        function test_cellLevelBar_data() {
            return [
                { tag: "0 dB", level: 816, fill: 60 },
                { tag: "817 on the 0 dB line", level: 817, fill: 60 },
                { tag: "zero mark", level: 836, fill: 62 },
                { tag: "first plus pixel", level: 849, fill: 63 },
                { tag: "top", level: 1023, fill: 75 },
            ]
        }
        function test_cellLevelBar(data) {
            var m = addModule(0, { KDID_SendLvl01: data.level })
            var cell = createTemporaryObject(cellComponent, scope, { module: m, indexall: 0, vivid: true })
            compare(findNamed(cell, "indicator").x, data.fill)
            var plus = findNamed(cell, "plusBar")
            compare(plus.visible ? plus.width : 0, Math.max(0, data.fill - 62))
        }

        function test_cellFixedAndFx() {
            var m = addModule(0, { KDID_SendSwMixFX2: 1 })
            var cell = createTemporaryObject(cellComponent, scope, { module: m, indexall: 23, vivid: true,
                                                                    channelname: "2" })
            compare(findNamed(cell, "fxTitle").text, "FX")
            compare(findNamed(cell, "fxTitle").font.pixelSize, 10)
            compare(findNamed(cell, "busName").font.pixelSize, 15)
            cell.type = 2
            cell.indexall = 1
            cell.channelname = "MIX 2"
            verify(!findNamed(cell, "sendLevelBar").visible)
            verify(!findNamed(cell, "sendLevelText").visible)
            verify(findNamed(cell, "fixedBadge").item !== null)
            compare(findNamed(cell, "fxTitle").text, "")
        }

        // ---- four-send rows

        function makeSends(chid, index) {
            var m = addModule(chid, { KDID_SendLvl01: 816, KDID_SendLvl02: 816 })
            return createTemporaryObject(sends4xComponent, scope, {
                payload: m, chtype: chid >> 8, chid: chid & 0xff, index: index,
                sendsIndexes: scope.manager.sendsIndexes, bussFixed: scope.manager.bussFixed })
        }

        function test_rowSelectsThenOpens() {
            setBuses([0])
            scope.namesForSends4x = ["MIX 1/2", "MIX 3", "MIX 4", "MIX 5"]
            var sends = makeSends(0, 3)
            var row0 = findNamed(sends, "send4xTouch0")
            mouseClick(row0, 50, 20)
            compare(scope.manager.selectedSection, 2)
            compare(scope.manager.selectedHeight, 41)
            compare(scope.manager.selectedIndexIn4XView, 0)
            compare(scope.manager.selectedIndexAll, 0)
            compare(scope.g_YF_home_module_index, 3)
            compare(scope.callsNamed("pageParam").length, 0)
            verify(findNamed(sends, "send4xRow0").children[0].selected)
            // The focused strip's selected pair opens the send/pan screen on its right bus.
            mouseClick(row0, 50, 20)
            var opened = scope.callsNamed("pageParam")
            compare(opened.length, 1)
            compare(opened[0][4], [1])
        }

        function test_selectedRowOfAnotherStrip() {
            var sends = makeSends(0, 5)
            scope.manager.selectedSection = 2
            scope.manager.selectedIndexIn4XView = 1
            scope.manager.selectedIndexAll = 1
            scope.g_YF_home_module_index = 2
            mouseClick(findNamed(sends, "send4xTouch1"), 50, 20)
            compare(scope.g_YF_home_module_index, 5)
            compare(scope.manager.selectedIndexIn4XView, 1)
            compare(scope.callsNamed("pageParam").length, 0)
        }

        function test_fixedPairOpensAtOnce() {
            setBuses([0])
            scope.manager.bussFixed[0] = true
            scope.manager.sendType[0] = 2
            var sends = makeSends(0, 0)
            mousePress(findNamed(sends, "send4xTouch0"), 50, 20)
            var opened = scope.callsNamed("pageParam")
            compare(opened.length, 1)
            compare(opened[0][4], [0])
            compare(scope.manager.selectedSection, 0)
            mouseRelease(findNamed(sends, "send4xTouch0"), 50, 20)
        }

        function test_homeHeldResets_data() {
            return [ { tag: "vivid row", chid: 0, zero: 1 }, { tag: "own bus of MIX 1", chid: 768, zero: 0 } ]
        }
        function test_homeHeldResets(data) {
            scope.manager.homePressed = true
            var sends = makeSends(data.chid, 0)
            mouseClick(findNamed(sends, "send4xTouch0"), 50, 20)
            var zero = scope.callsNamed("zero")
            compare(zero.length, data.zero)
            if (data.zero)
                compare([zero[0][1], zero[0][2]], [data.chid, 0])
            compare(scope.manager.selectedSection, 0)
        }

        function test_faderPinMovesSendsOnFader() {
            scope.g_f_faderpin = true
            scope.index4x1stForSends4x = 20
            var sends = makeSends(0, 0)
            mouseClick(findNamed(sends, "send4xTouch3"), 50, 20)
            var sim = scope.callsNamed("hardsim")
            compare(sim.length, 1)
            compare(sim[0][2], 23)
        }

        function test_rowDrag() {
            var sends = makeSends(0, 4)
            var touch = findNamed(sends, "send4xTouch0")
            mousePress(touch, 20, 20)
            mouseMove(touch, 27, 20, -1, Qt.LeftButton)
            mouseRelease(touch, 27, 20)
            compare(scope.callsNamed("encoder"), [["encoder", 4, 1]])
        }

        function test_notVividOwnBus() {
            scope.index4x1stForSends4x = 4
            var sends = makeSends(768 + 4, 0)
            var cell = findNamed(sends, "send4xRow0").children[0]
            verify(!cell.vivid)
            verify(findNamed(sends, "send4xRow1").children[0].vivid)
        }

        function test_sendPanButton_data() {
            return [
                { tag: "nothing selected yet", pairs: [], position: 0, param: 0 },
                { tag: "linked pair", pairs: [0], position: 0, param: 1 },
                { tag: "later row", pairs: [0], position: 2, param: 3 },
            ]
        }
        function test_sendPanButton(data) {
            setBuses(data.pairs)
            scope.manager.selectedIndexIn4XView = data.position
            var m = addModule(0)
            var sends = createTemporaryObject(sendsComponent, scope, { payload: m, chtype: 0, chid: 0, index: 7,
                                                                      sendsIndexes: scope.manager.sendsIndexes })
            var button = findNamed(sends, "KvSendPanButton")
            compare(button.x, 3)
            compare(button.width, 59)
            mouseClick(findNamed(sends, "sendPanTouch"))
            compare(scope.callsNamed("pageParam")[0][4], [data.param])
        }

        function test_autoMixerPart_data() {
            return [
                { tag: "CH 15", chid: 14, link: 0, made: true },
                { tag: "CH 16 unlinked", chid: 15, link: 0, made: true },
                { tag: "CH 16 linked", chid: 15, link: 1, made: false },
                { tag: "MIX 1", chid: 768, link: 0, made: false },
            ]
        }
        function test_autoMixerPart(data) {
            scope.manager.sendsAreaMode = 1
            var m = addModule(data.chid, { KDID_Link: data.link })
            var sends = createTemporaryObject(sendsComponent, scope, { payload: m, chtype: data.chid >> 8,
                                                                      chid: data.chid & 0xff })
            compare(findNamed(sends, "autoMixerLoader").item !== null, data.made)
            verify(!findNamed(sends, "sends4x").visible)
            verify(findNamed(sends, "KvSendPanButton").visible)
        }

        // ---- all-sends view

        function test_allSendsLinkedOwnBus() {
            setBuses([2])
            var m = addModule(768 + 2)
            var all = createTemporaryObject(allSendsComponent, scope, { payload: m, chtype: 3, chid: 2 })
            verify(!findNamed(all, "mixIcon2").visible)
            verify(!findNamed(all, "mixIcon3").visible)
            verify(findNamed(all, "mixIcon1").visible)
            verify(findNamed(all, "mixIcon4").visible)
        }

        function test_allSendsLinkedPair() {
            setBuses([0])
            scope.mixColorList[0] = 5
            scope.mixColorList = scope.mixColorList.slice()
            var m = addModule(0, { KDID_SendSwMix01: 1, KDID_SendPreMix01: 1 })
            var all = createTemporaryObject(allSendsComponent, scope, { payload: m, chtype: 0, chid: 0, moduleIndex: 4 })
            for (var i = 0; i < 2; ++i) {
                var icon = findNamed(all, "mixIcon" + i)
                compare(String(findNamed(icon, "ball").color), String(scope.uiColorYellow))
                compare(findNamed(icon, "frame").width, 22)
                compare(findNamed(icon, "frame").border.width, 1.5)
                compare(String(findNamed(icon, "frame").border.color), "#22a1ff")
                verify(findNamed(icon, "bridge").visible)
                compare(String(findNamed(icon, "number").color), "#ffffff")
                mouseClick(icon)
            }
            var opened = scope.callsNamed("pageParam")
            compare(opened.map(c => c[4][0]), [1, 1])
            compare(opened[0][2], 4)
            // A new bus colour reaches the icon at once.
            scope.mixColorList[0] = 7
            scope.mixColorList = scope.mixColorList.slice()
            compare(String(findNamed(findNamed(all, "mixIcon0"), "ball").color), String(scope.uiColorRed))
        }

        function test_allSendsFixedOff() {
            scope.manager.bussFixed[6] = true
            scope.manager.bussFixed = scope.manager.bussFixed.slice()
            var m = addModule(0)
            var all = createTemporaryObject(allSendsComponent, scope, { payload: m, chtype: 0, chid: 0 })
            var icon = findNamed(all, "mixIcon6")
            compare(findNamed(icon, "frame").width, 22)
            compare(findNamed(icon, "frame").radius, 11)
            compare(findNamed(icon, "ball").width, 20)
            compare(findNamed(icon, "number").text, "7")
            compare(String(findNamed(icon, "number").color), "#6e6e6e")
        }

        function test_allSendsMainAndColours() {
            var m = addModule(0, { KDID_StAsgn: 0 })
            var all = createTemporaryObject(allSendsComponent, scope, { payload: m, chtype: 0, chid: 0 })
            var main = findNamed(all, "mainIcon")
            compare(findNamed(main, "number").text, "LR")
            compare(String(findNamed(main, "number").color), "#6e6e6e")
            mouseClick(main)
            compare(scope.callsNamed("pageParam")[0][4], [29])
            // Out-of-range colour: black ball, white number.
            compare(String(all.getColorSendsAll2(true, 11)), "black")
            compare(all.getStringColorSendsAll2(true, 11), "white")
            compare(all.getStringColorSendsAll2(true, 0), "#DEDEDE")
        }

        function test_allSendsFxReturnOwnSend() {
            var m = addModule(512 + 1)
            var all = createTemporaryObject(allSendsComponent, scope, { payload: m, chtype: 2, chid: 1 })
            verify(!findNamed(all, "fxIcon1").visible)
            verify(findNamed(all, "fxIcon0").visible)
            verify(findNamed(all, "mixIcon0").visible)
        }
    }
}

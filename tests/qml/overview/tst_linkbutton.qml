import QtQuick
import QtTest
import WvRouter 1.0
import WvInputSource 1.0
import "qrc:/qml/ChEdit/Overview"
import "qrc:/qml/ChEdit/Overview/WvOverviewTerminal.js" as Terminal

// The port button's layouts and texts, and the terminal search over a real
// router table.
OverviewScope {
    id: scope

    Component { id: buttonComponent; WvOverviewLinkButton {} }
    readonly property var router: manager.router

    TestCase {
        name: "LinkButton"
        when: windowShown

        function makeButton(props) {
            var b = createTemporaryObject(buttonComponent, scope, props || {})
            verify(b)
            return b
        }
        function visibleText(item, name) {
            var t = findChild(item, name)
            return t && t.visible ? t.text : null
        }
        function sideText(b, side, name) {
            var s = findChild(b, side)
            verify(s, side)
            return visibleText(s, name)
        }

        function test_monoNone() {
            var b = makeButton()
            compare(findChild(b, "title").text, "INPUT")
            compare(findChild(b, "title").y, 0)
            compare(findChild(b, "kindText").text, "")
            compare(findChild(b, "nameText").text, "")
            verify(!findChild(b, "multiL").visible)
            compare(findChild(b, "background").source, "qrc:/images/Edit/Overview/linkButton.png")
        }

        function test_backgrounds_data() {
            return [
                { tag: "A mono", a: true, st: false, file: "linkButton.png", colour: "#f7f7f7" },
                { tag: "A stereo", a: true, st: true, file: "LinkButtonStereo.png", colour: "#f7f7f7" },
                { tag: "B mono", a: false, st: false, file: "input-B_mono.png", colour: "#000000" },
                { tag: "B stereo", a: false, st: true, file: "input-B_st.png", colour: "#000000" },
            ]
        }
        function test_backgrounds(d) {
            var b = makeButton({ isInputA: d.a, stereoLink: d.st })
            compare(String(findChild(b, "background").source), "qrc:/images/Edit/Overview/" + d.file)
            compare(String(findChild(b, "title").color), d.colour)
            compare(findChild(b, "title").y, d.st ? -2 : 0)
            compare(findChild(b, "background").status, Image.Ready)
        }

        function test_stereoTexts_data() {
            return [
                { tag: "ST IN 3 / 4", input: true, l: [InputSource.KTYPE_ST_IN, 3], r: [InputSource.KTYPE_ST_IN, 4],
                  kl: "ST 2", nl: "L", kr: "ST 2", nr: "R" },
                { tag: "left only", input: true, l: [InputSource.KTYPE_ML, 5], r: [InputSource.KTYPE_NONE, 0],
                  kl: "AN", nl: "5", kr: null, nr: null },
                { tag: "player, bluetooth", input: true, l: [InputSource.KTYPE_MEMORY_PLAYER, 1], r: [InputSource.KTYPE_BLUETOOTH, 2],
                  kl: "PL", nl: "L", kr: "BT", nr: "R" },
                { tag: "dante, usb", input: true, l: [InputSource.KTYPE_AOIP, 7], r: [InputSource.KTYPE_USB, 8],
                  kl: "DA", nl: "7", kr: "USB", nr: "8" },
                { tag: "output analog, slot 2", input: false, l: [ROUTER.KOUT_TYPE_ANAOUT, 3], r: [ROUTER.KOUT_TYPE_SLOT2, 64],
                  kl: "AN", nl: "3", kr: "S2", nr: "64" },
                { tag: "output none", input: false, l: [ROUTER.KOUT_TYPE_NONE, 3], r: [ROUTER.KOUT_TYPE_USB, 1],
                  kl: null, nl: null, kr: "USB", nr: "1" },
            ]
        }
        function test_stereoTexts(d) {
            var b = makeButton({ stereoLink: true, isInput: d.input, type: d.l[0], srcNum: d.l[1],
                                 typeR: d.r[0], srcNumR: d.r[1] })
            compare(sideText(b, "sideL", "kindText"), d.kl)
            compare(sideText(b, "sideL", "numberText"), d.nl)
            compare(sideText(b, "sideR", "kindText"), d.kr)
            compare(sideText(b, "sideR", "numberText"), d.nr)
        }

        function test_unitText_data() {
            return [
                { tag: "0", unit: 0, text: "1-1", style: "Bold" },
                { tag: "15", unit: 15, text: "1-16", style: "Condensed Bold" },
                { tag: "16", unit: 16, text: "2-1", style: "Bold" },
                { tag: "35", unit: 35, text: "3-4", style: "Bold" },
                { tag: "255", unit: 255, text: "16-16", style: "ExtraCondensed Bold" },
                { tag: "300, past the units", unit: 300, text: "19-13", style: "ExtraCondensed Bold" },
            ]
        }
        function test_unitText(d) {
            var p = port({ isMounted: true, unitId: d.unit, sbPortNum: 9 })
            var b = makeButton({ stereoLink: true, type: InputSource.KTYPE_AOIP, srcNum: 5, portName: p })
            var overlay = findChild(b, "overlayL")
            tryVerify(() => overlay.item !== null)
            var unit = findChild(overlay.item, "unitText")
            compare(unit.text, d.text)
            compare(unit.font.styleName, d.style)
            compare(findChild(overlay.item, "netKindText").text, "DA")
            compare(findChild(overlay.item, "netNumberText").text, "5")
            // The number under the plate is the box's own channel.
            compare(sideText(b, "sideL", "numberText"), "9")
            compare(findChild(findChild(b, "sideL"), "numberText").y, 33)
            verify(!findChild(b, "overlayR").active)
        }

        function test_mountedMono() {
            var p = port({ isMounted: true, isVirtual: true, fixedShortName: "DA 5", fixedSbShortName: "#1-1 5",
                           userName: "Kick" })
            var b = makeButton({ type: InputSource.KTYPE_AOIP, srcNum: 5, portName: p })
            compare(findChild(b, "title").y, -2)
            compare(findChild(b, "stageBoxText").text, "#1-1 5")
            compare(findChild(b, "kindText").text, "DA 5")
            verify(findChild(b, "vMark").visible)
            p.isMounted = false
            tryVerify(() => findChild(b, "stageBoxText") === null)
            compare(findChild(b, "title").y, 0)
        }

        function test_multiMarks() {
            var b = makeButton({ isInput: false, multiAssigned: true })
            compare(findChild(b, "multiL").x, 55)
            verify(findChild(b, "multiL").visible)
            b.stereoLink = true
            compare(findChild(b, "multiL").x, 20)
            verify(!findChild(b, "multiR").visible)
            b.multiAssignedR = true
            verify(findChild(b, "multiR").visible)
        }

        function test_nameFitting() {
            var p = port({ userName: "Vox" })
            var b = makeButton({ portName: p })
            var name = findChild(b, "nameText")
            compare(name.font.pixelSize, 14)
            compare(name.font.styleName, "Bold")
            p.userName = "Background Vocals"
            verify(name.font.styleName !== "Bold")
            verify(name.implicitWidth <= name.width)
            p.userName = "An extremely long port name that can never fit"
            compare(name.font.styleName, "ExtraCondensed Bold")
            verify(name.font.pixelSize < 14)
            verify(name.implicitWidth <= name.width)
            p.userName = "W".repeat(200)
            // Stops at 1 px instead of looping.
            compare(name.font.pixelSize, 1)
            p.userName = "Vox"
            compare(name.font.pixelSize, 14)
            compare(name.font.styleName, "Bold")
            compare(name.textFormat, Text.PlainText)
        }

        function test_click() {
            var b = makeButton()
            var spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"clicked\" }", scope)
            spy.target = b
            mouseClick(b, 60, 40)
            compare(spy.count, 1)
        }
    }

    TestCase {
        name: "TerminalSearch"

        function init() {
            for (var o = 0; o < router.routers.length; ++o)
                router.setRouterQuiet(o, 0)
        }

        function test_search() {
            var dirOut = 345
            router.setRouter(router.routerOut(ROUTER.KOUT_TYPE_AOIP, 7), dirOut)
            router.setRouter(router.routerOut(ROUTER.KOUT_TYPE_ANAOUT, 3), dirOut)
            var r = Terminal.search(router, router.routers, dirOut, 0)
            compare(r.type, ROUTER.KOUT_TYPE_ANAOUT)
            compare(r.srcNum, 3)
            verify(r.multi)
            // Fed by nothing: none, number left, no mark.
            r = Terminal.search(router, router.routers, dirOut + 1, 12)
            compare(r.type, ROUTER.KOUT_TYPE_NONE)
            compare(r.srcNum, 12)
            verify(!r.multi)
        }

        function test_orderAndLast() {
            var bus = 200
            router.setRouter(router.routerOut(ROUTER.KOUT_TYPE_USB, 32), bus)
            var r = Terminal.search(router, router.routers, bus, 0)
            compare(r.type, ROUTER.KOUT_TYPE_USB)
            compare(r.srcNum, 32)
            verify(!r.multi)
            router.setRouter(router.routerOut(ROUTER.KOUT_TYPE_SLOT2, 1), bus)
            r = Terminal.search(router, router.routers, bus, 0)
            compare(r.type, ROUTER.KOUT_TYPE_SLOT2)
            compare(r.srcNum, 1)
            verify(r.multi)
        }

        function test_pair() {
            router.setRouter(router.routerOut(ROUTER.KOUT_TYPE_AOIP, 1), 300)
            router.setRouter(router.routerOut(ROUTER.KOUT_TYPE_AOIP, 2), 301)
            var p = Terminal.searchPair(router, 300, 301, true, {})
            compare([p.type, p.srcNum, p.typeR, p.srcNumR], [ROUTER.KOUT_TYPE_AOIP, 1, ROUTER.KOUT_TYPE_AOIP, 2])
            p = Terminal.searchPair(router, 300, 301, false, {})
            compare(p.typeR, ROUTER.KOUT_TYPE_NONE)
            verify(!p.multiAssignedR)
        }

        function test_shortList() {
            // A routers list shorter than the output numbers finds nothing past its end.
            var r = Terminal.search(router, [0, 0, 0], 345, 0)
            compare(r.type, ROUTER.KOUT_TYPE_NONE)
            r = Terminal.search(null, null, 345, 4)
            compare(r.type, ROUTER.KOUT_TYPE_NONE)
            compare(r.srcNum, 4)
        }
    }
}

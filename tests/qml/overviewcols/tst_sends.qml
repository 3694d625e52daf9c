import QtQuick
import QtTest
import "qrc:/qml/ChEdit/Overview"

// The sends column: the touch formula, linked pairs drawn once, the module's
// own bus left empty and no pre marks on a MIX.
OverviewScope {
    id: scope

    Component { id: sendsComponent; WvSendsAll {} }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "OverviewSends"
        when: windowShown

        function init() {
            for (var i = 1; i <= 22; ++i)
                manager.linkTable["mixer" + i] = 0
            var link = []
            for (var k = 0; k < 60; ++k)
                link.push(false)
            manager.link = link
            manager.sendType = []
        }
        function make(chid, values) {
            var m = overviewFactory.module(chid, values || {})
            var c = createTemporaryObject(sendsComponent, scope, {
                module: m, chtype: chid >> 8, chid: chid, stereoLink: manager.link, sendtype: manager.sendType })
            verify(c)
            return c
        }
        function row(c, idx) {
            var r = scope.findNamed(c, "sendRow" + idx)
            verify(r, "row " + idx)
            return r
        }
        function linkMix(k) {
            // MIX k and k + 1 (1-based) linked.
            var link = manager.link.slice()
            link[39 + k - 1] = true
            manager.link = link
            manager.linkTable["mixer" + k] = 1
            manager.linkTable["mixer" + (k + 1)] = 2
        }

        function test_touch_data() {
            return [
                { tag: "y 36: MIX 5", y: 36, send: 4 },
                { tag: "y 40: MIX 6", y: 40, send: 5 },
                { tag: "y 33: gap", y: 33, send: -1 },
                { tag: "y 20: MIX 3", y: 20, send: 2 },
                { tag: "y 150: MIX 21", y: 150, send: 20 },
                { tag: "y 155: MIX 22", y: 155, send: 21 },
                { tag: "y 158: FX 1 through the gap", y: 158, send: 22 },
                { tag: "y 160: FX 1 through the gap", y: 160, send: 22 },
                { tag: "y 161: gap before FX", y: 161, send: -1 },
                { tag: "y 170: FX 2", y: 170, send: 23 },
                { tag: "y 3: above the rows", y: 3, send: -1 },
                { tag: "y 0", y: 0, send: -1 },
                { tag: "bottom edge", y: 184, send: 25 },
            ]
        }
        function test_touch(data) {
            var c = make(0)
            var spy = createTemporaryObject(spyComponent, scope, { target: c, signalName: "clicked" })
            mouseClick(c, 50, data.y)
            if (data.send < 0) {
                compare(spy.count, 0)
            } else {
                compare(spy.count, 1)
                compare(spy.signalArguments[0][0], data.send)
            }
        }

        function test_linkedPairDrawnOnItsLeftRow() {
            linkMix(3)
            var c = make(0, { KDID_SendPreMix03: 1 })
            var r3 = row(c, 2), r4 = row(c, 3)
            verify(r3.linked)
            verify(r3.valid)
            verify(scope.findNamed(r3, "linkMark").visible)
            compare(scope.findNamed(r3, "linkMark").height, 10)
            verify(scope.findNamed(r3, "rightBar").visible)
            verify(!r4.valid)
            verify(!r4.linked)
            verify(!scope.findNamed(r4, "bar").visible)
            verify(!scope.findNamed(r4, "linkMark").visible)
            verify(!scope.findNamed(r4, "preMark").visible)
            verify(scope.findNamed(r3, "preMark").visible)
            verify(Qt.colorEqual(scope.findNamed(r3, "preMark").color, "#287fbe"))
        }

        function test_ownBusIsEmpty_data() {
            return [
                { tag: "MIX 4 of the pair MIX 3-4", chid: 0x303, link: 3, empty: [2, 3] },
                { tag: "MIX 3 of the pair MIX 3-4", chid: 0x302, link: 3, empty: [2] },
                { tag: "MIX 1 alone", chid: 0x300, empty: [0] },
                { tag: "FX RTN 2", chid: 0x201, empty: [23] },
                { tag: "CH 1", chid: 0, empty: [] },
            ]
        }
        function test_ownBusIsEmpty(data) {
            if (data.link)
                linkMix(data.link)
            var c = make(data.chid)
            for (var i = 0; i < 26; ++i)
                compare(row(c, i).empty, data.empty.indexOf(i) >= 0, "row " + i)
        }

        function test_mixShowsNoPreMarks() {
            var c = make(0x300, { KDID_SendPreMix03: 1 })
            verify(Qt.colorEqual(scope.findNamed(row(c, 2), "preMark").color, "#434343"))
            var ch = make(0, { KDID_SendPreMix03: 1 })
            verify(Qt.colorEqual(scope.findNamed(row(ch, 2), "preMark").color, "#287fbe"))
        }

        function test_rowHeights() {
            var c = make(0)
            var heights = []
            for (var i = 0; i < 26; ++i)
                heights.push(row(c, i).height)
            compare(heights, [6, 6, 6, 10, 6, 6, 6, 10, 6, 6, 6, 10, 6, 6, 6, 10, 6, 6, 6, 10, 6, 14, 6, 6, 6, 6])
        }
    }
}

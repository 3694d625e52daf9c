import QtQuick
import QtTest
import "qrc:/qml/Common"
import "qrc:/qml/kvQml/Menu"

// Stand-in console-screen scope: the shared error state the strips read and
// write by name, one screen frame (slot 0) and a recording page change.
Item {
    id: scope
    width: 800
    height: 480

    property real g_pt: 1
    property string _fontFamilyName: "Noto Sans"
    property string _fontStyleName: "Bold"

    property int screenId: 0
    property bool errorPopupOpening: errorPopupOpening1
    property bool errorPopupOpening1: true
    property bool errorPopupOpening2: true
    property bool errorPopupOpening3: true
    property int errorPopupLastScreen1: -1
    property int errorPopupLastScreen2: -1
    property int errorPopupLastScreen3: -1
    property var errorHistories: []
    readonly property int errorWarningTotal: errorHistories.length
    property int errorCounts: 0
    property int errorPopupIndex: 0
    property int errorPopupPos: 0
    property int errorLastPos: 0
    property string errorPopupText: ""
    readonly property int marqueeMillisPerChar: 300
    readonly property int marqueeInitPause: 2000
    property bool redLineBlink: false
    property QtObject recallProcessing: QtObject {
        property bool visible: false
        property bool readyClose: false
    }
    // Writes in the order position, index: the index change sees the new position.
    property var writes: []
    onErrorPopupPosChanged: writes.push("pos " + errorPopupPos)
    onErrorPopupIndexChanged: writes.push("index " + errorPopupIndex)

    property var pages: []
    function pageChangeWithParam(viewType, param) {
        pages.push([viewType, param])
        errorPopupLastScreen1 = viewType
    }
    // Error number -> view type of its screen; the strip reads only [1].
    function errorMessageInfo(error, a1, a2, a3) {
        var views = { 0: 22, 4: 25, 11: 24, 20: 82, 29: 27, 30: 21, 41: 24, 115: 24, 36: 31 }
        return ["message " + error, views[error] !== undefined ? views[error] : 57, 0, false, ""]
    }

    WvErrorPopup {
        id: strip
        x: 44
        width: 712
    }

    KvMenuTitleBar {
        id: bar
        y: 100
        title: "A TITLE LONG ENOUGH TO RUN UNDER THE STRIP AND PAST THE RIGHT ICON OF THE BAR"
    }

    TextMetrics {
        id: metrics
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 14
    }

    SignalSpy { id: jumps; target: strip; signalName: "pageJump" }
    SignalSpy { id: barLeft; target: bar; signalName: "leftClicked" }
    SignalSpy { id: barRight; target: bar; signalName: "rightClicked" }
    SignalSpy { id: barTitle; target: bar; signalName: "titleClicked" }

    function entry(error, type, recovered) {
        return { error: error, type: type, isRecoverd: recovered, additionalInfo1: 0, additionalInfo2: 0,
                 additionalInfo3: 0 }
    }

    function child(item, name) {
        for (var i = 0; i < item.children.length; ++i) {
            var c = item.children[i]
            if (c.objectName === name)
                return c
            var d = child(c, name)
            if (d)
                return d
        }
        return null
    }

    TestCase {
        name: "ErrorStrip"
        when: windowShown

        // Active 0, 2, 4; 1 is recovered, 3 a recovery message.
        function init() {
            errorHistories = [entry(0, 1, false), entry(4, 1, true), entry(11, 1, false), entry(29, 4, false),
                              entry(30, 1, false)]
            errorCounts = 3
            errorLastPos = 4
            errorPopupPos = 0
            errorPopupIndex = 0
            errorPopupOpening1 = true
            errorPopupLastScreen1 = -1
            errorPopupText = "3. first"
            recallProcessing.visible = false
            recallProcessing.readyClose = false
            pages = []
            writes = []
            jumps.clear()
        }

        function tap(name, host) {
            var zone = child(host || strip, name)
            verify(zone, name)
            verify(zone.visible && zone.enabled, name + " takes touches")
            mouseClick(zone, zone.width / 2, zone.height / 2)
        }

        function test_stepping_data() {
            return [
                { tag: "back from the first", zone: "backZone", pos: 0, index: 0, wantPos: 1, wantIndex: 2 },
                { tag: "back skips recovered and recovery", zone: "backZone", pos: 1, index: 2, wantPos: 2,
                  wantIndex: 4 },
                { tag: "back wraps from the last", zone: "backZone", pos: 2, index: 4, wantPos: 0, wantIndex: 0 },
                { tag: "next from the last", zone: "nextZone", pos: 2, index: 4, wantPos: 1, wantIndex: 2 },
                { tag: "next skips the recovered", zone: "nextZone", pos: 1, index: 2, wantPos: 0, wantIndex: 0 },
                { tag: "next wraps from position 0", zone: "nextZone", pos: 0, index: 0, wantPos: 2, wantIndex: 4 }
            ]
        }
        function test_stepping(data) {
            errorPopupPos = data.pos
            errorPopupIndex = data.index
            writes = []
            tap(data.zone)
            compare(errorPopupPos, data.wantPos)
            compare(errorPopupIndex, data.wantIndex)
            compare(writes, ["pos " + data.wantPos, "index " + data.wantIndex])
        }

        function test_closedShowsOnlyTheTab() {
            tap("warningTab")
            verify(!errorPopupOpening1)
            verify(!child(strip, "textZone").visible)
            verify(!child(strip, "backZone").visible)
            compare(child(strip, "errorBox").width, 69)
            compare(String(child(strip, "openCloseMark").source), "qrc:/images/Common/ErrorPopup/open.png")
            tap("warningTab")
            verify(errorPopupOpening1)
            compare(String(child(strip, "openCloseMark").source), "qrc:/images/Common/ErrorPopup/close.png")
        }

        function test_oneEntryShowsNoArrows() {
            errorHistories = [entry(0, 1, false)]
            errorCounts = 1
            errorLastPos = 0
            verify(!child(strip, "backZone").visible)
            writes = []
            tap("nextZone")
            compare(errorPopupPos, 0)
            compare(errorPopupIndex, 0)
        }

        function test_noErrorHidesEverything() {
            errorCounts = 0
            verify(!strip.visible)
        }

        function test_textZone_data() {
            return [
                { tag: "sync clock", error: 0, jump: true, view: -1 },
                { tag: "recorder", error: 4, jump: true, view: -1 },
                { tag: "console temperature", error: 11, jump: true, view: -1 },
                { tag: "media", error: 29, jump: true, view: -1 },
                { tag: "slot", error: 30, jump: true, view: -1 },
                { tag: "fan", error: 41, jump: true, view: -1 },
                { tag: "power", error: 115, jump: true, view: -1 },
                { tag: "card hot", error: 20, jump: true, view: 82 }
            ]
        }
        function test_textZone(data) {
            errorHistories = [entry(data.error, 1, false)]
            errorCounts = 1
            errorPopupIndex = 0
            tap("textZone")
            compare(jumps.count, data.jump ? 1 : 0)
            if (data.view < 0) {
                compare(pages.length, 0)
                return
            }
            compare(pages.length, 1)
            compare(pages[0][0], data.view)
            compare(pages[0][1], [1])
            // The screen now shown is not opened again.
            tap("textZone")
            compare(jumps.count, 1)
            compare(pages.length, 1)
        }

        function test_marquee() {
            var field = child(strip, "errorTextField")
            var label = child(strip, "errMessageText")
            errorPopupText = "fits"
            compare(strip.duration, 0)
            compare(label.x, 0)
            var message = "A message long enough to run past the text area of the strip by a good margin; "
                       + "it keeps going on and on to be sure it does not fit."
            metrics.text = message
            verify(metrics.advanceWidth > field.width)
            errorPopupText = message
            // 300 ms per 14 px of the 14-px bold text: a 500-px text runs 10714 ms.
            verify(Math.abs(label.width - metrics.advanceWidth) < 2)
            compare(strip.duration, Math.floor(label.width * 300 / 14))
            verify(strip.scrolling)
            tryVerify(function () { return label.x < -5 }, 5000)
            // Under the veil it stands still, until the veil waits only for the console.
            recallProcessing.visible = true
            verify(!strip.scrolling)
            recallProcessing.readyClose = true
            verify(strip.scrolling)
            // Back to a text that fits: at rest at x 0.
            errorPopupText = "fits"
            compare(strip.duration, 0)
            verify(!strip.scrolling)
            compare(label.x, 0)
        }

        function test_titleBar() {
            var barStrip = child(bar, "errorPopup")
            verify(barStrip.z > child(bar, "title").z)
            compare(barStrip.x, 44)
            compare(barStrip.width, 712)
            var title = child(bar, "title")
            verify(title.width > 756 - 50)
            compare(child(bar, "titleArea").width, title.width)
            mouseClick(bar, 20, 20)
            compare(barLeft.count, 1)
            mouseClick(bar, 780, 20)
            compare(barRight.count, 1)
            // Closed strip: the title under it takes the touch right of the tab.
            errorPopupOpening1 = false
            mouseClick(bar, 200, 20)
            compare(barTitle.count, 1)
        }
    }
}

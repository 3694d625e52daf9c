import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/remoteqml"
import "qrc:/qml"
import "qrc:/qml/Common"
import "qrc:/qml/Common/WvUtils.js" as Utils

// Stand-in window scope: the names the items read from the main window.
Item {
    id: scope
    width: 400
    height: 300

    property real g_pt: 1
    property real g_home_pt: 1
    property real g_left_3rds: 38
    property real g_left_userkey_button_height: 52
    property string _fontFamilyName: "Noto Sans"
    property string _fontStyleName: "Bold"

    property var calls: []
    property QtObject manager: QtObject {
        property int debugMode: 0
        function setAppDebugMode(m) { debugMode = m }
        function hardsim(name, code, value) { scope.calls.push([name, code, value]) }
        function sendItemValue(index, value) { scope.calls.push(["item", index, value]) }
    }

    property int committed: 0
    ZTextInputNoFocusRobber {
        id: input
        width: 200
        height: 30
        m_bind_text: "bound"
        function enterOrReturn() { scope.committed += 1 }
    }
    ZTextInputNoFocusRobber {
        id: other
        y: 40
        width: 200
        height: 30
    }
    ZWaku {
        id: waku
        m_trg_visible: input
        m_trg_waku: input
    }

    ZJogDialHorizontal {
        id: jog
        y: 100
        width: 80
        height: 80
    }

    Item {
        id: geqBox
        x: 200
        y: 100
        width: 60
        height: 40
        WvGEQGraph {
            id: geq
            h: 40
            w: 60
            barStartX: 7
            barWidth: 1
            dotHeight: 2
            dotColor: "yellow"
            data: [180, -180, 0, "90dB", "x"]
        }
    }

    ZSlotComboBox {
        id: slotBox
        y: 200
        m_slot_index: 1
    }

    BPEnterDebugMode {
        id: debugEntry
        sq: 20
    }

    ZPTextButton {
        id: textButton
        x: 300
        y: 250
        m_text: "Login"
    }

    WvItemValue {
        id: itemValue
        m_item_index: 4
        m_value: 7
    }

    TestCase {
        name: "WindowItems"
        when: windowShown

        function test_textInputSelectsAllAndRestores() {
            scope.committed = 0
            input.text = "changed"
            input.forceActiveFocus()
            compare(input.selectedText, "changed")
            verify(waku.visible)
            input.text = ""
            keyClick(Qt.Key_Return)
            compare(input.text, "bound")
            compare(scope.committed, 0)
            verify(!input.activeFocus)
            verify(!waku.visible)
        }

        function test_textInputCommitsOnce() {
            scope.committed = 0
            input.text = "bound"
            input.forceActiveFocus()
            keyClick(Qt.Key_End)
            keyClick("x")
            keyClick(Qt.Key_Return)
            compare(input.text, "boundx")
            compare(scope.committed, 1)
        }

        function test_textInputEscapeAndQuote() {
            other.forceActiveFocus()
            keyClick("a")
            keyClick("\"") // refused
            keyClick("b")
            compare(other.text, "ab")
            keyClick(Qt.Key_Escape)
            compare(other.text, "")
            verify(!other.activeFocus)
        }

        function test_jogDialCountsTenPixelSteps() {
            compare(jog.size, 35)
            mousePress(jog, 40, 40)
            var seen = []
            for (var x = 41; x <= 75; ++x) {
                mouseMove(jog, x, 40)
                if (seen.length === 0 || seen[seen.length - 1] !== jog.count)
                    seen.push(jog.count)
            }
            compare(seen, [0, -1, -2, -3])
            compare(jog.distance, 1)
            mouseMove(jog, 60, 40)
            compare(jog.distance, -1)
            mouseRelease(jog, 60, 40)
            mousePress(jog, 40, 40)
            compare(jog.count, 0)
            mouseRelease(jog, 40, 40)
        }

        function bar(i) {
            // Each delegate holds the bar and its dot, placed in the container.
            var d = geqBox.children[i]
            return { bar: d.children[0], dot: d.children[1] }
        }

        function test_geqGraphDrawsThirtyOneBands() {
            compare(geq.count, 31)
            var up = bar(0)
            compare(up.bar.x, 7)
            compare(up.bar.height, 18)          // (40 - 4) / 2
            compare(up.bar.y, 2)
            compare(up.dot.y, 2)
            var down = bar(1)
            compare(down.bar.y, 18)              // 20 - dotHeight
            compare(down.bar.height, 18)
            compare(down.dot.y + down.dot.height, 38)
            var zero = bar(2)
            compare(zero.bar.height, 0)
            compare(zero.dot.y, 18)
            compare(bar(3).bar.height, 9)        // "90dB" reads as 90
            compare(bar(4).bar.height, 0)        // not a number
            compare(bar(30).bar.x, 37)           // missing bands count as 0
        }

        function test_colourIdsAndKnee() {
            compare(Utils.colorIdxBlack, 0)
            compare(Utils.colorIdxWhite, 10)
            var expected = [0, 1, 1, 1, 2, 2]
            for (var k = 0; k < 6; ++k)
                compare(Utils.compNewKneeToOldKnee(k), expected[k])
        }

        function test_slotComboBoxMapsCardTypes() {
            compare(slotBox.cpp2ui(4), 3)
            compare(slotBox.ui2cpp(3), 4)
            compare(slotBox.cpp2ui(2), undefined)
            compare(slotBox.cpp2ui(9), undefined)
            scope.calls = []
            slotBox.currentIndex = 3
            compare(scope.calls, [["hsim_virtual_slot_setting", 1, 4]])
            slotBox.m_slot = 9                   // UNKNOWN: selection unchanged
            compare(slotBox.currentIndex, 3)
            slotBox.m_slot = 5
            compare(slotBox.currentIndex, 1)
        }

        function test_debugEntrySequence() {
            manager.debugMode = 0
            debugEntry.srt = 0
            var zones = { 0: [5, 5], 1: [5, scope.height - 5], 2: [scope.width - 5, scope.height - 5] }
            mouseClick(debugEntry, zones[0][0], zones[0][1])
            mouseClick(debugEntry, zones[1][0], zones[1][1])  // wrong: starts again
            compare(debugEntry.srt, 0)
            var seq = debugEntry.m_sequence
            for (var i = 0; i < seq.length; ++i)
                mouseClick(debugEntry, zones[seq[i]][0], zones[seq[i]][1])
            compare(manager.debugMode, 2)
            compare(debugEntry.srt, 0)
        }

        function test_textButtonDisabledShade() {
            var shade = textButton.children[1]
            verify(!shade.visible)
            textButton.enabled = false
            verify(shade.visible)
            textButton.enabled = true
        }

        function test_itemValueReports() {
            scope.calls = []
            itemValue.m_value = 9
            compare(scope.calls, [["item", 4, 9]])
        }
    }
}

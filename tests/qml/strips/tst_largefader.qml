import QtQuick
import QtTest
import "qrc:/remoteqml"

// The large fader on its own: its area's selection is the scope's
// currentTextInputIndex. Then the small fader with a value field.
OverlayScope {
    id: scope
    property var currentTextInputIndex: null

    ZZLargeFader {
        id: fader
        y: 20
        height: 500
        m_index: 3
        property var log: []
        onSig_fader_moved: (v) => log.push(["moved", v])
        onSig_fader_wheel: (d) => log.push(["wheel", d])
        onSig_RequestFocus: log.push(["focus"])
    }
    ZZSmallFaderWithTextInput {
        id: entry
        x: 300
        y: 20
        height: 268
        property var log: []
        onSig_fader_moved: (v) => log.push(v)
        onSig_fader_wheel: (d) => log.push(["wheel", d])
    }

    TestCase {
        name: "LargeFader"
        when: windowShown

        function init() {
            scope.g_f_keylock_Faders = false
            scope.currentTextInputIndex = null
            fader.m_bind_fader_value = 600
            fader.log = []
            entry.m_bind_fader_value = 600
            entry.log = []
        }
        function wheel(target, delta) {
            mouseWheel(target, target.width / 2, target.height / 2, 0, delta)
        }

        function test_wheelDoubleClickAndLock_data() {
            return [{ tag: "free", lock: false }, { tag: "locked", lock: true }]
        }
        function test_wheelDoubleClickAndLock(data) {
            scope.g_f_keylock_Faders = data.lock
            const area = findChild(fader, "wheelArea")
            for (const d of [40, 40, 40, -120])
                wheel(area, d)
            mouseDoubleClickSequence(findChild(fader, "knobDragArea"))
            mouseClick(fader.m_ro_text)
            fader.upButton()
            compare(fader.log, data.lock ? [] : [["wheel", 0], ["wheel", 0], ["wheel", 1], ["wheel", -1],
                                                 ["moved", 816], ["focus"], ["moved", 818]])
        }

        function test_frameOutsideTheText() {
            const frame = findChild(fader, "dbFrame")
            verify(!frame.visible)
            scope.currentTextInputIndex = 3
            verify(frame.visible)
            const text = fader.m_ro_text
            compare([frame.x, frame.y, frame.width, frame.height], [-3, -3, text.width + 6, text.height + 6])
            compare(frame.border.width, 3)
            scope.currentTextInputIndex = 2
            verify(!frame.visible)
        }

        function test_typedEntry_data() {
            return [
                { tag: "0", text: "0", value: 816 }, { tag: "-120", text: "-120", value: 11 },
                { tag: "abc", text: "abc", value: 0 }, { tag: "-inf", text: "-inf", value: 0 },
                { tag: "12", text: "12", value: 1023 },
            ]
        }
        function test_typedEntry(data) {
            const field = entry.m_textinput
            field.forceActiveFocus()
            keyClick(Qt.Key_Delete)
            for (const ch of data.text)
                keySequence(ch)
            keyClick(Qt.Key_Return)
            compare(entry.log, [data.value])
        }

        function test_entryLockStopsOnlySteps() {
            scope.g_f_keylock_Faders = true
            entry.upButton()
            verify(findChild(entry, "knobDragArea").enabled)
            wheel(findChild(entry, "wheelArea"), 120)
            compare(entry.log, [["wheel", 1]])
            scope.g_f_keylock_Faders = false
            entry.m_textinput.text = "-6"
            entry.upButton()
            compare(entry.log, [["wheel", 1], 696])
        }
    }
}

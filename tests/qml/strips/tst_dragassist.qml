import QtQuick
import QtTest
import "qrc:/remoteqml"

StripScope {
    id: scope

    ZMouseDragAssist {
        id: assist
        x: 100
        y: 50
        width: 200
        height: 40
        m_index_from_left: 3
        function func_pressed() { scope.calls.push(["func_pressed"]) }
        function func_nonmoved_release(mouse) { scope.calls.push(["func_nonmoved_release"]) }
        function func_wheel_start() { scope.calls.push(["func_wheel_start"]) }
        function func_release() { scope.calls.push(["func_release"]) }
    }
    ZMouseDragAssistV {
        id: assistV
        x: 400
        y: 20
        width: 60
        height: 200
        m_index_from_left: 5
    }

    TestCase {
        name: "DragAssist"
        when: windowShown

        function init() {
            assist.m_wheel_angle = 0
            assistV.m_wheel_angle = 0
            scope.g_YF_chedit_index_from_left = 2
            scope.clearCalls()
        }
        function encoderCounts() {
            return scope.callsNamed("encoder").map(c => c[2])
        }

        function test_dragNotches() {
            mousePress(assist, 50, 20)
            mouseMove(assist, 55, 20)
            compare(encoderCounts(), [])
            mouseMove(assist, 57, 20)
            compare(encoderCounts(), [1])
            compare(assist.oX, 57)
            // The next notch needs more than 6 beyond the moved reference.
            mouseMove(assist, 63, 20)
            compare(encoderCounts(), [1])
            mouseMove(assist, 77, 20)
            compare(encoderCounts(), [1, 3])
            mouseMove(assist, 60, 20)
            compare(encoderCounts(), [1, 3, -2])
            mouseRelease(assist, 60, 20)
            compare(scope.callsNamed("encoder")[0][1], 3)
            const names = scope.calls.map(c => c[0]).filter(n => n !== "encoder")
            compare(names, ["keypad", "func_pressed", "func_release"])
            compare(assist.m_f_moved, true)
        }

        function test_clickWithoutDrag() {
            mouseClick(assist, 50, 20)
            compare(scope.calls, [["keypad", true, true], ["func_pressed"],
                                  ["keypad", true, false], ["func_nonmoved_release"], ["func_release"]])
        }

        function test_wheel_data() {
            return [
                { tag: "four of 30", deltas: [30, 30, 30, 30], counts: [0, 0, 0, 1], left: 0 },
                { tag: "notches", deltas: [120, 120], counts: [1, 1], left: 0 },
                { tag: "90 then -30", deltas: [90, -30], counts: [0, 0], left: 60 },
                { tag: "-150", deltas: [-150], counts: [-1], left: -30 },
            ]
        }
        function test_wheel(data) {
            for (const d of data.deltas)
                mouseWheel(assist, 50, 20, 0, d)
            compare(encoderCounts(), data.counts)
            compare(assist.m_wheel_angle, data.left)
            compare(scope.g_YF_chedit_index_from_left, null)
            compare(scope.callsNamed("func_wheel_start").length, data.deltas.length)
        }

        function test_wheelOutsideTheItem() {
            mouseWheel(assist, 50, assist.height + 5, 0, 120)
            mouseWheel(assist, 50, 20, 0, 30)
            compare(encoderCounts(), [0])
            compare(scope.callsNamed("func_wheel_start").length, 1)
        }

        function test_verticalForm() {
            mousePress(assistV, 30, 100)
            mouseMove(assistV, 30, 93)
            compare(encoderCounts(), [1])
            mouseMove(assistV, 30, 120)
            compare(encoderCounts(), [1, -4])
            mouseRelease(assistV, 30, 120)
            compare(scope.callsNamed("encoder")[0][1], 5)
        }
    }
}

import QtQuick
import QtTest
import "qrc:/qml/kvQml/Menu"

// Slider and toggle switches under a stand-in window scope.
Item {
    id: scope
    width: 400
    height: 300

    property string _fontFamilyName: "Noto Sans"
    property string _fontStyleName: "Bold"

    Component { id: sliderComponent; KvSliderSwitch { x: 100; y: 100; width: 97; height: 44 } }
    Component { id: toggleComponent; KvToggleSwitch { x: 50; y: 100; width: 217; height: 40 } }
    Component { id: spyComponent; SignalSpy { signalName: "activated" } }

    TestCase {
        name: "KvSliderSwitch"
        when: windowShown

        function make(props) {
            const sw = createTemporaryObject(sliderComponent, scope, props || {})
            verify(sw)
            const spy = createTemporaryObject(spyComponent, scope, { target: sw })
            return { sw: sw, spy: spy, shuttle: findChild(sw, "shuttle"), drag: findChild(sw, "dragarea") }
        }
        function threshold() { return Qt.styleHints.startDragDistance }

        function test_geometry_data() {
            return [
                { tag: "97 x 44", w: 97, h: 44, props: {}, min: 4, max: 58, mid: 31, top: 4.5, body: [97, 44], square: 36 },
                { tag: "88 x 40", w: 88, h: 40, props: { shuttleSize: 32 }, min: 4, max: 52, mid: 28, top: 4, body: [88, 40], square: 36 },
                { tag: "96 x 36", w: 96, h: 36, props: { shuttleWidth: 36, shuttleHeight: 28 }, min: 4, max: 56, mid: 30, top: 4, body: [96, 36], square: 36 },
                { tag: "68 x 31", w: 68, h: 31, props: { shuttleSize: 23.85 }, min: 4, max: 40.15, mid: 22.075, top: 3.575, body: [68, 36], square: 36 },
            ]
        }
        function test_geometry(data) {
            const props = { width: data.w, height: data.h, checked: true }
            for (const k in data.props)
                props[k] = data.props[k]
            const s = make(props)
            compare(s.drag.drag.minimumX, data.min)
            fuzzyCompare(s.drag.drag.maximumX, data.max, 1e-9)
            fuzzyCompare(s.sw.midpoint, data.mid, 1e-9)
            fuzzyCompare(s.shuttle.x, data.max, 1e-9)
            fuzzyCompare(s.shuttle.y, data.top, 1e-9)
            const body = findChild(s.sw, "bodyArea")
            compare([body.width, body.height], data.body)
            compare(body.x + body.width / 2, data.w / 2)
            compare(body.y + body.height / 2, data.h / 2)
            compare([s.drag.width, s.drag.height], [data.square, data.square])
            fuzzyCompare(s.drag.x + s.drag.width / 2, s.shuttle.width / 2, 1e-9)
            fuzzyCompare(s.drag.y + s.drag.height / 2, s.shuttle.height / 2, 1e-9)
        }

        // Created or set from outside: placed at once, nothing emitted.
        function test_placedWithoutMovement() {
            const s = make({ checked: true })
            compare(s.shuttle.x, 58)
            compare(s.sw.color, "#22a1ff")
            verify(s.sw.isOn)
            s.sw.checked = false
            compare(s.shuttle.x, 4)
            compare(s.sw.color, "#767676")
            compare(s.spy.count, 0)
            // A wider body moves the travel's end and midpoint, not a resting shuttle.
            s.sw.checked = true
            s.sw.width = 117
            compare(s.shuttle.x, 58)
            compare(s.sw.midpoint, 41)
            verify(s.sw.isOn)
            s.sw.width = 200
            verify(!s.sw.isOn)
            compare(s.spy.count, 0)
        }

        function test_clickOnBodyAtOn() {
            const s = make({ checked: true })
            mouseClick(s.sw, 8, 22)
            compare(s.spy.count, 1)
            compare(s.spy.signalArguments[0][0], false)
            verify(s.shuttle.x > 4, "the shuttle glides")
            tryCompare(s.shuttle, "x", 4, 1000)
            tryCompare(s.sw, "color", Qt.color("#767676"), 1000)
            compare(s.spy.count, 1)
        }

        function test_tapOnShuttle_data() {
            return [
                { tag: "from off", checked: false, dir: true, end: 58 },
                { tag: "from on", checked: true, dir: false, end: 4 },
            ]
        }
        function test_tapOnShuttle(data) {
            const s = make({ checked: data.checked })
            mouseClick(s.shuttle, s.shuttle.width / 2, s.shuttle.height / 2)
            compare(s.spy.count, 1)
            compare(s.spy.signalArguments[0][0], data.dir)
            tryCompare(s.shuttle, "x", data.end, 1000)
        }

        // A second click reads isOn where the shuttle stands at that moment.
        function test_secondClickDuringMovement() {
            const s = make({ checked: false })
            mouseClick(s.sw, 90, 22)
            mouseClick(s.sw, 90, 22)       // before the midpoint: the same end again
            compare(s.spy.count, 2)
            compare([s.spy.signalArguments[0][0], s.spy.signalArguments[1][0]], [true, true])
            tryCompare(s.sw, "isOn", true, 1000)
            mouseClick(s.sw, 90, 22)       // past it: back to off
            compare(s.spy.signalArguments[2][0], false)
            tryCompare(s.shuttle, "x", 4, 1000)
        }

        // Drags: the shuttle settles at the end of the half it stands in.
        function test_drag_data() {
            return [
                { tag: "released right of the midpoint", checked: false, dx: 28, end: 58, dir: true },
                { tag: "released at the midpoint", checked: false, dx: 27, end: 4, dir: false },
                { tag: "pushed against its own end", checked: true, dx: 20, end: 58, dir: true },
            ]
        }
        function test_drag(data) {
            const s = make({ checked: data.checked })
            const t = threshold()
            // Pointer positions in the switch's coordinates: the drag area moves with the shuttle.
            const px = s.shuttle.x + s.shuttle.width / 2, py = s.sw.height / 2
            mousePress(s.sw, px, py)
            // Past the threshold the shuttle follows the pointer's further moves.
            mouseMove(s.sw, px + t + 1, py)
            const startX = s.shuttle.x
            mouseMove(s.sw, px + t + 1 + data.dx, py)
            if (!data.checked)
                compare(s.shuttle.x, startX + data.dx)
            compare(s.spy.count, 0)
            mouseRelease(s.sw, px + t + 1 + data.dx, py)
            compare(s.spy.count, 1)
            compare(s.spy.signalArguments[0][0], data.dir)
            tryCompare(s.shuttle, "x", data.end, 1000)
        }

        // Moved only vertically past the threshold: a drag that leaves the switch where it is.
        function test_verticalDragIsADrag() {
            const s = make({ checked: false })
            const px = s.shuttle.x + s.shuttle.width / 2, py = s.sw.height / 2
            const dy = threshold() + 2
            mousePress(s.sw, px, py)
            mouseMove(s.sw, px, py + dy)
            mouseRelease(s.sw, px, py + dy)
            compare(s.spy.count, 1)
            compare(s.spy.signalArguments[0][0], false)
            compare(s.shuttle.x, 4)
        }

        function test_trackFadesWhileDragging() {
            const s = make({ checked: false })
            const t = threshold()
            const px = s.shuttle.x + s.shuttle.width / 2, py = s.sw.height / 2
            mousePress(s.sw, px, py)
            mouseMove(s.sw, px + t + 1, py)
            mouseMove(s.sw, px + t + 1 + 40, py)
            verify(s.sw.isOn)
            tryCompare(s.sw, "color", Qt.color("#22a1ff"), 1000)
            compare(s.spy.count, 0, "nothing is emitted during a drag")
            mouseMove(s.sw, px + t + 1, py)
            verify(!s.sw.isOn)
            tryCompare(s.sw, "color", Qt.color("#767676"), 1000)
            mouseRelease(s.sw, px + t + 1, py)
        }

        // checked against a running movement jumps; with it, the movement runs on.
        function test_checkedDuringMovement_data() {
            return [
                { tag: "agrees", checked: true, jumps: false },
                { tag: "disagrees", checked: false, jumps: true },
            ]
        }
        function test_checkedDuringMovement(data) {
            const s = make({ checked: false })
            mouseClick(s.sw, 90, 22)           // towards ON
            s.sw.checked = true
            if (!data.checked)
                s.sw.checked = false
            if (data.jumps) {
                compare(s.shuttle.x, 4)
                compare(s.sw.color, "#767676")
            } else {
                verify(s.shuttle.x < 58, "still moving")
                tryCompare(s.shuttle, "x", 58, 1000)
            }
            compare(s.spy.count, 1)
        }

        function test_disabledTakesNoInput() {
            const s = make({ checked: false, enabled: false })
            mouseClick(s.sw, 90, 22)
            mouseClick(s.shuttle, 10, 10)
            mousePress(s.drag, 18, 18)
            mouseMove(s.drag, 60, 18)
            mouseRelease(s.drag, 60, 18)
            compare(s.spy.count, 0)
            compare(s.shuttle.x, 4)
        }

        // The masks cover each word beside the shuttle; empty texts show nothing.
        function test_masks() {
            const s = make({ checked: false })
            const onText = findChild(s.sw, "onText"), onMask = findChild(s.sw, "onMask")
            compare(onMask.x, s.shuttle.x + s.shuttle.width)
            compare(onMask.width, Math.max(0, onText.x + onText.width - onMask.x))
            const offMask = findChild(s.sw, "offMask")
            verify(!offMask.visible, "the shuttle at the left leaves OFF uncovered")
            const empty = make({ onTex: "", offTex: "" })
            compare(findChild(empty.sw, "onText").width, 0)
            compare(findChild(empty.sw, "offText").width, 0)
        }
    }

    TestCase {
        name: "KvToggleSwitch"
        when: windowShown

        SignalSpy { id: leftSpy; signalName: "leftClicked" }
        SignalSpy { id: rightSpy; signalName: "rightClicked" }

        function make(props) {
            const sw = createTemporaryObject(toggleComponent, scope, props)
            verify(sw)
            leftSpy.clear()
            rightSpy.clear()
            leftSpy.target = sw
            rightSpy.target = sw
            return sw
        }
        function half(sw, side) { return findChild(sw, side + "Button") }

        function test_halves_data() {
            return [
                { tag: "217 / 15", width: 217, spacing: 15, half: 101 },
                { tag: "208 / 14", width: 208, spacing: 14, half: 97 },
            ]
        }
        function test_halves(data) {
            const sw = make({ width: data.width, spacing: data.spacing })
            compare(half(sw, "left").width, data.half)
            compare(half(sw, "right").width, data.half)
            compare(half(sw, "left").x, 0)
            compare(half(sw, "right").x + data.half, data.width)
        }

        // Look and clicks per state: [fill, text, border] of the left and right half.
        function test_states_data() {
            return [
                { tag: "left lit", props: { isLeftOn: true },
                  left: ["#22a1ff", "#000000", 1], right: ["#535353", "#b9b9b9", 0], emits: true },
                { tag: "right lit", props: { isLeftOn: false },
                  left: ["#535353", "#b9b9b9", 0], right: ["#22a1ff", "#000000", 1], emits: true },
                { tag: "disabled", props: { isLeftOn: true, enabled: false },
                  left: ["#22a1ff", "#000000", 1], right: ["#232323", "#4c4c4c", 0], emits: false },
                { tag: "allDisable alone", props: { isLeftOn: true, allDisable: true },
                  left: ["#535353", "#b9b9b9", 0], right: ["#535353", "#b9b9b9", 0], emits: true },
                { tag: "allDisable and disabled", props: { isLeftOn: true, allDisable: true, enabled: false },
                  left: ["#232323", "#4c4c4c", 0], right: ["#232323", "#4c4c4c", 0], emits: false },
                { tag: "no border", props: { isLeftOn: true, borderWidth: 0 },
                  left: ["#22a1ff", "#000000", 0], right: ["#535353", "#b9b9b9", 0], emits: true },
            ]
        }
        function test_states(data) {
            const props = { leftText: "CH Mute", rightText: "DCA Mute" }
            for (const k in data.props)
                props[k] = data.props[k]
            const sw = make(props)
            for (const side of ["left", "right"]) {
                const h = half(sw, side)
                const label = findChild(h, "label")
                const want = data[side]
                compare(h.color, want[0], side)
                compare(label.color, want[1], side)
                compare(h.border.width, want[2], side)
            }
            // The lit half emits too.
            mouseClick(half(sw, "left"))
            mouseClick(half(sw, "right"))
            mouseClick(half(sw, "right"))
            compare(leftSpy.count, data.emits ? 1 : 0)
            compare(rightSpy.count, data.emits ? 2 : 0)
            compare(sw.isLeftOn, data.props.isLeftOn, "the switch changes nothing itself")
        }

        function test_labels() {
            const sw = make({ leftText: "WORD OUT\n/TERM-ON", rightText: "USB", fontSize: 16 })
            const label = findChild(half(sw, "left"), "label")
            compare(label.text, "WORD OUT\n/TERM-ON")
            compare(label.font.pixelSize, 16)
            compare(label.lineHeightMode, Text.FixedHeight)
            compare(label.lineHeight, 17)
            compare(label.textFormat, Text.PlainText)
        }
    }
}

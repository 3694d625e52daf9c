import QtQuick
import QtTest
import "qrc:/remoteqml"

StripScope {
    id: scope

    ZZSmallFader {
        id: fader
        y: 20
        height: 207
        property var moved: []
        property var wheels: []
        property int middle: 0
        onSig_fader_moved: (v) => moved.push(v)
        onSig_fader_wheel: (d) => wheels.push(d)
        onSig_display_middlefader: middle += 1
    }

    ZZSmallFader {
        id: dcaFader
        x: 200
        y: 20
        height: 207
    }

    SignalSpy { id: nobSpy; target: fader; signalName: "sig_faderNob_pressed" }

    TestCase {
        name: "SmallFader"
        when: windowShown

        readonly property Item knob: findChild(fader, "knob")
        readonly property Item readout: findChild(fader, "readout")

        function init() {
            scope.g_f_keylock_Faders = false
            scope.g_f_faderpin = false
            fader.m_f_master_fader = false
            fader.m_bind_fader_value = 400
            fader.moved = []
            fader.wheels = []
            fader.middle = 0
            findChild(fader, "wheelArea").m_wheel_angle = 0
            scope.clearCalls()
            nobSpy.clear()
        }

        // Drags the knob by dy in scope coordinates, in small moves past the drag threshold.
        function dragKnob(dy, release) {
            const p = knob.mapToItem(scope, knob.width / 2, knob.height / 2)
            mousePress(scope, p.x, p.y)
            const steps = 10
            for (let i = 1; i <= steps; ++i)
                mouseMove(scope, p.x, p.y + dy * i / steps)
            if (release !== false)
                mouseRelease(scope, p.x, p.y + dy)
        }

        function test_dragToTheEnds() {
            dragKnob(-400)
            compare(fader.moved[fader.moved.length - 1], 1023)
            compare(readout.text, "+10.0")
            dragKnob(400)
            compare(fader.moved[fader.moved.length - 1], 0)
            compare(readout.text, "-∞")
            compare(nobSpy.count, 4)
            compare(nobSpy.signalArguments[0][0], true)
            compare(nobSpy.signalArguments[1][0], false)
        }

        function test_doubleClickGoesToZeroDb() {
            const p = knob.mapToItem(scope, knob.width / 2, knob.height / 2)
            mouseDoubleClickSequence(scope, p.x, p.y)
            compare(fader.moved, [816])
            compare(readout.text, "0.00")
        }

        function test_steps_data() {
            return [
                { tag: "816 up", from: 816, up: true, to: 818 },
                { tag: "814 up", from: 814, up: true, to: 815 },
                { tag: "818 down", from: 818, up: false, to: 817 },
                { tag: "1016 up", from: 1016, up: true, to: 1017 },
                { tag: "-inf up", from: 5, up: true, to: 11 },
                { tag: "-120 down", from: 11, up: false, to: 10 },
                { tag: "-inf down", from: 10, up: false, to: 0 },
                { tag: "+10.0 up", from: 1023, up: true, to: 1023 },
            ]
        }
        function test_steps(data) {
            fader.m_bind_fader_value = data.from
            if (data.up)
                fader.upButton()
            else
                fader.downButton()
            compare(fader.moved, [data.to])
            compare(fader.m_internal_fader_value, data.to)
        }

        function test_wheelGathersNotches() {
            for (let i = 0; i < 3; ++i)
                mouseWheel(fader, 10, 100, 0, 40)
            mouseWheel(fader, 10, 100, 0, -120)
            mouseWheel(fader, 10, 100, 30, 0)
            compare(fader.wheels, [0, 0, 1, -1, 0])
        }

        function test_readoutTexts_data() {
            return [
                { tag: "0", pos: 0, text: "-∞", size: 16 },
                { tag: "10", pos: 10, text: "-∞", size: 16 },
                { tag: "11", pos: 11, text: "-120", size: 13 },
                { tag: "816", pos: 816, text: "0.00", size: 13 },
                { tag: "above 1023", pos: 1500, text: "+10.0", size: 13 },
            ]
        }
        function test_readoutTexts(data) {
            fader.m_bind_fader_value = data.pos
            compare(readout.text, data.text)
            compare(readout.font.pixelSize, data.size)
            compare(readout.font.weight, Font.Medium)
        }

        function test_knobFollowsTheModel() {
            const minY = -4
            const maxY = 207 - 62
            fader.m_bind_fader_value = 1023
            compare(knob.y, minY)
            fader.m_bind_fader_value = 0
            compare(knob.y, maxY)
        }

        function test_modelChangeDuringDragMovesOnlyTheText() {
            fader.m_bind_fader_value = 816
            const p = knob.mapToItem(scope, knob.width / 2, knob.height / 2)
            mousePress(scope, p.x, p.y)
            for (let i = 1; i <= 10; ++i)
                mouseMove(scope, p.x, p.y - 3 * i)
            const knobY = knob.y
            fader.m_bind_fader_value = 219
            compare(knob.y, knobY)
            compare(readout.text, "-40.0")
            mouseRelease(scope, p.x, p.y - 30)
            compare(knob.y, (1023 - 219) / 1023 * (207 - 62 + 4) - 4)
        }

        function test_readoutClick() {
            mouseClick(readout)
            compare(fader.middle, 1)
            compare(scope.callsNamed("faderpin_animation").length, 0)
            fader.m_f_master_fader = true
            scope.g_f_faderpin = true
            mouseClick(readout)
            compare(fader.middle, 2)
            compare(scope.callsNamed("faderpin_animation").length, 1)
        }

        function test_faderLockEmitsNothing() {
            scope.g_f_keylock_Faders = true
            dragKnob(-100)
            const p = knob.mapToItem(scope, knob.width / 2, knob.height / 2)
            mouseDoubleClickSequence(scope, p.x, p.y)
            mouseWheel(fader, 10, 100, 0, 80)
            fader.upButton()
            fader.downButton()
            mouseClick(readout)
            compare(fader.moved, [])
            compare(fader.wheels, [])
            compare(fader.middle, 0)
            compare(nobSpy.count, 0)
            // The knob still follows the model.
            fader.m_bind_fader_value = 1023
            compare(knob.y, -4)
            // Nothing was gathered under the lock: 40 more is not yet a notch.
            scope.g_f_keylock_Faders = false
            mouseWheel(fader, 10, 100, 0, 40)
            compare(fader.wheels, [0])
        }

        // A channel in DCA 1 at -10 dB: the text shows the sum, the knob its own level.
        function test_dcaReadout_data() {
            return [
                { tag: "DCA 1 at -10", dca1: 615, dca2: 816, nested: false, text: "-10.0" },
                { tag: "nested in DCA 2 at -5", dca1: 615, dca2: 715, nested: true, text: "-15.0" },
                { tag: "DCA 2 at -inf", dca1: 615, dca2: 0, nested: true, text: "-∞" },
                { tag: "DCA 1 at -inf", dca1: 0, dca2: 816, nested: false, text: "-∞" },
            ]
        }
        function test_dcaReadout(data) {
            const chid = 5
            const dcas = []
            const hierarchy = []
            for (let i = 0; i < 8; ++i) {
                dcas.push(stripFactory.dca(i))
                hierarchy.push(stripFactory.hierarchy([false, data.nested && i === 0, false, false,
                                                       false, false, false, false]))
            }
            dcas[0].insert(chid, true)
            const levels = { 1536: data.dca1, 1537: data.dca2 }
            const modules = {}
            for (let k = 0; k < 8; ++k)
                modules[1536 + k] = { faderLevel: levels[1536 + k] ?? 816 }
            scope.manager.modules = modules
            scope.manager.dcaHierarchy = hierarchy
            scope.manager.dca = dcas
            const dcaKnob = findChild(dcaFader, "knob")
            dcaFader.m_bind_fader_value = 816
            dcaFader.m_chid_dca = chid
            compare(findChild(dcaFader, "readout").text, data.text)
            compare(dcaKnob.y, (1023 - 816) / 1023 * 149 - 4)
            dcaFader.m_chid_dca = -1
            compare(findChild(dcaFader, "readout").text, "0.00")
        }
    }
}

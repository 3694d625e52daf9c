import QtQuick
import QtTest
import "qrc:/qml/Home/Input"

// The gain knob read from its parts' and pointer's rotations, and the LEDs.
Item {
    id: scope
    width: 200
    height: 200

    Component { id: knobComponent; WvKnob {} }
    Component { id: ledsComponent; WvLevelIndicator {} }

    TestCase {
        name: "GainKnob"
        when: windowShown

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var hit = findNamed(item.children[i], name)
                if (hit)
                    return hit
            }
            return null
        }
        // Centre angles of the shown parts, clockwise from 12 o'clock.
        function partAngles(knob) {
            var arc = findNamed(knob, "knobArc")
            var out = []
            for (var i = 0; i < arc.children.length; ++i) {
                var part = arc.children[i]
                if (part.objectName === "knobPart")
                    out.push(arc.rotation + part.transform[0].angle)
            }
            return out
        }
        function pointerAngle(knob) {
            return findNamed(knob, "knobPointer").transform[0].angle
        }

        function test_sweep_data() {
            return [
                { tag: "gain 12", analog: true, small: false, span: 0, parts: 0, pointer: -150 },
                { tag: "gain 13", analog: true, small: false, span: -88, parts: 0 },
                { tag: "gain 14", analog: true, small: false, span: -177, parts: 1, first: -140.83 },
                { tag: "gain 66", analog: true, small: false, span: -4800, parts: 16, first: -140.83,
                  last: 129.17, pointer: 150 },
                { tag: "gain 66 small", analog: true, small: true, span: -4800, parts: 14, first: -139.11,
                  last: 136.18, pointer: 150 },
                { tag: "trim 100", analog: false, small: false, span: 0, parts: 0, pointer: 60 },
                { tag: "trim 0", analog: false, small: false, span: 3360, parts: 11, first: 50.83, last: -129.17,
                  pointer: -150 },
                { tag: "trim 140", analog: false, small: false, span: -1344, parts: 5, first: 69.17, last: 141.17,
                  pointer: 144 },
                { tag: "trim 99", analog: false, small: false, span: 33.6, parts: 0, pointer: 57.94 },
            ]
        }
        function test_sweep(data) {
            var knob = createTemporaryObject(knobComponent, scope, { analog: data.analog, stereo: data.small,
                                                                     _analogStereo: data.small })
            knob.spanAngle = data.span
            var angles = partAngles(knob)
            compare(angles.length, data.parts)
            if (data.first !== undefined)
                fuzzyCompare(angles[0], data.first, 0.01)
            if (data.last !== undefined)
                fuzzyCompare(angles[angles.length - 1], data.last, 0.01)
            if (data.pointer !== undefined)
                fuzzyCompare(pointerAngle(knob), data.pointer, 0.01)
            compare(knob.width, data.small ? 22 : 32)
        }

        function test_images_data() {
            return [
                { tag: "gain", analog: true, stereo: false, noCtrl: false, image: "GAIN_knob.png" },
                { tag: "gain stereo", analog: true, stereo: true, noCtrl: false, image: "GAIN_knob_st.png" },
                { tag: "no control", analog: true, stereo: false, noCtrl: true, image: "GAIN_knob_noCtrl.png" },
                { tag: "no control stereo", analog: true, stereo: true, noCtrl: true, image: "GAIN_knob_noCtrl.png" },
                { tag: "trim ignores both", analog: false, stereo: true, noCtrl: true, image: "D-TRIM_knob.png" },
            ]
        }
        function test_images(data) {
            var knob = createTemporaryObject(knobComponent, scope, { analog: data.analog, stereo: data.stereo,
                                                                     ql16_noPreAmpControl: data.noCtrl })
            compare(String(findNamed(knob, "knobImage").source), "qrc:/images/input/" + data.image)
        }

        function test_padding() {
            var knob = createTemporaryObject(knobComponent, scope, { padding: -1 })
            compare(knob.width, 30)
            var image = findNamed(knob, "knobImage")
            compare(image.x, -1)
            compare(image.y, -1)
            var disc = findNamed(knob, "knobDisc")
            compare(disc.x, 0.5)
            compare(disc.y, 0.5)
        }

        function test_childrenAbovePointer() {
            var knob = Qt.createQmlObject('import QtQuick; import "qrc:/qml/Home/Input"; WvKnob { Rectangle { objectName: "mark" } }', scope)
            var mark = findNamed(knob, "mark")
            var pointer = findNamed(knob, "knobPointer")
            // The mark's layer comes after the image (which holds the pointer) among the knob's children.
            var markLayer = -1
            var imageLayer = -1
            for (var i = 0; i < knob.children.length; ++i) {
                if (knob.children[i] === mark.parent)
                    markLayer = i
                if (knob.children[i] === findNamed(knob, "knobImage"))
                    imageLayer = i
            }
            verify(imageLayer >= 0)
            verify(markLayer > imageLayer)
            verify(pointer)
            knob.destroy()
        }

        function test_leds() {
            var leds = createTemporaryObject(ledsComponent, scope)
            compare(leds.width, 0)
            compare(leds.height, 0)
            compare(findNamed(leds, "overLed").color, Qt.color("black"))
            compare(findNamed(leds, "signalLed").color, Qt.color("black"))
            leds.orange = true
            leds.green = true
            compare(findNamed(leds, "overLed").color, Qt.color("#FF5800"))
            compare(findNamed(leds, "signalLed").color, Qt.color("#2DFF07"))
            compare(findNamed(leds, "signalLed").y, 12)
        }
    }
}

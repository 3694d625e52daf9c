import QtQuick
import QtTest
import "qrc:/qml/Common"

// Pan gauge and digital-trim knob geometry.
Item {
    id: scope
    width: 200
    height: 200

    Component { id: panComponent; WvPan {} }
    Component {
        id: smallPan
        WvPan {
            width: 41
            height: 23
            fullscale: 100
            gaugeTopMargin: 1
            gaugeRadius: 99
            gstrokewidth: 9
            upArrow: true
        }
    }
    Component { id: trimComponent; WvDTrimKnob {} }

    TestCase {
        name: "WvPan"
        when: windowShown

        function paths(pan) {
            const found = {}
            for (let i = 0; i < pan.data.length; ++i) {
                const d = pan.data[i]
                if (d.objectName)
                    found[d.objectName] = d
            }
            return found
        }
        function holder(pan) { return findChild(pan, "pointerHolder") }

        function test_pointer_data() {
            return [
                { tag: "centre", pan: 0, angle: 0, centred: true },
                { tag: "a little right", pan: 0.5, angle: 0.15, centred: false },
                { tag: "full right", pan: 100, angle: 30, centred: false },
                { tag: "full left", pan: -100, angle: -30, centred: false },
                { tag: "beyond", pan: 200, angle: 60, centred: false },
            ]
        }
        function test_pointer(data) {
            const pan = createTemporaryObject(panComponent, scope, { panlevel: data.pan })
            fuzzyCompare(holder(pan).transform[0].angle, data.angle, 1e-9)
            const pointer = findChild(pan, "pointer")
            compare(pointer.color, data.centred ? pan.gaugeColor : pan.markerColor)
            const p = paths(pan)
            compare(p.centreArrow.fillColor, data.centred ? pan.arrowColor : pan.gaugeFrameColor)
            fuzzyCompare(p.deflection.pathElements[0].sweepAngle, data.angle, 1e-9)
        }

        function test_centreColoursDefault() {
            const pan = createTemporaryObject(panComponent, scope)
            compare(findChild(pan, "pointer").color, Qt.color("yellow"))
            pan.panlevel = 0.5
            compare(findChild(pan, "pointer").color, Qt.color("white"))
        }

        function test_smallDesignOverridesTheHost() {
            const pan = createTemporaryObject(smallPan, scope)
            compare(pan.state, "UpArrowDesign")
            compare(pan.gx, 20.5)
            compare(pan.gy, 51.5)
            compare(pan.sign, -1)
            compare(findChild(pan, "pointerHolder").width, 3.5)
            const p = paths(pan)
            compare(p.band.fillColor, pan.gaugeFrameColor)
            compare(p.deflection.strokeWidth, 5)
            // The arrow stands on the band's inner edge and points up.
            compare(p.centreArrow.startY, 9)
            compare(p.centreArrow.pathElements[0].y, 15)
            pan.upArrow = false
            compare(pan.gaugeTopMargin, 1)
            compare(pan.gaugeRadius, 99)
            compare(pan.sign, 1)
            compare(p.deflection.strokeWidth, 7)
        }

        function test_bandTouchesTheTopMargin() {
            const pan = createTemporaryObject(panComponent, scope)
            const p = paths(pan)
            compare(p.band.startY, 15)
            compare(pan.gy - pan.gr - pan.gstrokewidth / 2, 15)
            compare(findChild(pan, "centreTick").y, 15)
            compare(p.centreArrow.startY, 14)
        }
    }

    TestCase {
        name: "WvDTrimKnob"
        when: windowShown

        function test_types_data() {
            return [
                { tag: "type 0", type: 0, radius: 33 / 2.8, face: "DTrim_Knob.png", pointerY: 2, originY: 14.5 },
                { tag: "type 1", type: 1, radius: 33 / 2.3, face: "DTrim_Knob_1.png", pointerY: 0, originY: 16 },
                { tag: "other", type: 5, radius: 33 / 2.3, face: "DTrim_Knob.png", pointerY: 0, originY: 16 },
            ]
        }
        function test_types(data) {
            const knob = createTemporaryObject(trimComponent, scope, { type: data.type, center: 5.75, value: 0 })
            const face = findChild(knob, "face")
            verify(String(face.source).endsWith("/" + data.face))
            const arc = findChild(knob, "arcShape").data[0].pathElements[0]
            fuzzyCompare(arc.radiusX, data.radius, 1e-9)
            compare(arc.sweepAngle, 0)
            const pointer = findChild(knob, "pointer")
            compare(pointer.y, data.pointerY)
            compare(pointer.transform[0].origin.y, data.originY)
            fuzzyCompare(pointer.transform[0].angle, (1.57 + 5.75) * 180 / 3.14, 1e-9)
        }

        function test_radiusRounded() {
            const knob = createTemporaryObject(trimComponent, scope, { type: 1 })
            compare(Math.round(findChild(knob, "arcShape").data[0].pathElements[0].radiusX * 100) / 100, 14.35)
            knob.type = 0
            compare(Math.round(findChild(knob, "arcShape").data[0].pathElements[0].radiusX * 100) / 100, 11.79)
        }

        function test_paddingGrowsTheKnob() {
            const knob = createTemporaryObject(trimComponent, scope, { padding: 4, value: 0.72 })
            compare(knob.width, 41)
            compare(findChild(knob, "face").x, 4)
            compare(findChild(knob, "pointer").x, 41 / 2 - 2.5 - 4)
            fuzzyCompare(findChild(knob, "arcShape").data[0].pathElements[0].sweepAngle, 0.72 * 180 / Math.PI, 1e-9)
        }
    }
}

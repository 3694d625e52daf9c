import QtQuick
import QtTest
import "qrc:/qml/kvQml"
import "qrc:/qml/Menu/MonitorSetup/Monitor"

// The effect parameter tile and its knob on a stand-in effect page: palette,
// colour ids, the effect-parameter text model and the type balloon.
Item {
    id: page
    width: 800
    height: 200

    property color uiColorOff: "#000000"
    property color uiColorYellow: "#ada902"
    property color uiColorOrange: "#cc5f37"
    property color uiColorPink: "#b7267c"
    property color uiColorViolet: "#6b1dc4"
    property color uiColorWhite: "#ffffff"
    property QtObject utils: QtObject {
        function getColor(id) {
            return ["#000000", "#0808a4", "#09a2d1", "#037a55", "#4eb528", "#ada902",
                    "#cc5f37", "#be0000", "#b7267c", "#6b1dc4", "#ffffff"][id] || "white"
        }
    }
    // Text model: answers per (type, position); the last request is kept.
    property string fxText: ""
    property var fxAsked: []
    property QtObject manager: QtObject {
        property QtObject kvFxParams: QtObject {
            function doubleToText(value, fxType, index) {
                page.fxAsked = [value, fxType, index]
                return page.fxText
            }
        }
    }
    // The page's type balloon; records the order of the tile's writes.
    property var balloonWrites: []
    QtObject {
        id: balloon
        property var typeFormat: []
        property bool visible: false
        property int knobNo: 0
        onTypeFormatChanged: page.balloonWrites.push("typeFormat")
        onVisibleChanged: page.balloonWrites.push("visible")
        onKnobNoChanged: page.balloonWrites.push("knobNo")
    }

    Component { id: tileComponent; KvKnobSlider {} }
    Component { id: knobComponent; WvKnob {} }

    TestCase {
        name: "KvKnobSlider"
        when: windowShown

        function init() {
            page.fxAsked = []
            page.fxText = ""
        }

        function tile(format, value, digits, extra) {
            const props = { format: format, value: value, digits: digits || 0, typeBaloon: balloon }
            for (const k in extra || {})
                props[k] = extra[k]
            const t = createTemporaryObject(tileComponent, page, props)
            verify(t)
            return t
        }
        function shown(item, name) {
            const c = findChild(item, name)
            return c !== null && c.visible
        }
        function text(item, name) {
            const c = findChild(item, name)
            return c ? c.text : undefined
        }
        function degrees(rad) { return rad * 180 / Math.PI }

        function test_plainTypeZero() {
            const t = tile({ type: 0, name: "unused", color: 3 }, 0.5)
            compare(t.color, "#343434")
            compare(t.radius, 3)
            compare(t.border.width, 0)
            verify(!shown(t, "title"))
            compare(findChild(t, "drawing").item, null)
        }

        function test_knobs_data() {
            return [
                { tag: "bipolar centre", type: 1, min: -12, max: 12, digits: 1, value: 0.5,
                  text: "0.0", start: 4.712, sweep: 0 },
                { tag: "bipolar bottom", type: 1, min: -12, max: 12, digits: 1, value: 0,
                  text: "-12.0", start: 4.712, sweep: -2.6175 },
                { tag: "bipolar top", type: 1, min: -12, max: 12, digits: 1, value: 1,
                  text: "12.0", start: 4.712, sweep: 2.6175 },
                { tag: "unipolar bottom", type: 2, min: 0, max: 100, digits: 0, value: 0,
                  text: "0", start: 2.094, sweep: 0 },
                { tag: "unipolar top", type: 2, min: 0, max: 100, digits: 0, value: 1,
                  text: "100", start: 2.094, sweep: 5.235 },
            ]
        }
        function test_knobs(data) {
            const t = tile({ type: data.type, min: data.min, max: data.max, color: 4, unit: "dB" },
                           data.value, data.digits)
            compare(text(t, "valueText"), data.text)
            compare(text(t, "unitText"), "dB")
            const knob = findChild(t, "knob")
            fuzzyCompare(knob.center, data.start, 1e-9)
            fuzzyCompare(knob.value, data.sweep, 1e-9)
            compare(knob.highlightColor, "#97ed58")
            const arc = findChild(knob, "arc")
            fuzzyCompare(arc.startAngle, degrees(data.start), 1e-6)
            fuzzyCompare(arc.sweepAngle, degrees(data.sweep), 1e-6)
        }

        // Value text right edges and unit places of the two knob types.
        function test_knobTextPlaces_data() {
            return [
                { tag: "bipolar", type: 1, right: 90, unitX: 74, unitY: 17 },
                { tag: "unipolar", type: 2, right: 79, unitX: 80, unitY: 36 },
            ]
        }
        function test_knobTextPlaces(data) {
            const t = tile({ type: data.type, min: 0, max: 10, unit: "%" }, 0.5)
            const v = findChild(t, "valueText")
            compare(v.x + v.width, data.right)
            compare(v.y, 30)
            const u = findChild(t, "unitText")
            compare(Qt.point(u.x, u.y), Qt.point(data.unitX, data.unitY))
        }

        // The knob turns its pointer to the arc's end and draws at radius width / 2.5.
        function test_knobPointer_data() {
            return [
                { tag: "12 o'clock", center: 4.712, value: 0, padding: 0 },
                { tag: "7 o'clock", center: 2.094, value: 0, padding: 0 },
                { tag: "full sweep", center: 2.094, value: 5.235, padding: 3 },
            ]
        }
        function test_knobPointer(data) {
            const k = createTemporaryObject(knobComponent, page,
                                            { center: data.center, value: data.value, padding: data.padding })
            compare(k.width, 34 + 2 * data.padding)
            const arc = findChild(k, "arc")
            fuzzyCompare(arc.radiusX, k.width / 2.5, 1e-9)
            compare(Qt.point(arc.centerX, arc.centerY), Qt.point(k.width / 2, k.height / 2))
            const pointer = findChild(k, "pointer")
            compare(pointer.x, k.width / 2 - 2 - data.padding)
            const angle = pointer.transform[0].angle
            fuzzyCompare(angle, (1.57 + data.value + data.center) * 180 / 3.14, 1e-9)
            // Clockwise from straight up, the pointer stands where the arc ends.
            const end = data.center + data.value
            fuzzyCompare(Math.cos(end), Math.sin(angle * Math.PI / 180), 0.01)
        }

        // "-0" handling per type: only types 4 and 8 replace it.
        function test_numberText_data() {
            const justBelowZero = 0.5 - 0.001
            return [
                { tag: "type 4 just below 1", type: 4, min: -48, max: 0, digits: 0, value: 0.9999, text: "0" },
                { tag: "type 4 at 0", type: 4, min: -48, max: 0, digits: 0, value: 0, text: "-48" },
                { tag: "type 8 centre", type: 8, min: -24, max: 24, digits: 0, value: 0.5, text: "0" },
                { tag: "type 8 just below centre", type: 8, min: -24, max: 24, digits: 0, value: justBelowZero, text: "0" },
                { tag: "type 8 up", type: 8, min: -24, max: 24, digits: 0, value: 0.75, text: "+12" },
                { tag: "type 8 down", type: 8, min: -24, max: 24, digits: 0, value: 0, text: "-24" },
                { tag: "type 1 -0.0", type: 1, min: -1, max: 1, digits: 1, value: 0.49, text: "-0.0" },
                { tag: "type 2 -0.0", type: 2, min: -1, max: 1, digits: 1, value: 0.49, text: "-0.0" },
                { tag: "type 5 -0.0", type: 5, min: -1, max: 1, digits: 1, value: 0.49, text: "-0.0" },
                { tag: "type 6 -0.0", type: 6, min: -1, max: 1, digits: 1, value: 0.49, text: "-0.0" },
                { tag: "type 7 -0.0", type: 7, min: -1, max: 1, digits: 1, value: 0.49, text: "-0.0" },
                { tag: "half away from zero", type: 2, min: 0, max: 1, digits: 0, value: 0.5, text: "1" },
                { tag: "negative half away", type: 2, min: -1, max: 0, digits: 0, value: 0.5, text: "-1" },
            ]
        }
        function test_numberText(data) {
            const t = tile({ type: data.type, min: data.min, max: data.max }, data.value, data.digits)
            compare(text(t, "valueText"), data.text)
            compare(page.fxAsked.length, 0, "a record with min never asks the text model")
        }

        // Handle and fill of the bar types, in the track's coordinates.
        function test_bars_data() {
            return [
                { tag: "type 4 at 0", type: 4, value: 0, handle: 0, fill: null },
                { tag: "type 4 at 0.5", type: 4, value: 0.5, handle: 29.5, fill: [1, 28.5] },
                { tag: "type 7 at 0.5", type: 7, value: 0.5, handle: 29.5, fill: [34.5, 28.5] },
                { tag: "type 7 at 1", type: 7, value: 1, handle: 59, fill: null },
                { tag: "type 8 at 0.5", type: 8, value: 0.5, handle: 29.5, fill: null },
                { tag: "type 8 at 0.75", type: 8, value: 0.75, handle: 44.25, fill: [32, 12.25] },
                { tag: "type 8 at 0", type: 8, value: 0, handle: 0, fill: [5, 27] },
                { tag: "type 8 near centre", type: 8, value: 0.52, handle: 30.68, fill: null },
            ]
        }
        function test_bars(data) {
            const t = tile({ type: data.type, min: -24, max: 24, color: 6 }, data.value)
            const handle = findChild(t, "handle")
            fuzzyCompare(handle.x, data.handle, 1e-9)
            compare(handle.y + handle.height, 7, "handle bottom on the track's bottom")
            compare(handle.color, "#cc5f37")
            // The value stands left of the unit box (61, 35), on its baseline.
            const v = findChild(t, "valueText"), u = findChild(t, "unitText")
            compare(Qt.point(u.x, u.y), Qt.point(61, 35))
            compare(v.x + v.width, 58)
            compare(v.y + v.baselineOffset, u.y + u.baselineOffset)
            const fill = findChild(t, "fill")
            if (data.fill === null) {
                verify(!fill.visible)
            } else {
                verify(fill.visible)
                fuzzyCompare(fill.x, data.fill[0], 1e-9)
                fuzzyCompare(fill.width, data.fill[1], 1e-9)
                compare(fill.color, "#cc5f37")
            }
        }

        function test_centreBar_data() {
            return [
                { tag: "empty", value: 0, fill: null },
                { tag: "full", value: 1, fill: [1, 62] },
                { tag: "half", value: 0.5, fill: [16.5, 31] },
            ]
        }
        function test_centreBar(data) {
            const t = tile({ type: 5, min: 0, max: 10, unit: "ms" }, data.value)
            const fill = findChild(t, "fill")
            if (data.fill === null) {
                verify(!fill.visible)
            } else {
                verify(fill.visible)
                compare(fill.x, data.fill[0])
                compare(fill.width, data.fill[1])
            }
            const mark = findChild(t, "centreMark")
            compare(mark.x + mark.width / 2, 32)
            compare(mark.y + mark.height, 6)
            const v = findChild(t, "valueText")
            compare(v.x + v.width / 2, 48)
            compare(text(t, "unitText"), "ms")
        }

        function test_pointer_data() {
            return [
                { tag: "left end", value: 0, tip: 0 },
                { tag: "right end", value: 1, tip: 64 },
            ]
        }
        function test_pointer(data) {
            const t = tile({ type: 6, min: 0, max: 1, color: 2 }, data.value)
            const pointer = findChild(t, "pointer")
            compare(pointer.x + pointer.width / 2, data.tip)
            compare(pointer.y + pointer.height, 3)
            compare(pointer.color, "#74c5ff")
            compare(pointer.strokeColor, "#000000")
        }

        // Types 4, 6, 7 and 8 without min read the text model.
        function test_textModel_data() {
            return [
                { tag: "time", type: 4, answer: "0.1 sec", ownUnit: undefined, value: "0.1", unit: "sec" },
                { tag: "frequency", type: 7, answer: "16.0 kHz", ownUnit: undefined, value: "16.0", unit: "kHz" },
                { tag: "own unit kept", type: 6, answer: "0.1 sec", ownUnit: "ms", value: "0.1", unit: "ms" },
                { tag: "no table", type: 8, answer: "", ownUnit: undefined, value: "", unit: "" },
                { tag: "no table, own unit", type: 8, answer: "", ownUnit: "Hz", value: "", unit: "Hz" },
            ]
        }
        function test_textModel(data) {
            page.fxText = data.answer
            const format = { type: data.type, name: "TIME" }
            if (data.ownUnit !== undefined)
                format.unit = data.ownUnit
            const t = tile(format, 0.25, 0, { fxType: 4, index: 6 })
            compare(text(t, "valueText"), data.value)
            compare(text(t, "unitText"), data.unit)
            compare(page.fxAsked, [0.25, 4, 6])
        }
        // A record with min but without unit shows no unit.
        function test_rangeWithoutUnit() {
            const t = tile({ type: 4, min: 0, max: 10 }, 0.5)
            compare(text(t, "unitText"), "")
            compare(text(t, "valueText"), "5")
        }

        function test_typeNames_data() {
            const four = ["HALL", "ROOM", "STUDIO", "LIVE"]
            const third = 0.3333333432674408   // 1/3 read back from single precision
            return [
                { tag: "a little above 1/3", names: four, value: third, name: "ROOM" },
                { tag: "a little below 1/3", names: four, value: 0.3333333, name: "HALL" },
                { tag: "2/3", names: four, value: 0.6666666865348816, name: "STUDIO" },
                { tag: "one", names: four, value: 1, name: "LIVE" },
                { tag: "two names below 1", names: ["Fast", "Slow"], value: 0.999, name: "Fast" },
                { tag: "two names at 1", names: ["Fast", "Slow"], value: 1, name: "Slow" },
                { tag: "no names", names: [], value: 0.5, name: "" },
            ]
        }
        function test_typeNames(data) {
            const t = tile({ type: 3, name: "TYPE" }, data.value, 0, { typeFormat: data.names })
            compare(text(t, "typeName"), data.name)
        }

        function test_typeBoxClick() {
            balloon.visible = false
            balloon.knobNo = 0
            const names = ["HALL", "ROOM", "STUDIO", "LIVE"]
            const t = tile({ type: 3, name: "TYPE" }, 0, 0, { typeFormat: names, index: 5 })
            const triangle = findChild(t, "typeTriangle")
            compare(triangle.rotation, 180)
            page.balloonWrites = []
            mouseClick(t, 48, 30)
            compare(page.balloonWrites, ["typeFormat", "visible", "knobNo"])
            compare(balloon.typeFormat, names)
            verify(balloon.visible)
            compare(balloon.knobNo, 5)
            compare(triangle.rotation, 0)
            balloon.visible = false
        }

        function test_titleIcons_data() {
            return [
                { tag: "HI PASS", title: "HI PASS", type: 4, titleX: 24, hiPass: true, hiDamp: false },
                { tag: "type 7", title: "DECAY", type: 7, titleX: 3, hiPass: false, hiDamp: true },
                { tag: "plain", title: "LEVEL", type: 2, titleX: 3, hiPass: false, hiDamp: false },
            ]
        }
        function test_titleIcons(data) {
            const t = tile({ type: data.type, name: data.title, min: 0, max: 1 }, 0.5)
            const title = findChild(t, "title")
            compare(title.x, data.titleX)
            compare(title.text, data.title)
            compare(title.textFormat, Text.PlainText)
            compare(shown(t, "hiPassIcon"), data.hiPass)
            compare(shown(t, "hiDampIcon"), data.hiDamp)
            const pass = findChild(t, "hiPassIcon")
            const damp = findChild(t, "hiDampIcon")
            if (data.hiPass) {
                compare(pass.x + pass.width, title.x - 2)
                compare(pass.y + pass.height / 2, title.y + title.height / 2)
                tryCompare(pass, "status", Image.Ready)
            }
            if (data.hiDamp) {
                compare(damp.x, title.x + title.width + 2)
                tryCompare(damp, "status", Image.Ready)
            }
        }

        function test_indicatorColours_data() {
            return [
                { tag: "0", id: 0, colour: "#000000" }, { tag: "1", id: 1, colour: "#6280ff" },
                { tag: "2", id: 2, colour: "#74c5ff" }, { tag: "3", id: 3, colour: "#26be76" },
                { tag: "4", id: 4, colour: "#97ed58" }, { tag: "5", id: 5, colour: "#ada902" },
                { tag: "6", id: 6, colour: "#cc5f37" }, { tag: "7", id: 7, colour: "#d82828" },
                { tag: "8", id: 8, colour: "#b7267c" }, { tag: "9", id: 9, colour: "#6b1dc4" },
                { tag: "10", id: 10, colour: "#ffffff" }, { tag: "11", id: 11, colour: "#ffffff" },
                { tag: "-1", id: -1, colour: "#ffffff" },
            ]
        }
        function test_indicatorColours(data) {
            const t = tile({ type: 2, min: 0, max: 1, color: data.id }, 0.5)
            compare(Qt.color(t.getIndicatorColor(data.id)), Qt.color(data.colour))
            compare(t.indicatorColor, Qt.color(data.colour))
        }

        // Bad and missing fields fall back; an unknown type keeps border and title only.
        function test_fallbacks() {
            const empty = tile({}, 0.5)
            compare([empty.title, empty.unit, empty.type, empty.min, empty.max], ["", "", 0, 0, 1])
            compare(empty.border.color, "#000000")
            const none = tile(undefined, 0.5)
            compare(none.type, 0)
            const odd = tile({ type: 9, name: "ODD", color: 12 }, 0.5)
            compare(odd.border.width, 2)
            compare(odd.border.color, "#ffffff")
            verify(shown(odd, "title"))
            compare(findChild(odd, "drawing").item, null)
            compare(odd.valueText, "")
        }

        // The tile follows its record live and redraws for a new type.
        function test_followsFormat() {
            const t = tile({ type: 2, min: 0, max: 100, name: "MIX" }, 1)
            compare(text(t, "valueText"), "100")
            t.format = { type: 5, min: 0, max: 10, name: "DEPTH" }
            compare(t.title, "DEPTH")
            verify(findChild(t, "centreMark") !== null)
            compare(text(t, "valueText"), "10")
        }
    }
}

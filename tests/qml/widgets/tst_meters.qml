import QtQuick
import QtTest
import "qrc:/qml/Common"
import "qrc:/qml/kvQml"

// Meter, level bar, gauge and digit row, with hand-worked heights and widths.
Item {
    id: scope
    width: 400
    height: 400

    Component { id: meterComponent; WvMeter {} }
    Component {
        id: ownScaleMeter
        WvMeter {
            function convertHeight(l) { return l >= 0 ? 100 : 40 }
        }
    }
    Component {
        id: levelComponent
        KvLevel {
            width: 90
            zeroX: 70
            bgBorderColor: "grey"
            minusColor: "green"
            plusColor: "red"
            indicatorColor: "white"
        }
    }
    Component { id: gaugeComponent; WvGauge { width: 100; height: 13 } }
    Component { id: digitsComponent; WvDigits { width: 80; height: 23; path: "qrc:/images/Common/digits/15W" } }

    TestCase {
        name: "WvMeter"
        when: windowShown

        function fullHeight() {
            return createTemporaryObject(meterComponent, scope, { height: 282 })
        }

        function test_scale_data() {
            return [
                { tag: "-100", level: -100, height: 0 },
                { tag: "-70.01", level: -70.01, height: 0 },
                { tag: "-70", level: -70, height: 12 },
                { tag: "-60", level: -60, height: 12 },
                { tag: "-50", level: -50, height: 35 },
                { tag: "-40", level: -40, height: 58 },
                { tag: "-24", level: -24, height: 106 },
                { tag: "-20", level: -20, height: 129 },
                { tag: "-18", level: -18, height: 141 },
                { tag: "-16", level: -16, height: 152 },
                { tag: "-14", level: -14, height: 164 },
                { tag: "-12", level: -12, height: 176 },
                { tag: "-10", level: -10, height: 191 },
                { tag: "-9", level: -9, height: 199 },
                { tag: "-3", level: -3, height: 246 },
                { tag: "-0.01", level: -0.01, height: 269 },
                { tag: "0", level: 0, height: 270 },
                { tag: "+6", level: 6, height: 270 },
            ]
        }
        function test_scale(data) {
            const meter = fullHeight()
            meter.level = data.level
            compare(meter.meterHeight, data.height)
            compare(findChild(meter, "lowBar").height, data.height)
        }

        function test_twoColoursSplitAtTheReferenceLine() {
            const meter = fullHeight()
            meter.referenceLevelY = 129
            meter.level = -10
            const low = findChild(meter, "lowBar")
            const high = findChild(meter, "highBar")
            compare(low.height, 141)
            compare(low.y, 282 - 141)
            compare(low.color, meter.lowGaugeColor)
            verify(high.visible)
            compare(high.height, 50)
            compare(high.y, 12 + 129 - 50)
            compare(high.color, Qt.color("#FF411E"))
        }

        function test_withoutReferenceTheBarIsOneColour() {
            const meter = fullHeight()
            meter.level = -3
            compare(findChild(meter, "lowBar").height, 246)
            verify(!findChild(meter, "highBar").visible)
        }

        function test_overload_data() {
            return [
                { tag: "emphasis", overload: false, emphasis: true },
                { tag: "held", overload: true, emphasis: false },
                { tag: "both", overload: true, emphasis: true },
            ]
        }
        function test_overload(data) {
            const meter = fullHeight()
            meter.referenceLevelY = 129
            meter.level = -10
            meter.peakhold = -5
            verify(findChild(meter, "peakLine").visible)
            meter.overload = data.overload
            meter.overloadEmphasis = data.emphasis
            const low = findChild(meter, "lowBar")
            compare(findChild(meter, "overloadBox").color, Qt.color("#D10D07"))
            verify(!findChild(meter, "peakLine").visible)
            compare(findChild(meter, "highBar").visible, !data.emphasis)
            compare(low.height, data.emphasis ? 270 : 141)
            compare(low.color, data.emphasis ? Qt.color("#D10D07") : meter.lowGaugeColor)
        }

        function test_peakLine_data() {
            return [
                { tag: "on the reference line", peak: -20, shown: true, low: true, y: 12 + 141 },
                { tag: "above it", peak: -19, shown: true, low: false, y: 12 + 135 },
                { tag: "at -100", peak: -100, shown: false },
            ]
        }
        function test_peakLine(data) {
            const meter = fullHeight()
            meter.referenceLevelY = 141 // -20 dB on this scale
            meter.m_lineHeight = 1.5
            meter.peakhold = data.peak
            const line = findChild(meter, "peakLine")
            compare(line.visible, data.shown)
            if (!data.shown)
                return
            compare(line.y, data.y)
            compare(line.height, 3)
            compare(line.color, data.low ? meter.lowGaugeColor : meter.highGaugeColor)
        }

        function test_aPlacingScreenReplacesTheScale() {
            const meter = createTemporaryObject(ownScaleMeter, scope)
            meter.level = 0
            meter.peakhold = -30
            compare(findChild(meter, "lowBar").height, 100)
            compare(findChild(meter, "peakLine").y, 12 + 123 - 40)
        }
    }

    TestCase {
        name: "KvLevel"
        when: windowShown

        function test_levelAt90_data() {
            return [
                { tag: "0", level: 0, w: 0, minus: true },
                { tag: "815", level: 815, w: 70, minus: false },
                { tag: "816", level: 816, w: 70, minus: false },
                { tag: "817", level: 817, w: 70, minus: false },
                { tag: "818", level: 818, w: 71, minus: false },
                { tag: "1023", level: 1023, w: 88, minus: false },
            ]
        }
        function test_levelAt90(data) {
            const bar = createTemporaryObject(levelComponent, scope, { level: data.level })
            compare(bar.levelW, data.w)
            compare(bar.isMinus, data.minus)
            const minus = findChild(bar, "minusBar")
            const plus = findChild(bar, "plusBar")
            compare(minus.width, data.minus ? data.w : 70)
            compare(plus.visible, !data.minus)
            if (!data.minus)
                compare(plus.width, data.w - 70)
            compare(findChild(bar, "indicator").x, data.w)
            compare(findChild(bar, "indicator").y, -3)
        }

        function test_stereoDivider_data() {
            return [
                { tag: "mono", stereo: false, fx: false, shown: false },
                { tag: "stereo", stereo: true, fx: false, shown: true },
                { tag: "effect view", stereo: false, fx: true, shown: true },
            ]
        }
        function test_stereoDivider(data) {
            const bar = createTemporaryObject(levelComponent, scope, { isStereo: data.stereo, isFXview: data.fx })
            compare(findChild(bar, "stereoDivider").visible, data.shown)
        }
    }

    TestCase {
        name: "WvGauge"
        when: windowShown

        function test_fill_data() {
            return [
                { tag: "full", min: 0, max: 3, value: 3, fill: 100, marker: 98 },
                { tag: "empty", min: 0, max: 3, value: 0, fill: 0, marker: -2 },
                { tag: "half with margin", min: 10, max: 20, value: 15, margin: 2, fill: 48, marker: 48 },
                { tag: "empty range", min: 5, max: 5, value: 5, fill: 0, marker: -2 },
            ]
        }
        function test_fill(data) {
            const gauge = createTemporaryObject(gaugeComponent, scope, {
                minValue: data.min, maxValue: data.max, value: data.value, frameMargin: data.margin || 0 })
            const fill = findChild(gauge, "fill")
            compare(fill.width, data.fill)
            const marker = findChild(gauge, "position")
            compare(marker.x, data.marker)
            compare(marker.y, 13 - (data.margin || 0) - 13)
        }
    }

    TestCase {
        name: "WvDigits"
        when: windowShown

        function shown(digits) {
            const row = findChild(digits, "row")
            const names = []
            for (let i = 0; i < row.children.length; ++i) {
                const source = String(row.children[i].source || "")
                if (source !== "")
                    names.push(source.substring(source.lastIndexOf("/") + 1))
            }
            return names
        }

        function test_glyphs_data() {
            return [
                { tag: "-12.5", value: "-12.5", names: ["minus.png", "1.png", "2.png", "period.png", "5.png"] },
                { tag: "space", value: " 5", names: ["5.png"] },
                { tag: "signs", value: "+\u221e", names: ["plus.png", "infinite.png"] },
                { tag: "no glyph", value: "1.2k", names: ["1.png", "period.png", "2.png"] },
            ]
        }
        function test_glyphs(data) {
            const digits = createTemporaryObject(digitsComponent, scope, { value: data.value })
            compare(shown(digits), data.names)
            compare(digits.glyphs.length, data.names.length)
        }

        function test_rebuildsAndAligns() {
            const digits = createTemporaryObject(digitsComponent, scope, { value: "10" })
            const row = findChild(digits, "row")
            compare(row.x, 0)
            tryCompare(row, "width", 19)
            digits.value = "11"
            compare(shown(digits), ["1.png", "1.png"])
            digits.rightalign = true
            tryCompare(row, "width", 20)
            compare(row.x, 60)
        }
    }
}

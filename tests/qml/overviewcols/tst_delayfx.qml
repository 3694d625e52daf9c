import QtQuick
import QtTest
import "qrc:/qml/ChEdit/Overview"

// The delay column (texts, gauge, units, veil, drags), the FX column of an
// FX return and the bus column of a MIX or MAIN.
OverviewScope {
    id: scope

    Component { id: delayComponent; WvDelayTimeModule {} }
    Component { id: fxComponent; WvOverviewFX {} }
    Component { id: busComponent; WvOverviewMixBuss {} }
    Component { id: spyComponent; SignalSpy {} }

    // The view model's conversions (tenths, halves away from zero).
    function toMeter(ms) { return Math.round(ms * 343.6 * 10 / 1000) / 10 }
    function toFeet(ms) { return Math.round(ms * 343.6 * 10 / 1000 / 0.3048) / 10 }

    TestCase {
        name: "OverviewDelayFx"
        when: windowShown

        function init() {
            scope.clearCalls()
            scope.g_YF_chedit_index_from_left = null
            manager.delayUnit = 0
            for (var t = 0; t < 8; ++t)
                id_g_overviewOrderList.setProperty(t, "mPos", -1)
        }
        function named(item, name) {
            var hit = scope.findNamed(item, name)
            verify(hit, name)
            return hit
        }
        function makeDelay(us, on) {
            var ms = us / 1000
            return createTemporaryObject(delayComponent, scope, {
                delayOn: on, msec: ms, meter: scope.toMeter(ms), feet: scope.toFeet(ms),
                unit: Qt.binding(() => manager.delayUnit) })
        }
        function texts(c) {
            return [named(c, "meterButton"), named(c, "feetButton"), named(c, "msecButton")]
                .map(b => scope.findNamed(b, "value").text)
        }

        function test_delayTexts_data() {
            return [
                { tag: "0", us: 0, texts: ["0.0", "0.0", "0.00"], fill: 0 },
                { tag: "largest", us: 341322, texts: ["117.3", "384.8", "341.32"], fill: 80 },
                { tag: "1 ms", us: 1000, texts: ["0.3", "1.1", "1.00"], fill: 80 / 341 },
                { tag: "10 ms", us: 10000, texts: ["3.4", "11.3", "10.00"], fill: 80 * 10 / 341 },
            ]
        }
        function test_delayTexts(data) {
            var c = makeDelay(data.us, true)
            compare(texts(c), data.texts)
            var gauge = named(c, "delayGauge")
            compare(gauge.fillWidth, data.fill)
            verify(Qt.colorEqual(gauge.gaugeColor, "#328b11"))
            verify(!named(c, "offVeil").visible)
        }

        // The selected unit's button is lit and its text black; the unit follows the data manager.
        function test_unitButtons() {
            var c = makeDelay(10000, true)
            var meter = named(c, "meterButton"), feet = named(c, "feetButton")
            verify(meter.source.toString().endsWith("meter_on.png"))
            verify(feet.source.toString().endsWith("feet_off.png"))
            verify(Qt.colorEqual(scope.findNamed(meter, "value").color, "#000000"))
            verify(Qt.colorEqual(scope.findNamed(feet, "value").color, "#ffffff"))
            manager.delayUnit = 1
            verify(feet.source.toString().endsWith("feet_on.png"))
            verify(meter.source.toString().endsWith("meter_off.png"))
        }

        function test_pressingAUnit() {
            id_g_overviewOrderList.setProperty(6, "mPos", 3)
            var c = makeDelay(10000, true)
            var spy = createTemporaryObject(spyComponent, scope, { target: c, signalName: "timeUnitChanged" })
            var feet = named(c, "feetButton")
            var frame = feet.children[1].children[0]
            mousePress(feet, 30, 15)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 1)
            compare(scope.g_YF_chedit_index_from_left, 3)
            mouseMove(feet, 38, 15)
            compare(scope.callsNamed("encoder"), [["encoder", 3, 1]])
            mouseRelease(feet, 38, 15)
            // The view model's answer moves the frame to feet.
            verify(!frame.visible)
            manager.delayUnit = 1
            verify(frame.visible)
            mouseClick(feet, 30, 15)
            compare(spy.count, 1, "the current unit is not sent again")
        }

        function test_offIsVeiledYetDraggable() {
            id_g_overviewOrderList.setProperty(6, "mPos", 2)
            var c = makeDelay(10000, false)
            verify(named(c, "offVeil").visible)
            verify(Qt.colorEqual(named(c, "delayGauge").gaugeColor, "#898989"))
            var area = named(c, "delayDrag")
            mousePress(area, 40, 20)
            compare(scope.g_YF_chedit_index_from_left, 2)
            mouseMove(area, 55, 20)
            mouseRelease(area, 55, 20)
            compare(scope.callsNamed("encoder"), [["encoder", 2, 2]])
        }

        function test_delaySwitch() {
            var c = makeDelay(0, false)
            var spy = createTemporaryObject(spyComponent, scope, { target: c, signalName: "delayStatusChanged" })
            mouseClick(named(c, "delayButton"))
            compare(spy.signalArguments[0][0], true)
        }

        function test_fxColumn() {
            var c = createTemporaryObject(fxComponent, scope, { chId: 3, preMeteringOn: true })
            compare(named(c, "unitName").text, "FX4")
            compare(named(c, "preMarker").children[0].source.toString().endsWith("metering_on.png"), true)
            compare(named(c, "postMarker").children[0].source.toString().endsWith("metering_off.png"), true)
            var spy = createTemporaryObject(spyComponent, scope, { target: c, signalName: "fxButtonClicked" })
            mouseClick(named(c, "fxButtonArea"))
            compare(spy.count, 1)
            mouseClick(named(c, "fxSendMuteArea"))
            compare(scope.callsNamed("toggleFxBypassSw").length, 1)
        }

        function test_busName_data() {
            return [
                { tag: "MIX 3", chType: 3, chId: 2, link: false, text: "MIX 3" },
                { tag: "MIX 3-4", chType: 3, chId: 2, link: true, text: "MIX 3-4" },
                { tag: "MAIN", chType: 4, chId: 0, link: true, text: "MAIN L/R" },
                { tag: "other", chType: 0, chId: 0, link: false, text: "Error" },
            ]
        }
        function test_busName(data) {
            var c = createTemporaryObject(busComponent, scope, { chType: data.chType, chId: data.chId,
                                                                  stereoLink: data.link })
            compare(named(c, "busName").text, data.text)
        }
    }
}

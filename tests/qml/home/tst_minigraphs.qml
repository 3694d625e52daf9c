import QtQuick
import QtTest
import WvDid 1.0
import WvChannel 1.0
import "qrc:/qml/Home/GateEQ"

// The dynamics and EQ thumbnails: curve by kind, bar height, colours, labels,
// the insert mark and the EQ / graphic-EQ frames.
Item {
    id: scope
    width: 400
    height: 300

    function dataSet(values) {
        var map = values || {}
        return { value: function (did) { return map[did] ?? 0 } }
    }

    Component { id: gateComponent; WvGate {} }
    Component { id: compComponent; WvComp {} }
    Component { id: eqComponent; WvEQ {} }
    Component { id: geqComponent; WvGEQ {} }
    Component { id: emptyComponent; WvEmpty {} }

    TestCase {
        name: "MiniGraphs"
        when: windowShown

        function findNamed(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var hit = findNamed(item.children[i], name)
                if (hit)
                    return hit
            }
            return null
        }

        function test_grBar_data() {
            return [
                { tag: "-15", gr: -15, h: 20 }, { tag: "-30", gr: -30, h: 40 }, { tag: "-45", gr: -45, h: 40 },
                { tag: "0", gr: 0, h: 0 }, { tag: "0.5", gr: 0.5, h: 0 },
            ]
        }
        function test_grBar(data) {
            for (var c of [gateComponent, compComponent]) {
                var g = createTemporaryObject(c, scope, { gr: data.gr, activated: true })
                compare(findNamed(g, "grBar").height, data.h)
            }
        }

        function test_gateKinds_data() {
            return [
                { tag: "gate", kind: 0, curve: "gateCurve", label: "Gate_" },
                { tag: "expander", kind: 1, curve: "expanderCurve", label: "EXP_" },
                { tag: "de-esser", kind: 2, curve: "deesserCurve", label: "DeEss_" },
                { tag: "empty slot", kind: 7, curve: "", label: "" },
            ]
        }
        function test_gateKinds(data) {
            var g = createTemporaryObject(gateComponent, scope, { dyn1Type: data.kind, activated: true })
            var label = findNamed(g, "label")
            compare(String(label.source), data.label === "" ? "" : "qrc:/images/GateEQ/" + data.label + "On_Text.png")
            if (data.curve !== "")
                verify(findNamed(g, data.curve))
            else
                compare(findNamed(g, "graphItem").item, null)
            verify(findNamed(g, "graphFrame").visible)
            if (data.label !== "")
                compare(label.x + label.width, 26)
        }

        function test_gateOffAndSwap() {
            var g = createTemporaryObject(gateComponent, scope, { dyn1Type: 0, activated: false, barcolor: "red", gr: -10 })
            compare(findNamed(g, "gateCurve").fillColor, Qt.color("#1e2c1a"))
            compare(findNamed(g, "grBar").color, Qt.rgba(0.16, 0.16, 0.16, 1.0))
            compare(String(findNamed(g, "label").source), "qrc:/images/GateEQ/Gate_Off_Text.png")
            g.dyn1Type = 2
            verify(!findNamed(g, "gateCurve"))
            verify(findNamed(g, "deesserCurve"))
            compare(String(findNamed(g, "label").source), "qrc:/images/GateEQ/DeEss_Off_Text.png")
        }

        function test_deesserValues_data() {
            return [
                { tag: "flat", thresh: 0, freq: 0, gain: 0, hz: 1000 },
                { tag: "deepest", thresh: 40, freq: 90, gain: -20, hz: 10000 },
            ]
        }
        function test_deesserValues(data) {
            var g = createTemporaryObject(gateComponent, scope, { dyn1Type: 2, deesserThreshold: data.thresh,
                                                                  deesserCenterFreq: data.freq, deesserCenterQ: 3 })
            var curve = findNamed(g, "deesserCurve")
            compare(curve.lowGain, data.gain)
            compare(curve.lowFreq, data.hz)
            compare(curve.lowQ, 30)
            compare(curve.width, 42)
            compare(curve.height, 38)
            compare(curve.y, -3)
            var line = findNamed(curve, "deesserLine")
            compare(line.y, 18)
            compare(line.color, curve.fillColor)
        }

        function test_gateFromPayload() {
            var v = {}
            v[DID.KDID_Dyn1Type] = 1
            v[DID.KDID_ExpanderThreshold] = 30
            v[DID.KDID_ExpanderRatio] = 4
            var g = createTemporaryObject(gateComponent, scope, { payload: scope.dataSet(v) })
            var curve = findNamed(g, "expanderCurve")
            verify(curve)
            compare(curve.thresh, 30)
            compare(curve.ratio, 4)
        }

        function test_compKnee_data() {
            return [
                { tag: "0 hard", knee: 0, old: 0 }, { tag: "1 mid", knee: 1, old: 1 }, { tag: "3 mid", knee: 3, old: 1 },
                { tag: "4 soft", knee: 4, old: 2 }, { tag: "5 soft", knee: 5, old: 2 },
            ]
        }
        function test_compKnee(data) {
            var c = createTemporaryObject(compComponent, scope, { dyn2Type: 0, compKnee: data.knee })
            compare(findNamed(c, "compCurve").knee, data.old)
        }

        function test_compToDuckerAndOff() {
            var c = createTemporaryObject(compComponent, scope, { dyn2Type: 0, activated: true })
            compare(findNamed(c, "compCurve").fillColor, Qt.color("#00cc79"))
            verify(findNamed(c, "compCurve").parent.clip)
            compare(String(findNamed(c, "label").source), "qrc:/images/GateEQ/Comp_On_Text.png")
            c.dyn2Type = 1
            verify(!findNamed(c, "compCurve"))
            verify(findNamed(c, "duckerCurve"))
            compare(String(findNamed(c, "label").source), "qrc:/images/GateEQ/DUCK_On_Text.png")
            c.activated = false
            compare(findNamed(c, "duckerCurve").fillColor, Qt.color("#073922"))
            compare(String(findNamed(c, "label").source), "qrc:/images/GateEQ/DUCK_Off_Text.png")
            c.dyn2Type = 5
            compare(String(findNamed(c, "label").source), "")
        }

        function test_insertMark() {
            var v = {}
            var c = createTemporaryObject(compComponent, scope, { payload: scope.dataSet(v) })
            verify(!findNamed(c, "insertMark").visible)
            v[DID.KDID_InsertSw] = 1
            c.revision++
            var mark = findNamed(c, "insertMark")
            verify(mark.visible)
            compare(mark.x, 3)
            compare(mark.y + mark.height, 40)
        }

        function test_eqFrame_data() {
            return [
                { tag: "on", on: true, top: false, bg: "#0F3281", titleY: -15, title: "EQ_On_Text" },
                { tag: "off", on: false, top: false, bg: "#051946", titleY: -26, title: "EQ_Off_Text" },
                { tag: "off top", on: false, top: true, bg: "#051946", titleY: -13, title: "EQ_Off_Top_Text" },
            ]
        }
        function test_eqFrame(data) {
            var eq = createTemporaryObject(eqComponent, scope, { activated: data.on, isTop: data.top })
            compare(findNamed(eq, "background").color, Qt.color(data.bg))
            compare(findNamed(eq, "background").y, data.top ? 1 : 0)
            compare(findNamed(eq, "title").y, data.titleY)
            compare(String(findNamed(eq, "title").source), "qrc:/images/GateEQ/" + data.title + ".png")
            verify(!findNamed(eq, "curve").activated === !data.on)
        }

        function test_eqCurveValues() {
            var eq = createTemporaryObject(eqComponent, scope, { eqGainLO: -180, eqFreqLO: 32, eqGainHI: 180,
                                                                 eqFreqHI: 92, eqQLM: 27 })
            var curve = findNamed(eq, "curve")
            compare(curve.lowGain, -18)
            compare(curve.lowFreq, 125)
            compare(curve.highGain, 18)
            compare(curve.highFreq, 4000)
            compare(curve.lowMidQ, 27)
        }

        function test_eqHpfOnlyOnChannels_data() {
            return [
                { tag: "channel", type: CHANNEL.KTYPE_CH, hpf: true },
                { tag: "stereo input", type: CHANNEL.KTYPE_STIN, hpf: false },
                { tag: "fx return", type: 2, hpf: false },
            ]
        }
        function test_eqHpfOnlyOnChannels(data) {
            var v = {}
            v[DID.KDID_HPF_OnOff] = 1
            v[DID.KDID_ChannelType] = data.type
            v[DID.KDID_InputCHHPF] = 68
            var eq = createTemporaryObject(eqComponent, scope, { payload: scope.dataSet(v) })
            var curve = findNamed(eq, "curve")
            compare(curve.lowCutFilter, data.hpf)
            compare(curve.hpfFreq, 1000)
        }

        function test_geq() {
            var geq = createTemporaryObject(geqComponent, scope, { activated: false, payload: [90, -90], gr: 0 })
            var frame = findNamed(geq, "frame")
            compare(String(frame.source), "qrc:/images/GateEQ/GEQ_frameOff.png")
            compare(String(findNamed(geq, "title").source), "qrc:/images/GateEQ/GEQ_Off_Text.png")
            var bars = findNamed(geq, "bars")
            compare(bars.barColor, Qt.color("#292929"))
            compare(bars.dotColor, Qt.color("#72723b"))
            geq.activated = true
            compare(bars.barColor, Qt.color("#72723b"))
            compare(bars.dotColor, Qt.color("#ffff00"))
        }

        function test_emptyTakesEveryProperty() {
            var e = createTemporaryObject(emptyComponent, scope, { gr: 0, activated: false, payload: null, isTop: true })
            verify(e)
            compare(e.width, 0)
        }
    }
}

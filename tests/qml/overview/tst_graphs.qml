import QtQuick
import QtTest
import WvDid 1.0
import WvChannel 1.0
import "qrc:/qml/ChEdit/Overview"

// The EQ and dynamics boxes of the overview: colours, graph kinds and what the
// EQ curve is fed.
Item {
    id: scope
    width: 400
    height: 300

    Component { id: moduleComponent; ModuleStandIn {} }
    Component { id: graphComponent; WvOverviewGraph {} }

    TestCase {
        name: "OverviewGraph"
        when: windowShown

        function make(values, props) {
            var m = createTemporaryObject(moduleComponent, scope, props || {})
            for (var k in values)
                m.set(Number(k), values[k])
            var g = createTemporaryObject(graphComponent, scope, { module: m, payload: m.module })
            verify(g)
            return { module: m, graph: g }
        }

        function test_eqBox() {
            var v = {}
            v[DID.KDID_ChannelType] = CHANNEL.KTYPE_CH
            v[DID.KDID_HPF_OnOff] = 1
            var t = make(v, { eqGainLO: -180, eqGainHI: 180 })
            var box = findChild(t.graph, "eqBox")
            var curve = findChild(box, "curve")
            compare(String(box.border.color), "#2f6d96")
            verify(curve.activated)
            compare(curve.lowGain, -18)
            compare(curve.highGain, 18)
            verify(curve.lowCutFilter)
            compare([box.x, box.width, box.height], [32, 34, 20])
            t.module.eqSwitch = false
            compare(String(box.border.color), "#145681")
            verify(!curve.activated)
        }

        function test_hpfOnlyForCh_data() {
            return [
                { tag: "CH", type: CHANNEL.KTYPE_CH, cut: true },
                { tag: "ST IN", type: CHANNEL.KTYPE_STIN, cut: false },
                { tag: "MIX", type: CHANNEL.KTYPE_MIX, cut: false },
            ]
        }
        function test_hpfOnlyForCh(d) {
            var v = {}
            v[DID.KDID_ChannelType] = d.type
            v[DID.KDID_HPF_OnOff] = 1
            var t = make(v)
            compare(findChild(findChild(t.graph, "eqBox"), "curve").lowCutFilter, d.cut)
        }

        function test_dynBoxes_data() {
            return [
                { tag: "gate", box: "dyn1Box", type: 0, on: true, graph: 1, colour: "#82b51f", border: "#82b51f" },
                { tag: "expander", box: "dyn1Box", type: 1, on: true, graph: 3, colour: "#82b51f", border: "#82b51f" },
                { tag: "de-esser", box: "dyn1Box", type: 2, on: true, graph: 4, colour: "#82b51f", border: "#82b51f" },
                { tag: "dyn1 off", box: "dyn1Box", type: 0, on: false, graph: 1, colour: "#4c6434", border: "#82b51f" },
                { tag: "comp", box: "dyn2Box", type: 0, on: true, graph: 0, colour: "#00be70", border: "#00be70" },
                { tag: "ducker off", box: "dyn2Box", type: 1, on: false, graph: 2, colour: "#094e32", border: "#00be70" },
            ]
        }
        function test_dynBoxes(d) {
            var second = d.box === "dyn2Box"
            var props = second ? { dyn2Type: d.type, dyn2Sw: d.on } : { dyn1Type: d.type, dyn1Sw: d.on }
            var t = make({}, props)
            var box = findChild(t.graph, d.box)
            compare(box.x, second ? 78 : 0)
            compare(String(box.border.color), d.border)
            compare(box.graph.type, d.graph)
            compare(box.graph.activated, d.on)
            compare(String(box.graph.barcolor), d.colour)
            compare(box.graph.deessWidth, 20)
            verify(box.graph.item !== null)
        }
    }
}

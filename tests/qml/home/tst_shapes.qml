import QtQuick
import QtTest
import WvDid 1.0
import "qrc:/qml/Home/GateEQ"
import "qrc:/qml/Home/GateEQ/Graph.js" as Graph

// Vector-path curves: the de-esser's corner and knee points, its elements made
// once, and the ducker polygon.
Item {
    id: scope
    width: 300
    height: 300

    Component { id: deesserComponent; WvDeEsserGraph { width: 240; height: 240; linecolor: "white" } }
    Component { id: duckerComponent; WvDuckerGraph {} }
    Component { id: expanderComponent; WvExpanderGraph {} }
    Component { id: compComponent; WvCompGraph {} }
    Component { id: hpfComponent; WvHpfGraph { width: 135; height: 76 } }

    TestCase {
        name: "PathShapes"
        when: windowShown

        function points(shape) {
            var path = shape.data[0]
            var out = []
            var els = path.pathElements
            for (var i = 0; i < els.length; ++i) {
                var e = els[i]
                if (e.control1X !== undefined)
                    out.push([e.control1X, e.control1Y], [e.control2X, e.control2Y])
                out.push([e.x, e.y])
            }
            return out
        }

        function test_deesserPoints_data() {
            return [
                { tag: "hard 40", thresh: 40, knee: 0, cthy: 120,
                  pts: [[0, 240], [120, 120], [240, 120], [240, 240]] },
                { tag: "soft 40", thresh: 40, knee: 2, cthy: 120,
                  pts: [[0, 240], [84, 156], [111, 129], [129, 120], [156, 120], [240, 120], [240, 240]] },
                { tag: "mid 20", thresh: 20, knee: 1, cthy: 60,
                  pts: [[0, 240], [162, 78], [175.5, 64.5], [184.5, 60], [198, 60], [240, 60], [240, 240]] },
                { tag: "hard 0", thresh: 0, knee: 0, cthy: 0,
                  pts: [[0, 240], [240, 0], [240, 0], [240, 240]] },
            ]
        }
        function test_deesserPoints(data) {
            var g = createTemporaryObject(deesserComponent, scope, { deesserThreshold: data.thresh,
                                                                     deesserKnee: data.knee })
            compare(g.cthy, data.cthy)
            compare(points(g), data.pts)
        }

        function test_deesserMovesItsElements() {
            var g = createTemporaryObject(deesserComponent, scope, { deesserThreshold: 40, deesserKnee: 2 })
            var path = g.data[0]
            var made = path.paths.concat(path.curvePaths)
            compare(made.length, 9)
            g.deesserThreshold = 20
            g.deesserKnee = 0
            g.deesserKnee = 5
            var now = path.paths.concat(path.curvePaths)
            for (var i = 0; i < 9; ++i)
                verify(now[i] === made[i], "element " + i + " kept")
            compare(path.pathElements.length, 5)
        }

        function test_kneeFiveAfterSoft() {
            var g = createTemporaryObject(deesserComponent, scope, { deesserThreshold: 40, deesserKnee: 2 })
            g.deesserKnee = 5
            compare(points(g)[1], [84, 156])
        }

        function test_fractionalSize() {
            var g = createTemporaryObject(deesserComponent, scope, { deesserThreshold: 40, deesserKnee: 0 })
            g.width = 240.7
            g.height = 240.7
            compare(points(g)[3], [240, 240])
        }

        function test_ducker() {
            var d = createTemporaryObject(duckerComponent, scope, { fillcolor: "green", linecolor: "white" })
            var path = d.data[0]
            var pts = [[path.startX, path.startY]]
            for (var i = 0; i < path.pathElements.length; ++i)
                pts.push([path.pathElements[i].x, path.pathElements[i].y])
            compare(pts, [[0, 100], [92.5, 7.5], [92.5, 11.25], [100, 3.75], [100, 100]])
            var v = {}
            v[DID.KDID_DuckerAttenuation] = 6
            d.payload = { value: function (did) { return v[did] ?? 0 } }
            // Full attenuation drops to the bottom edge.
            compare(path.pathElements[2].y, 100)
        }

        function set(values) {
            return { value: function (did) { return values[did] ?? 0 } }
        }

        function test_expanderRatioBelowOne() {
            var v = {}
            v[DID.KDID_ExpanderThreshold] = 40
            v[DID.KDID_ExpanderRatio] = 0
            var e = createTemporaryObject(expanderComponent, scope, { payload: set(v) })
            compare(e.ethx, 50)
            compare(e.x0, 0)
            v[DID.KDID_ExpanderRatio] = 2
            e.revision++
            compare(e.x0, 25)
        }

        function test_compMakeUp_data() {
            return [
                { tag: "gain 8", automake: 0, gain: 8, want: 10 },
                { tag: "automatic, ratio 10", automake: 1, gain: 8, ratio: 10, want: 12.5 },
            ]
        }
        function test_compMakeUp(data) {
            var v = {}
            v[DID.KDID_CompThresh] = 40
            v[DID.KDID_CompGain] = data.gain
            v[DID.KDID_CompAutomake] = data.automake
            v[DID.KDID_CompRatio] = data.ratio ?? 0
            var c = createTemporaryObject(compComponent, scope, { payload: set(v) })
            compare(c.cthy, 50)
            compare(c.gain, data.want)
        }

        function test_hpfStaysInsideTheRow_data() {
            return [{ tag: "20 Hz", index: 0 }, { tag: "1 kHz", index: 68 }, { tag: "20 kHz", index: 120 },
                    { tag: "past the table", index: 500 }]
        }
        function test_hpfStaysInsideTheRow(data) {
            var v = {}
            v[DID.KDID_HPF_OnOff] = 1
            v[DID.KDID_InputCHHPF] = data.index
            var g = createTemporaryObject(hpfComponent, scope, { payload: set(v) })
            compare(g.points.length, 136)
            for (var i = 0; i < g.points.length; ++i)
                verify(isFinite(g.points[i].y), "point " + i)
        }

        function test_kneeOffsets() {
            compare(Graph.updateBezierCurvePoint(0), [0, 0])
            compare(Graph.updateBezierCurvePoint(1), [6, 1.5])
            compare(Graph.updateBezierCurvePoint(2), [12, 3])
            compare(Graph.updateBezierCurvePoint(9), [0, 0])
        }
    }
}

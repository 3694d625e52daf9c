import QtQuick
import QtQuick.Shapes
import WvDid 1.0
import "EqGraph.js" as Eq
import "EqGraphS.js" as EqS

// Vector-path high-pass response of a module's set: 136 points read from the
// response table around the cut-off. The cut-off's position comes from the
// 135-point axis, so every index stays inside the table's row.
Shape {
    id: id_root
    clip: true
    antialiasing: true

    property real hpfGain: -12
    property color strokeColor: "#22a1ff"
    property int strokeWidth: 1
    property color fillColor: "#1a74cc"
    property bool fill: true
    property var payload: null
    property int revision: 0

    readonly property bool hpfOn: value(DID.KDID_HPF_OnOff) !== 0
    readonly property int hpfIndex: value(DID.KDID_InputCHHPF)
    property var points: []

    function value(did) {
        return revision >= 0 && payload ? payload.value(did) : 0
    }
    function update() {
        var f = EqS.freqToTable((EqS.eqFreq[hpfIndex] ?? EqS.eqFreq[0])[1])
        var row = Eq.sEqTableLow[hpfOn ? 1 : 0]
        var d = function (p) {
            return 39 * (row[Math.round(p + 202 - f)] ?? 0) * hpfGain / (120 * 20)
        }
        var list = [Qt.point(0, fill ? height / 2 : (38 - d(0)) * height / 76)]
        for (var p = 1; p <= 135; ++p)
            list.push(Qt.point(p * width / 135, (38 - d(p)) * height / 76))
        points = list
    }

    onHpfOnChanged: update()
    onHpfIndexChanged: update()
    onHpfGainChanged: update()
    onFillChanged: update()
    Component.onCompleted: update()

    ShapePath {
        fillColor: id_root.fill ? id_root.fillColor : "transparent"
        strokeColor: id_root.strokeColor
        strokeWidth: id_root.strokeWidth
        PathPolyline { path: id_root.points }
    }
}

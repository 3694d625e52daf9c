import QtQuick

// 31 GEQ bands as thin bars from a centre line with a dot at each end. The
// bars are placed in the container's coordinates.
Repeater {
    id: id_graph
    property var data
    property real h: 0
    property real w: 0
    property bool en: false
    property color barColor: "white"
    property color dotColor
    property real barWidth: 2
    property real barHeight: 1
    property real dotHeight: 1
    property real barStartX: 2

    function bandValue(i) {
        if (!data || i >= data.length)
            return 0
        var n = parseInt(data[i])
        return isNaN(n) ? 0 : n
    }

    model: 31
    delegate: Item {
        readonly property int n: id_graph.bandValue(index)
        readonly property real len: Math.abs(n) * (id_graph.h - 2 * id_graph.dotHeight) / 360
        Rectangle {
            x: id_graph.barStartX + index * id_graph.barWidth
            y: parent.n > 0 ? id_graph.h / 2 - parent.len : id_graph.h / 2 - id_graph.dotHeight
            width: id_graph.barWidth
            height: parent.len
            color: id_graph.barColor
        }
        Rectangle {
            x: id_graph.barStartX + index * id_graph.barWidth
            y: parent.n > 0 ? id_graph.h / 2 - parent.len
                            : id_graph.h / 2 - id_graph.dotHeight + parent.len
            width: id_graph.barWidth
            height: id_graph.dotHeight
            color: id_graph.dotColor
        }
    }
}

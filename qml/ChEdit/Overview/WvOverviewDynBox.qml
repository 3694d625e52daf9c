import QtQuick
import "qrc:/qml/ChEdit"

// A dynamics box of the overview graphs: stage 1 (gate, expander, de-esser)
// or stage 2 (compressor, ducker) of the module, in 20 x 20.
Rectangle {
    id: box
    width: 20
    height: 20

    property var module: null
    property bool second: false

    readonly property int dynType: module ? (second ? module.dyn2Type : module.dyn1Type) : 0
    readonly property bool dynOn: module ? (second ? module.dyn2Sw : module.dyn1Sw) === true : false
    readonly property color onColor: second ? "#00BE70" : "#82b51f"
    readonly property color offColor: second ? "#094e32" : "#4c6434"
    readonly property alias graph: tabGraph

    color: "#1c1c1c"
    border.width: 1
    border.color: onColor
    clip: !second

    WvChEditTabGraph {
        id: tabGraph
        objectName: "graph"
        x: 1
        y: 1
        width: 18
        height: 18
        module: box.module
        // Stage 1: 0 gate, 1 expander, else de-esser; stage 2: 0 compressor, else ducker.
        type: box.second ? (box.dynType === 0 ? 0 : 2) : (box.dynType === 0 ? 1 : box.dynType === 1 ? 3 : 4)
        deessWidth: 20
        activated: box.dynOn
        barcolor: box.dynOn ? box.onColor : box.offColor
        bordercolor: box.dynOn ? box.onColor : box.offColor
    }
}

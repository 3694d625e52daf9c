import QtQuick

// Gate, expander or de-esser mini-graph of a home strip. Plain form: the frame
// with the settings the strip gives; the curve is drawn elsewhere later.
Rectangle {
    objectName: "WvGate"
    width: 82
    height: 44
    color: "#1a1a1a"
    border.color: activated ? "#6e6e6e" : "#3a3a3a"
    opacity: activated ? 1.0 : 0.5

    property var payload: null
    property bool activated: false
    property real gr: 0
    property int dyn1Type: 0
    property int gateThreshold: 0
    property int gateRange: 0
    property int expanderThreshold: 0
    property int expanderRatio: 1
    property int expanderKnee: 0
    property int deesserThreshold: 0
    property int deesserCenterFreq: 0
    property int deesserCenterQ: 0

    Text {
        x: 3
        y: 1
        color: "#8b8b8b"
        font.pixelSize: 10
        text: ["GATE", "EXPANDER", "DE-ESSER"][parent.dyn1Type] ?? ""
    }
}

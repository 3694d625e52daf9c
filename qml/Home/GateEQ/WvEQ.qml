import QtQuick

// EQ mini-graph of a home strip. Plain form: the frame with the band settings
// the strip gives; the curve is drawn elsewhere later.
Rectangle {
    objectName: "WvEQ"
    width: 83
    height: 44
    color: "#1a1a1a"
    border.color: activated ? "#6e6e6e" : "#3a3a3a"
    opacity: activated ? 1.0 : 0.5

    property var payload: null
    property bool activated: false
    property real gr: 0
    property bool isTop: false
    property int eqGainLO: 0
    property int eqFreqLO: 0
    property int eqQLO: 0
    property bool eqBandSwLO: false
    property int eqTypeLO: 0
    property int eqGainLM: 0
    property int eqFreqLM: 0
    property int eqQLM: 0
    property bool eqBandSwLM: false
    property int eqGainHM: 0
    property int eqFreqHM: 0
    property int eqQHM: 0
    property bool eqBandSwHM: false
    property int eqGainHI: 0
    property int eqFreqHI: 0
    property int eqQHI: 0
    property bool eqBandSwHI: false
    property int eqTypeHI: 0

    Rectangle {
        x: 2
        width: parent.width - 4
        height: 1
        y: parent.height / 2
        color: "#4a4a4a"
    }
    Text {
        x: 3
        y: 1
        color: "#8b8b8b"
        font.pixelSize: 10
        text: "EQ"
    }
}

import QtQuick

// Compressor or ducker mini-graph of a home strip. Plain form: the frame with
// the settings the strip gives; the curve is drawn elsewhere later.
Rectangle {
    objectName: "WvComp"
    width: 82
    height: 44
    color: "#1a1a1a"
    border.color: activated ? "#6e6e6e" : "#3a3a3a"
    opacity: activated ? 1.0 : 0.5

    property var payload: null
    property bool activated: false
    property real gr: 0
    property int dyn2Type: 0
    property int compThresh: 0
    property int compRatio: 0
    property int compGain: 0
    property int compKnee: 0
    property bool compAutomake: false
    property int duckerThreshold: 0
    property int duckerAttenuation: 0

    Text {
        x: 3
        y: 1
        color: "#8b8b8b"
        font.pixelSize: 10
        text: parent.dyn2Type === 1 ? "DUCKER" : "COMP"
    }
}

import QtQuick

// Graphic-EQ mini-graph of a home strip. Plain form: the frame; payload is the
// bus's graphic-EQ object.
Rectangle {
    objectName: "WvGEQ"
    width: 82
    height: 45
    color: "#1a1a1a"
    border.color: activated ? "#6e6e6e" : "#3a3a3a"
    opacity: activated ? 1.0 : 0.5

    property var payload: null
    property bool activated: false
    property real gr: 0
    property bool isTop: false

    Text {
        x: 3
        y: 1
        color: "#8b8b8b"
        font.pixelSize: 10
        text: "GEQ"
    }
}

import QtQuick

// Over (orange, upper) and signal (green, lower) LEDs of one input side.
Item {
    property bool green: false
    property bool orange: false

    Rectangle {
        objectName: "overLed"
        width: 8
        height: 8
        radius: 4
        border.color: "black"
        border.width: 1
        color: parent.orange ? "#FF5800" : "black"
    }
    Rectangle {
        objectName: "signalLed"
        y: 12
        width: 8
        height: 8
        radius: 4
        border.color: "black"
        border.width: 1
        color: parent.green ? "#2DFF07" : "black"
    }
}

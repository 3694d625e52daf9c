import QtQuick

// A horizontal gauge with a position marker for a value in a range.
Rectangle {
    id: gauge
    color: frameColor

    property int frameMargin: 0
    property real positionWidth: 4
    property real positionHeight: 13
    property int value: 0
    property int minValue: 0
    property int maxValue: 100
    property color gaugeColor: "white"
    property color frameColor: "#000000"
    property color positionColor: "#ffffff"
    property int positionBorderWidth: 0
    property color positionBorderColor: "#ffffff"

    // An empty range draws no fill rather than dividing by zero.
    readonly property real fillWidth: maxValue === minValue ? 0
        : (width - 2 * frameMargin) * (value - minValue) / (maxValue - minValue)

    Rectangle {
        id: fill
        objectName: "fill"
        x: gauge.frameMargin
        y: gauge.frameMargin
        width: gauge.fillWidth
        height: gauge.height - 2 * gauge.frameMargin
        color: gauge.gaugeColor
    }
    Rectangle {
        objectName: "position"
        x: fill.x + gauge.fillWidth - gauge.positionWidth / 2
        y: gauge.height - gauge.frameMargin - gauge.positionHeight + gauge.positionBorderWidth
        width: gauge.positionWidth
        height: gauge.positionHeight
        color: gauge.positionColor
        border.width: gauge.positionBorderWidth
        border.color: gauge.positionBorderColor
    }
}

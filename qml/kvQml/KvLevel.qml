import QtQuick

// A fader or send level as a bar with a 0 dB line and an indicator.
Rectangle {
    id: bar
    width: 77
    height: 9
    color: "black"
    border.width: 1
    border.color: bgBorderColor

    property int level: 0
    // 815-817 all read 0.00 dB: 817 is drawn on the 0 dB line.
    property int level2: level === 817 ? 816 : level
    property int levelW: Math.trunc(level2 * (width - 1) / 1024)
    property color bgBorderColor
    property color bgBorderZeroColor: bgBorderColor
    property color minusColor
    property color plusColor
    property color indicatorColor
    property int zeroX: 62
    property bool isMinus: levelW - zeroX < 0
    property bool isStereo: false
    property bool isFXview: false

    Rectangle {
        objectName: "zeroLine"
        x: bar.zeroX
        y: 1
        width: 1
        height: 7
        color: bar.bgBorderZeroColor
    }
    Rectangle {
        objectName: "minusBar"
        width: bar.isMinus ? bar.levelW : bar.zeroX
        height: bar.height
        color: bar.minusColor
    }
    Rectangle {
        objectName: "plusBar"
        visible: !bar.isMinus
        x: bar.zeroX
        width: bar.levelW - bar.zeroX
        height: bar.height
        color: bar.plusColor
    }
    Item {
        objectName: "stereoDivider"
        visible: bar.isStereo || bar.isFXview
        width: bar.width
        Rectangle { y: 3; width: bar.width; height: 1; color: bar.bgBorderColor }
        Rectangle { y: 4; width: bar.width; height: 1; color: "black" }
        Rectangle { y: 5; width: bar.width; height: 1; color: bar.bgBorderColor }
    }
    Rectangle {
        objectName: "indicator"
        x: bar.levelW
        y: bar.height - height
        width: 2
        height: 12
        color: bar.indicatorColor
    }
}

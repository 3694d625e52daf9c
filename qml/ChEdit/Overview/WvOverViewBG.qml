import QtQuick

// The grey band behind the top of the overview, the signal line through it and
// the border of the right-hand column.
Rectangle {
    objectName: "WvOverViewBG"
    y: 77
    width: 800
    height: 112
    color: "#343434"

    Rectangle {
        objectName: "signalLine"
        x: 126
        y: 54
        width: 548
        height: 2
        color: "white"
        border.width: 1
        border.color: "#707070"
    }
    Rectangle {
        objectName: "columnBorder"
        x: 700
        y: parent.height
        width: 1
        height: 290
        color: "#707070"
    }
}

import QtQuick
import "qrc:/qml/Common"

// Pan gauge miniature of the PAN tab.
Rectangle {
    id: pan
    width: 58
    height: 18
    color: "black"

    property int panlevel: 100
    property real ratio: 1.0
    // Full scale of the gauge ("scale" would shadow the item's own scale).
    property real panScale: 100.0

    WvPan {
        anchors.fill: parent
        anchors.topMargin: 5
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        panlevel: pan.panlevel - 100
        ratio: pan.ratio
        fullscale: pan.panScale
        gaugeTopMargin: 1
        upArrow: true
    }
}

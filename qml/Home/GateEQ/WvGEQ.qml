import QtQuick
import "../../Common"

// Graphic EQ of a bus as a thumbnail: the 31 band gains as bars in a frame,
// with its on/off title.
Item {
    id: eq
    objectName: "WvGEQ"
    width: 82
    height: 45

    property bool activated: true
    property bool sw
    property var payload
    property color dotcolor: "#ffff00"
    property color barcolor: "#72723b"
    property color deactivateDotColor: "#72723b"
    property color deactivateBarColor: "#292929"
    property var isTop
    // Set by the strip on every graph; not drawn here.
    property real gr: 0
    property int revision: 0

    Image {
        objectName: "title"
        x: -1
        y: -1
        source: eq.activated ? "qrc:/images/GateEQ/GEQ_On_Text.png" : "qrc:/images/GateEQ/GEQ_Off_Text.png"
    }
    Image {
        id: id_frame
        objectName: "frame"
        x: 0
        y: 12
        source: eq.activated ? "qrc:/images/GateEQ/GEQ_frame.png" : "qrc:/images/GateEQ/GEQ_frameOff.png"

        WvGEQGraph {
            objectName: "bars"
            data: eq.payload
            h: id_frame.height
            w: id_frame.width
            en: true
            barStartX: 7
            barWidth: 2
            dotHeight: 2
            barColor: eq.activated ? eq.barcolor : eq.deactivateBarColor
            dotColor: eq.activated ? eq.dotcolor : eq.deactivateDotColor
        }
    }
}

import QtQuick
import "OverViewLibary.js" as Lib

// "Metering Point" with the module's current point on a round button; a touch
// on the button asks the page to open or close the choice of points.
Item {
    id: root
    objectName: "WvOverviewMeteringPoint"
    width: 65
    height: 114

    property int chType: 2
    property int dataType: 2
    property bool popup: false
    readonly property alias buttonObj: button
    readonly property string label: Lib.pointLabel(chType, dataType)

    signal clicked()

    Text {
        x: 9
        y: 19
        width: 56
        height: 30
        text: "Metering Point"
        textFormat: Text.PlainText
        color: "white"
        font.family: "Noto Sans"
        font.pixelSize: 12
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        lineHeightMode: Text.FixedHeight
        lineHeight: 13
    }

    Rectangle {
        id: button
        objectName: "meteringPointButton"
        x: 10
        y: 49
        width: 55
        height: 55
        radius: width / 2
        color: "#1265CB"
        border.width: 1
        border.color: "#22A1FF"

        Text {
            objectName: "meteringPointLabel"
            readonly property bool twoLines: root.label.indexOf(" ") >= 0
            x: 9
            y: twoLines ? 6 : 16
            width: 38
            height: twoLines ? 30 : 17
            text: root.label
            textFormat: Text.PlainText
            color: "white"
            font.family: "Noto Sans"
            font.pixelSize: 12
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            lineHeightMode: Text.FixedHeight
            lineHeight: 12
        }
        Image {
            objectName: "meteringPointTriangle"
            x: 24
            y: 39
            source: root.popup ? "qrc:/images/Edit/Gate/dyn_triangle_down.png" : "qrc:/images/Edit/Gate/dyn_triangle.png"
        }
        MouseArea {
            objectName: "meteringPointTouch"
            anchors.fill: parent
            onClicked: root.clicked()
        }
    }
}

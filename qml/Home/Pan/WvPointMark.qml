import QtQuick

// The pan pointer placed on the gauge's arc and turned along it.
Item {
    id: id_root

    property real ratio: 0.0
    property real centerLineX: width / 2
    property real radiusLength: 84
    property real barTopOffset: 15
    property real barHeight: 7.0
    property int panl: 0
    property bool centered: false
    property color centerColor: "yellow"
    property color markerColor: "white"
    property color borderColor: "black"

    // Angle on the arc (degrees clockwise from 3 o'clock) and the point there.
    readonly property real arcAngle: -120 + 60 * panl / 200
    readonly property real centreY: (radiusLength + barTopOffset + barHeight / 2) * ratio
    readonly property real pointX: centerLineX + radiusLength * ratio * Math.cos(arcAngle * Math.PI / 180)
    readonly property real pointY: centreY + radiusLength * ratio * Math.sin(arcAngle * Math.PI / 180)

    Rectangle {
        objectName: "pointMark"
        width: 8 * id_root.ratio
        height: 11 * id_root.ratio
        x: id_root.pointX - width / 2
        y: id_root.pointY - height / 2
        rotation: id_root.arcAngle + 90
        color: id_root.centered ? id_root.centerColor : id_root.markerColor
        border.width: 1
        border.color: id_root.borderColor
    }
}

import QtQuick
import QtQuick.Shapes

// A pan position as a pointer on a 60 degree band at the top of a large
// circle, with a centre tick, a centre arrow lit while centred and an arc
// from the centre to the pointer. upArrow selects the small design.
Shape {
    id: pan
    width: 84
    height: 84
    antialiasing: true

    property double panlevel: 0
    property double ratio: 1.0
    property double fullscale: 100
    property color gaugeColor: "#ffffff00"
    property color gaugeFrameColor: "#ff585858"
    property color arrowColor: "#ffffff00"
    property color markerColor: "#ffffffff"
    property real gaugeRadius: 84
    property bool upArrow: false
    property int sign: 1
    property real gaugeTopMargin: 15
    property real gstrokewidth: 8
    property real gx: width / 2
    property real gy: (gaugeRadius + gaugeTopMargin) * ratio + gstrokewidth / 2
    property real gr: gaugeRadius * ratio
    property real gmove: panlevel / fullscale * 30
    property real garrowwidth: 10
    property real garrowheight: 12

    readonly property bool centred: panlevel === 0
    readonly property real outerR: gr + gstrokewidth / 2
    readonly property real innerR: gr - gstrokewidth / 2
    readonly property real arrowApexY: upArrow ? (gaugeTopMargin + gstrokewidth) * ratio : gaugeTopMargin * ratio - 1

    state: upArrow ? "UpArrowDesign" : ""
    states: State {
        name: "UpArrowDesign"
        PropertyChanges {
            target: pan
            sign: -1
            gaugeRadius: 45
            gaugeTopMargin: 4
            gstrokewidth: 5
            garrowwidth: 6
            garrowheight: 6
        }
    }

    ShapePath {
        objectName: "band"
        strokeWidth: 1
        strokeColor: pan.gaugeFrameColor
        fillColor: pan.upArrow ? pan.gaugeFrameColor : "#ff000000"
        capStyle: ShapePath.FlatCap
        startX: pan.gx
        startY: pan.gy - pan.outerR
        PathAngleArc {
            centerX: pan.gx; centerY: pan.gy
            radiusX: pan.outerR; radiusY: pan.outerR
            startAngle: 270; sweepAngle: 30
            moveToStart: false
        }
        PathAngleArc {
            centerX: pan.gx; centerY: pan.gy
            radiusX: pan.innerR; radiusY: pan.innerR
            startAngle: 300; sweepAngle: -60
            moveToStart: false
        }
        PathAngleArc {
            centerX: pan.gx; centerY: pan.gy
            radiusX: pan.outerR; radiusY: pan.outerR
            startAngle: 240; sweepAngle: 30
            moveToStart: false
        }
    }
    ShapePath {
        objectName: "deflection"
        strokeWidth: pan.upArrow ? pan.gstrokewidth : pan.gstrokewidth - 2
        strokeColor: pan.gaugeColor
        fillColor: "transparent"
        capStyle: ShapePath.FlatCap
        PathAngleArc {
            id: deflectionArc
            centerX: pan.gx; centerY: pan.gy
            radiusX: pan.gr; radiusY: pan.gr
            startAngle: 270
            sweepAngle: pan.gmove
        }
    }
    ShapePath {
        objectName: "centreArrow"
        strokeWidth: 1
        strokeColor: "#ff000000"
        fillColor: pan.centred ? pan.arrowColor : pan.gaugeFrameColor
        startX: pan.gx + 0.5
        startY: pan.arrowApexY
        PathLine {
            x: pan.gx + 0.5 - pan.garrowwidth / 2 * pan.ratio
            y: pan.arrowApexY - pan.sign * pan.garrowheight
        }
        PathLine {
            x: pan.gx + 0.5 + pan.garrowwidth / 2 * pan.ratio
            y: pan.arrowApexY - pan.sign * pan.garrowheight
        }
        PathLine { x: pan.gx + 0.5; y: pan.arrowApexY }
    }

    Rectangle {
        objectName: "centreTick"
        antialiasing: true
        x: pan.gx - 1
        y: pan.gy - pan.gr - pan.gstrokewidth / 2
        width: 2
        height: pan.gstrokewidth
        color: pan.markerColor
    }
    Item {
        objectName: "pointerHolder"
        width: pan.upArrow ? 3.5 : 7
        height: pan.outerR + 1
        x: pan.gx - width / 2
        y: pan.gy - pan.outerR - 1
        transform: Rotation {
            origin.x: pan.upArrow ? 1.75 : 3.5
            origin.y: pan.outerR + 1
            angle: pan.gmove
        }
        Rectangle {
            objectName: "pointer"
            antialiasing: true
            width: parent.width
            height: pan.gstrokewidth + 2
            color: pan.centred ? pan.gaugeColor : pan.markerColor
            border.width: 1
            border.color: "black"
        }
    }
}

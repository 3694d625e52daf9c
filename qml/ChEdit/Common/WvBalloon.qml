import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A balloon with an arrow at its bottom edge holding its owner's items in a
// grid. Not modal and never closed by itself: the owner shows and hides it.
// It lies in the window's overlay, so frame and grid are scaled by g_pt.
Popup {
    id: balloon
    modal: false
    closePolicy: Popup.NoAutoClose

    property real balloonHMargin: 10
    property real balloonVMargin: 40
    property real arrowWidth: 22
    property real arrowHeight: 26
    property real arrowGap: 5
    property real radius: 10
    property real apexX: width / 2
    property color bgcolor: "#bababa"
    property real lineWidth: 3
    property color borderColor: "#000000"
    property alias rowSpacing: grid.rowSpacing
    property alias columnSpacing: grid.columnSpacing
    property alias columns: grid.columns
    property alias rows: grid.rows
    property alias contents: grid.data

    width: grid.width + 2 * balloonHMargin
    height: grid.height + arrowHeight + 2 * balloonVMargin
    x: (parent ? parent.width / 2 : 0) - apexX
    y: -height - arrowGap
    leftPadding: 2 * g_pt
    rightPadding: 2 * g_pt
    topPadding: 2 * g_pt
    bottomPadding: 2 * g_pt

    background: Item {
        id: frame
        transform: Scale { xScale: g_pt; yScale: g_pt }

        // Takes every touch so that nothing under the balloon reacts.
        MouseArea {
            anchors.fill: parent
        }
        Rectangle {
            id: body
            objectName: "body"
            width: frame.width
            height: frame.height - balloon.arrowHeight
            color: balloon.bgcolor
            radius: balloon.radius
            border.color: balloon.borderColor
            border.width: balloon.lineWidth
        }
        Canvas {
            id: arrow
            objectName: "arrow"
            x: balloon.apexX - balloon.arrowWidth / 2
            y: body.height
            width: balloon.arrowWidth
            height: balloon.arrowHeight
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const m = balloon.lineWidth
                const k = (balloon.arrowWidth / 2) * m / balloon.arrowHeight
                ctx.beginPath()
                ctx.moveTo(-k, -m)
                ctx.lineTo(balloon.arrowWidth / 2, balloon.arrowHeight)
                ctx.lineTo(balloon.arrowWidth + k, -m)
                ctx.closePath()
                ctx.fillStyle = balloon.bgcolor
                ctx.fill()
                ctx.lineWidth = m
                ctx.strokeStyle = balloon.borderColor
                ctx.stroke()
            }
            Connections {
                target: balloon
                function onBgcolorChanged() { arrow.requestPaint() }
                function onBorderColorChanged() { arrow.requestPaint() }
                function onLineWidthChanged() { arrow.requestPaint() }
            }
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
        }
        // Hides the body's outline where the arrow joins it.
        Rectangle {
            objectName: "coverStrip"
            x: balloon.apexX - balloon.arrowWidth / 2
            y: body.height - height
            width: balloon.arrowWidth
            height: 3 * balloon.lineWidth
            radius: balloon.lineWidth
            color: balloon.bgcolor
        }
    }

    contentItem: Item {
        GridLayout {
            id: grid
            objectName: "grid"
            x: balloon.balloonHMargin
            y: balloon.balloonVMargin
            flow: GridLayout.LeftToRight
            rows: 1
            rowSpacing: 8
            columnSpacing: 8
            transform: Scale { xScale: g_pt; yScale: g_pt }
        }
    }
}

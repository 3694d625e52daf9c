import QtQuick

// Jog dial turned by dragging sideways; `count` steps once per 10 pixels.
Rectangle {
    id: jog
    property int size: Math.min(width, height) / 2 - 5
    property int centerx: width / 2
    property int centery: height / 2
    property color linecol: "#808080"
    property real angle: 3.14
    property int count: 0
    property int distance: 0
    property var lastX

    color: "transparent"
    onAngleChanged: id_canvas.requestPaint()

    Canvas {
        id: id_canvas
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = jog.linecol
            ctx.lineWidth = 2
            ctx.beginPath()
            ctx.arc(jog.centerx, jog.centery, jog.size, 0, 2 * Math.PI)
            ctx.stroke()
            var r = jog.size / 7
            ctx.fillStyle = jog.linecol
            ctx.beginPath()
            ctx.arc(Math.sin(jog.angle) * (jog.size - r) + jog.centerx,
                    Math.cos(jog.angle) * (jog.size - r) + jog.centery, r, 0, 2 * Math.PI)
            ctx.fill()
        }
    }

    MouseArea {
        property real step: 0
        property real rotang: 0
        anchors.fill: parent
        preventStealing: true
        onPressed: function (mouse) {
            jog.lastX = mouse.x
            jog.count = 0
            step = 0
            rotang = jog.angle
        }
        onMouseXChanged: {
            if (!pressed)
                return
            var d = (mouseX - jog.lastX) * 0.1
            step = step - d
            jog.angle = rotang + step * 0.15
            jog.count = Math.trunc(step)
            jog.distance = d < 0 ? -1 : 1
            jog.lastX = mouseX
        }
    }
}

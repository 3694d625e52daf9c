import QtQuick
import WvDid 1.0

// Compressor curve without make-up gain on a 48-dB square, painted on a canvas.
Item {
    id: id_root
    width: w
    height: h

    property real w: 100
    property real h: 100
    property color linecolor: "green"
    property color fillcolor: "blue"
    property int thmax: 48
    property int rmax: 20
    property var payload: null
    property int revision: 0

    readonly property int thresh: value(DID.KDID_CompThresh)
    readonly property int ratio: value(DID.KDID_CompRatio)

    function value(did) {
        return revision >= 0 && payload ? payload.value(did) : 0
    }

    onThreshChanged: id_canvas.requestPaint()
    onRatioChanged: id_canvas.requestPaint()
    onLinecolorChanged: id_canvas.requestPaint()
    onFillcolorChanged: id_canvas.requestPaint()

    Canvas {
        id: id_canvas
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            var hor = width
            var ver = height
            var cthx = hor * (id_root.thmax - id_root.thresh) / id_root.thmax
            var cthy = ver * id_root.thresh / id_root.thmax
            var cr = (id_root.rmax - id_root.ratio) / id_root.rmax
            ctx.reset()
            ctx.beginPath()
            ctx.moveTo(0, ver)
            ctx.lineTo(cthx, cthy)
            ctx.lineTo(hor, cthy - cr * cthy)
            ctx.lineTo(hor, ver)
            ctx.closePath()
            ctx.fillStyle = id_root.fillcolor
            ctx.strokeStyle = id_root.linecolor
            ctx.fill()
            ctx.stroke()
        }
    }
}

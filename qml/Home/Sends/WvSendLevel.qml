import QtQuick
import WvDid 1.0

// A send level as a wedge that grows with the level.
Item {
    id: id_root
    width: 84
    height: 40

    property bool mark: false
    property string channelname: ""
    property bool activated: true
    property var payload: null
    property int indexall: 0
    property bool delay: payload ? payload.value(DID.KDID_DelayStatus) !== 0 : false
    property real level: payload ? payload.value(did.sendLevelCh(indexall)) : 0
    property bool isFX: indexall > 21

    onActivatedChanged: id_canvas.requestPaint()
    onLevelChanged: id_canvas.requestPaint()

    Canvas {
        id: id_canvas
        anchors.fill: parent
        antialiasing: true
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var l = id_root.level / 1024
            var outline = Qt.rgba(0.453, 0.453, 0.453, 1)
            var ground = id_root.activated ? 0.113 : 0.16
            ctx.lineWidth = 1.5
            ctx.strokeStyle = outline
            ctx.fillStyle = Qt.rgba(ground, ground, ground, 1)
            ctx.beginPath()
            ctx.moveTo(4, 34); ctx.lineTo(81, 34); ctx.lineTo(81, 1); ctx.closePath()
            ctx.fill(); ctx.stroke()
            ctx.fillStyle = !id_root.activated ? Qt.rgba(0.16, 0.16, 0.16, 1)
                                               : (id_root.isFX ? Qt.rgba(0.114, 0.357, 0.318, 1)
                                                               : Qt.rgba(0.055, 0.395, 0.57, 1))
            ctx.beginPath()
            ctx.moveTo(4, 34); ctx.lineTo(4 + 77 * l, 34); ctx.lineTo(4 + 77 * l, 34 - 33 * l); ctx.closePath()
            ctx.fill(); ctx.stroke()
            ctx.lineWidth = 2
            ctx.strokeStyle = Qt.rgba(0.133, 0.630, 1.0, 0.5)
            ctx.beginPath()
            ctx.moveTo(4 + 77 * l, 34); ctx.lineTo(4 + 77 * l, 34 - 33 * l)
            ctx.stroke()
        }
    }
    Row {
        spacing: 2
        Text {
            visible: id_root.isFX
            text: "FX"
            textFormat: Text.PlainText
            font.family: "Noto Sans"; font.bold: true; font.pixelSize: 12
            color: "#777777"
        }
        Text {
            text: id_root.channelname
            textFormat: Text.PlainText
            font.family: "Noto Sans"; font.bold: true; font.pixelSize: 15
            color: "#777777"
        }
    }
    Row {
        y: 15
        Item {
            width: 5
            height: 5
            Image { visible: id_root.mark; source: "qrc:/images/Sends/triangle.png" }
        }
        Text {
            text: "PRE"
            textFormat: Text.PlainText
            font.family: "Noto Sans"; font.bold: true; font.pixelSize: 8
            color: id_root.delay ? "#777777" : "#00c1fc"
        }
    }
    // The level text stays empty: the data manager offers no level label of its own.
    Text {
        objectName: "levelText"
        y: 21
        width: 79
        horizontalAlignment: Text.AlignRight
        text: ""
        textFormat: Text.PlainText
        font.family: "Noto Sans"; font.bold: true; font.pixelSize: 13
        color: "#777777"
    }
}

import QtQuick
import Triangle 1.0
import "qrc:/qml/Menu/MonitorSetup/Monitor"

// One effect parameter of the effect page's row: title, a drawing per display
// type and the value with its unit. A passive display: the page's drag overlay
// and the console's encoders change `value`; only the type box takes a click,
// which opens the page's type balloon.
// The page binds `index`, `fxType`, `typeFormat` and `typeBaloon` (bind them
// from the page's own ids: `index: index` inside the tile would read the tile).
Rectangle {
    id: tile
    width: 96
    height: 55
    radius: 3
    color: "#343434"
    border.width: type === 0 ? 0 : 2
    border.color: utils.getColor(colorId)

    property var format
    property real value: 0.1
    readonly property real minValue: 0
    readonly property real maxValue: 1
    property real min: field("min", 0)
    property real max: field("max", 1)
    property string unit: field("unit", "")
    property string title: field("name", "")
    property int type: field("type", 0)
    property int steps: 0
    property int digits: 0

    // Host scope of the page.
    property int index: 0
    property int fxType: 0
    property var typeFormat: []
    property var typeBaloon: null

    readonly property int colorId: field("color", 0)
    readonly property bool hasMin: field("min", undefined) !== undefined
    readonly property bool hasUnit: field("unit", undefined) !== undefined
    readonly property color indicatorColor: getIndicatorColor(colorId)

    // Text of the value table; asked only by the bar and pointer types
    // whose record has no range.
    readonly property var modelPieces: (type === 4 || type >= 6 && type <= 8) && !hasMin
                                       ? String(manager.kvFxParams.doubleToText(value, fxType, index)).split(" ")
                                       : []
    readonly property string valueText: {
        if (type === 1 || type === 2 || type === 5)
            return computed
        if (type === 4 || type >= 6 && type <= 8) {
            if (!hasMin)
                return modelPieces.length > 0 ? modelPieces[0] : ""
            if (type === 4)
                return computed === "-0" ? "0" : computed
            if (type === 8) {
                const signed = computed.charAt(0) === "-" ? computed : "+" + computed
                return signed === "-0" || signed === "+0" ? "0" : signed
            }
            return computed
        }
        return ""
    }
    readonly property string unitText: {
        if (type === 1 || type === 2 || type === 5)
            return unit
        if (type === 4 || type >= 6 && type <= 8) {
            if (hasUnit)
                return unit
            return !hasMin && modelPieces.length > 1 ? modelPieces[1] : ""
        }
        return ""
    }
    // toFixed rounds an exact half away from zero and keeps "-" on a
    // negative number that rounds to zero.
    readonly property string computed: ((max - min) * value + min).toFixed(Math.max(0, Math.min(20, digits)))

    readonly property string typeName: {
        const names = typeFormat || []
        if (names.length === 0)
            return ""
        const i = Math.floor(value * (names.length - 1))
        return String(names[Math.max(0, Math.min(names.length - 1, i))])
    }

    function field(name, fallback) {
        return format && format[name] !== undefined ? format[name] : fallback
    }

    function getIndicatorColor(index) {
        switch (index) {
        case 0: return uiColorOff
        case 1: return "#6280FF"
        case 2: return "#74C5FF"
        case 3: return "#26BE76"
        case 4: return "#97ED58"
        case 5: return uiColorYellow
        case 6: return uiColorOrange
        case 7: return "#D82828"
        case 8: return uiColorPink
        case 9: return uiColorViolet
        case 10: return uiColorWhite
        }
        return "white"
    }

    Text {
        id: titleText
        objectName: "title"
        x: tile.title === "HI PASS" ? 24 : 3
        y: 0
        visible: tile.type !== 0
        text: tile.title
        textFormat: Text.PlainText
        color: "#9F9F9F"
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 12
    }
    Image {
        objectName: "hiPassIcon"
        visible: tile.title === "HI PASS" && tile.type !== 0
        x: titleText.x - 2 - width
        y: titleText.y + (titleText.height - height) / 2
        width: 17
        height: 10
        source: visible ? "qrc:/kvImages/ChEdit/Fx/HIPASS.png" : ""
    }
    Image {
        objectName: "hiDampIcon"
        visible: tile.type === 7
        x: titleText.x + titleText.width + 2
        y: titleText.y + (titleText.height - height) / 2
        width: 17
        height: 10
        source: visible ? "qrc:/kvImages/ChEdit/Fx/HI DAMP.png" : ""
    }

    Loader {
        id: drawing
        objectName: "drawing"
        anchors.fill: parent
        sourceComponent: [null, knobBipolar, knobUnipolar, typeBox, barFromLeft, barFromCentre,
                          scalePointer, barToRight, barCentred][tile.type] || null
    }

    // Pieces of the drawings. Inline components do not see the tile's ids, so
    // their users pass in what comes from the tile.
    component ValueText: Text {
        objectName: "valueText"
        textFormat: Text.PlainText
        color: "white"
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 17
    }
    component UnitText: Text {
        objectName: "unitText"
        textFormat: Text.PlainText
        color: "#9F9F9F"
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 12
    }
    // The unit box of the bar, centre-bar and pointer types.
    component UnitBox: UnitText {
        x: 61
        y: 35
        width: 15
        height: 17
        verticalAlignment: Text.AlignVCenter
    }
    // The unit box and, left of it on one baseline, the value (bar and pointer types).
    component UnitAndValue: Item {
        id: texts
        property string valueText
        property string unitText
        UnitBox { id: unitBox; text: texts.unitText }
        ValueText {
            x: 58 - width
            anchors.baseline: unitBox.baseline
            text: texts.valueText
        }
    }
    // A fill between two x positions of a track, drawn only while they do not meet.
    component Fill: Rectangle {
        objectName: "fill"
        property real from: 0
        property real to: 0
        visible: to > from
        x: from
        width: Math.max(0, to - from)
        y: 1
        height: 5
    }
    component Track: Rectangle {
        x: 17
        y: 23
        width: 64
        height: 7
        color: "black"
    }
    // The bar types' track with its handle (x 59 x value), fill and texts.
    component HandleBar: Item {
        id: bar
        property real value: 0
        property color ink
        property string valueText
        property string unitText
        property real fillFrom: 0
        property real fillTo: 0
        readonly property real handleX: 59 * value
        readonly property real handleWidth: 5
        Track {
            id: track
            Fill { from: bar.fillFrom; to: bar.fillTo; color: bar.ink }
            Rectangle {
                objectName: "handle"
                x: bar.handleX
                y: -7
                width: bar.handleWidth
                height: 14
                color: bar.ink
                border.width: 1
                border.color: "Black"
            }
        }
        UnitAndValue { valueText: bar.valueText; unitText: bar.unitText }
    }

    Component {
        id: knobBipolar
        Item {
            WvKnob {
                objectName: "knob"
                x: 15
                y: 16
                center: 4.712
                value: (tile.value - 0.5) * 5.235 / (tile.maxValue - tile.minValue)
                highlightColor: tile.indicatorColor
            }
            UnitText { x: 74; y: 17; text: tile.unitText }
            ValueText { x: 90 - width; y: 30; text: tile.valueText }
        }
    }
    Component {
        id: knobUnipolar
        Item {
            WvKnob {
                objectName: "knob"
                x: 15
                y: 16
                center: 2.094
                value: tile.value * 5.235 / (tile.maxValue - tile.minValue)
                highlightColor: tile.indicatorColor
            }
            UnitText { x: 80; y: 36; text: tile.unitText }
            ValueText { x: 79 - width; y: 30; text: tile.valueText }
        }
    }
    Component {
        id: typeBox
        MouseArea {
            objectName: "typeArea"
            onClicked: {
                if (!tile.typeBaloon) {
                    console.log("KvKnobSlider: no type balloon for parameter", tile.index)
                    return
                }
                tile.typeBaloon.typeFormat = tile.typeFormat
                tile.typeBaloon.visible = true
                tile.typeBaloon.knobNo = tile.index
            }
            Rectangle {
                x: 12
                y: 16
                width: 72
                height: 36
                radius: 3
                color: "#535353"
                Text {
                    objectName: "typeName"
                    x: 0
                    y: 4
                    width: 72
                    height: 17
                    text: tile.typeName
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: "white"
                    font.family: "Noto Sans"
                    font.bold: true
                    font.pixelSize: 12
                }
                Triangle {
                    objectName: "typeTriangle"
                    x: 32
                    y: 22
                    width: 8
                    height: 7
                    color: "white"
                    rotation: tile.typeBaloon && tile.typeBaloon.visible ? 0 : 180
                }
            }
        }
    }
    Component {
        id: barFromLeft
        HandleBar {
            id: bar4
            value: tile.value
            ink: tile.indicatorColor
            valueText: tile.valueText
            unitText: tile.unitText
            fillFrom: 1
            fillTo: bar4.handleX
        }
    }
    Component {
        id: barToRight
        HandleBar {
            id: bar7
            value: tile.value
            ink: tile.indicatorColor
            valueText: tile.valueText
            unitText: tile.unitText
            fillFrom: bar7.handleX + bar7.handleWidth
            fillTo: 63
        }
    }
    // Fills from the track's centre (x 32) towards the handle on either side.
    Component {
        id: barCentred
        HandleBar {
            id: bar8
            value: tile.value
            ink: tile.indicatorColor
            valueText: tile.valueText
            unitText: tile.unitText
            fillFrom: tile.value > 0.5 ? 32 : bar8.handleX + bar8.handleWidth
            fillTo: tile.value > 0.5 ? bar8.handleX : 32
        }
    }
    Component {
        id: barFromCentre
        Item {
            Track {
                id: track5
                Fill {
                    from: (track5.width - 62 * tile.value) / 2
                    to: (track5.width + 62 * tile.value) / 2
                    color: tile.indicatorColor
                }
                Rectangle {
                    objectName: "centreMark"
                    x: (track5.width - width) / 2
                    y: track5.height - 1 - height
                    width: 1
                    height: 12
                    color: "white"
                }
            }
            ValueText { x: (tile.width - width) / 2; y: 30; text: tile.valueText }
            UnitBox { text: tile.unitText }
        }
    }
    Component {
        id: scalePointer
        Item {
            Rectangle {
                objectName: "scale"
                x: 16
                y: 26
                width: 64
                height: 4
                color: "black"
                Triangle {
                    objectName: "pointer"
                    x: 64 * tile.value - 5
                    y: parent.height - 1 - height
                    width: 10
                    height: 12
                    color: tile.indicatorColor
                    strokeColor: "black"
                }
            }
            UnitAndValue { valueText: tile.valueText; unitText: tile.unitText }
        }
    }
}

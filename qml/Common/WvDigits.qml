import QtQuick

// A text shown as a row of digit pictures from the folder `path`.
Item {
    id: digits
    implicitWidth: row.width
    implicitHeight: row.height

    property string value
    property string path
    property real opaque: 1.0
    property bool rightalign: false
    // One entry per shown character: its place in `value` and its picture.
    property var glyphs: []

    readonly property var signNames: ({ "-": "minus", "+": "plus", ".": "period", "\u221e": "infinite" })

    function rebuild() {
        const list = []
        for (let i = 0; i < value.length; ++i) {
            const c = value[i]
            let name = signNames[c]
            if (name === undefined && c >= "0" && c <= "9")
                name = c
            // Spaces take no room; a character without a glyph is skipped.
            if (name === undefined)
                continue
            list.push({ index: i, source: path + "/" + name + ".png" })
        }
        glyphs = list
    }
    onValueChanged: rebuild()
    onPathChanged: rebuild()
    Component.onCompleted: rebuild()

    Row {
        id: row
        objectName: "row"
        x: digits.rightalign ? digits.width - width : 0
        Repeater {
            model: digits.glyphs
            Image {
                source: modelData.source
                opacity: digits.opaque
            }
        }
    }
}

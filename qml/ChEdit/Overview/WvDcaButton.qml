import QtQuick
import "qrc:/qml/Menu/Meter/WvMeter.js" as MeterJs

// One DCA or mute group: header in the group's colour with its number, the
// group's name below, dimmed while the channel is not assigned.
Item {
    id: id_root
    objectName: "WvDcaButton"
    width: 44
    height: 40

    property color buttonColor
    property var number
    property var name
    property var active
    property bool initialized: false

    signal clicked(bool sw)

    readonly property bool black: Qt.colorEqual(buttonColor, "#000000")
    readonly property bool white: Qt.colorEqual(buttonColor, "#ffffff")
    readonly property color headerBorder: black ? "#747474" : buttonColor

    function fits(text) {
        metrics.text = text
        return metrics.advanceWidth <= width
    }
    function setFace(condensed) {
        nameText.font.pixelSize = condensed ? 14 : 12
        nameText.font.family = condensed ? _condFontFamilyName : _extCondFontFamilyName
        nameText.font.styleName = condensed ? _condFontStyleName : _extCondFontStyleName
    }
    // Condensed 14 px, else extra-condensed 12 px, else letters go from the end of
    // the name before its trailing number, never the number itself.
    function updateText() {
        var full = name === undefined || name === null ? "" : String(name)
        setFace(true)
        if (!fits(full)) {
            setFace(false)
            if (!fits(full)) {
                var parts = MeterJs.splitText(/\d{1,2}$/, full)
                var head = parts[1]
                var tail = parts[2]
                do {
                    head = head.slice(0, -1)
                } while (head.length > 0 && !fits(head + tail))
                full = head + tail
            }
        }
        nameText.text = full
    }
    onNameChanged: if (initialized) updateText()
    Component.onCompleted: {
        updateText()
        initialized = true
    }

    TextMetrics {
        id: metrics
        font: nameText.font
    }

    Rectangle {
        objectName: "body"
        anchors.fill: parent
        radius: 3
        color: "#000000"
    }
    Rectangle {
        objectName: "headerUpper"
        x: 1
        y: 1
        width: 42
        height: 8
        radius: 2
        antialiasing: true
        color: id_root.buttonColor
        border.width: 1
        border.color: id_root.headerBorder
    }
    Rectangle {
        objectName: "headerLower"
        x: 1
        y: 7
        width: 42
        height: 10
        color: id_root.buttonColor
        border.width: 1
        border.color: id_root.headerBorder
    }
    Rectangle {
        objectName: "seamCover"
        x: 2
        y: 6
        width: 40
        height: 2
        color: "#000000"
        visible: id_root.black
    }
    Text {
        objectName: "number"
        x: 1
        y: 1
        width: 42
        height: 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: id_root.number === undefined || id_root.number === null ? "" : String(id_root.number)
        textFormat: Text.PlainText
        color: id_root.white ? "#000000" : "#ffffff"
        opacity: id_root.white ? 0.6 : 1
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        font.pixelSize: 15
    }
    Text {
        id: nameText
        objectName: "name"
        y: 17
        width: 44
        height: 24
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: "#ffffff"
        font.bold: true
    }
    Rectangle {
        objectName: "inactiveShade"
        anchors.fill: parent
        radius: 3
        color: "#000000"
        opacity: 0.4
        visible: !id_root.active
    }
    MouseArea {
        anchors.fill: parent
        onClicked: id_root.clicked(!id_root.active)
    }
}

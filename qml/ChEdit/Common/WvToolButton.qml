import QtQuick
import QtQuick.Controls

// Dark tool button of the library screens. The first state whose condition
// holds wins: disabled over pressed over opened.
Button {
    id: control
    width: 85
    height: 36
    font.pixelSize: 15
    font.bold: true
    font.family: _fontFamilyName
    font.styleName: _fontStyleName

    property bool popupOpened: false
    property alias backgroundColor: bg.color
    property alias radius: bg.radius
    property alias border: bg.border
    property alias color: label.color

    background: Rectangle {
        id: bg
        objectName: "background"
        color: "#343434"
        radius: 3
    }
    contentItem: Text {
        id: label
        objectName: "label"
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: "#8e8e8e"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        lineHeight: 0.7
    }

    states: [
        State {
            name: "disabled"
            when: !control.enabled
            PropertyChanges { target: control; opacity: 0.3 }
        },
        State {
            name: "pressed"
            when: control.down
            PropertyChanges { target: bg; color: "#484848" }
        },
        State {
            name: "opened"
            when: control.popupOpened
            PropertyChanges { target: bg; color: "#b2deff" }
            PropertyChanges { target: label; color: "#000000" }
        }
    ]
}

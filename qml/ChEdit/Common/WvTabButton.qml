import QtQuick
import QtQuick.Controls

// Tab of the module libraries' tab bars. The chosen tab is lit in its own
// colour and reaches `tabGap` below the bar, joining the page under it.
TabButton {
    id: control
    height: parent ? parent.height : implicitHeight

    property real tabGap: 5
    property string color: "#22a1ff"
    property string inactiveColor: "#343434"
    property string textColor: "#000000"
    property string inactiveTextColor: "#8e8e8e"
    property bool condensedFontEnabled: text.length >= 8

    font.pixelSize: 16
    font.family: condensedFontEnabled ? _condFontFamilyName : _fontFamilyName
    font.styleName: condensedFontEnabled ? _condFontStyleName : _fontStyleName

    // Only the top corners are round: a square-cornered rectangle covers the
    // round one from the radius down.
    background: Item {
        Rectangle {
            objectName: "upper"
            anchors.fill: parent
            radius: 6
            color: control.checked ? control.color : control.inactiveColor
        }
        Rectangle {
            objectName: "lower"
            y: 6
            width: parent.width
            height: parent.height - 6 + (control.checked ? control.tabGap : 0)
            color: control.checked ? control.color : control.inactiveColor
        }
    }
    contentItem: Text {
        objectName: "label"
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.checked ? control.textColor : control.inactiveTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}

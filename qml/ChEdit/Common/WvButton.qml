import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Blue push button of the module libraries' balloons, with a black ring while held.
Button {
    id: control
    width: 100
    height: 50
    Layout.preferredWidth: 100
    Layout.preferredHeight: 50
    font.pixelSize: 18
    font.family: _fontFamilyName
    font.styleName: _fontStyleName

    property bool focusable: true
    property alias bgcolor: body.color

    background: Rectangle {
        objectName: "ring"
        radius: 6
        color: "#00000000"
        border.width: 3
        border.color: control.down && control.focusable ? "#ff000000" : "#00000000"
        Rectangle {
            id: body
            objectName: "body"
            anchors.fill: parent
            anchors.margins: 5
            radius: 3
            color: "#22A1FF"
            border.color: "#ff000000"
            border.width: 1
        }
    }
}

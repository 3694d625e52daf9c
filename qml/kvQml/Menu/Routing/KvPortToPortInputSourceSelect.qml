// Placeholder screen written by tools/gen-placeholder-screens.py.
import QtQuick

Rectangle {
    objectName: "KPortToPortInputSourceSelectView"
    width: 800
    height: 480
    color: "transparent"

    Text {
        anchors.centerIn: parent
        text: "KPortToPortInputSourceSelectView"
        textFormat: Text.PlainText
        color: "white"
    }
}

// Placeholder screen written by tools/gen-placeholder-screens.py.
import QtQuick

Rectangle {
    objectName: "KST2110SessionView"
    width: 800
    height: 480
    color: "transparent"

    Text {
        anchors.centerIn: parent
        text: "KST2110SessionView"
        textFormat: Text.PlainText
        color: "white"
    }
}

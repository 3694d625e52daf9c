// Placeholder screen written by tools/gen-placeholder-screens.py.
import QtQuick

Rectangle {
    objectName: "KMeterView"
    width: 800
    height: 440
    color: "transparent"

    Text {
        anchors.centerIn: parent
        text: "KMeterView"
        textFormat: Text.PlainText
        color: "white"
    }
}

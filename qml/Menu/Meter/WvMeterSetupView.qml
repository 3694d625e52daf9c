// Placeholder screen written by tools/gen-placeholder-screens.py.
import QtQuick

Rectangle {
    objectName: "KMeterSetupView"
    width: 800
    height: 440
    color: "transparent"

    Text {
        anchors.centerIn: parent
        text: "KMeterSetupView"
        textFormat: Text.PlainText
        color: "white"
    }
}

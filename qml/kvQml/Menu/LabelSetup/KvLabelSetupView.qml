// Placeholder screen written by tools/gen-placeholder-screens.py.
import QtQuick

Rectangle {
    objectName: "KLabelSetupView"
    width: 800
    height: 480
    color: "transparent"

    Text {
        anchors.centerIn: parent
        text: "KLabelSetupView"
        textFormat: Text.PlainText
        color: "white"
    }
}

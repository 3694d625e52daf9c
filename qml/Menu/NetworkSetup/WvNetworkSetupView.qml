// Placeholder screen written by tools/gen-placeholder-screens.py.
import QtQuick

Rectangle {
    objectName: "KNetworkSetupView"
    width: 800
    height: 480
    color: "transparent"

    Text {
        anchors.centerIn: parent
        text: "KNetworkSetupView"
        textFormat: Text.PlainText
        color: "white"
    }
}

// Placeholder screen written by tools/gen-placeholder-screens.py.
import QtQuick

Rectangle {
    objectName: "KKvMultiTrackRecorderView"
    width: 800
    height: 480
    color: "transparent"

    Text {
        anchors.centerIn: parent
        text: "KKvMultiTrackRecorderView"
        textFormat: Text.PlainText
        color: "white"
    }
}

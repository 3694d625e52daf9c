// Placeholder screen written by tools/gen-placeholder-screens.py.
import QtQuick

Rectangle {
    objectName: "KKvMultiTrackBrowseView"
    width: 800
    height: 480
    color: "transparent"

    Text {
        anchors.centerIn: parent
        text: "KKvMultiTrackBrowseView"
        textFormat: Text.PlainText
        color: "white"
    }
}

// Placeholder screen written by tools/gen-placeholder-screens.py.
import QtQuick

Rectangle {
    objectName: "KKvVersionInfoView"
    width: 800
    height: 480
    color: "transparent"

    Text {
        anchors.centerIn: parent
        text: "KKvVersionInfoView"
        textFormat: Text.PlainText
        color: "white"
    }
}

// Placeholder screen written by tools/gen-placeholder-screens.py.
import QtQuick

Rectangle {
    objectName: "KKvDanteIODeviceControllerView"
    width: 800
    height: 480
    color: "transparent"

    Text {
        anchors.centerIn: parent
        text: "KKvDanteIODeviceControllerView"
        textFormat: Text.PlainText
        color: "white"
    }
}

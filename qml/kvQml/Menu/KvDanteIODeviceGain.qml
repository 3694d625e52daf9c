// Placeholder screen written by tools/gen-placeholder-screens.py.
import QtQuick

Rectangle {
    objectName: "KKvDanteIODeviceGainView"
    width: 800
    height: 480
    color: "transparent"

    Text {
        anchors.centerIn: parent
        text: "KKvDanteIODeviceGainView"
        textFormat: Text.PlainText
        color: "white"
    }
}

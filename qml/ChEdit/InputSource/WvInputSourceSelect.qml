// Least form written by tools/gen-chedit-screens.py.
import QtQuick

Item {
    id: screen
    objectName: "WvInputSourceSelect"
    y: 40
    width: 800
    height: 440

    property var viewModel: null
    property var module: null
    property var router: null
    property int mode: 0

    function menuClicked() {
    }

    Text {
        anchors.centerIn: parent
        text: "WvInputSourceSelect"
        textFormat: Text.PlainText
        color: "white"
    }
}

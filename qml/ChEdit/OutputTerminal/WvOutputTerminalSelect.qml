// Least form written by tools/gen-chedit-screens.py.
import QtQuick

Item {
    id: screen
    objectName: "WvOutputTerminalSelect"
    y: 40
    width: 800
    height: 440

    property var viewModel: null
    property var module: null
    property var routerIn: null
    property int mode: 0

    function menuClicked() {
    }

    Text {
        anchors.centerIn: parent
        text: "WvOutputTerminalSelect"
        textFormat: Text.PlainText
        color: "white"
    }
}

// Least form written by tools/gen-chedit-screens.py.
import QtQuick

Item {
    id: screen
    objectName: "WvKeyInSourceSelectView"
    y: 40
    width: 800
    height: 440

    property var viewModel: null
    property var module: null
    property var chid: null
    property var payload: null

    function menuClicked() {
    }

    Text {
        anchors.centerIn: parent
        text: "WvKeyInSourceSelectView"
        textFormat: Text.PlainText
        color: "white"
    }
}

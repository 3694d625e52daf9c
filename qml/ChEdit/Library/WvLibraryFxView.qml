// Least form written by tools/gen-chedit-screens.py.
import QtQuick

Item {
    id: screen
    objectName: "WvLibraryFxView"
    y: 40
    width: 800
    height: 440

    property var viewModel: null
    property var module: null
    property var chid: null
    property var payload: null

    function menuClicked() {
        resetHome()
    }

    Text {
        anchors.centerIn: parent
        text: "WvLibraryFxView"
        textFormat: Text.PlainText
        color: "white"
    }
}

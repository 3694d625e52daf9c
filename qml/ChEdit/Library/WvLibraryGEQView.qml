// Least form written by tools/gen-chedit-screens.py.
import QtQuick

Item {
    id: screen
    objectName: "WvLibraryGEQView"
    y: 40
    width: 800
    height: 440

    property var viewModel: null
    property var module: null

    function menuClicked() {
        resetHome()
    }

    Text {
        anchors.centerIn: parent
        text: "WvLibraryGEQView"
        textFormat: Text.PlainText
        color: "white"
    }
}

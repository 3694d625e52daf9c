// Least form written by tools/gen-chedit-screens.py.
import QtQuick

Item {
    id: screen
    objectName: "WvLibraryModuleInputView"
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
        text: "WvLibraryModuleInputView"
        textFormat: Text.PlainText
        color: "white"
    }
}

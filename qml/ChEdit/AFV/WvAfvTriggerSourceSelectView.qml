// Least form written by tools/gen-chedit-screens.py.
import QtQuick

Item {
    id: screen
    objectName: "WvAfvTriggerSourceSelectView"
    y: 40
    width: 800
    height: 440

    property var viewModel: null
    property var module: null

    // No module menu here: the title bar's menu button does nothing.

    Text {
        anchors.centerIn: parent
        text: "WvAfvTriggerSourceSelectView"
        textFormat: Text.PlainText
        color: "white"
    }
}

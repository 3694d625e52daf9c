import QtQuick

// Channel-edit frame: shows the edit view it is switched to.
Rectangle {
    objectName: "WvChEditView"
    width: 800
    height: 480
    color: "transparent"

    property int screenId: -1
    property int editView: -1

    function changeEditViewFromMain(viewType) {
        editView = viewType
    }

    Text {
        anchors.centerIn: parent
        text: "Channel Edit " + editView
        textFormat: Text.PlainText
        color: "white"
    }
}

import QtQuick
import QtQuick.Controls

// The dialogs' push button: light grey, highlighted with a black border while held.
AbstractButton {
    id: button
    width: 90
    height: 36

    background: Rectangle {
        objectName: "buttonBackground"
        color: button.pressed ? KvDialogStyle.highlightColor : KvDialogStyle.buttonColor
        border.width: 1
        border.color: button.pressed ? KvDialogStyle.borderHighlightColor : KvDialogStyle.borderColor
        radius: 3
    }
    contentItem: Text {
        objectName: "buttonText"
        text: button.text
        font: KvDialogStyle.font
        color: KvDialogStyle.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}

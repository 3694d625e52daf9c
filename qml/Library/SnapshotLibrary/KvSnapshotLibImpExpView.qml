// Placeholder screen written by tools/gen-placeholder-screens.py.
import QtQuick

Rectangle {
    objectName: "KKvSnapshotLibImpExpView"
    width: 800
    height: 480
    color: "transparent"

    Text {
        anchors.centerIn: parent
        text: "KKvSnapshotLibImpExpView"
        textFormat: Text.PlainText
        color: "white"
    }
}

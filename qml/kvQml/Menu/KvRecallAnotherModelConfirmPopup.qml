import QtQuick
import QtQuick.Controls

// Confirms the recall of a snapshot made on the other console model.
Popup {
    id: root
    width: 370 * g_pt
    height: 166 * g_pt
    padding: 0
    modal: false
    closePolicy: Popup.NoAutoClose

    property int snapshotDataType: 16

    signal recallClicked()
    signal cancelClicked()

    background: Rectangle {
        color: "#bababa"
        border.color: "black"
        border.width: 3
        radius: 9
    }

    contentItem: Item {
        Item {
            width: 370
            height: 166
            transform: Scale { origin.x: 0; origin.y: 0; xScale: g_pt; yScale: g_pt }
            Text {
                y: 24
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Recall a snapshot of the " + root.snapshotDataType + "-fader model?"
                textFormat: Text.PlainText
                font.family: "Noto Sans"
                font.pixelSize: 18
                font.bold: true
            }
            Button {
                x: 60; y: 100; width: 110; height: 44
                text: "CANCEL"
                onClicked: root.cancelClicked()
            }
            Button {
                x: 200; y: 100; width: 110; height: 44
                text: "RECALL"
                onClicked: root.recallClicked()
            }
        }
    }
}

import QtQuick
import QtQuick.Controls

// Confirms the recall of a snapshot made on the other console model. The host
// opens and closes it; sizes are the console screen's, scaled by g_pt.
Popup {
    id: root
    width: 370 * g_pt
    height: 166 * g_pt
    margins: 0
    padding: 0
    spacing: 0
    modal: false
    closePolicy: Popup.NoAutoClose

    property int snapshotDataType: 16

    signal recallClicked()
    signal cancelClicked()

    background: Item {
        Rectangle {
            width: 370
            height: 166
            transform: Scale { origin.x: 0; origin.y: 0; xScale: g_pt; yScale: g_pt }
            color: "white"
            border.width: 2
            border.color: "black"
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onWheel: (wheel) => { wheel.accepted = true }
            }
        }
    }

    contentItem: Item {
        Item {
            width: 370
            height: 166
            transform: Scale { origin.x: 0; origin.y: 0; xScale: g_pt; yScale: g_pt }
            Image {
                id: caution
                x: 20
                y: 48
                width: 32
                height: 28
                source: "qrc:/kvImages/Menu/MediaManage/caution.png"
            }
            Text {
                objectName: "otherModelText"
                anchors.left: caution.right
                anchors.leftMargin: 8
                anchors.verticalCenter: caution.verticalCenter
                text: "This is Aurivox " + root.snapshotDataType
                      + " data.\nSome parameters cannot be recalled.\nRecall this data?"
                textFormat: Text.PlainText
                color: "black"
                font.family: _fontFamilyName
                font.styleName: _fontStyleName
                font.pixelSize: 16
            }
            ConfirmButton {
                x: 89
                y: 123
                text: "CANCEL"
                onClicked: root.cancelClicked()
            }
            ConfirmButton {
                x: 191
                y: 123
                text: "RECALL"
                onClicked: root.recallClicked()
            }
        }
    }

    component ConfirmButton: MouseArea {
        id: button
        width: 90
        height: 36
        property alias text: label.text
        Rectangle {
            anchors.fill: parent
            radius: 3
            color: button.pressed ? "#B2DEFF" : "#E4E4E4"
            border.width: 1
            border.color: button.pressed ? "black" : "#707070"
        }
        Text {
            id: label
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font.family: _fontFamilyName
            font.styleName: _fontStyleName
            font.pixelSize: 18
        }
    }
}

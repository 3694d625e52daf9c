import QtQuick
import QtQuick.Controls

// Shown when a whole-module paste is refused: the copied module is of another
// family. Drawn in the window's popup layer, so it scales itself.
Popup {
    id: popup
    readonly property real scalePt: g_pt
    x: 0
    y: 0
    width: 800 * scalePt
    height: 480 * scalePt
    margins: 0
    padding: 0
    modal: false
    closePolicy: Popup.NoAutoClose
    background: Item {}

    contentItem: Item {
        Item {
            width: 800
            height: 480
            transform: Scale { xScale: popup.scalePt; yScale: popup.scalePt }

            Rectangle {
                objectName: "pasteErrorShade"
                anchors.fill: parent
                color: "black"
                opacity: 0.5
                MouseArea { anchors.fill: parent; onClicked: popup.close() }
            }
            Rectangle {
                objectName: "pasteErrorBox"
                x: 250
                y: 181
                width: 300
                height: 118
                radius: 5
                border.width: 2
                border.color: "black"
                color: "white"
                MouseArea { anchors.fill: parent }
                Image { x: 34; y: 10; source: "qrc:/images/Edit/SendPan/Error_mark.png" }
                Text {
                    objectName: "pasteErrorTitle"
                    x: 74; y: 9; width: 152; height: 30
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: "Cannot Paste."
                    font.family: "Noto Sans"; font.pixelSize: 22; font.bold: true
                    color: "#FF2800"
                }
                Text {
                    objectName: "pasteErrorText"
                    x: 39; y: 46; width: 222; height: 24
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: "Module Type is different."
                    font.family: "Noto Sans"; font.pixelSize: 18; font.bold: true
                    color: "black"
                }
                Rectangle {
                    objectName: "pasteErrorClose"
                    x: 105; y: 76; width: 90; height: 36
                    radius: 5
                    border.width: 1
                    border.color: "#707070"
                    color: closeArea.pressed ? "#C3C3C3" : "#E4E4E4"
                    Text {
                        x: 17; y: 5; width: 56; height: 24
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: "CLOSE"
                        font.family: "Noto Sans"; font.pixelSize: 18; font.bold: true
                        color: "black"
                    }
                    MouseArea { id: closeArea; anchors.fill: parent; onClicked: popup.close() }
                }
            }
        }
    }
}

import QtQuick

// Confirmation beside a reset row of the module menu.
Image {
    id: confirm
    property string okString: "RESET"
    signal cancelClicked()
    signal okClicked()

    source: "qrc:/images/Edit/Menu/ON_CANCEL_tab.png"

    MouseArea { anchors.fill: parent }

    Row {
        x: 17
        y: 23
        spacing: 12
        Repeater {
            model: ["CANCEL", confirm.okString]
            Image {
                id: button
                required property int index
                required property string modelData
                objectName: index === 0 ? "confirmCancel" : "confirmOk"
                source: area.pressed ? "qrc:/images/Edit/Menu/button_push.png" : "qrc:/images/Edit/Menu/button.png"
                Text {
                    anchors.centerIn: parent
                    text: button.modelData
                    textFormat: Text.PlainText
                    color: "black"
                    font.family: "Noto Sans"
                    font.pixelSize: 18
                    font.bold: true
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    onClicked: button.index === 0 ? confirm.cancelClicked() : confirm.okClicked()
                }
            }
        }
    }
}

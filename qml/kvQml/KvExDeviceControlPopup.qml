import QtQuick
import QtQuick.Controls

// Another device asks to control the preamps of an external Dante I/O device
// mounted here; shown while some mount slot has a request that is not put off,
// lowest slot first.
Popup {
    id: root
    objectName: "exDeviceControlPopup"
    width: 800 * g_pt
    height: 480 * g_pt
    margins: 0
    padding: 0
    spacing: 0
    modal: false
    closePolicy: Popup.NoAutoClose

    readonly property QtObject dante: manager.externalDante
    // The model goes away before the screen at shutdown.
    readonly property int mountIndex: dante ? pendingSlot(dante.nameOfDeviceRequestingPreampControl, dante.isLaterState)
                                            : -1
    readonly property string requestingName: mountIndex >= 0
                                             ? dante.nameOfDeviceRequestingPreampControl[mountIndex] : ""
    readonly property string mountedDeviceName: mountIndex >= 0 ? deviceNameOf(mountIndex) : ""
    readonly property real boxWidth: Math.max(nameField.width + 132, requestText.width + 132, 360)

    visible: mountIndex >= 0

    function pendingSlot(names, later) {
        for (var i = 0; i < 4; ++i) {
            if (names[i] !== undefined && names[i] !== "" && !later[i])
                return i
        }
        return -1
    }

    function deviceNameOf(slot) {
        var index = dante.mountedDeviceDanteIndex[slot]
        var device = index !== undefined && index >= 0 ? dante.exDanteDevice[index] : null
        return device ? device.deviceName : ""
    }

    background: Item {}

    contentItem: Item {
        Item {
            width: 800
            height: 480
            transform: Scale { origin.x: 0; origin.y: 0; xScale: g_pt; yScale: g_pt }

            // Nothing reaches the console screen beneath.
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onWheel: (wheel) => { wheel.accepted = true }
            }

            Rectangle {
                id: box
                objectName: "requestBox"
                width: root.boxWidth
                height: 162
                anchors.centerIn: parent
                color: "white"
                radius: 8
                border.width: 3
                border.color: "black"
                Image {
                    x: 40
                    y: 39
                    source: "qrc:/kvImages/Menu/MediaManage/caution.png"
                }
                Text {
                    id: requestText
                    objectName: "requestText"
                    x: 112
                    y: 10
                    text: root.mountIndex >= 0 ? root.requestingName + "\nrequested control of" : ""
                    textFormat: Text.PlainText
                    color: "black"
                    font.family: "Noto Sans"
                    font.pixelSize: 18
                }
                Rectangle {
                    id: nameField
                    objectName: "deviceNameField"
                    x: 112
                    y: 64
                    width: Math.max(deviceName.implicitWidth + 4, 145)
                    height: deviceName.implicitHeight
                    color: "#E4E4E4"
                    Text {
                        id: deviceName
                        objectName: "deviceName"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.mountedDeviceName
                        textFormat: Text.PlainText
                        color: "black"
                        font.family: "Noto Sans"
                        font.pixelSize: 18
                    }
                }
            }

            AnswerButton {
                objectName: "denyButton"
                x: 300
                y: 270
                text: "DENY"
                onClicked: root.dante.responseDeny(root.mountIndex)
            }
            AnswerButton {
                objectName: "allowButton"
                x: 405
                y: 270
                text: "ALLOW"
                onClicked: root.dante.responseAllow(root.mountIndex)
            }
        }
    }

    // The look of the other confirmation buttons.
    component AnswerButton: MouseArea {
        id: button
        width: 91
        height: 37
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
            font.family: "Noto Sans"
            font.pixelSize: 18
            font.bold: true
        }
    }
}

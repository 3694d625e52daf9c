import QtQuick

// Placeholder screen: what the closed screen loader holds, and view 999.
Rectangle {
    objectName: "WvDummy"
    width: 800
    height: 480
    color: "transparent"

    Text {
        id: label
        anchors.fill: parent
        text: "Dummy Screen"
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        MouseArea {
            anchors.fill: parent
            onClicked: changePreviousView()
        }
    }
}

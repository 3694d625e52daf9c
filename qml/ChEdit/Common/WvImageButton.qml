import QtQuick

// A button drawn by two pictures. The owner flips `onOff`, or binds it to
// `mouseObj.pressed` for a picture shown while held.
Image {
    id: root
    source: onOff ? buttonOnUrl : buttonOffUrl

    property bool onOff: false
    property url buttonOnUrl
    property url buttonOffUrl
    property var mouseObj: mouseArea

    signal clicked()

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: root.clicked()
    }
}

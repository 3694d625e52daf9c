import QtQuick
import "qrc:/qml/Common"

// Title bar of the menu and setup screens: back button, title, right icon and
// the error strip between them. It only reports taps; the screen decides.
Rectangle {
    id: main
    width: 800
    height: 40
    color: "#415b71"

    property alias mainColor: main.color
    property alias title: title.text
    property alias titleColor: title.color
    property alias rightIcon: rightIcon.source
    property alias leftIconColor: ret.color

    signal leftClicked()
    signal rightClicked()
    signal titleClicked()

    Rectangle {
        id: ret
        objectName: "backButton"
        width: 44
        height: 40
        color: "#66000000"
        Image {
            x: 7
            y: 5
            width: 26
            height: 31
            source: "qrc:/images/Edit/TitleBar/BackArrow.png"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: main.leftClicked()
        }
    }

    // Not clipped or elided: a long title runs under the strip and the icon.
    Text {
        id: title
        objectName: "title"
        x: 50
        y: 14
        height: 27
        text: "Recorder/Player"
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        color: "white"
        font.family: "Noto Sans"
        font.pixelSize: 20
        font.bold: true
        MouseArea {
            objectName: "titleArea"
            y: -14
            width: parent.width
            height: parent.height + 14
            onClicked: main.titleClicked()
        }
    }

    Image {
        id: rightIcon
        objectName: "rightIcon"
        x: 756
        width: 44
        height: 40
        source: "qrc:/kvImages/close.png"
        MouseArea {
            anchors.fill: parent
            onClicked: main.rightClicked()
        }
    }

    // Above the children a screen adds to the bar.
    WvErrorPopup {
        id: errorPopup
        objectName: "errorPopup"
        x: 44
        width: 756 - 44
        height: 40
        z: main.z + 1
    }
}

import QtQuick

// "LIBRARY" button of the EQ, GEQ, gate, comp and effect screens.
Item {
    id: root
    width: 94
    height: 43

    signal clicked()

    Rectangle {
        id: libraryButton
        anchors.fill: parent
        color: "#535353"
        radius: 5

        Image {
            objectName: "libraryPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 7
            source: "qrc:/images/Edit/Gate/gate_library.png"
        }
        Image {
            objectName: "linkMark"
            x: parent.width - 3 - width
            y: 4
            source: "qrc:/images/Edit/Gate/library_link.png"
        }
        Text {
            id: dynamicTypeOnOffText
            x: 0
            y: 24
            width: parent.width
            height: 17
            text: "LIBRARY"
            textFormat: Text.PlainText
            color: "#919191"
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.clicked()
        }
    }
}

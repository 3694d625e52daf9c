import QtQuick

// Error strip of the title bars: the count of current errors and the text of
// the one shown; a touch on the text opens the screen of that error.
// Reads the shared error state of the console-screen host by name.
Item {
    id: root
    height: 40

    property bool multipleLines: false
    property bool module: false
    property bool outeredge: false

    signal pageJump()

    visible: errorCounts > 0

    Rectangle {
        id: tab
        width: 40
        height: root.height
        color: "black"
        Text {
            anchors.centerIn: parent
            text: String(errorCounts)
            textFormat: Text.PlainText
            color: "white"
            font.family: "Noto Sans"
            font.pixelSize: 18
            font.bold: true
        }
    }

    Rectangle {
        id: box
        x: tab.width
        width: root.width - tab.width
        height: root.height
        color: "white"
        clip: true
        Text {
            id: label
            x: 8
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: errorPopupText
            textFormat: Text.PlainText
            color: "black"
            font.family: "Noto Sans"
            font.pixelSize: 16
            font.bold: true
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (errorPopupIndex < 0 || !errorHistories || errorPopupIndex >= errorHistories.length)
                    return
                var e = errorHistories[errorPopupIndex]
                var info = errorMessageInfo(e.error, e.additionalInfo1, e.additionalInfo2, e.additionalInfo3)
                if (info.length === 0)
                    return
                root.pageJump()
                pageChangeWithParam(info[1], [1])
            }
        }
    }
}

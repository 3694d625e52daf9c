import QtQuick

// A white speech balloon with an icon and one text, framed by pictures that
// add the outline corners, a faint halo, the shadow and the tail.
Rectangle {
    id: body
    color: "white"
    border.color: "black"
    border.width: 2
    radius: 5
    height: 97
    width: Math.max(241, speachIcon.x + speachIcon.width + speachText.anchors.leftMargin
                         + speachText.contentWidth + 21)

    property alias text: speachText.text
    property alias icon: speachIcon

    // Presses on the body stop here; the frame pictures outside take none.
    MouseArea {
        anchors.fill: parent
    }
    Image {
        id: speachIcon
        objectName: "speachIcon"
        x: 17
        y: 18
        source: "qrc:/kvImages/question.png"
    }
    Text {
        id: speachText
        objectName: "speachText"
        anchors.left: speachIcon.right
        anchors.leftMargin: 13
        y: 18
        textFormat: Text.PlainText
        font.pixelSize: 18
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
    }

    Image {
        id: sbbl
        objectName: "sbbl"
        source: "qrc:/kvImages/SpeachBaloonBottomL.png"
        anchors.top: body.bottom
        anchors.topMargin: -6
        anchors.right: body.left
        anchors.rightMargin: -17
    }
    Image {
        objectName: "bottomLeftStrip"
        source: "qrc:/kvImages/SpeachBaloonBottom.png"
        anchors.left: sbbl.right
        anchors.right: sbbc.left
        anchors.top: sbbc.top
        anchors.bottom: sbbc.bottom
    }
    Image {
        id: sbbc
        objectName: "sbbc"
        source: "qrc:/kvImages/SpeachBaloonBottomC.png"
        anchors.top: body.bottom
        anchors.topMargin: -2
        // Centred on the half pixel too, as the body's odd widths need.
        x: (body.width - width) / 2
    }
    Image {
        objectName: "bottomRightStrip"
        source: "qrc:/kvImages/SpeachBaloonBottom.png"
        anchors.left: sbbc.right
        anchors.right: sbbr.left
        anchors.top: sbbc.top
        anchors.bottom: sbbc.bottom
    }
    Image {
        id: sbbr
        objectName: "sbbr"
        source: "qrc:/kvImages/SpeachBaloonBottomR.png"
        anchors.top: body.bottom
        anchors.topMargin: -6
        anchors.left: body.right
        anchors.leftMargin: -6
    }
    Image {
        source: "qrc:/kvImages/SpeachBaloonCenterR.png"
        anchors.left: body.right
        anchors.leftMargin: -2
        anchors.right: sbbr.right
        anchors.top: sbtr.bottom
        anchors.bottom: sbbr.top
    }
    Image {
        id: sbtr
        source: "qrc:/kvImages/SpeachBaloonTopR.png"
        anchors.bottom: body.top
        anchors.bottomMargin: -16
        anchors.left: body.right
        anchors.leftMargin: -6
    }
    Image {
        source: "qrc:/kvImages/SpeachBaloonTop.png"
        anchors.left: sbtl.right
        anchors.right: sbbr.left
        anchors.bottom: body.top
        anchors.bottomMargin: -2
    }
    Image {
        id: sbtl
        source: "qrc:/kvImages/SpeachBaloonTopL.png"
        anchors.bottom: body.top
        anchors.bottomMargin: -6
        anchors.right: body.left
        anchors.rightMargin: -6
    }
    Image {
        source: "qrc:/kvImages/SpeachBaloonCenterL.png"
        anchors.right: body.left
        anchors.rightMargin: -2
        anchors.top: sbtl.bottom
        anchors.bottom: sbbl.top
    }
}

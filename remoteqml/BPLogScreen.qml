import QtQuick
import QtQuick.Controls

// The in-application log as it stood when the screen was opened.
Rectangle {
    id: id_logscreen
    signal closeRequested()

    color: "#445566"
    radius: 5 * g_pt
    border.color: "black"
    border.width: 1 * g_pt

    MouseArea {
        anchors.fill: parent
        onWheel: function (wheel) { wheel.accepted = true }
    }

    Flickable {
        id: f
        x: 5 * g_pt
        y: 5 * g_pt
        width: parent.width - 10 * g_pt
        height: parent.height - 10 * g_pt
        clip: true
        flickableDirection: Flickable.HorizontalAndVerticalFlick
        contentWidth: t.width
        contentHeight: t.height

        Text {
            id: t
            text: bplog.logStr
            textFormat: Text.PlainText
            color: "snow"
            font.pixelSize: 12 * g_pt
            onContentWidthChanged: function () { t.width = Math.max(t.contentWidth, f.width) }
            onContentHeightChanged: function () { t.height = Math.max(t.contentHeight, f.height) }
            Component.onCompleted: {
                width = Math.max(contentWidth, f.width)
                height = Math.max(contentHeight, f.height)
            }
        }

        ScrollBar.vertical: ScrollBar {
            id: s
            parent: f.parent
            anchors.top: f.top
            anchors.right: f.right
            anchors.bottom: f.bottom
            visible: t.contentHeight > f.height
            contentItem: Rectangle {
                implicitWidth: 12 * g_pt
                radius: width / 2
                color: "#B3818181"
                opacity: s.pressed ? 0.9 : 0.7
            }
        }
        ScrollBar.horizontal: ScrollBar {
            id: sh
            parent: f.parent
            anchors.left: f.left
            anchors.bottom: f.bottom
            width: f.width - (s.visible ? s.width : 0)
            visible: t.contentWidth > f.width
            contentItem: Rectangle {
                implicitHeight: 12 * g_pt
                radius: height / 2
                color: "#B3818181"
                opacity: sh.pressed ? 0.9 : 0.7
            }
        }
    }

    Button {
        id: buttonClose
        text: "CLOSE"
        x: parent.width - width - 30 * g_pt
        y: 20 * g_pt
        onClicked: id_logscreen.closeRequested()
    }
}

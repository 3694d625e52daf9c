import QtQuick
import QtQuick.Controls
import "Common"

// White bar over the top of the console screen with a short completion
// message, shown for 2 s. The error strip stays usable inside it.
Popup {
    id: root

    property string text: ""
    property int screenid: 0
    // The error strip reads the screen by this name.
    property alias screenId: root.screenid
    property bool errorPopupOpening: false

    width: 800 * g_pt
    height: 44 * g_pt
    margins: 0
    padding: 0
    modal: false
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        color: "white"
        MouseArea { anchors.fill: parent }
    }

    contentItem: Item {
        Rectangle {
            id: content
            width: 800
            height: 44
            color: "transparent"
            transform: Scale { origin.x: 0; origin.y: 0; xScale: g_pt; yScale: g_pt }
            property bool errorPopupOpening: root.errorPopupOpening

            WvErrorPopup {
                x: 0
                y: 0
                width: 800
                height: 40
            }

            Text {
                x: 32
                height: 44
                verticalAlignment: Text.AlignVCenter
                font.family: "Noto Sans"
                font.pixelSize: 18
                font.bold: true
                color: "black"
                // Completion reports underline names with <u>; nothing else of them is markup.
                textFormat: Text.StyledText
                text: root.markup(root.text)
            }
        }
    }

    // Escapes the message except its underline tags, so a name cannot bring markup.
    function markup(message) {
        return String(message).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
            .replace(/&lt;u&gt;/g, "<u>").replace(/&lt;\/u&gt;/g, "</u>")
    }

    // The error strip asks its host for the screen of an error.
    function pageChangeWithParam(blockId, param, history, force) {
        view1.pageChangeWithParam(blockId, param, history, force)
    }

    Timer {
        id: msgPopupCloseTimer
        interval: 2000
        repeat: false
        onTriggered: root.close()
    }

    onOpened: msgPopupCloseTimer.restart()

    function show(message) {
        text = message
        if (opened || visible)
            close()
        open()
        msgPopupCloseTimer.restart()
    }

    Connections {
        target: manager
        ignoreUnknownSignals: true
        function onMessagePopup(arg_screenid, arg_msg) {
            if (arg_screenid === root.screenid)
                root.show(arg_msg)
        }
    }
}

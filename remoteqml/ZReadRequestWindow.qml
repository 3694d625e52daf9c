import QtQuick
import "ZDebugHex.js" as Hex

// Debug tool: asks the console for one parameter and shows the answer.
Rectangle {
    objectName: "readrequest_window"
    color: "#80121212"
    MouseArea {
        anchors.fill: parent
        onWheel: function (wheel) { wheel.accepted = true }
    }

    function func_send() {
        var did = Hex.parse(id_did.text)
        if (did !== null && Hex.isPassword(did)) {
            console.debug("request did: refused, the network password")
            return
        }
        console.debug("request did", did === null ? id_did.text : did.toString(16))
        if (did !== null)
            manager.hardsim("hsim_readrequest", did, 0)
    }

    Rectangle {
        anchors.centerIn: parent
        width: 800 * g_home_pt
        height: 600 * g_home_pt
        color: "#BABABA"
        border.color: "black"
        border.width: 3 * g_home_pt
        radius: 5 * g_home_pt
        MouseArea { anchors.fill: parent }
        Column {
            x: 5 * g_home_pt
            y: 5 * g_home_pt
            spacing: 5 * g_home_pt
            ZMenuButton {
                objectName: "readrequest_close"
                width: 100 * g_home_pt
                m_text: "close"
                onClicked: readrequest_loader.active = false
            }
            Rectangle {
                width: 100 * g_home_pt
                height: 25 * g_home_pt
                color: "white"
                TextInput {
                    id: id_did
                    objectName: "readrequest_did"
                    anchors.fill: parent
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    font.family: _fontFamilyName
                    font.styleName: _fontStyleName
                    font.pixelSize: 18 * g_home_pt
                    maximumLength: 8
                }
            }
            ZMenuButton {
                objectName: "readrequest_send"
                width: 100 * g_home_pt
                m_text: "send"
                onClicked: func_send()
            }
            ZText {
                objectName: "readrequest_result"
                font.pixelSize: 18 * g_home_pt
                color: "black"
                textFormat: Text.PlainText
                text: manager.appReadResultHex
            }
        }
    }
}

import QtQuick
import "ZDebugHex.js" as Hex

// Debug tool: reads a value of the parameter bank or feeds one in as if the
// console had sent it. Leaves the rest of the window usable.
Item {
    id: id_tool
    objectName: "didbank_window"

    // A password DID sends nothing and shows no value.
    function func_refused(did) {
        if (!Hex.isPassword(did))
            return false
        console.debug("request did: refused, the network password")
        return true
    }
    function func_check() {
        var did = Hex.parse(id_did.text)
        if (did === null) {
            console.debug("request did", id_did.text)
            return
        }
        g_str_did = id_did.text
        if (func_refused(did))
            return
        console.debug("request did", did.toString(16))
        manager.hardsim("hsim_didbank_value", did, 0)
    }
    function func_write() {
        g_str_did = id_did.text
        g_str_data = id_data.text
        // The data field is hexadecimal too, whatever its label says.
        var did = Hex.parse(id_did.text)
        var data = Hex.parse(id_data.text)
        if (did === null || data === null || func_refused(did))
            return
        manager.receiveDid(did, data)
    }
    function func_move(toRight, toBottom) {
        id_box.x = toRight ? width - id_box.width : 0
        id_box.y = toBottom ? height - id_box.height : 0
    }

    Rectangle {
        id: id_box
        objectName: "didbank_box"
        width: 256 * g_home_pt
        height: 182 * g_home_pt
        color: "#BABABA"
        border.color: "black"
        border.width: 3 * g_home_pt
        radius: 5 * g_home_pt
        // Centred on each opening; a move replaces the centring until the window closes.
        x: (id_tool.width - width) / 2
        y: (id_tool.height - height) / 2
        MouseArea { anchors.fill: parent }
        Column {
            x: 5 * g_home_pt
            y: 5 * g_home_pt
            width: parent.width - 10 * g_home_pt
            spacing: 2 * g_home_pt
            Row {
                anchors.right: parent.right
                spacing: 5 * g_home_pt
                ZMenuButton {
                    objectName: "didbank_check"
                    width: 58 * g_home_pt
                    height: 30 * g_home_pt
                    m_text: "check"
                    onClicked: id_tool.func_check()
                }
                Item { width: 30 * g_home_pt; height: 1 }
                ZMenuButton {
                    objectName: "didbank_write"
                    width: 58 * g_home_pt
                    height: 30 * g_home_pt
                    m_text: "write"
                    onClicked: id_tool.func_write()
                }
            }
            Item { width: 1; height: 10 * g_home_pt }
            Grid {
                columns: 2
                spacing: 5 * g_home_pt
                ZText {
                    font.pixelSize: 14 * g_home_pt
                    color: "black"
                    text: "DID (Hex)"
                }
                Rectangle {
                    width: 100 * g_home_pt
                    height: 25 * g_home_pt
                    color: "white"
                    TextInput {
                        id: id_did
                        objectName: "didbank_did"
                        anchors.fill: parent
                        verticalAlignment: TextInput.AlignVCenter
                        clip: true
                        font.family: _fontFamilyName
                        font.styleName: _fontStyleName
                        font.pixelSize: 18 * g_home_pt
                        maximumLength: 8
                        text: g_str_did
                        KeyNavigation.tab: id_data
                    }
                }
                ZText {
                    font.pixelSize: 14 * g_home_pt
                    color: "black"
                    text: "Data (decimal)"
                }
                Rectangle {
                    width: 100 * g_home_pt
                    height: 25 * g_home_pt
                    color: "white"
                    TextInput {
                        id: id_data
                        objectName: "didbank_data"
                        anchors.fill: parent
                        verticalAlignment: TextInput.AlignVCenter
                        clip: true
                        font.family: _fontFamilyName
                        font.styleName: _fontStyleName
                        font.pixelSize: 18 * g_home_pt
                        maximumLength: 8
                        text: g_str_data
                        KeyNavigation.tab: id_did
                    }
                }
            }
            Item { width: 1; height: 10 * g_home_pt }
            Row {
                spacing: 5 * g_home_pt
                Repeater {
                    model: [
                        { name: "didbank_bottom_left", text: "\u2199" },
                        { name: "didbank_bottom_right", text: "\u2198" },
                        { name: "didbank_top_right", text: "\u2197" },
                        { name: "didbank_close", text: "close" }
                    ]
                    ZMenuButton {
                        objectName: modelData.name
                        width: 58 * g_home_pt
                        height: 30 * g_home_pt
                        m_text: modelData.text
                        onClicked: {
                            switch (index) {
                            case 0: id_tool.func_move(false, true); break
                            case 1: id_tool.func_move(true, true); break
                            case 2: id_tool.func_move(true, false); break
                            default: id_didbank_value_loader.active = false; break
                            }
                        }
                    }
                }
            }
        }
    }
}

import QtQuick
import Zatta 1.0

// Connection screen: consoles found on the network, a typed address, and the
// four offline-editor buttons. A login is tested first; only a good result
// switches the data manager to the console.
Rectangle {
    id: id_root
    objectName: "zsselect"
    color: "#0d0d0d"

    property string m_loginarg_ipaddr: ""
    property string m_loginarg_password: ""
    property int m_reuslt_code: 0
    property string m_result_ip: ""
    readonly property var m_result_msg: [
        "Success",
        "Wrong Password",
        "Timeout",
        "Unexpected Error (1)",
        "Unexpected Error (2)",
        "Unexpected Error (3)",
        "Unexpected Error (4)",
        "Cannot Connect Host",
        "Another User Already Connected",
        "Connection Closed",
        "Testing Phase Now... handshake failure",
        "Device busy. Try again."
    ]
    readonly property bool m_f_offline_buttons_shown: zatta.platformType !== Zatta.PlatformType_IOS || g_f_debug_mode > 0

    // A code the table does not know shows its number.
    function func_result_text(code) {
        return (code >= 0 && code < m_result_msg.length) ? m_result_msg[code] : String(code)
    }
    function func_error_message() {
        return "ERROR: " + func_result_text(m_reuslt_code) + " : " + m_result_ip
    }

    function func_set_initializing(arg_f) {
        id_mainWindow.m_f_start_pending = arg_f
        manager.setAppInitializingScreen(arg_f)
    }

    function func_clear_selection() {
        id_machinelist.m_selectedIndex = null
        id_manual_ip.m_f_selected = false
    }

    function func_selected(arg_numScreen, arg_f_offline, arg_ipaddr, arg_netPassword, arg_f_dp) {
        if (arg_numScreen !== 2 && arg_numScreen !== 3) {
            console.error("func_selected: screen count must be 2 or 3, not", arg_numScreen)
            return
        }
        var dp = arg_f_dp === true
        if (arg_f_offline) {
            if (!manager.notDoubleBoot()) {
                manager.sig_messageDisplay("Offline editor is already running.")
                func_set_initializing(false)
                return
            }
        }
        func_set_initializing(true)
        manager.ulx_changeModel(arg_numScreen, arg_f_offline, arg_ipaddr, arg_netPassword, dp)
        id_select_screen.active = false
    }

    function func_offline_pressed(arg_button, arg_timer) {
        arg_button.forceActiveFocus()
        func_set_initializing(true)
        func_clear_selection()
        arg_timer.start()
    }

    Component.onCompleted: {
        id_mainWindow.m_f_start_pending = false
        zupnp.udpStartStop(true)
    }
    Component.onDestruction: {
        if (zupnp)
            zupnp.udpStartStop(false)
    }

    Connections {
        target: g_precone
        ignoreUnknownSignals: true
        function onSig_result(arg_PreConnectResult, arg_modelType, arg_ipaddr, arg_netPassword) {
            zatta.bplog_out("onSig_result " + arg_PreConnectResult + " " + arg_modelType + " " + arg_ipaddr)
            if (arg_PreConnectResult === 0) {
                id_root.func_selected(arg_modelType === 0 ? 2 : 3, false, arg_ipaddr, arg_netPassword, false)
                return
            }
            id_root.func_set_initializing(false)
            id_root.func_clear_selection()
            id_root.m_reuslt_code = arg_PreConnectResult
            id_root.m_result_ip = arg_ipaddr
            id_no_host.visible = true
            zatta.bplog_out(id_root.func_error_message())
        }
    }

    Timer {
        id: id_timer_list
        interval: 100
        repeat: false
        onTriggered: g_precone.startConnectTest(id_root.m_loginarg_ipaddr, id_root.m_loginarg_password, false)
    }

    // A click anywhere not taken by a control ends any editing.
    MouseArea {
        anchors.fill: parent
        onClicked: id_root.forceActiveFocus()
    }

    Image {
        id: id_bg
        objectName: "zsselect_background"
        anchors.top: parent.top
        anchors.right: parent.right
        width: 907 * g_pt
        height: 748 * g_pt
        fillMode: Image.PreserveAspectFit
        source: "qrc:/remoteimage/back0_sawedoff.png"

        Image {
            x: 29 * g_pt
            y: 24 * g_pt
            width: 226 * g_pt
            height: 120 * g_pt
            source: "qrc:/remoteimage/zsselect_text.png"
        }
        ZText {
            id: id_version
            objectName: "version_text"
            x: 56 * g_pt
            y: 125 * g_pt
            height: 17 * g_pt
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 15 * g_pt
            color: "#7e7e7e"
            textFormat: Text.PlainText
            text: manager && manager.firmwareVersions && manager.firmwareVersions.appVer !== undefined
                  ? manager.firmwareVersions.appVer : ""
        }
        ZText {
            objectName: "debug_mode_label"
            x: id_version.x
            anchors.top: id_version.bottom
            height: 20 * g_pt
            font.pixelSize: 15 * g_pt
            color: "#CC0000"
            text: "Debug Mode"
            visible: g_f_debug_mode !== 0
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    zatta.bplog_refresh()
                    id_mainWindow.open_log()
                }
            }
        }

        ZText {
            objectName: "offline_label"
            x: 31 * g_pt
            y: 202 * g_pt
            font.pixelSize: 18 * g_pt
            color: "#adbdff"
            text: "Offline Editor"
            visible: id_root.m_f_offline_buttons_shown
        }

        Repeater {
            // 16, 16 dp, 24, 24 dp.
            model: [
                { name: "offline16", x: 29, y: 233, screens: 2, dp: false, img: "zsselect_black16.svg" },
                { name: "offline16dp", x: 186, y: 233, screens: 2, dp: true, img: "zsselect_black16dp.svg" },
                { name: "offline24", x: 29, y: 304, screens: 3, dp: false, img: "zsselect_black24.svg" },
                { name: "offline24dp", x: 186, y: 304, screens: 3, dp: true, img: "zsselect_black24dp.svg" }
            ]
            ZPTextButton {
                id: id_offline_button
                objectName: modelData.name
                x: modelData.x * g_pt
                y: modelData.y * g_pt
                width: 140 * g_pt
                height: 60 * g_pt
                visible: id_root.m_f_offline_buttons_shown
                m_Rectangle.radius: 9 * g_pt
                m_Rectangle.color: (pressed || id_offline_timer.running) ? "#41ccff" : "#dcdcdc"
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: modelData.dp ? 20 * g_pt : (parent.height - height) / 2
                    height: (modelData.dp ? 26 : 20) * g_pt
                    fillMode: Image.PreserveAspectFit
                    sourceSize.height: height
                    source: "qrc:/remoteimage/" + modelData.img
                }
                Timer {
                    id: id_offline_timer
                    objectName: "timer_" + modelData.name
                    interval: 100
                    repeat: false
                    onTriggered: id_root.func_selected(modelData.screens, true, "", "", modelData.dp)
                }
                onClicked: id_root.func_offline_pressed(id_offline_button, id_offline_timer)
            }
        }

        // Manual address.
        Rectangle {
            id: id_manual_ip
            objectName: "manual_ip"
            property bool m_f_selected: false
            function selectIt() {
                id_machinelist.m_selectedIndex = null
                m_f_selected = true
            }
            x: 29 * g_pt
            y: 448 * g_pt
            width: 297 * g_pt
            height: 155 * g_pt
            radius: 9 * g_pt
            color: m_f_selected ? "#41ccff" : "#646464"

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    id_manual_ip.forceActiveFocus()
                    id_manual_ip.selectIt()
                }
            }
            ZText {
                x: 21 * g_pt
                y: 15 * g_pt
                font.pixelSize: 15 * g_pt
                color: id_manual_ip.m_f_selected ? "black" : "white"
                text: "IP Address"
            }
            Rectangle {
                id: id_manual_ip_box
                x: 20 * g_pt
                y: 38 * g_pt
                width: 192 * g_pt
                height: 36 * g_pt
                radius: 6 * g_pt
                color: "#dcdcdc"
                border.color: "black"
                border.width: id_manual_ip.m_f_selected ? 1 * g_pt : 0
                ZTextInputNoFocusRobber {
                    id: id_manual_ip_address
                    objectName: "manual_ip_address"
                    anchors.fill: parent
                    anchors.leftMargin: 6 * g_pt
                    anchors.rightMargin: 6 * g_pt
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    font.pixelSize: 16 * g_pt
                    text: datasettings.manualIp
                    validator: validator_ipaddress
                    function hookFocusTrue() { id_manual_ip.selectIt() }
                }
                ZWaku {
                    m_trg_visible: id_manual_ip_address
                    radius: id_manual_ip_box.radius
                }
            }
            Rectangle {
                id: id_manual_pw_box
                x: 80 * g_pt
                y: 112 * g_pt
                width: 130 * g_pt
                height: 36 * g_pt
                radius: 5 * g_pt
                color: id_manual_ip.m_f_selected ? "#dcdcdc" : "#8b8b8b"
                ZTextInputNoFocusRobber {
                    id: id_manual_ip_passwd
                    objectName: "manual_ip_passwd"
                    anchors.fill: parent
                    anchors.leftMargin: 6 * g_pt
                    anchors.rightMargin: 6 * g_pt
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    font.pixelSize: 16 * g_pt
                    color: "black"
                    // Masked at once: a visible last character would show the password.
                    echoMode: TextInput.Password
                    passwordMaskDelay: 0
                    text: datasettings.manualPassword
                    validator: validator_kb_16char
                    function hookFocusTrue() { id_manual_ip.selectIt() }
                }
                ZText {
                    anchors.centerIn: parent
                    font.pixelSize: 16 * g_pt
                    color: id_manual_ip.m_f_selected ? "#747474" : "black"
                    text: "Password"
                    visible: id_manual_ip_passwd.text.length === 0
                }
                ZWaku {
                    m_trg_visible: id_manual_ip_passwd
                    radius: id_manual_pw_box.radius
                }
            }
            ZPTextButton {
                id: id_manual_login
                objectName: "manual_login"
                x: 215 * g_pt
                y: 112 * g_pt
                width: 74 * g_pt
                height: 36 * g_pt
                m_Rectangle.radius: 5 * g_pt
                m_Rectangle.color: id_manual_ip.m_f_selected ? "#dcdcdc" : "#8b8b8b"
                m_text: "Login"
                m_color: "black"
                m_id_text.font.pixelSize: 15 * g_pt
                onClicked: {
                    id_manual_login.forceActiveFocus()
                    datasettings.manualIp = id_manual_ip_address.text
                    id_root.func_set_initializing(true)
                    id_timer_manual.start()
                }
            }
            Timer {
                id: id_timer_manual
                interval: 100
                repeat: false
                onTriggered: g_precone.startConnectTest(id_manual_ip_address.text, id_manual_ip_passwd.text, true)
            }
        }

        // Consoles found on the network.
        ListView {
            id: id_machinelist
            objectName: "machinelist"
            property var m_selectedIndex: null
            property var machine_list_len: zupnp ? zupnp.machineList.length : 0
            x: 360 * g_pt
            y: 0
            width: 410 * g_pt
            height: id_bg.height
            spacing: 30 * g_pt
            clip: true
            model: zupnp ? zupnp.machineList : []

            MouseArea {
                anchors.fill: parent
                z: -1
                onClicked: id_root.forceActiveFocus()
            }

            header: Item {
                width: 410 * g_pt
                height: id_machinelist.count === 0 ? 0 : 30 * g_pt
            }
            footer: Column {
                objectName: "placeholders"
                Repeater {
                    model: Math.max(0, 4 - id_machinelist.count)
                    Column {
                        Item { width: 1; height: 30 * g_pt }
                        Rectangle {
                            objectName: "placeholder_card"
                            width: 410 * g_pt
                            height: 150 * g_pt
                            radius: 10 * g_pt
                            color: "#646464"
                            opacity: 0.35
                        }
                    }
                }
            }

            delegate: Rectangle {
                id: id_card
                objectName: "console_card"
                property bool f_selected: id_machinelist.m_selectedIndex === index
                property string m_ipaddr_keep: ""
                property int m_modelId: modelData ? modelData.modelId : 0
                function selectIt() {
                    id_machinelist.m_selectedIndex = index
                    id_manual_ip.m_f_selected = false
                }
                width: 410 * g_pt
                height: 150 * g_pt
                radius: 8 * g_pt
                color: f_selected ? "#41ccff" : "#646464"

                Component.onCompleted: {
                    if (!modelData)
                        return
                    m_ipaddr_keep = modelData.ipaddr
                    // Offered only when both the name and the address match what was stored.
                    id_passwd_in_list.text = datasettings.getPassword(modelData.nickName, modelData.ipaddr)
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        id_card.forceActiveFocus()
                        id_card.selectIt()
                    }
                }
                ZText {
                    objectName: "card_name"
                    x: 22 * g_pt
                    y: 20 * g_pt
                    font.pixelSize: 24 * g_pt
                    color: id_card.f_selected ? "black" : "white"
                    textFormat: Text.PlainText
                    text: modelData ? modelData.nickName : ""
                }
                Image {
                    x: 22 * g_pt
                    y: 88 * g_pt
                    width: 122 * g_pt
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/remoteimage/zsselect-" + (id_card.f_selected ? "black" : "gray")
                            + (id_card.m_modelId === 0 ? "16-16dp" : "24-24dp") + ".svg"
                }
                ZText {
                    objectName: "card_address"
                    x: 22 * g_pt
                    y: 118 * g_pt
                    font.pixelSize: 16 * g_pt
                    color: id_card.f_selected ? "black" : "white"
                    textFormat: Text.PlainText
                    text: modelData ? modelData.ipaddr : ""
                }
                Rectangle {
                    id: id_card_pw_box
                    x: 193 * g_pt
                    y: 110 * g_pt
                    width: 130 * g_pt
                    height: 35 * g_pt
                    radius: 5 * g_pt
                    color: id_card.f_selected ? "#dcdcdc" : "#8b8b8b"
                    ZTextInputNoFocusRobber {
                        id: id_passwd_in_list
                        objectName: "passwd_in_list"
                        anchors.fill: parent
                        anchors.leftMargin: 6 * g_pt
                        anchors.rightMargin: 6 * g_pt
                        verticalAlignment: TextInput.AlignVCenter
                        clip: true
                        font.pixelSize: 16 * g_pt
                        color: "black"
                        echoMode: TextInput.Password
                        passwordMaskDelay: 0
                        function hookFocusTrue() { id_card.selectIt() }
                    }
                    ZText {
                        anchors.centerIn: parent
                        font.pixelSize: 16 * g_pt
                        color: id_card.f_selected ? "#747474" : "black"
                        text: "Password"
                        visible: id_passwd_in_list.text.length === 0
                    }
                    ZWaku {
                        m_trg_visible: id_passwd_in_list
                        radius: id_card_pw_box.radius
                    }
                }
                ZPTextButton {
                    id: id_card_login
                    objectName: "card_login"
                    x: 329 * g_pt
                    y: 110 * g_pt
                    width: 74 * g_pt
                    height: 35 * g_pt
                    m_Rectangle.radius: 5 * g_pt
                    m_Rectangle.color: id_card.f_selected ? "#dcdcdc" : "#8b8b8b"
                    m_text: "Login"
                    m_color: "black"
                    m_id_text.font.pixelSize: 15 * g_pt
                    onClicked: {
                        id_card_login.forceActiveFocus()
                        id_root.m_loginarg_ipaddr = id_card.m_ipaddr_keep
                        id_root.m_loginarg_password = id_passwd_in_list.text
                        id_root.func_set_initializing(true)
                        id_timer_list.start()
                    }
                }
            }
        }
    }

    // Look-alike of the left key column before a console is connected.
    Item {
        x: 0
        y: 0
        width: g_left_width
        height: parent.height
        clip: true
        Column {
            Text {
                x: 3 * g_pt
                height: 17 * g_pt
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 12 * g_pt
                color: "#4d4d4d"
                text: "FADER LAYER"
            }
            Grid {
                x: 1 * g_pt
                columns: 3
                Repeater {
                    model: 21
                    ZPDummyButton {
                        height: g_left_faderlayer_button_height
                        m_rect_color: "#202020"
                    }
                }
            }
            Text {
                x: 3 * g_pt
                height: 17 * g_pt
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 12 * g_pt
                color: "#4d4d4d"
                text: "USER KEY"
                visible: g_f_offline_mode
            }
            Grid {
                x: 1 * g_pt
                columns: 3
                visible: g_f_offline_mode
                Repeater {
                    model: ["A", "B", "C", "D", "E", "F", "1", "5", "9", "2", "6", "10", "3", "7", "11", "4", "8", "12"]
                    ZPDummyButton {
                        m_keyname: modelData
                    }
                }
            }
        }
    }

    // Result of a failed login.
    Rectangle {
        id: id_no_host
        objectName: "no_host"
        anchors.centerIn: parent
        width: 800 * g_pt
        height: 600 * g_pt
        color: "#BABABA"
        border.color: "black"
        border.width: 3 * g_pt
        radius: 5 * g_pt
        visible: false
        MouseArea {
            anchors.fill: parent
            onWheel: function (wheel) { wheel.accepted = true }
        }
        Column {
            anchors.centerIn: parent
            spacing: 40 * g_pt
            ZText {
                id: text_message
                objectName: "text_message"
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 18 * g_pt
                color: "black"
                textFormat: Text.PlainText
                text: id_root.func_error_message()
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 140 * g_pt
                ZPTextButton {
                    id: id_no_host_ok
                    objectName: "no_host_ok"
                    width: 220 * g_pt
                    height: 50 * g_pt
                    m_Rectangle.radius: 5 * g_pt
                    m_Rectangle.border.color: "#707070"
                    m_Rectangle.border.width: 1 * g_pt
                    m_Rectangle.color: "#E4E4E4"
                    m_text: "OK"
                    m_color: "black"
                    m_id_text.font.pixelSize: 18 * g_pt
                    onClicked: {
                        id_no_host_ok.forceActiveFocus()
                        id_no_host.visible = false
                    }
                }
            }
        }
    }

    BPEnterDebugMode {
        objectName: "enter_debug_mode"
    }
}

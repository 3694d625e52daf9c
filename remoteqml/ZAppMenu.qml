import QtQuick
import QtQuick.Controls
import Zatta 1.0
import WvViewManager 1.0

// The remote's own menu over the whole window. Actions that close the menu run
// in the window, which outlives this item.
Rectangle {
    id: id_appmenu
    objectName: "appmenu"
    color: "#80121212"

    readonly property string m_model_text: (manager.numScreens === 3 ? "Aurivox 24" : "Aurivox 16")
                                           + (manager.isAurivoxDp ? "dp" : "")
    readonly property string m_hint_text: {
        if (zatta.platformType === Zatta.PlatformType_IOS)
            return " "
        var key = zatta.platformType === Zatta.PlatformType_Mac ? "command" : "control"
        return "(You can temporarily reverse it while holding down the " + key + " key.)"
    }

    function func_debug_text(index) {
        switch (index) {
        case 0: return "meter/rta:" + (g_debugstr_type % g_num_debugstr_type)
        case 1: return "didbank val"
        case 2: return "debug Info"
        case 3: return "encoder"
        case 4: return "Meter" + (manager.appMeterEnable ? "ON" : "OFF")
        case 5: return "Read Request"
        }
        return "log"
    }

    MouseArea {
        anchors.fill: parent
        onWheel: function (wheel) { wheel.accepted = true }
    }

    Rectangle {
        id: id_panel
        objectName: "appmenu_panel"
        anchors.centerIn: parent
        width: 800 * g_home_pt
        height: 600 * g_home_pt
        color: "#BABABA"
        border.color: "black"
        border.width: 3 * g_home_pt
        radius: 5 * g_home_pt

        BPEnterDebugMode {
            objectName: "appmenu_debug_entry"
            sq: 42 * g_home_pt
        }

        Column {
            x: 3 * g_home_pt
            y: 3 * g_home_pt
            width: 800 * g_home_pt

            Item { width: 1; height: 29 * g_home_pt }
            Rectangle {
                id: id_info
                anchors.horizontalCenter: parent.horizontalCenter
                width: 660 * g_home_pt
                height: 115 * g_home_pt
                radius: 8 * g_home_pt
                color: "#a8a8a8"
                readonly property real gray_sukima: (height - 3 * id_mode_label.height) / 5
                Column {
                    Item { width: 1; height: id_info.gray_sukima }
                    Row {
                        ZText {
                            width: 324 * g_home_pt
                            horizontalAlignment: Text.AlignRight
                            font.pixelSize: 18 * g_home_pt
                            color: "black"
                            text: "Model : "
                        }
                        ZText {
                            objectName: "appmenu_model"
                            font.pixelSize: 18 * g_home_pt
                            color: "black"
                            textFormat: Text.PlainText
                            text: id_appmenu.m_model_text
                        }
                    }
                    Item { width: 1; height: id_info.gray_sukima }
                    Row {
                        ZText {
                            width: 324 * g_home_pt
                            horizontalAlignment: Text.AlignRight
                            font.pixelSize: 18 * g_home_pt
                            color: "black"
                            text: "Machine Name : "
                        }
                        ZText {
                            objectName: "appmenu_machine_name"
                            font.pixelSize: 18 * g_home_pt
                            color: "black"
                            textFormat: Text.PlainText
                            text: manager.network ? manager.network.machineName : ""
                        }
                    }
                    Item { width: 1; height: id_info.gray_sukima }
                    Row {
                        ZText {
                            id: id_mode_label
                            width: 324 * g_home_pt
                            horizontalAlignment: Text.AlignRight
                            font.pixelSize: 18 * g_home_pt
                            color: "black"
                            text: "Mode : "
                        }
                        ZText {
                            objectName: "appmenu_mode"
                            font.pixelSize: 18 * g_home_pt
                            color: "black"
                            text: g_f_offline_mode ? "OFFLINE EDITOR" : "REMOTE MODE"
                        }
                    }
                }
            }

            Item { width: 1; height: 22 * g_home_pt }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 15 * g_home_pt
                ZMenuButton {
                    objectName: "appmenu_custom_layer_name"
                    width: 220 * g_home_pt
                    height: 50 * g_home_pt
                    m_text: "Custom Layer Name"
                    onClicked: id_customlayer_loader.active = true
                }
                ZMenuButton {
                    objectName: "appmenu_full_meter"
                    width: 210 * g_home_pt
                    height: 50 * g_home_pt
                    m_text: "Full Meter Display"
                    onClicked: id_mainWindow.func_appmenu_fulldisplay(WvViewManager.KMeterView)
                }
                ZMenuButton {
                    objectName: "appmenu_full_userkey"
                    width: 310 * g_home_pt
                    height: 50 * g_home_pt
                    m_text: "Full User Key Extension Display"
                    onClicked: id_mainWindow.func_appmenu_fulldisplay(WvViewManager.KUserKeyExtensionView)
                }
            }

            // Virtual option cards: the offline editor only.
            Item { width: 1; height: 28 * g_home_pt; visible: g_f_offline_mode }
            ZMenuHeading {
                objectName: "appmenu_slot_heading"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: g_f_offline_mode
                m_text: "Virtual Slot Setting"
            }
            Item { width: 1; height: 2 * g_home_pt; visible: g_f_offline_mode }
            Row {
                objectName: "appmenu_slot_row"
                anchors.horizontalCenter: parent.horizontalCenter
                height: 70 * g_home_pt
                spacing: 60 * g_home_pt
                visible: g_f_offline_mode
                Repeater {
                    // Not made at all in remote mode: a selector sends its setting when made.
                    model: g_f_offline_mode ? 2 : 0
                    Item {
                        width: id_slot_box.width
                        height: parent.height
                        ZText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: id_slot_box.top
                            anchors.bottomMargin: 8 * g_home_pt
                            font.pixelSize: 18 * g_home_pt
                            color: "black"
                            text: "Slot " + (index + 1)
                        }
                        ZSlotComboBox {
                            id: id_slot_box
                            objectName: "appmenu_slot_" + index
                            anchors.bottom: parent.bottom
                            m_slot_index: index
                            m_slot: manager.slot[index].type
                        }
                    }
                }
            }

            Item { width: 1; height: 34 * g_home_pt }
            ZMenuHeading {
                anchors.horizontalCenter: parent.horizontalCenter
                m_text: "Amount of parameter change when dragging"
            }
            Item { width: 1; height: 12 * g_home_pt }
            ZMenuComboBox {
                objectName: "appmenu_drag_step"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200 * g_home_pt
                model: ["Large step", "Small step"]
                currentIndex: datasettings.dragFineCoarse
                onActivated: function (index) { datasettings.dragFineCoarse = index }
            }
            ZText {
                objectName: "appmenu_hint"
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 14 * g_home_pt
                color: "black"
                text: id_appmenu.m_hint_text
            }
            Item { width: 1; height: 14 * g_home_pt }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 715 * g_home_pt
                height: 1
                color: "black"
            }
        }

        ZMenuButton {
            objectName: "appmenu_lock_setup"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 22 * g_home_pt
            width: 130 * g_home_pt
            height: 40 * g_home_pt
            m_text: "Lock Setup"
            onClicked: id_mainWindow.func_appmenu_lock_setup()
        }
        ZMenuButton {
            id: id_disconnect_button
            objectName: "appmenu_disconnect"
            anchors.right: parent.right
            anchors.rightMargin: 81 * g_home_pt
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 22 * g_home_pt
            width: 130 * g_home_pt
            height: 40 * g_home_pt
            m_text: "Disconnect"
            onClicked: id_disconnect_popup.visible = true
        }
        Image {
            anchors.horizontalCenter: id_disconnect_button.horizontalCenter
            anchors.bottom: id_disconnect_button.top
            anchors.bottomMargin: 12 * g_home_pt
            width: sourceSize.width * g_home_pt
            height: sourceSize.height * g_home_pt
            source: "qrc:/remoteimage/zmenu-disconnect.svg"
        }
        ZText {
            objectName: "appmenu_version"
            anchors.left: parent.left
            anchors.leftMargin: 45 * g_home_pt
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24 * g_home_pt
            font.pixelSize: 18 * g_home_pt
            color: "#2c2c2c"
            textFormat: Text.PlainText
            text: "Vantrel Aurivox Control \n" + manager.firmwareVersions.appVer
        }
        Image {
            anchors.top: parent.top
            anchors.topMargin: 13 * g_home_pt
            anchors.right: parent.right
            anchors.rightMargin: 17 * g_home_pt
            width: 44 * g_home_pt
            height: 44 * g_home_pt
            fillMode: Image.Stretch
            source: "qrc:/remoteimage/zmenu_batten.png"
            MouseArea {
                objectName: "appmenu_close"
                anchors.fill: parent
                onClicked: id_appmenu_loader.active = false
            }
        }

        // Debug tools.
        Column {
            objectName: "appmenu_debug_tools"
            anchors.left: parent.left
            anchors.leftMargin: 10 * g_home_pt
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 50 * g_home_pt
            spacing: 10 * g_home_pt
            visible: g_f_debug_mode > 0
            ZText {
                font.pixelSize: 12 * g_home_pt
                color: "white"
                text: "debug tool"
            }
            Repeater {
                model: ["debug_meter_rta", "debug_didbank", "debug_info_button", "debug_encoder", "debug_meter",
                    "debug_read_request", "debug_log"]
                ZMenuButton {
                    objectName: modelData
                    width: 100 * g_home_pt
                    height: 30 * g_home_pt
                    m_text: id_appmenu.func_debug_text(index)
                    m_id_text.font.pixelSize: 12 * g_home_pt
                    onClicked: id_mainWindow.func_debug_tool(index)
                }
            }
        }
    }

    // Disconnect confirmation.
    Rectangle {
        id: id_disconnect_popup
        objectName: "appmenu_disconnect_popup"
        anchors.centerIn: parent
        width: 800 * g_home_pt
        height: 600 * g_home_pt
        color: "#BABABA"
        border.color: "black"
        border.width: 3 * g_home_pt
        radius: 5 * g_home_pt
        visible: false
        MouseArea {
            anchors.fill: parent
            onWheel: function (wheel) { wheel.accepted = true }
        }
        Column {
            anchors.centerIn: parent
            spacing: 40 * g_home_pt
            ZText {
                objectName: "appmenu_disconnect_text"
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 18 * g_home_pt
                color: "black"
                text: g_f_offline_mode
                      ? "Do you want to save changes before closing the app? \n (The saved changes will automatically be loaded when reopening the app.)"
                      : "Disconnecting..."
            }
            Row {
                x: 5 * g_home_pt
                spacing: 20 * g_home_pt
                visible: g_f_offline_mode
                Repeater {
                    model: [
                        { name: "appmenu_save_and_disconnect", text: "Save and Disconnect", w: 280 },
                        { name: "appmenu_disconnect_without_save", text: "Disconnect without Save", w: 280 },
                        { name: "appmenu_disconnect_cancel_offline", text: "Cancel", w: 150 }
                    ]
                    ZMenuButton {
                        objectName: modelData.name
                        width: modelData.w * g_home_pt
                        m_text: modelData.text
                        onClicked: {
                            if (index === 2)
                                id_disconnect_popup.visible = false
                            else
                                id_mainWindow.func_app_disconnect(index === 0)
                        }
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 40 * g_home_pt
                visible: !g_f_offline_mode
                ZMenuButton {
                    objectName: "appmenu_disconnect_ok"
                    width: 220 * g_home_pt
                    height: 50 * g_home_pt
                    m_text: "OK"
                    onClicked: id_mainWindow.func_app_disconnect(false)
                }
                ZMenuButton {
                    objectName: "appmenu_disconnect_cancel"
                    width: 220 * g_home_pt
                    height: 50 * g_home_pt
                    m_text: "Cancel"
                    onClicked: id_disconnect_popup.visible = false
                }
            }
        }
    }

    Loader {
        id: id_customlayer_loader
        objectName: "customlayer_loader"
        active: false
        anchors.fill: parent
        sourceComponent: Component {
            ZCustomLayerNameDialog {
                onClosed: id_customlayer_loader.active = false
            }
        }
    }
}

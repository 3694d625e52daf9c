import QtQuick
import "ZAreaTables.js" as Tables

// Left column: the snapshot last selected, the fader-layer keys and the user keys.
Item {
    id: id_root
    objectName: "left_area"
    clip: true

    // ---- snapshot indicator --------------------------------------------------------
    readonly property QtObject m_settings: manager ? manager.settings : null
    readonly property QtObject m_snapshot: {
        var list = m_settings ? m_settings.snapshotList : null
        var i = m_settings ? m_settings.currentSnapshotIndex : -1
        return list && i >= 0 && i < list.length ? list[i] : null
    }
    readonly property bool m_snapshot_preset: m_snapshot ? m_snapshot.preset : false
    readonly property int m_snapshot_number: m_snapshot ? m_snapshot.number : 0
    readonly property bool m_snapshot_blinking: m_snapshot !== null && m_settings.lastSnapshotIndex
                                                !== Tables.snapshotRecallIndex(m_snapshot_number, m_snapshot_preset)
    readonly property color m_snapshot_text_colour: m_snapshot_blinking && g_f_snapshot_blink ? "#818181" : "#000000"
    readonly property color m_snapshot_bar_colour: m_snapshot_blinking && g_f_snapshot_blink ? "#818181" : "#595959"

    // ---- fader-layer keys ---------------------------------------------------------------
    readonly property QtObject m_customNames: manager ? manager.customLayerName : null
    readonly property var m_layerNames: Tables.layerNames(g_kishu, m_customNames
        ? [m_customNames.customLayerName1, m_customNames.customLayerName2, m_customNames.customLayerName3,
           m_customNames.customLayerName4, m_customNames.customLayerName5, m_customNames.customLayerName6,
           m_customNames.customLayerName7] : [])
    readonly property var m_layerAssign: manager ? manager.layerKeyAssign : []
    readonly property var m_keyColour: manager && manager.layerSetup ? manager.layerSetup.keyColor : []
    readonly property var m_palette: ({
        uiColorBlue: uiColorBlue, uiColorSkyBlue: uiColorSkyBlue, uiColorGreen: uiColorGreen,
        uiColorLightGreen: uiColorLightGreen, uiColorYellow: uiColorYellow, uiColorOrange: uiColorOrange,
        uiColorRed: uiColorRed, uiColorPink: uiColorPink, uiColorViolet: uiColorViolet, uiColorWhite: uiColorWhite,
        uiColorOffGray: uiColorOffGray })
    readonly property real m_layerKeyWidth: g_numScreens === 3 ? g_left_3rds : g_left_half

    function func_layer_key_clicked(index) {
        var row = Math.floor(index / g_numScreens)
        if (!Tables.layerKeyClickable(index, Tables.at(m_layerAssign, row, Tables.kNoLayer), g_f_keylock_LayerKeys,
                                      g_blkIndexes[0], g_numScreens))
            return
        id_main_gamen_loader.item.changeScreen(index)
    }

    // ---- user keys ------------------------------------------------------------------------
    readonly property bool m_userkey_wide: 2 * g_left_userkey_button_height < g_left_3rds
    function func_text(text) {
        return Tables.userKeyLabel(text, m_userkey_wide)
    }
    function func_userkey(remote, item, value) {
        if (g_f_keylock_UserKeys)
            return
        manager.hardsim(remote ? "hsim_userkeysw_remote" : "hsim_userkeysw", item, value)
    }

    // The room for a user's key name: eight "W" fitted into a key.
    Text {
        id: id_userkey_measure
        visible: false
        width: g_left_3rds - 2 * g_pt
        height: g_left_userkey_button_height - 2 * g_pt
        font.family: _extCondFontFamilyName
        font.styleName: _extCondFontStyleName
        font.pixelSize: 36 * g_pt
        minimumPixelSize: 7 * g_pt
        fontSizeMode: Text.Fit
        text: "WWWWWWWW"
    }

    Column {
        width: parent.width
        spacing: 4 * g_home_pt

        // Snapshot indicator.
        Rectangle {
            id: id_snapshot
            objectName: "snapshot_indicator"
            width: id_root.width
            height: 42 * g_home_pt
            color: "#9f9f9f"
            radius: 5 * g_home_pt
            border.color: "black"
            border.width: g_home_pt
            ZText {
                objectName: "snapshot_number"
                width: parent.width
                height: parent.height / 2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 12 * g_home_pt
                font.bold: true
                color: id_root.m_snapshot_text_colour
                textFormat: Text.PlainText
                text: id_root.m_snapshot ? Tables.snapshotNumberText(id_root.m_snapshot_number, id_root.m_snapshot_preset) : ""
            }
            Rectangle {
                anchors.centerIn: parent
                width: parent.width - 6 * g_home_pt
                height: 2 * g_home_pt
                color: "black"
            }
            Text {
                objectName: "snapshot_name"
                y: parent.height / 2
                width: parent.width
                height: parent.height / 2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: _condFontFamilyName
                font.styleName: _condFontStyleName
                font.pixelSize: 11 * g_home_pt
                font.bold: true
                elide: Text.ElideRight
                color: id_root.m_snapshot_text_colour
                textFormat: Text.PlainText
                visible: id_root.m_snapshot !== null && !id_root.m_snapshot.empty
                text: id_root.m_snapshot ? id_root.m_snapshot.name : ""
            }
            Rectangle {
                objectName: "snapshot_empty_bar"
                x: 16 * g_home_pt
                y: parent.height * 3 / 4 - height / 2
                width: parent.width - 32 * g_home_pt
                height: 2 * g_home_pt
                color: id_root.m_snapshot_bar_colour
                visible: id_root.m_snapshot !== null && id_root.m_snapshot.empty
            }
            Image {
                x: parent.width - width - 2 * g_home_pt
                y: 4 * g_home_pt
                width: 11 * g_home_pt
                height: 11 * g_home_pt
                source: "qrc:/remoteimage/main_snapshot_yajirusi.png"
            }
            MouseArea {
                id: id_snapshot_touch
                objectName: "snapshot_touch"
                anchors.fill: parent
                onClicked: {
                    if (g_f_keylock_LCDSection)
                        return
                    manager.hardsim("hsim_show_snapshot_library", 0, 0)
                    g_func_request_fader_kbinput("close_large_fader")
                }
            }
            ZPPressedRect {
                radius: parent.radius
                visible: id_snapshot_touch.pressed
            }
        }

        ZText {
            x: 3 * g_home_pt
            height: 16 * g_home_pt
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font.pixelSize: 12 * g_home_pt
            text: "FADER LAYER"
        }

        Grid {
            objectName: "layer_grid"
            x: g_home_pt
            columns: g_numScreens
            Repeater {
                model: 7 * g_numScreens
                Item {
                    id: id_layer_key
                    objectName: "layer_key_" + index
                    readonly property int m_row: Math.floor(index / g_numScreens)
                    readonly property int m_column: index % g_numScreens
                    readonly property int m_assign: Tables.at(id_root.m_layerAssign, m_row, Tables.kNoLayer)
                    readonly property string m_colourName: m_assign === Tables.kNoLayer ? "uiColorOffGray"
                        : Tables.layerKeyColourName(Tables.at(id_root.m_keyColour, m_row, 0))
                    readonly property bool m_shown: index === m_dispBlockIndex
                    readonly property string m_text: Tables.layerKeyText(id_root.m_layerNames, m_assign, m_column)
                    width: id_root.m_layerKeyWidth
                    height: g_left_faderlayer_button_height

                    Rectangle {
                        x: 2 * g_home_pt
                        width: parent.width - 3 * g_home_pt
                        height: parent.height - 2 * g_home_pt
                        radius: 3 * g_home_pt
                        border.color: "black"
                        border.width: g_home_pt
                        color: uiColorOffGray
                        Rectangle {
                            objectName: "layer_key_light"
                            anchors.fill: parent
                            radius: parent.radius
                            border.color: "black"
                            border.width: g_home_pt
                            color: id_root.m_palette[id_layer_key.m_colourName]
                            opacity: id_layer_key.m_shown ? 1.0 : 0.20
                        }
                        Text {
                            objectName: "layer_key_text"
                            anchors.fill: parent
                            anchors.margins: 3 * g_home_pt
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.family: _fontFamilyName
                            font.styleName: _fontStyleName
                            font.pixelSize: 17 * g_home_pt
                            minimumPixelSize: 7 * g_home_pt
                            fontSizeMode: Text.Fit
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            color: id_layer_key.m_colourName === "uiColorWhite" ? "black" : "white"
                            text: id_layer_key.m_text
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: id_root.func_layer_key_clicked(index)
                    }
                }
            }
        }

        ZText {
            x: 3 * g_home_pt
            height: 16 * g_home_pt
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font.pixelSize: 12 * g_home_pt
            text: "USER KEY"
        }

        Loader {
            objectName: "offline_userkey_loader"
            x: g_home_pt
            active: g_f_offline_mode
            visible: active
            sourceComponent: id_offline_grid
        }
        Loader {
            objectName: "remote_userkey_loader"
            x: g_home_pt
            active: !g_f_offline_mode
            visible: active
            sourceComponent: id_remote_grid
        }
    }

    // Inputs every user key gets, by its row of the key table.
    function func_userkey_entry(item) {
        var keys = udc ? udc.userKey : null
        return keys && item < keys.length ? keys[item] : null
    }

    Component {
        id: id_offline_grid
        Grid {
            id: id_grid
            objectName: "offline_userkey_grid"
            columns: 3
            readonly property int m_count: id_keys.count
            function func_key(i) { return id_keys.itemAt(i) }
            Component.onCompleted: offline_userkey_grid = id_grid
            Component.onDestruction: {
                if (offline_userkey_grid === id_grid)
                    offline_userkey_grid = null
            }
            Repeater {
                id: id_keys
                model: Tables.userKeys
                ZPTextButtonUserKey {
                    objectName: "userkey_" + modelData.name
                    readonly property QtObject m_entry: id_root.func_userkey_entry(modelData.item)
                    width: g_left_3rds
                    height: g_left_userkey_button_height
                    m_keyname: modelData.name
                    m_numOfItem: modelData.item
                    m_label: id_root.func_text(m_entry ? m_entry.assign.funcParamString : "")
                    m_label_user: m_entry ? m_entry.name : ""
                    m_user_width: id_userkey_measure.contentWidth
                    m_user_height: id_userkey_measure.contentHeight
                    m_ledstatus_from_rtos: Tables.at(manager.remoteUserkeyLed, modelData.led, 0)
                    m_ledcolor_from_rtos: Tables.at(manager.remoteUserkeyColor, modelData.led, 0)
                    m_colorId: m_entry ? m_entry.colorId : 0
                    onPushed: id_root.func_userkey(false, modelData.item, 1)
                    onReleased: id_root.func_userkey(false, modelData.item, 0)
                }
            }
        }
    }
    Component {
        id: id_remote_grid
        Grid {
            id: id_grid
            objectName: "remote_userkey_grid"
            columns: 3
            readonly property int m_count: id_keys.count
            function func_key(i) { return id_keys.itemAt(i) }
            Component.onCompleted: remote_userkey_grid = id_grid
            Component.onDestruction: {
                if (remote_userkey_grid === id_grid)
                    remote_userkey_grid = null
            }
            Repeater {
                id: id_keys
                model: Tables.userKeys
                ZPTextButtonUserKey_remote {
                    objectName: "userkey_" + modelData.name
                    readonly property QtObject m_entry: id_root.func_userkey_entry(modelData.item)
                    width: g_left_3rds
                    height: g_left_userkey_button_height
                    m_keyname: modelData.name
                    m_numOfItem: modelData.item
                    m_label: id_root.func_text(m_entry ? m_entry.assign.funcParamString : "")
                    m_label_user: m_entry ? m_entry.name : ""
                    m_user_width: id_userkey_measure.contentWidth
                    m_user_height: id_userkey_measure.contentHeight
                    m_ledstatus_from_rtos: Tables.at(manager.remoteUserkeyLed, modelData.led, 0)
                    m_colorId: Tables.at(manager.remoteUserkeyColor, modelData.led, 0)
                    onPressed: id_root.func_userkey(true, modelData.item, 1)
                    onReleased: id_root.func_userkey(true, modelData.item, 0)
                }
            }
        }
    }
}

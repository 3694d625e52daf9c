import QtQuick
import WvChannel 1.0
import "qrc:/qml/wvutils.js" as Utils

// Large fader overlay over the centre column: eight large strips of the layer
// shown on the first screen and, below them, a key-input area with a value
// field per strip and the keypad. The middle and the sends-on-fader overlays
// are this one with m_f_middle and m_f_sendsonfader set.
MouseArea {
    id: id_root
    objectName: "large_fader_area"
    property bool m_f_middle: false
    property bool m_f_sendsonfader: false
    property alias m_f_kbinput_mode: id_keypad_onoff.m_f_state
    // The plain middle overlay keeps its selection in the window; the
    // sends-on-fader ones start from it and keep their own once they assign.
    property var currentTextInputIndex: (m_f_middle || m_f_sendsonfader) ? g_middlefader_index : null
    property var currentTextInput: null

    readonly property var m_block: {
        const screen = id_main_gamen_loader.item
        const blocks = manager?.blocks
        return screen && blocks ? (blocks[screen.dispBlockIndex]?.block ?? null) : null
    }
    readonly property int m_bus_chid: manager?.sendsOnFaderMix ?? CHANNEL.KCHID_NoAsgn
    readonly property int m_bus_index: Utils.sendsOnFaderBusIndex(m_bus_chid)
    readonly property bool keylock_Faders: g_f_keylock_Faders
    // Per strip: whether its slot holds a module to show (the strips report it).
    property var m_visible_list: [false, false, false, false, false, false, false, false]

    onKeylock_FadersChanged: {
        if (!m_f_middle)
            m_f_kbinput_mode = false
    }
    onCurrentTextInputIndexChanged: {
        if (currentTextInputIndex === null || currentTextInputIndex === undefined)
            currentTextInput = null
    }

    function select(arg_index) {
        if (m_f_middle && !m_f_sendsonfader)
            g_middlefader_index = arg_index
        else
            currentTextInputIndex = arg_index
    }
    function fieldLevel(arg_module) {
        if (!arg_module)
            return 0
        if (!m_f_sendsonfader)
            return arg_module.faderLevel
        return Utils.sendLevelFromModule(arg_module, m_bus_index) ?? 0
    }
    // A send goes out only to a bus that exists.
    function sendLevel(arg_chid, arg_level) {
        if (!m_f_sendsonfader)
            manager.hardsim("hsim_faderlvl", arg_chid, arg_level)
        else if (m_bus_index >= 0)
            manager.hardsim("hsim_sendsonfaderlvl", arg_chid, arg_level)
    }
    function fieldShown(arg_index, arg_chid) {
        if (!m_visible_list[arg_index])
            return false
        if (!m_f_sendsonfader)
            return true
        if (g_fader_mode === 1 && (arg_chid === CHANNEL.KCHID_MainLR || arg_chid === g_sendsOnFaderMix_chid))
            return false
        return arg_chid !== m_bus_chid && (arg_chid < 0x600 || arg_chid > 0x607)
    }
    function keypadOff() {
        if (m_f_middle && m_f_sendsonfader) {
            g_f_middle_sendsonfader = false
        } else if (m_f_middle) {
            id_middlefader_loader.active = false
        } else {
            if (m_f_sendsonfader)
                g_middlefader_index = null
            m_f_kbinput_mode = false
        }
    }


    Item {
        id: id_largefader_fader
        objectName: "largefaderFader"
        width: g_lcd_width
        height: id_root.height - (id_root.m_f_kbinput_mode ? g_kbinput_height : 0)

        Image {
            width: parent.width
            height: parent.height - id_bg_bottom.height
            fillMode: Image.Stretch
            source: "qrc:/remoteimage/main_bg_fader_intermediate.png"
        }
        Image {
            id: id_bg_bottom
            anchors.bottom: parent.bottom
            width: parent.width
            height: 12 * g_pt
            fillMode: Image.PreserveAspectFit
            source: "qrc:/remoteimage/main_bg_fader_bottom.png"
        }
        Row {
            Repeater {
                model: 8
                ZZLargeFaderPack {
                    required property int index
                    objectName: "largeStrip" + index
                    m_index: index
                    m_f_sendsonfader: id_root.m_f_sendsonfader
                    height: id_largefader_fader.height
                    onSig_RequestFocus: (arg_index) => {
                        if (!id_root.m_f_middle)
                            id_root.m_f_kbinput_mode = true
                        id_root.select(arg_index)
                    }
                    function changeActualVisible(arg_f) {
                        if (id_root.m_visible_list[index] === arg_f)
                            return
                        const list = id_root.m_visible_list.slice()
                        list[index] = arg_f
                        id_root.m_visible_list = list
                    }
                }
            }
        }
    }

    Rectangle {
        id: id_largefader_kbinput
        objectName: "largefaderKbinput"
        anchors.bottom: parent.bottom
        width: g_lcd_width
        height: g_kbinput_height - 3 * g_pt
        visible: id_root.m_f_kbinput_mode
        color: "#2c2c2c"
        radius: 12 * g_pt
        Rectangle {
            width: parent.width
            height: 15 * g_pt
            color: "#2c2c2c"
        }

        Row {
            Repeater {
                model: 8
                ZZKbinputPack {
                    id: id_field
                    required property int index
                    readonly property var payload: id_root.m_block?.[index] ?? null
                    readonly property int module_chid: payload?.chid ?? CHANNEL.KCHID_NoAsgn
                    readonly property int m_bind_fader_value: id_root.fieldLevel(payload)
                    objectName: "field" + index
                    m_unit_text: "dB"
                    m_bind_text: Utils.levelLabel(m_bind_fader_value)
                    m_f_selected: id_root.currentTextInputIndex === index
                    m_f_visible: id_root.fieldShown(index, module_chid)
                    onSig_inputCompleted: (arg_new_value) => {
                        id_root.sendLevel(module_chid, Utils.getIndexFromString(arg_new_value))
                        id_root.select(null)
                    }
                    onSig_cancelInput: id_root.select(null)
                    onSig_upButton: {
                        id_root.select(null)
                        id_root.sendLevel(module_chid, Utils.getUpDownIndex(m_bind_text, true))
                    }
                    onSig_downButton: {
                        id_root.select(null)
                        id_root.sendLevel(module_chid, Utils.getUpDownIndex(m_bind_text, false))
                    }
                    onSig_informItem: (arg_Item) => {
                        g_f_panbal_kbinput = false
                        id_root.currentTextInput = arg_Item
                    }
                    onSig_clickOnNotSelected: id_root.select(index)

                    ZPYellowFrame {
                        objectName: "fieldFrame"
                        x: id_field.m_item_textinput.x
                        y: id_field.m_item_textinput.y
                        width: id_field.m_item_textinput.width
                        height: id_field.m_item_textinput.height
                        visible: id_field.m_f_selected
                    }
                }
            }
        }
        ZZKeypad {
            id: id_keypad
            objectName: "keypad"
            y: 83 * g_pt
            m_textinput: id_root.currentTextInput
        }
        ZPKeypadOffButton {
            id: id_keypad_onoff
            objectName: "keypadOff"
            m_f_state: id_root.m_f_middle
            onClicked: id_root.keypadOff()
        }
        ZText {
            objectName: "sendsOnFaderLabel"
            visible: id_root.m_f_sendsonfader
            x: id_keypad_onoff.x + id_keypad_onoff.width + 10 * g_pt
            y: id_keypad_onoff.y - 10 * g_pt - height
            text: "sends on fader"
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: id_root.m_f_middle ? Qt.application.font.pixelSize : 14 * g_pt
        }
    }
}

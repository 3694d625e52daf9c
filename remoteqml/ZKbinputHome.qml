import QtQuick
import WvDid 1.0
import WvChannel 1.0
import WvViewManager 1.0
import WvDataManager 1.0
import WvInputSource 1.0
import KvSlotSetting 1.0
import "qrc:/qml/wvutils.js" as Utils
import "ZZUtil.js" as ZZUtil

// Entry panel of the home screen: under each strip of the block on show, a
// field for that strip's parameter of the selected section, with up/down
// buttons that turn the encoder under the strip, and the keypad.
Rectangle {
    id: id_root
    objectName: "ZKbinputHome"
    color: "#2c2c2c"

    readonly property int m_selected_section: manager.selectedSection
    readonly property int m_sendsAreaMode: manager.sendsAreaMode
    readonly property bool f_automixer_mode: m_sendsAreaMode === 1 && !manager.showSendAll
    readonly property QtObject viewModel: viewManager.getViewModel(WvViewManager.KMainView, 0)
    readonly property int indexall_test: manager.selectedIndexAll
    readonly property int send4x_block_index: manager.selectedSends4xBlocksIndex
    readonly property int afv_index: Math.floor(manager.verticalOffset / 41)
    readonly property int m_gain_anaRefHosei: ZZUtil.refLevelCorrection(manager.preferences.analogReferenceLevel,
                                                                        manager.preferences.digitalReferenceLevel)
    readonly property int m_dispBlockIndex: id_main_gamen_loader.item ? id_main_gamen_loader.item.dispBlockIndex : -1
    readonly property var m_block: {
        const b = manager.blocks ? manager.blocks[m_dispBlockIndex] : undefined
        return b ? b.block : []
    }
    readonly property var m_kinds: ({ aoip: InputSource.KTYPE_AOIP, slot1: InputSource.KTYPE_SLOT1,
                                      slot2: InputSource.KTYPE_SLOT2, xrla64: KvSlotSetting.XRLA64 })
    // The send shown in the four-send view; undefined while none is.
    readonly property var m_send_index: manager.sendsIndexes ? manager.sendsIndexes[manager.selectedIndexIn4XView] : undefined

    // Representative effect parameter by FX type: offset, minimum, maximum.
    readonly property var m_fx_table: [[3, 0.1, 10.0], [2, 0.1, 20.0], [3, 0.1, 10.0], [3, 10.0, 3000],
                                       [1, 1.0, 3000], [1, 1.0, 1500], [1, 1.0, 1500], null,
                                       [0, 0.05, 10.0], [1, 0.05, 10.0], [1, 0.05, 10.0], [1, -24, 24]]

    function clearFocus() { g_func_request_focus(null, null, null) }
    function informItem(arg_Item, arg_f_pan) {
        g_f_panbal_kbinput = arg_f_pan
        g_selected_textinput = arg_Item
    }
    function step(arg_slot, arg_delta) {
        manager.updateEncoderValJouGeButton(arg_slot, arg_delta)
        clearFocus()
    }
    function handleSteps(arg_slot, arg_steps) {
        const n = Math.trunc(arg_steps)
        if (n !== 0 && !isNaN(n))
            viewModel.handleEncoderEvent_public(arg_slot, n)
    }

    MouseArea { anchors.fill: parent }

    // A field of a slot with its yellow frame; shown and edited as the slot says.
    component HomeField: ZZKbinputTextinput {
        id: id_field
        property Item m_slot: parent
        property bool m_f_pan: false
        property bool m_f_editing: false
        visible: false
        m_f_selected: visible && m_f_editing && g_YF_home_module_index === m_slot.index
        function hookCancelInput() { id_root.clearFocus() }
        function hookClickOnNotSelected() {
            g_func_request_focus(m_slot.index, g_YF_home_prev_selectedSection, g_YF_home_prev_send_index)
        }
        onSig_informItem: (arg_Item) => id_root.informItem(arg_Item, m_f_pan)
        ZPYellowFrame {
            anchors.fill: parent
            visible: id_field.visible && g_YF_home_module_index === id_field.m_slot.index
        }
    }

    Repeater {
        model: id_root.m_block
        Item {
            id: id_slot
            required property var modelData
            required property int index
            objectName: "slot" + index
            x: index * 100 * g_pt
            width: 100 * g_pt
            height: 80 * g_pt

            readonly property QtObject module: modelData
            readonly property QtObject payload: module ? module.module : null
            readonly property int chid: module ? module.chid : CHANNEL.KCHID_NoAsgn
            function v(did) { return payload ? payload.value(did) : 0 }
            readonly property bool m_f_shown: (v(DID.KDID_Visible) !== 0 && payload !== null
                                               && v(DID.KDID_ChannelType) !== CHANNEL.KTYPE_NoAsgn)
                                              || (module !== null && module.meter)
            readonly property int m_type: chid >> 8
            readonly property bool m_f_input: m_type === CHANNEL.KTYPE_CH || m_type === CHANNEL.KTYPE_STIN
            readonly property bool m_f_fxrtn: m_type === CHANNEL.KTYPE_FXRTN
            readonly property int m_fx_type: v(DID.KDID_FxType)

            // Which field the visibility rule shows: "gain", "fx", "send", "afv", "pan" or "".
            readonly property string m_kind: {
                if (!m_f_shown)
                    return ""
                switch (id_root.m_selected_section) {
                case WvDataManager.KSelectIndicators:
                    if (m_f_input && ((chid >= 0 && chid <= 39) || chid === 256 || chid === 257))
                        return "gain"
                    if (m_f_fxrtn && chid >= 512 && chid <= 515 && m_fx_type !== 7)
                        return "fx"
                    return ""
                case WvDataManager.KSelectSends4X:
                    if (id_root.send4x_block_index === 8)
                        return chid <= 1024 ? "afv" : ""
                    if (chid >= 1024)
                        return ""
                    if ((g_fader_mode === 0 || g_fader_mode === 1)
                            && ((m_type === CHANNEL.KTYPE_MIX && (chid & 0xff) === id_root.indexall_test)
                                || (m_f_fxrtn && (chid & 0xff) + 22 === id_root.indexall_test)))
                        return ""
                    return "send"
                case WvDataManager.KSelectPan:
                    return chid < 1024 ? "pan" : ""
                default:
                    return ""
                }
            }
            readonly property bool m_f_weight: id_root.f_automixer_mode && m_f_shown && chid >= 0 && chid <= 15
                                               && id_root.m_selected_section === WvDataManager.KSelectAutoMixer

            // Input gain: a stage box, a local analog preamp or the digital trim.
            readonly property QtObject m_src: module ? module.inputSrc : null
            readonly property var m_stagebox: m_kind === "gain" && m_src
                                              ? ZZUtil.stageBox(manager, m_src.getType(m_src.routerIn),
                                                                m_src.getNumber(m_src.routerIn), id_root.m_kinds,
                                                                manager.preferences)
                                              : null
            function srcValue(did) { return m_src && m_src.data ? m_src.data.value(did) : 0 }
            readonly property bool m_f_analog: m_stagebox !== null || srcValue(DID.KDID_AnalogGain) !== 0
            readonly property real m_gain: m_stagebox !== null ? m_stagebox.gain
                                           : m_f_analog ? srcValue(DID.KDID_PreAmpGain) + id_root.m_gain_anaRefHosei
                                           : v(DID.KDID_DTrimLvl) - 100
            readonly property bool m_f_pad: m_stagebox !== null ? m_stagebox.pad : srcValue(DID.KDID_PAD_ON_OFF) !== 0
            readonly property string m_gain_text: {
                if (m_f_analog) {
                    const g = Math.trunc(m_gain - (m_f_pad ? 20 : 0))
                    return g > 0 ? "+" + g : String(g)
                }
                return (m_gain > 0 ? "+" : "") + (m_gain / 2).toFixed(1)
            }
            readonly property var m_fx_row: id_root.m_fx_table[m_fx_type] ?? null
            readonly property string m_fx_text: {
                if (!m_f_fxrtn || !m_fx_row || !payload)
                    return ""
                const value = payload.doubleValue(DID.KDID_FxParam1 + m_fx_row[0])
                let t
                if (m_fx_type === 11) {
                    t = ((m_fx_row[2] - m_fx_row[1]) * value + m_fx_row[1]).toFixed(0)
                    t = t.startsWith("-") ? t : "+" + t
                    return t === "+0" ? "0" : t
                }
                t = manager.kvFxParams.doubleToText_app(value, m_fx_type, m_fx_row[0])
                return t === "-0" ? "0" : t
            }
            readonly property int m_afv_stored: !module ? 0 : id_root.afv_index === 1 ? module.afvWaitTime
                                                : id_root.afv_index === 2 ? module.afvRiseTime
                                                : id_root.afv_index === 3 ? module.afvFallTime : 0
            readonly property int m_weight: chid >= 0 && chid < 16 ? (manager.autoMixer.chWeight[chid] ?? 0) : 0

            function commitGain(text) {
                const typed = ZZUtil.leadingNumber(text)
                const shown = ZZUtil.leadingNumber(m_gain_text)
                if (m_f_analog) {
                    const off = id_root.m_gain_anaRefHosei - (m_f_pad ? 20 : 0)
                    const num = Math.max(12, Math.min(66, typed - off))
                    id_root.handleSteps(index, num - (shown - off))
                } else {
                    const num = Math.max(-50, Math.min(20, typed))
                    id_root.handleSteps(index, (num * 2 + 100) - (shown * 2 + 100))
                }
                id_root.clearFocus()
            }
            function commitFx(text) {
                id_root.clearFocus()
                const typed = ZZUtil.leadingNumber(text)
                if (isNaN(typed) || !m_fx_row)
                    return
                manager.hardsim_fx(chid, m_fx_row[0], String(Math.min(typed, m_fx_row[2])))
            }
            function commitPan(text) {
                const value = ZZUtil.panValueFromString(text)
                if (!isNaN(value))
                    id_root.viewModel.setPan_CHID_public(chid, value)
                id_root.clearFocus()
            }

            HomeField {
                objectName: "gainField"
                m_unit_text: ""
                m_validator_index: 10
                visible: id_slot.m_kind === "gain"
                m_f_editing: g_YF_home_selectedSection === WvDataManager.KSelectIndicators && id_slot.m_f_input
                m_bind_text: id_slot.m_gain_text
                function hookEnterOrReturn() { id_slot.commitGain(text) }
            }
            HomeField {
                objectName: "fxField"
                m_unit_text: ""
                m_validator_index: 11
                visible: id_slot.m_kind === "fx" && id_slot.m_fx_type !== 7
                m_f_editing: g_YF_home_selectedSection === WvDataManager.KSelectIndicators && id_slot.m_f_fxrtn
                m_bind_text: id_slot.m_fx_text
                function hookEnterOrReturn() { id_slot.commitFx(text) }
            }
            HomeField {
                objectName: "sendField"
                m_unit_text: "dB"
                visible: id_slot.m_kind === "send"
                m_f_editing: g_YF_home_selectedSection === WvDataManager.KSelectSends4X && id_root.m_sendsAreaMode === 0
                m_bind_text: id_root.m_send_index === undefined || !id_slot.module ? ""
                             : Utils.levelLabel(Utils.sendLevelFromModule(id_slot.module, id_root.m_send_index) ?? -1)
                function hookEnterOrReturn() {
                    id_root.viewModel.setSend_CHID_public(id_slot.chid, Utils.getIndexFromString(text))
                    id_root.clearFocus()
                }
            }
            HomeField {
                objectName: "panField"
                m_unit_text: ""
                m_validator_index: 2
                m_f_pan: true
                visible: id_slot.m_kind === "pan"
                m_f_editing: g_YF_home_selectedSection === WvDataManager.KSelectPan
                m_bind_text: id_slot.module ? ZZUtil.getPanStringFromValue(id_slot.module.panBal) : ""
                function hookEnterOrReturn() { id_slot.commitPan(text) }
            }
            HomeField {
                objectName: "afvField"
                m_unit_text: "sec"
                visible: id_slot.m_kind === "afv"
                m_f_editing: true
                m_bind_text: (id_slot.m_afv_stored / 10).toFixed(1)
                function hookEnterOrReturn() {
                    id_root.handleSteps(id_slot.index, ZZUtil.leadingNumber(text) * 10 - id_slot.m_afv_stored)
                    id_root.clearFocus()
                }
            }
            HomeField {
                objectName: "weightField"
                m_unit_text: "dB"
                visible: id_slot.m_f_weight
                m_f_editing: true
                m_bind_text: String(id_slot.m_weight)
                function hookEnterOrReturn() {
                    id_root.handleSteps(id_slot.index, ZZUtil.leadingNumber(text) - id_slot.m_weight)
                    id_root.clearFocus()
                }
                function hookClickOnNotSelected() {
                    g_func_request_focus(id_slot.index, WvDataManager.KSelectAutoMixer, g_YF_home_prev_send_index)
                }
            }

            // One pair stands for the default, send, AFV and weight pairs: each shows with its field.
            ZKbinputSankakuDown {
                objectName: "down"
                visible: id_slot.m_kind !== "" || id_slot.m_f_weight
                onClicked: id_root.step(id_slot.index, -1)
            }
            ZKbinputSankakuUp {
                objectName: "up"
                visible: id_slot.m_kind !== "" || id_slot.m_f_weight
                onClicked: id_root.step(id_slot.index, 1)
            }
        }
    }

    ZZKeypad {
        id: id_keypad
        objectName: "keypad"
        y: 83 * g_pt
    }
    Connections {
        target: id_mainWindow
        function onSig_notifyTextInput() { id_keypad.m_textinput = g_selected_textinput }
    }
    ZPKeypadOffButton {
        objectName: "keypadOff"
        onClicked: {
            manager.selectedSection = WvDataManager.KSelectNone
            id_root.clearFocus()
        }
    }
}

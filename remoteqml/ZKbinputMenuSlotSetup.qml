import QtQuick
import WvViewManager 1.0
import KvSlotSetting 1.0
import "ZZUtil.js" as ZZUtil

// Entry panel of the option-card slot page: the four marked output attenuators
// of each card slot that holds the analog-output card.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputMenuSlotSetup"
    m_viewType: WvViewManager.KKvSetupSlotView

    function card(s) { return manager.slot ? manager.slot[s] ?? null : null }
    function holdsCard(s) { return card(s) !== null && card(s).type === KvSlotSetting.XRGH16Q }
    m_f_keypad: holdsCard(0) || holdsCard(1)

    function hookKeypadOff() { g_func_request_keypad(false, false) }

    Repeater {
        model: 8
        ZKbinputChEditSlot {
            required property int index
            readonly property int m_card: index < 4 ? 0 : 1
            readonly property QtObject m_slotObj: id_root.card(m_card)
            readonly property int m_output: m_slotObj ? 4 * m_slotObj.analogSelected + index % 4 : 0
            objectName: "attenuator" + index
            m_position: index
            m_unit_text: "dB"
            m_validator_index: 10
            visible: id_root.holdsCard(m_card)
            m_bind_text: m_slotObj ? Number(m_slotObj.analogOutputAttenuator[m_output] ?? 0).toFixed(1) : ""
            // A text without a number reaches the view model as NaN, which sets -14 dB.
            onSig_enter: (text) => id_root.viewModel.setLevel_public(m_card, m_output, ZZUtil.leadingNumber(text))
        }
    }
}

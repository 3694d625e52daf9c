import QtQuick
import WvViewManager 1.0
import "ZZUtil.js" as ZZUtil

// Entry panel of the return-talkback page: every entry is a fine turn of the
// difference between the typed value and the shown one.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputMenuReturnTalkback"
    m_viewType: WvViewManager.KSetupReturnTalkbackView

    readonly property QtObject talkBack: manager.talkBack

    function hookKeypadOff() { g_func_request_keypad(false, false) }
    function turn(position, delta) {
        if (delta !== 0)
            viewModel.handleEncoderEvent_public(position, delta)
    }

    // A limited field: the typed integer within lo-hi against the shown one before the limit.
    component DeltaSlot: ZKbinputChEditSlot {
        property int m_value: 0
        property int m_lo: -40
        property int m_hi: 0
        m_unit_text: "dB"
        m_validator_index: 10
        m_bind_text: String(m_value)
        onSig_enter: (text) => id_root.turn(m_position, ZZUtil.typedInt(text, m_lo, m_hi)
                                                         - ZZUtil.typedInt(m_bind_text, -1000, 1000))
    }

    ZKbinputChEditSlot {
        objectName: "gain"
        m_position: 0
        m_unit_text: "dB"
        m_validator_index: 10
        visible: snpTalkback2Visible
        m_bind_text: snpTalkback2Level
        onSig_enter: (text) => {
            const num = ZZUtil.leadingNumber(text)
            id_root.turn(0, Math.trunc((isNaN(num) ? 0 : num) - ZZUtil.typedInt(m_bind_text, -1000, 1000)))
        }
    }
    DeltaSlot {
        objectName: "trim"
        m_position: 1
        m_lo: -20
        m_hi: 20
        m_value: id_root.talkBack ? id_root.talkBack.digitalTrim_RTB : 0
    }
    DeltaSlot { objectName: "dimmerTarget"; m_position: 3; m_value: id_root.talkBack ? id_root.talkBack.dimmerLevel_tgt : 0 }
    DeltaSlot { objectName: "dimmerMon1"; m_position: 4; m_value: id_root.talkBack ? id_root.talkBack.dimmerLevel_mon1 : 0 }
    DeltaSlot { objectName: "dimmerMon2"; m_position: 5; m_value: id_root.talkBack ? id_root.talkBack.dimmerLevel_mon2 : 0 }
}

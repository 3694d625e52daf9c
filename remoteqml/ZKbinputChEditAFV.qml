import QtQuick
import WvViewManager 1.0
import "qrc:/qml/wvutils.js" as Utils
import "ZZUtil.js" as ZZUtil

// Entry panel of the audio-follow-video settings: on and off levels and the
// four times, shown as the screen shows them and committed as fine turns of
// the difference.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputChEditAFV"
    m_viewType: WvViewManager.KAfvSettingView

    function turn(position, delta) {
        if (delta !== 0 && !isNaN(delta))
            viewModel.handleEncoderEvent_public(position, delta)
    }
    // Tenths of a second of a time text, exact for one decimal; NaN without a number.
    function tenths(text) { return ZZUtil.exactTimes(ZZUtil.leadingNumber(text), 10) }

    component LevelSlot: ZKbinputChEditSlot {
        m_unit_text: "dB"
        m_validator_index: 10
        onSig_enter: (text) => id_root.turn(m_position, Utils.getIndexFromString(text)
                                                         - Utils.getIndexFromString(m_bind_text))
    }
    component TimeSlot: ZKbinputChEditSlot {
        m_unit_text: "sec"
        m_validator_index: 10
        onSig_enter: (text) => {
            const typed = id_root.tenths(text)
            id_root.turn(m_position, isNaN(typed) ? 0 : Math.trunc(typed - id_root.tenths(m_bind_text)))
        }
    }

    LevelSlot { objectName: "onLevel"; m_position: 0; m_bind_text: snpChEditAFV_OnLevel }
    LevelSlot { objectName: "offLevel"; m_position: 1; m_bind_text: snpChEditAFV_OffLevel }
    TimeSlot { objectName: "waitTime"; m_position: 2; m_bind_text: snpChEditAFV_WaitTime }
    TimeSlot { objectName: "riseTime"; m_position: 3; m_bind_text: snpChEditAFV_RiseTime }
    TimeSlot { objectName: "holdTime"; m_position: 5; m_bind_text: snpChEditAFV_HoldTime }
    TimeSlot { objectName: "fallTime"; m_position: 6; m_bind_text: snpChEditAFV_FallTime }
}

import QtQuick
import WvViewManager 1.0
import "qrc:/qml/wvutils.js" as Utils
import "ZZUtil.js" as ZZUtil

// Entry panel of the solo and oscillator page: the solo level, the oscillator
// level, and triangles only for the oscillator frequency.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputMenuSoloOsc"
    m_viewType: WvViewManager.KSetupSoloOscView

    function hookKeypadOff() { g_func_request_keypad(false, false) }

    ZKbinputChEditSlot {
        objectName: "soloLevel"
        m_position: 2
        m_unit_text: "dB"
        m_validator_index: 0
        m_bind_text: manager.solo ? Utils.levelLabel(manager.solo.level) : ""
        onSig_enter: (text) => id_root.viewModel.setSoloLevel_public(Utils.getIndexFromString(text))
    }
    ZKbinputChEditSlot {
        objectName: "oscLevel"
        m_position: 5
        m_unit_text: "dB"
        m_validator_index: 10
        m_bind_text: manager.oscillator ? String(manager.oscillator.level) : ""
        onSig_enter: (text) => id_root.viewModel.setOscLevel_public(ZZUtil.typedInt(text, -36, 0))
    }
    ZKbinputChEditSlot {
        objectName: "oscFreq"
        m_position: 7
        m_f_field: false
    }
}

import QtQuick
import WvViewManager 1.0
import "ZZUtil.js" as ZZUtil

// Entry panel of the preferences page: contrasts of the strip displays, the
// fan speed on its 1.0-10.0 scale and the four brightnesses.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputMenuPreferences"
    m_viewType: WvViewManager.KKvPreferencesView

    readonly property QtObject preferences: manager.preferences
    readonly property bool m_f_twoScreens: manager.numScreens === 2

    function hookKeypadOff() { g_func_request_keypad(false, false) }

    // Any number: no field here clamps, the view model moves by the difference within its range.
    component IntSlot: ZKbinputChEditSlot {
        property int m_value: 0
        signal sig_value(int arg_n)
        m_unit_text: ""
        m_validator_index: 8
        m_bind_text: String(m_value)
        onSig_enter: (text) => sig_value(ZZUtil.typedInt(text, -2147483648, 2147483647))
    }

    IntSlot {
        objectName: "contrastL"
        m_position: 0
        m_value: id_root.preferences.chLContrast
        onSig_value: (n) => id_root.viewModel.setChLContrast_public(n)
    }
    IntSlot {
        objectName: "contrast1"
        m_position: 1
        m_value: id_root.m_f_twoScreens ? id_root.preferences.chRContrast : id_root.preferences.chCContrast
        onSig_value: (n) => {
            if (id_root.m_f_twoScreens)
                id_root.viewModel.setChRContrast_public(n)
            else
                id_root.viewModel.setChCContrast_public(n)
        }
    }
    IntSlot {
        objectName: "contrastR"
        m_position: 2
        visible: !id_root.m_f_twoScreens
        m_value: id_root.preferences.chRContrast
        onSig_value: (n) => id_root.viewModel.setChRContrast_public(n)
    }
    ZKbinputChEditSlot {
        objectName: "fan"
        m_position: 3
        m_unit_text: ""
        m_validator_index: 9
        visible: !id_root.preferences.fanControl
        m_bind_text: ZZUtil.fanText(id_root.preferences.fanSpeed)
        onSig_enter: (text) => id_root.viewModel.setLcdFanSpeed_public(ZZUtil.fanSpeedFromText(text))
    }
    IntSlot {
        objectName: "lcd"
        m_position: 4
        m_value: id_root.preferences.lcdBrightness
        onSig_value: (n) => id_root.viewModel.setLcdBrightness_public(n)
    }
    IntSlot {
        objectName: "chDisplay"
        m_position: 5
        m_value: id_root.preferences.chBrightness
        onSig_value: (n) => id_root.viewModel.setChBrightness_public(n)
    }
    IntSlot {
        objectName: "led"
        m_position: 6
        m_value: id_root.preferences.ledBrightness
        onSig_value: (n) => id_root.viewModel.setLedBrightness_public(n)
    }
    IntSlot {
        objectName: "lamp"
        m_position: 7
        m_value: id_root.preferences.lampBrightness
        onSig_value: (n) => id_root.viewModel.setLampBrightness_public(n)
    }
}

import QtQuick

// Invisible press logic: turns presses into toggled by the mute-key rules.
MouseArea {
    id: id_root
    property int m_state: 0
    property bool m_offline: true
    property bool hold: false
    property bool m_f_holdtype: false
    property bool m_f_toggled: false

    signal toggled(var mouse)

    clip: true

    onPressed: (mouse) => {
        if (m_offline || manager.appCtrlkeyPressed()) {
            if (m_state !== 1) {
                m_f_toggled = true
                toggled(mouse)
            } else {
                m_f_toggled = false
            }
            m_f_holdtype = false
        } else {
            m_f_holdtype = true
        }
    }
    onPressAndHold: (mouse) => {
        if (m_f_holdtype) {
            hold = true
            toggled(mouse)
        }
    }
    onReleased: (mouse) => {
        if (!hold && !m_f_holdtype && !m_f_toggled)
            toggled(mouse)
        hold = false
    }
    // A lost grab clears the press flags without toggling, so the next press starts clean.
    onCanceled: {
        hold = false
        m_f_holdtype = false
        m_f_toggled = false
    }
}

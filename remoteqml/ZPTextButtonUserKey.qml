import QtQuick

// A user key of the offline editor, in its plain form: lit only for the
// simulator's LED status 1, in its colour setting.
ZPTextButtonUserKeyFace {
    id: id_root
    property int m_ledcolor_from_rtos: 0

    signal pushed()
    signal released()

    m_lit_opacity: m_ledstatus_from_rtos === 1 ? 1.0 : 0.2
    onSig_press: pushed()
    onSig_release: released()
}

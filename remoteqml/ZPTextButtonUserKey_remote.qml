import QtQuick

// A user key while connected to a console, in its plain form: colour and LED
// as the console reports them; 0 and 6 are unlit, every other status lit.
ZPTextButtonUserKeyFace {
    id: id_root

    signal pressed()
    signal released()

    m_lit_opacity: m_ledstatus_from_rtos !== 0 && m_ledstatus_from_rtos !== 6 ? 1.0 : 0.2
    onSig_press: pressed()
    onSig_release: released()
}

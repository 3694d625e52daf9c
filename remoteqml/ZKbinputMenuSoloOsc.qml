import QtQuick

// Entry panel of SOLO/OSCILLATOR, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputMenuSoloOsc"
    m_title: "SOLO/OSCILLATOR"
}

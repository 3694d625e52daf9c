import QtQuick

// Entry panel of GATE, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputChEditGate"
    m_title: "GATE"
}

import QtQuick

// Entry panel of MASTER FADER, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputMasterFader"
    m_title: "MASTER FADER"
}

import QtQuick

// Entry panel of SLOT SETUP, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputMenuSlotSetup"
    m_title: "SLOT SETUP"
}

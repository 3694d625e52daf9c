import QtQuick

// Entry panel of COMP, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputChEditComp"
    m_title: "COMP"
}

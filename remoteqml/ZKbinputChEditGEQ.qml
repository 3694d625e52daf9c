import QtQuick

// Entry panel of GEQ, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputChEditGEQ"
    m_title: "GEQ"
}

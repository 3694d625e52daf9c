import QtQuick

// Entry panel of EQ, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputChEditEQ"
    m_title: "EQ"
}

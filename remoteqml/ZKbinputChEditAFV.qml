import QtQuick

// Entry panel of AUDIO FOLLOW VIDEO, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputChEditAFV"
    m_title: "AUDIO FOLLOW VIDEO"
}

import QtQuick

// Entry panel of INPUT, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputChEditInput"
    m_title: "INPUT"
}

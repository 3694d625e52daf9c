import QtQuick

// Entry panel of OUTPUT, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputChEditOutput"
    m_title: "OUTPUT"
}

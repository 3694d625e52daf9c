import QtQuick

// Entry panel of FX, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputChEditFx"
    m_title: "FX"
}

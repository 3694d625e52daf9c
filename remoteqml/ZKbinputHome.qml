import QtQuick

// Entry panel of HOME, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputHome"
    m_title: "HOME"
}

import QtQuick

// Entry panel of AUTO MIXER, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputChEditAutomixer"
    m_title: "AUTO MIXER"
}

import QtQuick

// Entry panel of MULTITRACK RECORDER, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputMtrMenu"
    m_title: "MULTITRACK RECORDER"
}

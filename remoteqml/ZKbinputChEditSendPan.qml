import QtQuick

// Entry panel of SEND/PAN, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputChEditSendPan"
    m_title: "SEND/PAN"
}

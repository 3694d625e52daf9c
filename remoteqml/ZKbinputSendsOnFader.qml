import QtQuick

// Entry panel of SENDS ON FADER MASTER, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputSendsOnFader"
    m_title: "SENDS ON FADER MASTER"
}

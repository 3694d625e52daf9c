import QtQuick

// Entry panel of SEND OVERVIEW, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputMenuSendOverview"
    m_title: "SEND OVERVIEW"
}

import QtQuick

// Entry panel of OVERVIEW, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputChEditOverview"
    m_title: "OVERVIEW"
}

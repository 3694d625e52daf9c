import QtQuick

// Entry panel of MONITOR, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputMenuMonitor"
    m_title: "MONITOR"
}

import QtQuick

// Entry panel of PREFERENCES, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputMenuPreferences"
    m_title: "PREFERENCES"
}

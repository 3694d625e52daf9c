import QtQuick

// Entry panel of RECORDER/PLAYER, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputMenuRecplay"
    m_title: "RECORDER/PLAYER"
}

import QtQuick

// Entry panel of TALKBACK, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputMenuTalkback"
    m_title: "TALKBACK"
}

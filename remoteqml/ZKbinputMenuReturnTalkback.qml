import QtQuick

// Entry panel of RETURN TALKBACK, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputMenuReturnTalkback"
    m_title: "RETURN TALKBACK"
}

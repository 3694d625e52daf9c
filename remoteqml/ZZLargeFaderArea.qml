import QtQuick

// Large fader over the console screen, in its plain form.
ZZOverlayPlain {
    objectName: "large_fader_area"
    m_title: "LARGE FADER"
    m_channel_text: "CH ICON / NAME"
    onCloseClicked: g_func_request_fader_kbinput("large_fader")
    onNameClicked: g_func_request_fader_kbinput("chicon_nameedit")
}

import QtQuick

// Large sends-on-fader overlay, in its plain form.
ZZOverlayPlain {
    objectName: "large_sendsonfader_area"
    m_title: "LARGE SENDS ON FADER"
    m_channel_text: "CH ICON / NAME"
    onCloseClicked: g_func_request_fader_kbinput("large_fader")
    onNameClicked: g_func_request_fader_kbinput("large_fader_to_chedit")
}

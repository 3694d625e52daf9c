import QtQuick

// Middle sends-on-fader overlay, in its plain form; closes by its flag.
ZZOverlayPlain {
    objectName: "middle_sendsonfader_area"
    m_title: "SENDS ON FADER"
    onCloseClicked: g_f_middle_sendsonfader = false
}

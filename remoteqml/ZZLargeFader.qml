import QtQuick

// Fader of the large strips: the small fader's drawing and input at the window
// unit g_pt. A click on the dB text asks its area for the value field, and the
// text is framed while its strip is the one being entered.
ZZSmallFader {
    id: id_root
    property int m_index: 0

    signal sig_RequestFocus()

    m_pt: g_pt
    onSig_display_middlefader: sig_RequestFocus()

    ZPYellowFrame {
        objectName: "dbFrame"
        parent: id_root.m_ro_text
        x: -3
        y: -3
        width: parent.width + 6
        height: parent.height + 6
        visible: currentTextInputIndex === id_root.m_index
    }
}

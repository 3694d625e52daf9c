import QtQuick

// Audio-follow-video badge in the channel colour; blinks while the function works.
Rectangle {
    id: id_root
    property int m_afv_status: 0
    property int m_color_index: 0

    // Per status 1-9: the text and whether it blinks fast (else slow).
    readonly property var m_texts: ["A F V", "A F V", "A F V", "A F V", "A F V",
                                    "AutoFade1", "AutoFade1", "AutoFade2", "AutoFade2"]
    readonly property var m_fast: [false, true, false, false, true, false, true, false, true]
    readonly property bool m_f_known: m_afv_status >= 1 && m_afv_status <= 9
    readonly property bool m_f_blink_on: m_f_known
                                         && (m_fast[m_afv_status - 1] ? (g_afv_blink_counter & 1) !== 0
                                                                      : (g_afv_blink_counter & 2) !== 0)

    width: 94
    height: 15
    radius: 6
    border.width: 1
    border.color: "black"
    color: utils.getColor(m_color_index)
    visible: m_f_blink_on

    Text {
        anchors.fill: parent
        text: id_root.m_f_known ? id_root.m_texts[id_root.m_afv_status - 1] : "A F V"
        textFormat: Text.PlainText
        font.pixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: id_root.m_color_index === 10 ? "black" : "white"
    }
}

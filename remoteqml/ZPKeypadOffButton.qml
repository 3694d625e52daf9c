import QtQuick

// The "Keypad Off" key at its fixed place in a panel.
ZPImageButton {
    x: 7 * g_pt
    y: 146 * g_pt
    m_sourceSize.width: 84 * g_pt
    m_sourceSize.height: 50 * g_pt
    m_source: "qrc:/remoteimage/kbinput_keypad_on.svg"
    m_source_off: "qrc:/remoteimage/kbinput_keypad_off.svg"

    Text {
        objectName: "keypadOffCaption"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.top
        anchors.bottomMargin: 6 * g_pt
        text: "Keypad Off"
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 10 * g_pt
        color: "#959595"
    }
}

import QtQuick

// Large sends-on-fader overlay: the strips and fields set each channel's send
// to the sends-on-fader bus.
ZZLargeFaderArea {
    objectName: "large_sendsonfader_area"
    m_f_sendsonfader: true
}

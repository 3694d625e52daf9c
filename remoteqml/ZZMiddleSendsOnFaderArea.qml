import QtQuick

// Middle sends-on-fader overlay, opened from a small sends-on-fader strip.
ZZLargeFaderArea {
    objectName: "middle_sendsonfader_area"
    m_f_middle: true
    m_f_sendsonfader: true
}

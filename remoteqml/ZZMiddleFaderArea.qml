import QtQuick

// Middle fader overlay: opened from a small strip's dB text with that strip's
// field selected; its key-input area always shows and Keypad Off closes it.
ZZLargeFaderArea {
    objectName: "middle_fader_area"
    m_f_middle: true
}

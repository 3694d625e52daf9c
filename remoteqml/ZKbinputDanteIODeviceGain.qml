import QtQuick

// Entry panel of I/O DEVICE GAIN, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputDanteIODeviceGain"
    m_title: "I/O DEVICE GAIN"
}

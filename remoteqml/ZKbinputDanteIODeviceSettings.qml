import QtQuick

// Entry panel of I/O DEVICE SETTINGS, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputDanteIODeviceSettings"
    m_title: "I/O DEVICE SETTINGS"
}

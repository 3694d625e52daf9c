import QtQuick

// Entry panel of PORT TO PORT GAIN, in its plain form.
ZKbinputPlain {
    objectName: "ZKbinputPtoPGain"
    m_title: "PORT TO PORT GAIN"
}

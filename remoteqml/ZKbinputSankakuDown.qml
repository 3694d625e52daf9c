import QtQuick

// Down triangle of an entry slot; holding it repeats.
ZPImageButtonHitRepeat {
    x: 7 * g_pt
    y: 45 * g_pt
    m_sourceSize.width: 40 * g_pt
    m_sourceSize.height: 40 * g_pt
    m_source: "qrc:/remoteimage/kbinput_key_down.svg"
}

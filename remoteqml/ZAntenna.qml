import QtQuick

// Link quality to the console: 0 to 5 lit bars.
Row {
    id: id_root
    property int m_radio_strength: 0
    spacing: 2 * g_pt

    Repeater {
        model: 5
        Rectangle {
            width: 6 * g_pt
            height: 9 * g_pt
            color: index < id_root.m_radio_strength ? "#97ed58" : "#3b3b3b"
        }
    }
}

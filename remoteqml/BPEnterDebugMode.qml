import QtQuick

// Invisible entry to the debug mode: a fixed tap sequence in three corners.
Item {
    id: id_entry
    property real sq: 100 * g_pt
    property bool f_masu: false
    property int srt: 0

    // Zones: 0 top-left, 1 bottom-left, 2 bottom-right.
    readonly property var m_sequence: [0, 2, 1, 0]

    anchors.fill: parent

    function tapped(zone) {
        if (m_sequence[srt] === zone) {
            srt = srt + 1
            if (srt === m_sequence.length) {
                srt = 0
                manager.setAppDebugMode(2)
            }
        } else {
            srt = 0
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        width: id_entry.sq
        height: id_entry.sq
        color: id_entry.f_masu ? "#80ff0000" : "transparent"
        MouseArea { anchors.fill: parent; onClicked: id_entry.tapped(0) }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: id_entry.sq
        height: id_entry.sq
        color: id_entry.f_masu ? "#80ff0000" : "transparent"
        MouseArea { anchors.fill: parent; onClicked: id_entry.tapped(1) }
    }
    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: id_entry.sq
        height: id_entry.sq
        color: id_entry.f_masu ? "#80ff0000" : "transparent"
        MouseArea { anchors.fill: parent; onClicked: id_entry.tapped(2) }
    }
}

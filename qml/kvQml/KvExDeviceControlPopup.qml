import QtQuick

// Request of another device to control the preamps of a mounted external
// Dante I/O device; shows itself while a request is pending.
Item {
    id: root
    width: 800
    height: 480
    property bool pending: false
    visible: pending

    MouseArea {
        anchors.fill: parent
        enabled: root.pending
    }
}

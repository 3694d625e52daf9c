import QtQuick

// Lock shield: laid over a control as its last child, it takes every press
// while the lock of m_lock_category (or the all-system lock) is on and asks
// for the lock message instead.
MouseArea {
    id: id_root
    property int m_lock_category: 0
    property bool f_system_all_lock: id_root.m_keylock[0] === true
    // Shade and key symbol while pressed; the fader shield shows nothing.
    property bool m_f_shade: true
    readonly property var m_keylock: manager?.keyLock ?? []

    anchors.fill: parent
    visible: id_root.m_keylock[m_lock_category] === true || f_system_all_lock
    onPressed: manager.hardsim("hsim_lockpopup", m_lock_category, 0)

    ZPLockKeyFaderRect {
        objectName: "lockShade"
        anchors.fill: parent
        visible: id_root.m_f_shade && id_root.pressed
    }
}

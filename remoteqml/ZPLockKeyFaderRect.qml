import QtQuick

// Lock shade with the key symbol; the owner places it and sets visible.
Rectangle {
    color: "#80000000"
    visible: false
    Image {
        anchors.centerIn: parent
        width: 16 * g_pt
        height: 19 * g_pt
        source: "qrc:/remoteimage/locksetup_key.png"
    }
}

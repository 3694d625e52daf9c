import QtQuick

// Press shade: a translucent white layer over a pressed button.
Rectangle {
    anchors.fill: parent
    color: "#30ffffff"
    radius: 3 * g_pt
}

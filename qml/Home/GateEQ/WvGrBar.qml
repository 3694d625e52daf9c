import QtQuick

// Gain-reduction bar of a dynamics thumbnail: hangs from its top, 4/3 px per
// dB of reduction, full (40) from -30 dB on; grey while the processor is off.
Rectangle {
    objectName: "grBar"
    property real gr: 0
    property bool activated: false
    property color barcolor: "#ffff00"

    width: 4
    height: gr >= 0 ? 0 : gr <= -30 ? 40 : 40 * gr / -30
    color: activated ? barcolor : Qt.rgba(0.16, 0.16, 0.16, 1.0)
}

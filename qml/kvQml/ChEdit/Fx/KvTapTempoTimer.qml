import QtQuick

// Flashing timer of one effect unit and delay line.
Item {
    visible: false
    property int chid: 0
    property int timerIndex: 0
    property bool isLit: false
}

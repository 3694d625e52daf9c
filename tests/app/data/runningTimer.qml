import QtQuick

// A timer that is still running when its third tick ends the run.
QtObject {
    property int ticks: 0
    property Timer timer: Timer {
        interval: 1
        repeat: true
        running: true
        onTriggered: {
            ticks += 1
            if (ticks === 3)
                Qt.exit(3)
        }
    }
}

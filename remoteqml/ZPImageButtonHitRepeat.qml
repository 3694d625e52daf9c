import QtQuick

// Image button that repeats clicked every 50 ms while held.
ZPImageButton {
    id: id_root

    onPressAndHold: {
        id_repeat.start()
        id_root.clicked(null)
    }
    onReleased: id_repeat.stop()
    // A lost grab ends the run as a release would, without a click.
    onCanceled: id_repeat.stop()

    Timer {
        id: id_repeat
        interval: 50
        repeat: true
        onTriggered: id_root.clicked(null)
    }
    Component.onCompleted: id_repeat.stop()
}

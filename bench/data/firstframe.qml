import QtQuick
import QtQuick.Window

// Quits as soon as the first frame is on screen.
Window {
    width: 1024
    height: 748
    visible: true
    title: "Vantrel Aurivox Control"
    color: "#000000"
    Text { anchors.centerIn: parent; text: "Vantrel Aurivox Control"; color: "white" }
    onFrameSwapped: Qt.callLater(Qt.quit)
    function g_func_terminating() { Qt.quit() }
}

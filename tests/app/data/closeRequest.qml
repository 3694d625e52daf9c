import QtQuick
import QtQuick.Window

// The offline editor's close request ends the application like a closed window.
Window {
    visible: true
    Component.onCompleted: Qt.callLater(function() { manager.offline_close_request(true) })
    function g_func_terminating() { Qt.exit(7) }
}

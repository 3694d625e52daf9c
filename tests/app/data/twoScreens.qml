import QtQuick
import QtQuick.Window

// Start-up under test: reports what the context holds, hands two console
// screens over, then closes like a user would.
Window {
    id: root
    width: 320
    height: 200
    visible: true

    Item {
        objectName: "gamen_loader"
        Item { objectName: "wvmain" }
        Item { Item { objectName: "wvmain" } }
    }

    Connections {
        target: manager
        function onSetPropertyCompleted() {
            console.log("seen setPropertyCompleted")
            Qt.callLater(root.close)
        }
    }

    Component.onCompleted: {
        console.log("viewManager set:", viewManager !== null && viewManager !== undefined)
        Qt.callLater(g_c_shura.completed_wvmain)
    }

    function g_func_terminating() {
        console.log("g_func_terminating called")
        Qt.quit()
    }
}

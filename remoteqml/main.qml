import QtQuick
import QtQuick.Window
import WvFont 1.0

// The remote window: the console screens load into "gamen_loader" once the
// data manager has set up a model.
Window {
    id: root
    width: 1024
    height: 748
    visible: true
    title: "Vantrel Aurivox Control"
    color: "#000000"

    WvFont { id: font }

    Connections {
        target: manager
        function onParameterCompleted() { gamenLoader.active = true }
    }

    Loader {
        id: gamenLoader
        objectName: "gamen_loader"
        anchors.fill: parent
        active: false
        sourceComponent: screensComponent
        onStatusChanged: {
            if (status === Loader.Ready)
                g_c_shura.completed_wvmain()
        }
    }

    Component {
        id: screensComponent
        Row {
            Repeater {
                model: manager.numScreens
                Item {
                    objectName: "wvmain"
                    width: 800
                    height: 480
                }
            }
        }
    }

    function g_func_terminating() {
        gamenLoader.active = false
        Qt.quit()
    }
}

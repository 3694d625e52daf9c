import QtQuick
import QtQuick.Window

// Start-up picture that loads the main window behind it (not used by start-up).
QtObject {
    id: id_splash_root
    property var startTime: 0
    property var splash: Window {
        id: id_splash_window
        visible: true
        width: 480
        height: 300
        color: "transparent"
        flags: Qt.SplashScreen

        Image {
            anchors.fill: parent
            source: "qrc:/remoteimage/splash.png"
        }
        Timer {
            id: timer
            repeat: false
            onTriggered: {
                id_splash_window.close()
                if (loader.status === Loader.Ready)
                    loader.item.visible = true
                else
                    Qt.quit()
            }
        }
        Loader {
            id: loader
            asynchronous: true
            onStatusChanged: {
                if (status === Loader.Error) {
                    Qt.quit()
                } else if (status === Loader.Ready) {
                    var elapsed = new Date().getTime() - id_splash_root.startTime
                    if (elapsed > 1800) {
                        id_splash_window.close()
                        item.visible = true
                    } else {
                        timer.interval = 1800 - elapsed
                        timer.start()
                    }
                }
            }
        }
        Component.onCompleted: {
            id_splash_root.startTime = new Date().getTime()
            loader.source = "qrc:/remoteqml/main.qml"
        }
    }
    property var mainWindow: loader
}

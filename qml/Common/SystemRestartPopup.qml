import QtQuick
import QtQuick.Controls

// Failure report of the console's control software with a restart. No screen
// loads it; a user supplies rootManager (with systemRestart()) and systemAlive.
Popup {
    id: root
    width: 492 * g_pt
    height: 166 * g_pt
    modal: false
    closePolicy: Popup.NoAutoClose
    topInset: 0
    leftInset: 0
    margins: 0
    padding: 0
    spacing: 0
    visible: systemAlive

    property QtObject rootManager: null
    property int popupType: 0
    property bool systemAlive: false
    property int iconWidth: 86
    property int iconHeight: 32
    // Taps on the debug zone before it acts.
    readonly property int debugTapTrigger: 5
    property int debugTaps: 0

    background: Item {
        Image {
            width: 510
            height: 184
            transform: Scale { origin.x: 0; origin.y: 0; xScale: g_pt; yScale: g_pt }
            source: root.popupType === 0 ? "qrc:/images/Common/ErrorPopup/hang1.png"
                                         : "qrc:/images/Common/ErrorPopup/hang2.png"
            MouseArea { anchors.fill: parent }
        }
    }

    contentItem: Item {
        Item {
            width: 492
            height: 166
            transform: Scale { origin.x: 0; origin.y: 0; xScale: g_pt; yScale: g_pt }
            MouseArea {
                objectName: "restartZone"
                x: 200; y: 114; width: root.iconWidth; height: root.iconHeight
                visible: root.popupType === 0
                onClicked: root.popupType = 1
            }
            MouseArea {
                objectName: "cancelZone"
                x: 150; y: 114; width: root.iconWidth; height: root.iconHeight
                visible: root.popupType === 1
                onClicked: root.popupType = 0
            }
            MouseArea {
                objectName: "confirmZone"
                x: 250; y: 114; width: root.iconWidth; height: root.iconHeight
                visible: root.popupType === 1
                onClicked: root.rootManager.systemRestart()
            }
            MouseArea {
                objectName: "debugZone"
                x: 227; y: 20; width: 30; height: 30
                onClicked: {
                    root.debugTaps += 1
                    if (root.debugTaps < root.debugTapTrigger)
                        return
                    root.debugTaps = 0
                    flash.opacity = 0.3
                    debugTimer.start()
                }
                Rectangle {
                    id: flash
                    anchors.fill: parent
                    color: "skyblue"
                    opacity: 0
                }
            }
        }
    }

    Timer {
        id: debugTimer
        interval: 100
        repeat: false
        onTriggered: {
            console.log("Debug message")
            console.log("manager.isRtosAlive", manager.isRtosAlive)
            manager.dumpDebugMessage()
            flash.opacity = 0
        }
    }
}

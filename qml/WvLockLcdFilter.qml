import QtQuick

// Transparent layer over the console screen: swallows touches while the
// panel is locked and shows the "SYSTEM ALL Locked" banner on request.
Item {
    id: root
    width: 800
    height: 480

    property string lockUpPopupText: "Lock down"
    property bool lockUpOpened: false
    property bool lcdTouchLock: false

    signal lockUpTouched()

    readonly property var lockTexts: [
        "SYSTEM ALL Locked", "LCD Section Locked", "Fader Control Locked", "Mute Button Locked",
        "USER Button Locked", "LAYER Button Locked", "HOME Button Locked", "MENU Button Locked",
        "Network Control Locked", "GPIO Control Locked", "FOOT SW Control Locked", "SOLO Button Locked",
        "SEL Button Locked", "SENDS ON FADER Locked", "TALKBACK Button Locked",
        "Contrast / Brightness Locked"
    ]

    function lockUpPopupTrigger(indx) {
        if (typeof indx === "number" && indx >= 0 && indx < lockTexts.length)
            lockUpPopupText = lockTexts[indx]
        lockUpOpened = lockUpPopupText === "SYSTEM ALL Locked"
    }

    MouseArea {
        id: lockLCDFilter
        anchors.fill: parent
        visible: root.lcdTouchLock
        enabled: root.lcdTouchLock
        hoverEnabled: true
        onClicked: root.lockUpTouched()
        onWheel: (wheel) => { wheel.accepted = true }
    }

    Item {
        id: lockUpPopup
        x: 0
        y: 0
        width: 800
        height: 44
        visible: root.lockUpOpened
        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: 0.6
        }
        Text {
            x: 32
            y: 18
            text: root.lockUpPopupText
            textFormat: Text.PlainText
            font.family: "Noto Sans"
            font.pixelSize: 18
            font.bold: true
            color: "#ffffff"
        }
    }

    // Runs exactly while the banner shows; a repeat trigger does not restart it.
    Timer {
        id: closeTimer
        interval: 1000
        repeat: false
        running: root.lockUpOpened
        onTriggered: root.lockUpOpened = false
    }
}

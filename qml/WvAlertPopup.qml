import QtQuick
import QtQuick.Controls

// One console alert at a time: its text, CLOSE and a shortcut to the screen
// that handles the condition.
Popup {
    id: root

    property int viewType: 0
    property int lastError: -1
    property int lastAdditionalInfo1: 0
    property string alertText: "Alert Message"
    property string shortcutText: "SHORTCUT"

    // View types without a shortcut in this application.
    readonly property var noShortcutViews: [27, 22, 25, 21]

    x: (800 - 600) / 2 * g_pt
    y: (480 - 220) / 2 * g_pt
    width: 600 * g_pt
    height: 220 * g_pt
    padding: 0
    modal: false
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        color: "white"
        radius: 20 * g_pt
        border.color: "black"
        border.width: 2 * g_pt
    }

    contentItem: Item {
        Item {
            width: 600
            height: 220
            transform: Scale { origin.x: 0; origin.y: 0; xScale: g_pt; yScale: g_pt }
            Column {
                Row {
                    x: 10
                    height: 150
                    spacing: 10
                    Rectangle {
                        width: 100
                        height: 100
                        anchors.verticalCenter: parent.verticalCenter
                        radius: 50
                        color: "#ffcc00"
                        Text {
                            anchors.centerIn: parent
                            text: "!"
                            font.pixelSize: 60
                            font.bold: true
                        }
                    }
                    Text {
                        width: 470
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.alertText
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.family: typeof _fontFamilyName !== "undefined" ? _fontFamilyName : "Noto Sans"
                        font.pixelSize: 20
                        font.bold: true
                        lineHeight: 1.2
                    }
                }
                Row {
                    x: 140
                    spacing: 28
                    Button {
                        width: 90
                        height: 35
                        text: "CLOSE"
                        onClicked: root.closeByUser()
                    }
                    Button {
                        width: 215
                        height: 35
                        text: root.shortcutText
                        visible: root.noShortcutViews.indexOf(root.viewType) < 0
                        onClicked: {
                            root.closeByUser()
                            viewManager.requestView(0, root.viewType)
                        }
                    }
                }
            }
        }
    }

    function viewTypeText(type) {
        switch (type) {
        case 21: return "SLOT SETUP"
        case 22: return "SYNC CLOCK"
        case 25: return "Recorder/Player"
        case 27: return "Media Manage"
        case 31: case 60: return "Dante Setup"
        case 67: return "Multi Track Recorder"
        case 68: return "MTR - MENU"
        case 82: return "ST2110 Setup"
        case 57: return "Information"
        }
        return ""
    }

    // The alert's own wording where it differs from the error table; every
    // other code, including those without an alert text, uses the table's message.
    function errorMessageText(error, info1, info2, info3) {
        switch (error) {
        case 0: return clockMasterText(info1, info2) + " clock has no signal. Switched to Internal."
        case 1: return clockMasterText(info1, info2) + " clock is unlocked. Switched to Internal."
        case 14: return "SYSTEM is too COLD. "
        case 34: return "Dante I/O Sample rate changed by Dante Controller."
        case 80:
            return "MTR Unknown Error. #" + info1
                   + " \nSorry. An unexpected error occurred inside the system. \nPlease contact our customer support with the error code."
        case 102:
            return "Insufficient memory. A system reboot is recommended to ensure\nstable operation.\n- The reboot should take less than a minute.\n- During system reboot audio and operation will be interrupted."
        case 28: {
            var card = slotCardSimpleText(info1)
            return "Clock master changed to Internal.\n" + (card === "(Unknown)" ? "" : card) + " cannot be clock master."
        }
        }
        var info = errorMessageInfo(error, info1, info2, info3)
        return info.length > 0 ? info[0] : ""
    }

    function isStageBoxAlert(error) {
        return error === 37 || error === 38 || error === 39
    }

    function closeByUser() {
        manager.closeAlertPopup()
        close()
    }

    function showAlert(alert) {
        viewType = alert.viewType
        lastError = alert.error
        lastAdditionalInfo1 = alert.additionalInfo1
        alertText = errorMessageText(alert.error, alert.additionalInfo1, alert.additionalInfo2, alert.additionalInfo3)
        shortcutText = viewTypeText(alert.viewType)
        console.log("lastError", lastError, "viewType", viewType, "lastAdditionalInfo1", lastAdditionalInfo1,
                    alertText)
        if (isStageBoxAlert(lastError) && (lastAdditionalInfo1 & 0xFFFF) === 0xFFFF)
            return
        open()
        console.log("SystemErrorInformation timestamp=" + alert.dateTime + ": " + alertText, viewType)
        manager.openAlertPopupToApp(viewType, alert.type, lastError, lastAdditionalInfo1, alert.additionalInfo2,
                                    alert.additionalInfo3)
    }

    Connections {
        target: manager.systemErrorInformation ? manager.systemErrorInformation : null
        ignoreUnknownSignals: true
        function onAlertChanged(alert) {
            root.showAlert(alert)
        }
        function onAlertPopupCloseRequest(sigError, sigAdditionalInfo1) {
            if (sigError === root.lastError && sigAdditionalInfo1 === root.lastAdditionalInfo1 && root.visible) {
                console.log("alertPopupCloseRequest", sigError, sigAdditionalInfo1)
                root.closeByUser()
            }
        }
    }

    Connections {
        target: manager.externalDante ? manager.externalDante : null
        ignoreUnknownSignals: true
        function onMountedDeviceDanteIndexChanged() {
            if (root.visible && root.isStageBoxAlert(root.lastError)
                    && (root.lastAdditionalInfo1 & 0xFFFF) !== 0xFFFF)
                root.alertText = root.errorMessageText(root.lastError, root.lastAdditionalInfo1, 0, 0)
        }
    }
}

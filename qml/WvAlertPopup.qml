import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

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

    // Sizes are the console screen's: the host scales this popup's content by
    // g_pt, and a popup's position already follows the host's scale.
    readonly property real imargin: 3
    readonly property real arrowSize: 5
    readonly property real boxSize: 8
    readonly property real hgap: 1.5
    readonly property real vgap: 1.5
    readonly property real thickness: 1.5
    readonly property real designWidth: layout.implicitWidth
    readonly property real designHeight: layout.implicitHeight

    x: (800 - designWidth) / 2
    y: (480 - designHeight) / 2
    width: designWidth * g_pt
    height: designHeight * g_pt
    padding: 0
    modal: false
    closePolicy: Popup.NoAutoClose

    background: Item {
        Rectangle {
            width: root.designWidth
            height: root.designHeight
            transform: Scale { origin.x: 0; origin.y: 0; xScale: g_pt; yScale: g_pt }
            color: "#ffffff"
            radius: 20
            border.color: "#000000"
            border.width: 2
        }
    }

    contentItem: Item {
        ColumnLayout {
            id: layout
            objectName: "alertLayout"
            transform: Scale { origin.x: 0; origin.y: 0; xScale: g_pt; yScale: g_pt }
            RowLayout {
                Layout.minimumWidth: 580
                Layout.minimumHeight: 150
                Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                Layout.leftMargin: 10
                Image {
                    objectName: "alertIcon"
                    source: "qrc:/images/Common/alert_l.png"
                    sourceSize.width: 100
                    sourceSize.height: 100
                    Layout.preferredWidth: 100
                    Layout.preferredHeight: 100
                    fillMode: Image.PreserveAspectFit
                    Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                }
                Text {
                    id: alertTextItem
                    objectName: "alertText"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                    Layout.leftMargin: 10
                    text: root.alertText
                    textFormat: Text.PlainText
                    font.family: _fontFamilyName
                    font.styleName: _fontStyleName
                    font.pixelSize: 20
                    font.bold: true
                    lineHeight: 1.2
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                Button {
                    id: closeButton
                    objectName: "closeButton"
                    Layout.preferredWidth: 90
                    Layout.preferredHeight: 35
                    Layout.alignment: Qt.AlignLeft | Qt.AlignBottom
                    Layout.leftMargin: 140
                    Layout.bottomMargin: -2
                    text: qsTr("CLOSE")
                    font.family: _fontFamilyName
                    font.styleName: _fontStyleName
                    font.pixelSize: 18
                    background: Rectangle { radius: 3; border.width: 1; border.color: "#000000"; color: "#e4e4e4" }
                    onClicked: root.closeByUser()
                }
                Button {
                    id: shortcutButton
                    objectName: "shortcutButton"
                    Layout.preferredWidth: 215
                    Layout.preferredHeight: 35
                    Layout.alignment: Qt.AlignLeft | Qt.AlignBottom
                    Layout.leftMargin: 28
                    Layout.bottomMargin: -2
                    text: root.shortcutText
                    font.family: _fontFamilyName
                    font.styleName: _fontStyleName
                    font.pixelSize: 18
                    visible: root.noShortcutViews.indexOf(root.viewType) < 0
                    background: Rectangle { radius: 3; border.width: 1; border.color: "#000000"; color: "#e4e4e4" }
                    onClicked: {
                        root.closeByUser()
                        viewManager.requestView(0, root.viewType)
                    }

                    // External-link mark: an arrow leaving a box at the top-right corner.
                    Repeater {
                        model: root.linkMarkStrokes
                        Rectangle {
                            objectName: "linkStroke"
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.topMargin: modelData[0]
                            anchors.rightMargin: modelData[1]
                            width: modelData[2]
                            height: modelData[3]
                            color: "#ff000000"
                        }
                    }
                    Canvas {
                        objectName: "linkShaft"
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.topMargin: root.imargin
                        anchors.rightMargin: root.imargin
                        width: root.arrowSize
                        height: root.arrowSize
                        antialiasing: true
                        onPaint: {
                            var ctx = getContext("2d")
                            ctx.reset()
                            ctx.strokeStyle = "#000000"
                            ctx.lineWidth = root.thickness
                            ctx.lineCap = "butt"
                            ctx.beginPath()
                            ctx.moveTo(width, 0)
                            ctx.lineTo(0, height)
                            ctx.stroke()
                        }
                    }
                }
            }
        }
    }

    // Top margin, right margin, width, height of the six straight strokes of the
    // link mark, from the read-only measures above.
    readonly property var linkMarkStrokes: [
        [imargin, imargin, arrowSize, thickness],
        [imargin, imargin, thickness, arrowSize],
        [imargin + vgap, imargin + hgap + (arrowSize - hgap), boxSize - (arrowSize - hgap), thickness],
        [imargin + vgap + (arrowSize - vgap), imargin + hgap, thickness, boxSize - (arrowSize - vgap)],
        [imargin + vgap, imargin + hgap + boxSize - thickness, thickness, boxSize],
        [imargin + vgap + boxSize - thickness, imargin + hgap, boxSize, thickness]
    ]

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

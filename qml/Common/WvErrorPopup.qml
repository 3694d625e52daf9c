import QtQuick

// Error strip of the console screens: a warning tab with the number of active
// errors and, opened, the text of one of them with arrows to step through.
// Every strip shows the shared state of the console-screen root, read and
// written by name; the hosting screen supplies screenId, errorPopupOpening
// and pageChangeWithParam.
Item {
    id: root
    height: 40

    // One flag per kind of host; each host sets at most one.
    property bool multipleLines: false
    property bool outeredge: false
    property bool module: false

    signal pageJump()

    readonly property bool opened: errorPopupOpening
    readonly property bool arrowsShown: opened && errorCounts > 1
    readonly property real tabWidth: multipleLines ? 56 : 69
    readonly property real boxRight: errorBox.x + errorBox.width
    // Screens the text zone does not open in this application.
    readonly property var refusedViews: [27, 22, 25, 21, 24]

    visible: errorCounts !== 0

    Rectangle {
        id: errorBox
        objectName: "errorBox"
        x: root.outeredge ? -1 : 0
        y: root.outeredge ? -1 : 0
        width: root.opened ? root.width + (root.outeredge ? 2 : 0)
                           : (root.multipleLines ? 58 : root.outeredge ? 71 : 69)
        height: root.multipleLines ? 13 : root.outeredge ? 17 : 15
        color: root.opened ? "white" : "transparent"
        border.width: root.outeredge ? 1 : 0
        border.color: "black"
    }

    Item {
        id: backArrow
        x: root.tabWidth
        width: 21
        height: root.height
        visible: root.arrowsShown
        Image {
            x: root.multipleLines ? 4 : 1
            y: root.multipleLines ? 2 : 3
            width: 15
            height: 10
            source: "qrc:/images/Common/ErrorPopup/back.png"
        }
    }

    Item {
        id: nextArrow
        width: root.outeredge ? 37 : root.module ? 27 : root.multipleLines ? 29 : 30
        x: root.boxRight - width
        height: root.height
        visible: root.arrowsShown
        Image {
            x: root.multipleLines ? 4 : root.outeredge ? 18 : root.module ? 8 : 11
            y: root.multipleLines ? 2 : 3
            width: 15
            height: 10
            source: "qrc:/images/Common/ErrorPopup/next.png"
        }
    }

    Item {
        id: textArea
        x: backArrow.x + backArrow.width
        y: -1
        width: Math.max(0, nextArrow.x - x)
        height: root.height
        visible: root.opened
        Item {
            id: textField
            objectName: "errorTextField"
            x: root.multipleLines ? 3 : 0
            width: Math.max(0, parent.width - x - (root.module ? -2 : root.outeredge ? -10 : 8))
            height: parent.height
            clip: true
            onWidthChanged: root.updateDuration()
            Text {
                id: errMessageText
                objectName: "errMessageText"
                y: -1
                text: errorPopupText
                textFormat: Text.PlainText
                font.family: "Noto Sans"
                font.bold: true
                font.pixelSize: root.multipleLines ? 12 : 14
                color: "#C30000"
                maximumLineCount: 1
                onTextChanged: root.updateDuration()
                onWidthChanged: root.updateDuration()
            }
        }
    }

    // The warning tab lies above every other child except the red line.
    Item {
        id: tab
        objectName: "warningTab"
        width: root.tabWidth
        height: root.height
        z: 2
        Image {
            source: root.multipleLines ? "qrc:/images/Common/ErrorPopup/warning_d.png"
                                       : "qrc:/images/Common/ErrorPopup/warning.png"
            width: root.multipleLines ? 56 : 69
            height: root.multipleLines ? 31 : 15
            Text {
                objectName: "errorCount"
                x: root.multipleLines ? 21 : 18
                y: -2
                width: 32
                horizontalAlignment: Text.AlignHCenter
                text: String(errorCounts)
                textFormat: Text.PlainText
                font.family: "Noto Sans"
                font.pixelSize: 14
                font.bold: true
                color: "#FFFF00"
            }
            Image {
                objectName: "openCloseMark"
                x: root.multipleLines ? 4 : 53
                y: root.multipleLines ? 17 : 3
                width: 11
                height: 10
                source: root.opened ? "qrc:/images/Common/ErrorPopup/close.png"
                                    : "qrc:/images/Common/ErrorPopup/open.png"
            }
        }
        MouseArea {
            objectName: "tabZone"
            anchors.fill: parent
            onClicked: root.toggle()
        }
    }

    MouseArea {
        objectName: "backZone"
        x: root.tabWidth
        width: 40
        height: root.height
        enabled: backArrow.visible
        visible: enabled
        onClicked: root.stepBack()
    }

    MouseArea {
        objectName: "nextZone"
        x: root.boxRight - 40
        width: 40
        height: root.height
        z: 1
        onClicked: root.stepNext()
    }

    MouseArea {
        objectName: "textZone"
        x: root.tabWidth + 40
        width: Math.max(0, root.boxRight - 40 - x)
        height: root.height
        enabled: root.opened
        visible: enabled
        onClicked: root.openErrorScreen()
    }

    Rectangle {
        objectName: "redLine"
        width: root.width
        height: 3
        z: 3
        visible: root.multipleLines
        color: redLineBlink ? "#FF0000" : "transparent"
    }

    // ---- scrolling text
    property int duration: 0
    property bool runningRequest: false
    readonly property alias scrolling: marquee.running

    SequentialAnimation {
        id: marquee
        loops: Animation.Infinite
        running: root.runningRequest && (!recallProcessing.visible || recallProcessing.readyClose)
        PropertyAction { target: errMessageText; property: "x"; value: 0 }
        PauseAnimation { duration: marqueeInitPause }
        NumberAnimation {
            id: marqueeMove
            target: errMessageText
            property: "x"
            from: 0
            to: 0
            duration: 1
        }
    }

    function updateDuration() {
        var d = 0
        if (errMessageText.width > textField.width)
            d = Math.floor(errMessageText.width * marqueeMillisPerChar / errMessageText.font.pixelSize)
        if (d === duration)
            return
        duration = d
    }

    // The animation follows runningRequest: clearing and setting it again starts
    // over from x 0 with the new end and length, set here before it starts.
    onDurationChanged: {
        marquee.complete()
        runningRequest = false
        errMessageText.x = 0
        marqueeMove.to = duration > 0 ? -errMessageText.width : 0
        marqueeMove.duration = Math.max(1, duration)
        runningRequest = duration > 0
    }

    // ---- touches
    function isActive(entry) {
        return entry && entry.type !== 4 && !entry.isRecoverd // 4: ERROR_RECOVERY_MESSAGE
    }

    function toggle() {
        if (screenId === 0)
            errorPopupOpening1 = !errorPopupOpening
        else if (screenId === 1)
            errorPopupOpening2 = !errorPopupOpening
        else if (screenId === 2)
            errorPopupOpening3 = !errorPopupOpening
    }

    function firstActive() {
        for (var i = 0; i < errorWarningTotal; ++i) {
            if (isActive(errorHistories[i]))
                return i
        }
        return -1
    }

    // The root rebuilds the text when the index changes: position first, index last.
    function stepBack() {
        if (opened && errorPopupPos < errorCounts - 1) {
            for (var i = errorPopupIndex + 1; i < errorWarningTotal; ++i) {
                if (isActive(errorHistories[i])) {
                    errorPopupPos = errorPopupPos + 1
                    errorPopupIndex = i
                    return
                }
            }
            return
        }
        errorPopupPos = 0
        errorPopupIndex = firstActive()
    }

    function stepNext() {
        if (opened && errorPopupPos !== 0) {
            for (var i = errorPopupIndex - 1; i >= 0; --i) {
                if (isActive(errorHistories[i])) {
                    errorPopupPos = errorPopupPos - 1
                    errorPopupIndex = i
                    return
                }
            }
            return
        }
        errorPopupPos = errorCounts - 1
        errorPopupIndex = errorLastPos
    }

    function openErrorScreen() {
        if (errorPopupIndex < 0 || errorPopupIndex >= errorWarningTotal)
            return
        var info = errorMessageInfo(errorHistories[errorPopupIndex].error, 0, 0, 0)
        if (info.length === 0)
            return
        var viewType = info[1]
        var last = screenId === 0 ? errorPopupLastScreen1
                 : screenId === 1 ? errorPopupLastScreen2
                 : screenId === 2 ? errorPopupLastScreen3 : -1
        if (last !== -1 && last === viewType)
            return
        root.pageJump()
        if (refusedViews.indexOf(viewType) >= 0)
            return
        pageChangeWithParam(viewType, [1])
    }
}

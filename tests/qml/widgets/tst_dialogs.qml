import QtQuick
import QtTest
import QtQuick.Controls
import KvDialogModule 1.0
import "qrc:/qml/kvQml/Menu/KvDialogModule" as ByPath
import "qrc:/qml/kvQml/Menu"
import "qrc:/qml/ChEdit/Common"

// Dialog module, balloon and speech balloon, driven with the mouse.
Item {
    id: scope
    width: 800
    height: 600

    property real g_pt: 1
    property string _fontFamilyName: "Noto Sans"
    property string _fontStyleName: "Bold"

    property int beneathClicks: 0
    MouseArea {
        anchors.fill: parent
        onClicked: scope.beneathClicks += 1
    }

    KvDialogMessageBar { id: bar }

    KvDialog {
        id: dialog
        x: 230
        y: 165
        contentItem: Item {
            objectName: "dialogContent"
            KvDialogButton { id: cancelButton; x: 46; y: 104; text: "CANCEL" }
            KvDialogButton { x: 202; y: 104; text: "OK" }
        }
    }

    ByPath.KvDialogButton { id: pathButton; x: 600; y: 20; text: "PATH" }

    Item {
        id: owner
        x: 300
        y: 450
        width: 100
        height: 40
        WvBalloon {
            id: balloon
            contents: [
                Rectangle { implicitWidth: 60; implicitHeight: 30; color: "blue" },
                Rectangle { implicitWidth: 40; implicitHeight: 30; color: "green" }
            ]
        }
    }

    Component { id: speechComponent; KvPartsSpeachBaloon { x: 20; y: 20 } }

    SignalSpy { id: clickSpy; target: cancelButton; signalName: "clicked" }

    TestCase {
        name: "DialogModule"
        when: windowShown

        function cleanup() {
            dialog.close()
            balloon.close()
            scope.g_pt = 1
            scope.beneathClicks = 0
            bar.visible = false
        }

        function test_messageBarKeepsTheLastShow() {
            verify(!bar.visible)
            bar.show("first")
            verify(bar.visible)
            wait(500)
            bar.show("second")
            const second = Date.now()
            compare(bar.text, "second")
            compare(findChild(bar, "message").text, "second")
            tryVerify(() => !bar.visible, 5000)
            const after = Date.now() - second
            verify(after >= 1900, "hid " + after + " ms after the second show")
            compare(bar.text, "second")
        }

        function test_longMessageIsNotCut() {
            const text = "SD FORMAT complete ".repeat(8)
            bar.show(text)
            const message = findChild(bar, "message")
            verify(message.width > 768)
            compare(message.elide, Text.ElideNone)
            compare(message.clip, false)
        }

        function test_buttonHighlightsOnlyWhileHeld() {
            dialog.open()
            tryVerify(() => dialog.opened)
            const bg = cancelButton.background
            compare(bg.color, Qt.color("#E4E4E4"))
            compare(bg.border.color, Qt.color("#707070"))
            mousePress(cancelButton, 45, 18)
            compare(bg.color, Qt.color("#B2DEFF"))
            compare(bg.border.color, Qt.color("#000000"))
            mouseRelease(cancelButton, 45, 18)
            compare(bg.color, Qt.color("#E4E4E4"))
            compare(bg.border.color, Qt.color("#707070"))
            compare(clickSpy.count, 1)
            cancelButton.enabled = false
            compare(bg.color, Qt.color("#E4E4E4"))
            cancelButton.enabled = true
        }

        function test_frameTakesClicks() {
            dialog.closePolicy = Popup.NoAutoClose
            dialog.open()
            tryVerify(() => dialog.opened)
            mouseClick(scope, 240, 180) // the frame, away from the buttons
            mouseClick(scope, 100, 100) // beside the dialog
            tryCompare(scope, "beneathClicks", 1)
            verify(dialog.visible)
            dialog.closePolicy = Popup.CloseOnEscape | Popup.CloseOnPressOutside
        }

        function test_scaleFollowsG_pt() {
            dialog.open()
            tryVerify(() => dialog.opened)
            const content = findChild(dialog.contentItem, "dialogContent") || dialog.contentItem
            compare(content.transform[0], dialog.background.transform[0])
            scope.g_pt = 1.5
            compare(dialog.width, 339)
            compare(dialog.height, 150)
            const frameTopLeft = dialog.background.mapToItem(scope, 0, 0)
            const frameRight = dialog.background.mapToItem(scope, 339, 150)
            fuzzyCompare(frameRight.x - frameTopLeft.x, 339 * 1.5, 1e-6)
            const buttonTopLeft = cancelButton.mapToItem(scope, 0, 0)
            fuzzyCompare(buttonTopLeft.x - frameTopLeft.x, 46 * 1.5, 1e-6)
            fuzzyCompare(buttonTopLeft.y - frameTopLeft.y, 104 * 1.5, 1e-6)
        }

        function test_styleAndPathImport() {
            compare(KvDialogStyle.font.pixelSize, 18)
            compare(KvDialogStyle.font.bold, true)
            compare(KvDialogStyle.font.family, "Noto Sans")
            compare(pathButton.width, 90)
            compare(pathButton.contentItem.font.pixelSize, 18)
            compare(dialog.background.children[1].border.width, 2)
        }
    }

    TestCase {
        name: "WvBalloon"
        when: windowShown

        function cleanup() {
            balloon.close()
            balloon.apexX = Qt.binding(() => balloon.width / 2)
            scope.beneathClicks = 0
        }

        function test_geometry() {
            balloon.open()
            tryVerify(() => balloon.opened)
            // Grid 60 + 8 + 40 wide, 30 high.
            compare(balloon.width, 108 + 20)
            compare(balloon.height, 30 + 26 + 80)
            compare(balloon.x, 50 - 64)
            compare(balloon.y, -136 - 5)
        }

        function test_staysOpenAndTakesClicks() {
            balloon.open()
            tryVerify(() => balloon.opened)
            const body = findChild(balloon.background, "body")
            const arrow = findChild(balloon.background, "arrow")
            const bodyPoint = body.mapToItem(scope, 20, 20)
            const arrowPoint = arrow.mapToItem(scope, arrow.width / 2, 4)
            mouseClick(scope, bodyPoint.x, bodyPoint.y)
            mouseClick(scope, arrowPoint.x, arrowPoint.y)
            mouseClick(scope, 20, 580) // outside the balloon
            tryCompare(scope, "beneathClicks", 1)
            verify(balloon.visible)
        }

        function test_apexMovesArrowNotBody() {
            balloon.open()
            tryVerify(() => balloon.opened)
            const body = findChild(balloon.background, "body")
            const arrow = findChild(balloon.background, "arrow")
            const strip = findChild(balloon.background, "coverStrip")
            compare(arrow.x, 64 - 11)
            compare(strip.x, 64 - 11)
            compare(strip.y + strip.height, body.height)
            compare(arrow.y, body.height)
            const bodyX = body.x
            balloon.apexX = 30
            compare(arrow.x, 19)
            compare(strip.x, 19)
            compare(body.x, bodyX)
            compare(body.width, balloon.width)
        }
    }

    TestCase {
        name: "KvPartsSpeachBaloon"
        when: windowShown

        function test_emptyText() {
            const b = createTemporaryObject(speechComponent, scope)
            compare(b.width, 241)
            compare(findChild(b, "sbbc").x, 95.5)
            compare(findChild(b, "speachText").x, 58)
        }

        // A 228-wide icon takes the room of a 200-wide text beside the 28-wide one.
        function test_widthFollowsContent() {
            const b = createTemporaryObject(speechComponent, scope)
            b.icon.width = 228
            compare(b.width, 279)
            const c = findChild(b, "sbbc")
            compare(c.x, 114.5)
            compare(c.x + c.width, 164.5)
            const left = findChild(b, "bottomLeftStrip")
            const right = findChild(b, "bottomRightStrip")
            compare([left.x, left.x + left.width], [17, 114.5])
            compare([right.x, right.x + right.width], [164.5, 273])
            compare(findChild(b, "sbbr").x, 273)
        }

        function test_textWidensTheBody() {
            const b = createTemporaryObject(speechComponent, scope, { text: "Overwrite the selected library entry?" })
            const text = findChild(b, "speachText")
            verify(text.contentWidth > 162)
            fuzzyCompare(b.width, 79 + text.contentWidth, 1e-6)
            compare(text.textFormat, Text.PlainText)
        }

        function test_missingIcon() {
            const b = createTemporaryObject(speechComponent, scope)
            b.icon.source = ""
            compare(findChild(b, "speachText").x, 30)
            compare(b.width, 241)
            b.icon.visible = false
            compare(findChild(b, "speachText").x, 30)
        }

        function test_bodyTakesPresses() {
            const b = createTemporaryObject(speechComponent, scope)
            mouseClick(scope, 100, 60)  // on the body
            mouseClick(scope, 20 + 120, 20 + 97 + 12) // on the tail, outside the body
            tryCompare(scope, "beneathClicks", 1)
            scope.beneathClicks = 0
        }
    }
}

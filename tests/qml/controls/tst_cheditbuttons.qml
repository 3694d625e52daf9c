import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/qml/ChEdit/Common"

// Channel-edit buttons under a stand-in screen scope (fonts and view model).
Item {
    id: screen
    width: 600
    height: 400

    property string _fontFamilyName: "Noto Sans"
    property string _fontStyleName: "Bold"
    property string _condFontFamilyName: "Noto Sans"
    property string _condFontStyleName: "Condensed Bold"

    // The screen's view model: one with a side (input-source selector), one without.
    property QtObject viewModel: plainModel
    QtObject { id: plainModel; property int selectedSection: 0 }
    QtObject { id: sideModel; property bool isSelectR: false }

    Component { id: toolComponent; WvToolButton { text: "RECALL\nUNDO" } }
    Component { id: pushComponent; WvButton { text: "RECALL" } }
    Component { id: lrComponent; WvLRSelectButton {} }
    Component { id: libraryComponent; WvLibraryButton {} }
    Component {
        id: imageComponent
        WvImageButton {
            id: image
            buttonOnUrl: "qrc:/images/Edit/Gate/gate_library.png"
            buttonOffUrl: "qrc:/images/Edit/Gate/library_link.png"
            onOff: image.mouseObj.pressed
        }
    }
    Component {
        id: tabsComponent
        TabBar {
            width: 400
            height: 40
            WvTabButton { text: "OVERVIEW" }
            WvTabButton { text: "DUCKER"; color: "#25be70" }
            WvTabButton { text: "EQ" }
        }
    }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "ChEditButtons"
        when: windowShown

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, screen, { target: target, signalName: signalName })
        }

        // [opacity, background, label] per state; disabled wins over opened, pressed too.
        function test_toolButtonStates_data() {
            return [
                { tag: "plain", enabled: true, opened: false, press: false, look: [1, "#343434", "#8e8e8e"] },
                { tag: "opened", enabled: true, opened: true, press: false, look: [1, "#b2deff", "#000000"] },
                { tag: "pressed while opened", enabled: true, opened: true, press: true, look: [1, "#484848", "#8e8e8e"] },
                { tag: "disabled while opened", enabled: false, opened: true, press: false, look: [0.3, "#343434", "#8e8e8e"] },
            ]
        }
        function test_toolButtonStates(data) {
            const b = createTemporaryObject(toolComponent, screen, { enabled: data.enabled, popupOpened: data.opened })
            verify(b)
            if (data.press)
                mousePress(b)
            const bg = findChild(b, "background"), label = findChild(b, "label")
            compare(b.opacity, data.look[0])
            compare(bg.color, data.look[1])
            compare(label.color, data.look[2])
            if (data.press)
                mouseRelease(b)
        }

        function test_toolButtonClicks() {
            const b = createTemporaryObject(toolComponent, screen)
            const clicks = spy(b, "clicked")
            mouseClick(b)
            compare(clicks.count, 1)
            compare([b.width, b.height], [85, 36])
            compare(b.autoRepeat, false)
        }

        function test_pushButtonRing_data() {
            return [
                { tag: "focusable", focusable: true, ring: "#ff000000" },
                { tag: "not focusable", focusable: false, ring: "#00000000" },
            ]
        }
        function test_pushButtonRing(data) {
            const b = createTemporaryObject(pushComponent, screen, { focusable: data.focusable, bgcolor: "#d9d9d9" })
            const ring = findChild(b, "ring")
            compare(ring.border.color, Qt.color("#00000000"))
            mousePress(b)
            compare(ring.border.color, Qt.color(data.ring))
            mouseRelease(b)
            compare(ring.border.color, Qt.color("#00000000"))
            compare(findChild(b, "body").color, "#d9d9d9")
        }

        // Font by text length, and the chosen tab reaching tabGap below the bar.
        function test_tabs() {
            const bar = createTemporaryObject(tabsComponent, screen)
            verify(bar)
            const expected = [
                { text: "OVERVIEW", style: "Condensed Bold" },
                { text: "DUCKER", style: "Bold" },
                { text: "EQ", style: "Bold" },
            ]
            for (let i = 0; i < expected.length; ++i) {
                const tab = bar.itemAt(i)
                compare(tab.text, expected[i].text)
                compare(tab.font.styleName, expected[i].style, expected[i].text)
                compare(tab.height, bar.height)
            }
            bar.currentIndex = 1
            const chosen = bar.itemAt(1), other = bar.itemAt(2)
            const chosenLower = findChild(chosen, "lower"), otherLower = findChild(other, "lower")
            compare(chosenLower.y + chosenLower.height, chosen.height + chosen.tabGap)
            compare(otherLower.y + otherLower.height, other.height)
            compare(chosenLower.color, "#25be70")
            compare(findChild(chosen, "label").color, "#000000")
            compare(otherLower.color, "#343434")
            compare(findChild(other, "label").color, "#8e8e8e")
        }

        function test_lrWithoutModel() {
            screen.viewModel = plainModel
            const b = createTemporaryObject(lrComponent, screen)
            const clicks = spy(b, "lrClicked")
            verify(!b.lrselect)
            compare(findChild(b, "lSelectButton").color, "#22a1ff")
            const seen = []
            for (let i = 0; i < 3; ++i) {
                mouseClick(b, 24, 22)          // always on the L key
                seen.push(clicks.signalArguments[i][0])
            }
            compare(seen, [true, false, true])
            compare(findChild(b, "rSelectButton").color, "#22a1ff")
        }

        function test_lrWithModel() {
            sideModel.isSelectR = true
            screen.viewModel = sideModel
            const b = createTemporaryObject(lrComponent, screen)
            const clicks = spy(b, "lrClicked")
            verify(b.lrselect, "starts on the model's side")
            mouseClick(b)
            compare(sideModel.isSelectR, false)
            compare(clicks.signalArguments[0][0], false)
            sideModel.isSelectR = true           // changed elsewhere
            verify(b.lrselect)
            compare(findChild(b, "rSelectButton").color, "#22a1ff")
            mouseClick(b)
            compare(sideModel.isSelectR, false)
            compare(clicks.count, 2)
            screen.viewModel = plainModel
        }

        function test_imageButton() {
            const b = createTemporaryObject(imageComponent, screen)
            const clicks = spy(b, "clicked")
            tryCompare(b, "status", Image.Ready)
            compare([b.width, b.height], [10, 10])
            mousePress(b, 5, 5)
            compare(String(b.source), "qrc:/images/Edit/Gate/gate_library.png")
            tryCompare(b, "width", 27)
            mouseRelease(b, 5, 5)
            compare(clicks.count, 1)
            compare(String(b.source), "qrc:/images/Edit/Gate/library_link.png")
            // Let go outside: no click.
            mousePress(b, 5, 5)
            mouseMove(b, 200, 200)
            mouseRelease(b, 200, 200)
            compare(clicks.count, 1)
            verify(!b.onOff)
        }

        function test_libraryButton() {
            const b = createTemporaryObject(libraryComponent, screen, { width: 80 })
            const clicks = spy(b, "clicked")
            const picture = findChild(b, "libraryPicture"), mark = findChild(b, "linkMark")
            tryCompare(picture, "status", Image.Ready)
            tryCompare(mark, "status", Image.Ready)
            fuzzyCompare(picture.x + picture.width / 2, 40, 0.5)   // anchors keep whole pixels
            compare(picture.y, 7)
            compare(mark.x + mark.width, 77)
            compare(mark.y, 4)
            mouseClick(b)
            compare(clicks.count, 1)
        }
    }
}

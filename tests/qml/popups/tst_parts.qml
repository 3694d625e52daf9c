import QtQuick
import QtTest
import "qrc:/qml/Common"
import "qrc:/qml/kvQml"
import "qrc:/qml/kvQml/Menu"

// The shared menu parts, the popup close manager, the one-hole grey-out and
// the external-device request, under a stand-in console-screen scope.
Item {
    id: scope
    width: 800
    height: 480

    property real g_pt: 1
    property string _fontFamilyName: "Noto Sans"
    property string _fontStyleName: "Bold"

    // ---- stand-in external Dante model: answers clear the slot's request
    property var answers: []
    property QtObject manager: QtObject {
        property QtObject externalDante: QtObject {
            property var nameOfDeviceRequestingPreampControl: ["", "", "", ""]
            property var isLaterState: [false, false, false, false]
            property var mountedDeviceDanteIndex: [3, 7, -1, -1]
            property var exDanteDevice: {
                var list = []
                for (var i = 0; i < 8; ++i)
                    list.push({ deviceName: "Stage " + i })
                return list
            }
            function clear(slot) {
                var names = nameOfDeviceRequestingPreampControl.slice()
                names[slot] = ""
                nameOfDeviceRequestingPreampControl = names
            }
            function responseAllow(slot) { scope.answers.push(["allow", slot]); clear(slot) }
            function responseDeny(slot) { scope.answers.push(["deny", slot]); clear(slot) }
        }
    }
    readonly property QtObject dante: manager.externalDante

    function child(item, name) {
        for (var i = 0; i < item.children.length; ++i) {
            var c = item.children[i]
            if (c.objectName === name)
                return c
            var d = child(c, name)
            if (d)
                return d
        }
        return null
    }

    // ---- buttons
    KvPartsTextButton { id: textButton; x: 10; y: 10; text: "STORE" }
    KvPartsTextBorderButton { id: borderButton; x: 110; y: 10; text: "CANCEL" }
    KvButton { id: choice; x: 210; y: 10 }
    SignalSpy { id: textClicks; target: textButton; signalName: "clicked" }
    SignalSpy { id: borderClicks; target: borderButton; signalName: "clicked" }
    SignalSpy { id: choiceClicks; target: choice; signalName: "clicked" }

    // ---- close manager over a control
    property int underClicks: 0
    property int underPresses: 0
    MouseArea {
        id: under
        x: 0; y: 100; width: 400; height: 100
        onPressed: scope.underPresses += 1
        onClicked: scope.underClicks += 1
    }
    property int toggleClicks: 0
    MouseArea {
        id: toggle
        x: 500; y: 100; width: 80; height: 40
        onClicked: scope.toggleClicks += 1
    }
    QtObject {
        id: fakePopup
        property int closes: 0
        function close() { closes += 1 }
    }
    WvPopupCloseManager {
        id: closer
        y: 0
        width: 800
        height: 300
        z: 5
    }

    KvGrayOutWithOneHole {
        id: grayout
        y: 300
        width: 800
        height: 180
    }

    KvExDeviceControlPopup { id: request }

    TestCase {
        name: "Buttons"
        when: windowShown

        function test_textButtonLooks() {
            textClicks.clear()
            var face = textButton.children[0]
            compare(face.color, Qt.color("#343434"))
            textButton.popupOpened = true
            compare(face.color, Qt.color("#B2DEFF"))
            mousePress(textButton, 5, 5)
            compare(face.color, Qt.color("#484848"))
            mouseRelease(textButton, 5, 5)
            compare(face.color, Qt.color("#B2DEFF"))
            compare(textClicks.count, 1)
            textButton.popupOpened = false
        }

        function test_disabled_data() {
            return [
                { tag: "text button", button: textButton, spy: textClicks, opacity: 0.3 },
                { tag: "border button", button: borderButton, spy: borderClicks, opacity: 1 },
                { tag: "choice button", button: choice, spy: choiceClicks, opacity: 1 }
            ]
        }
        function test_disabled(data) {
            data.spy.clear()
            data.button.enabled = false
            compare(data.button.opacity, data.opacity)
            mouseClick(data.button, 5, 5)
            compare(data.spy.count, 0)
            data.button.enabled = true
            mouseClick(data.button, 5, 5)
            compare(data.spy.count, 1)
        }

        function test_choiceBorder() {
            compare(choice.children[0].text, "Default")
            compare(choice.border.color, choice.color)
            choice.isOn = true
            compare(choice.border.color, Qt.color("#000000"))
            compare(choice.color, Qt.color("#22A1FF"))
            choice.isOn = false
        }
    }

    TestCase {
        name: "CloseManager"
        when: windowShown

        function init() {
            closer.resetArea()
            closer.popup = fakePopup
            closer.mouseAccepted = false
            closer.closeAtClicked = false
            fakePopup.closes = 0
            underClicks = 0
            underPresses = 0
            toggleClicks = 0
        }
        function cleanup() {
            closer.popup = undefined
        }

        function test_pressOutsideClosesAndPassesThrough() {
            mousePress(under, 50, 50)
            compare(fakePopup.closes, 1)
            verify(closer.popup === undefined)
            mouseRelease(under, 50, 50)
            compare(underPresses, 1)
            compare(underClicks, 1)
        }

        function test_exemptAreaKeepsItOpen() {
            compare(closer.addInvalidItemArea(toggle), 0)
            mouseClick(toggle, 10, 10)
            compare(fakePopup.closes, 0)
            compare(toggleClicks, 1)
            verify(closer.popup === fakePopup)
        }

        function test_closeOnReleaseKeepsTheTouch() {
            closer.mouseAccepted = true
            closer.closeAtClicked = true
            mousePress(under, 50, 50)
            compare(fakePopup.closes, 0)
            mouseRelease(under, 50, 50)
            compare(fakePopup.closes, 1)
            compare(underPresses, 0)
            compare(underClicks, 0)
        }

        function test_threeExemptAreasAtMost() {
            compare(closer.addInvalidArea(0, 0, 10, 10), 0)
            compare(closer.addInvalidArea(20, 0, 10, 10), 0)
            compare(closer.addInvalidArea(40, 0, 10, 10), 0)
            compare(closer.addInvalidArea(60, 0, 10, 10), -1)
            compare(closer._invalidAreaList.length, 3)
            closer.resetArea()
            for (var i = 0; i < 3; ++i)
                compare(closer.addInvalidArea(i * 20, 0, 10, 10), 0)
        }

        function test_closePopupWithoutPopup() {
            closer.popup = undefined
            closer.closePopup()
            compare(fakePopup.closes, 0)
        }
    }

    TestCase {
        name: "GrayOut"
        when: windowShown

        function test_bands_data() {
            return [
                { tag: "hole inside", h: 166, rx: 215, ry: 10, rw: 215, rh: 100, shown: [true, true, true, true] },
                { tag: "hole past the bottom", h: 166, rx: 215, ry: 0, rw: 410, rh: 201,
                  shown: [true, true, false, false] },
                { tag: "hole at the left edge", h: 480, rx: 0, ry: 265, rw: 220, rh: 40,
                  shown: [false, true, true, true] }
            ]
        }
        function test_bands(data) {
            grayout.overall_h = data.h
            grayout.rect_x = data.rx
            grayout.rect_y = data.ry
            grayout.rect_w = data.rw
            grayout.rect_h = data.rh
            grayout.grayoutVisible = true
            for (var i = 0; i < 4; ++i)
                compare(child(grayout, "band" + i).visible, data.shown[i], "band " + i)
            var bottom = child(grayout, "band3")
            if (data.shown[3])
                compare(bottom.y, data.ry + data.rh)
            grayout.grayoutVisible = false
        }
    }

    TestCase {
        name: "ExternalDeviceRequest"
        when: windowShown

        function init() {
            answers = []
            dante.isLaterState = [false, false, false, false]
            dante.nameOfDeviceRequestingPreampControl = ["", "", "", ""]
        }

        function test_noRequestStaysHidden() {
            compare(request.mountIndex, -1)
            verify(!request.visible)
            compare(child(request.contentItem, "requestText").text, "")
            compare(child(request.contentItem, "deviceName").text, "")
        }

        function test_slotsAnsweredInTurn() {
            dante.nameOfDeviceRequestingPreampControl = ["Desk A", "Desk B", "", ""]
            tryVerify(function () { return request.opened })
            compare(request.mountIndex, 0)
            compare(child(request.contentItem, "requestText").text, "Desk A\nrequested control of")
            compare(child(request.contentItem, "deviceName").text, "Stage 3")
            mouseClick(child(request.contentItem, "denyButton"))
            compare(answers, [["deny", 0]])
            compare(request.mountIndex, 1)
            compare(child(request.contentItem, "deviceName").text, "Stage 7")
            mouseClick(child(request.contentItem, "allowButton"))
            compare(answers, [["deny", 0], ["allow", 1]])
            tryVerify(function () { return !request.visible })
        }

        function test_putOffSlotIsSkipped() {
            dante.isLaterState = [true, false, false, false]
            dante.nameOfDeviceRequestingPreampControl = ["Desk A", "Desk B", "", ""]
            compare(request.mountIndex, 1)
        }

        function test_longNameWidensTheBox() {
            dante.nameOfDeviceRequestingPreampControl = ["Desk", "", "", ""]
            var box = child(request.contentItem, "requestBox")
            compare(box.width, 360)
            dante.nameOfDeviceRequestingPreampControl = ["A requesting console with a very long device name", "",
                                                          "", ""]
            var text = child(request.contentItem, "requestText")
            verify(box.width > 360)
            compare(box.width, text.width + 132)
            compare(box.x, (800 - box.width) / 2)
        }
    }
}

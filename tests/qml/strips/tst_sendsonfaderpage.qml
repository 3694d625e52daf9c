import QtQuick
import QtTest
import WvDid 1.0
import "qrc:/qml/kvQml/SendsOnFader"

// The sends-on-fader page with a stand-in manager: a layer of CH 1 (stereo),
// CH 2 (its right half), a DCA and unassigned slots, MIX 1/2 linked, MIX 3 fixed.
OverlayScope {
    id: scope
    width: 800
    height: 480

    property int screenId: 0
    property bool errorPopupOpening: false
    property int errorCounts: 0
    property int errorPopupPos: 0
    property int errorPopupIndex: 0
    property string errorPopupText: ""
    property bool redLineBlink: false
    readonly property int marqueeMillisPerChar: 300
    readonly property int marqueeInitPause: 2000
    property var pickedBuses: []
    property int backs: 0
    function changePreviousView() { backs += 1 }

    property QtObject viewManager: QtObject {
        property QtObject vm: QtObject {
            function setSendsOnFaderMix(chid) {
                scope.pickedBuses.push(chid)
                scope.manager.sendsOnFaderMix = chid
            }
        }
        function getViewModel(type, screen) { return type === 18 && screen === 0 ? vm : null }
    }
    utils: QtObject {
        function getColor(index) { return (index >= 0 && index <= 10) ? scope.m_colours[index] : "white" }
        function getColor2(index) { return index === 0 ? "#5a5a5a" : getColor(index) }
    }

    Component { id: moduleComponent; StandInModule {} }
    Component { id: meterComponent; QtObject { property real level: -100; property real peak: -100
                                                property bool overLoad: false; property bool overLoadReal: false } }
    Component { id: pageComponent; KvSendsOnFaderView {} }

    property QtObject pageManager: QtObject {
        property int numScreens: 2
        property var blocks: []
        property var blockIndexes: [1, 0]
        property int meterHeadroomDisp: 4
        property int sendsOnFaderMix: 771
        property var bussFixed: []
        property var modules: ({})
        property QtObject names: QtObject { property int moduleNameSelect: 0; property int portNameSelect: 0 }
        property QtObject meterManager: QtObject {
            property var meters: []
            function getMeterSerialIndex(chid) { return chid >= 0 && chid < 40 ? chid : -1 }
        }
        function getModule(chid) { return modules[chid] ?? null }
    }

    TestCase {
        name: "SendsOnFaderPage"
        when: windowShown

        property var page: null

        function module(chid, values) {
            const m = moduleComponent.createObject(scope, { chid: chid })
            for (const key in values)
                m.setValue(Number(key), values[key])
            return m
        }
        function entry(name) { return { name: name, nameForMeter: name, fixedName: "fixed " + name } }

        function initTestCase() {
            const meters = []
            for (let i = 0; i < 40; ++i)
                meters.push(meterComponent.createObject(scope, { level: -i }))
            scope.pageManager.meterManager.meters = meters
            const modules = {}
            for (let k = 0; k < 22; ++k)
                modules[768 + k] = module(768 + k, { [DID.KDID_Visible]: k === 1 ? 0 : 1, [DID.KDID_ChColor]: k === 3 ? 10 : (k === 4 ? 0 : 3) })
            for (let n = 0; n < 4; ++n)
                modules[512 + n] = module(512 + n, { [DID.KDID_Visible]: 1, [DID.KDID_ChColor]: 5 })
            scope.pageManager.modules = modules
            const fixed = new Array(26).fill(false)
            fixed[2] = true
            scope.pageManager.bussFixed = fixed
            // Layer 0: blocks 0 and 1. Block 0 holds the channels, block 1 is empty.
            const channelSlots = [
                module(0, { [DID.KDID_Visible]: 1, [DID.KDID_Link]: 1, [DID.KDID_ChannelType]: 0 }),
                module(1, { [DID.KDID_Visible]: 0, [DID.KDID_ChannelType]: 0 }),
                module(0x600, { [DID.KDID_Visible]: 1, [DID.KDID_ChannelType]: 6 })]
            for (let i = 3; i < 8; ++i)
                channelSlots.push(module(65535, { [DID.KDID_ChannelType]: 255 }))
            const empty = []
            for (let i = 0; i < 8; ++i)
                empty.push(module(65535, { [DID.KDID_ChannelType]: 255 }))
            scope.pageManager.blocks = [{ block: channelSlots }, { block: empty }]
            const mixNames = []
            for (let k = 0; k < 22; ++k)
                mixNames.push(entry(k === 7 ? "AVERYLONGBUSNAMEINDEED" : "MIX " + (k + 1)))
            scope.moduleNameList = [[entry("Ch1"), entry("Ch2")], [], [entry("FX RTN 1"), entry("FX RTN 2"), entry("FX RTN 3"), entry("FX RTN 4")],
                                    mixNames, [], [], [entry("DCA 1")], []]
            scope.moduleNameUpperList = scope.moduleNameList
            scope.manager = scope.pageManager
        }
        function init() {
            scope.pickedBuses = []
            scope.backs = 0
            scope.pageManager.numScreens = 2
            scope.pageManager.sendsOnFaderMix = 771
            page = createTemporaryObject(pageComponent, scope)
            verify(page)
        }
        function button(k) { return findChild(page, k < 22 ? "mixButton" + k : "fxButton" + (k - 22)) }

        function test_meterRow_data() {
            return [
                { tag: "16 faders", screens: 2, widths: new Array(16).fill(50), meterX: 19 },
                { tag: "24 faders", screens: 3, widths: [33, 33, 33, 34, 33, 33, 33, 34, 33, 33, 33, 34,
                                                         33, 33, 33, 34, 33, 33, 33, 34, 33, 33, 33, 34], meterX: 11 },
            ]
        }
        function test_meterRow(data) {
            scope.pageManager.numScreens = data.screens
            const widths = []
            for (let i = 0; i < data.widths.length; ++i)
                widths.push(findChild(page, "meterCell" + i).width)
            compare(widths, data.widths)
            verify(!findChild(page, "meterCell" + data.widths.length))
            compare(findChild(page, "meterCell0").children[0].meterX, data.meterX)
        }

        function test_meterCells() {
            // Screen 0 shows block 1, the second block of layer 0: the band starts at block 0.
            const stereo = findChild(page, "meterCell0")
            verify(stereo.visible)
            const item = stereo.children[0]
            verify(item.stereo)
            compare(item.level, -0)
            compare(item.level_r, -1)
            compare(item.chName, "Ch1")
            verify(!findChild(page, "meterCell1").visible, "right half")
            const dca = findChild(page, "meterCell2")
            verify(dca.visible)
            verify(!dca.children[0].meterVisible)
            compare(dca.children[0].level, -100)
            compare(dca.children[0].chName, "DCA 1")
            verify(!findChild(page, "meterCell3").visible)
        }

        function test_buttonPlaces() {
            for (const k of [0, 7, 8, 21]) {
                const b = button(k)
                compare([b.mapToItem(page, 0, 0).x, b.mapToItem(page, 0, 0).y], [7 + 99 * (k % 8), 165 + 70 * Math.floor(k / 8)])
            }
            for (let n = 0; n < 4; ++n)
                compare([button(22 + n).mapToItem(page, 0, 0).x, button(22 + n).mapToItem(page, 0, 0).y], [7 + 99 * n, 383])
            compare(findChild(button(22), "nameText").text, "FX 1")
        }

        function test_hiddenAndFixedBuses() {
            for (const k of [1, 2]) {
                const b = button(k)
                compare(b.color, Qt.color("black"))
                compare(b.border.color, Qt.color("#707070"))
                verify(!findChild(b, "nameText").visible)
                mouseClick(b)
            }
            compare(scope.pickedBuses, [])
            // Bus MIX 2 (hidden right half): the frame still shows, MIX 1 being shown.
            scope.pageManager.sendsOnFaderMix = 769
            const overlay = findChild(button(1), "selectionOverlay")
            compare(overlay.width, 102)
            compare(overlay.border.color, Qt.color("#FAF500"))
        }

        function test_choosingABus() {
            const mix5 = button(4)
            compare(findChild(mix5, "selectionOverlay").color, Qt.color("#80000000"))
            mouseClick(mix5)
            compare(scope.pickedBuses, [772])
            compare(findChild(mix5, "selectionOverlay").width, 102)
            compare(findChild(button(3), "selectionOverlay").width, 94)
            mouseClick(mix5)
            compare(scope.pickedBuses, [772])
            mouseClick(button(25))
            compare(scope.pickedBuses, [772, 515])
        }

        function test_colours() {
            const white = button(3)
            compare(findChild(white, "nameText").color, Qt.color("black"))
            compare(findChild(white, "moduleNameRect").color, Qt.rgba(0, 0, 0, 0.4))
            compare(findChild(button(0), "nameText").color, Qt.color("white"))
            compare(findChild(button(0), "moduleNameRect").color, Qt.rgba(1, 1, 1, 0.6))
            compare(button(4).color, Qt.color("#5a5a5a"))
        }

        function test_longNameFits() {
            const name = findChild(button(7), "nameText")
            compare(name.font.styleName, scope._extCondFontStyleName)
            verify(name.font.pixelSize < 18)
            verify(name.contentWidth <= 87)
            compare(findChild(button(0), "nameText").font.pixelSize, 18)
        }

        function test_backCorner() {
            mouseClick(findChild(page, "backArea"))
            compare(scope.backs, 1)
        }
    }
}

import QtQuick
import QtTest
import WvDid 1.0
import KvSlotSetting 1.0
import WvInputSource 1.0
import "qrc:/remoteqml"

// The monitor, talkback, return-talkback, solo/oscillator, preferences, slot,
// recorder and MTR panels: slots, shown texts, and what an entry commits.
PanelScope {
    id: scope

    Component { id: monitorComponent; ZKbinputMenuMonitor { width: 800; height: 268 } }
    Component { id: talkbackComponent; ZKbinputMenuTalkback { width: 800; height: 268 } }
    Component { id: returnComponent; ZKbinputMenuReturnTalkback { width: 800; height: 268 } }
    Component { id: soloComponent; ZKbinputMenuSoloOsc { width: 800; height: 268 } }
    Component { id: prefsComponent; ZKbinputMenuPreferences { width: 800; height: 268 } }
    Component { id: slotComponent; ZKbinputMenuSlotSetup { width: 800; height: 268 } }
    Component { id: recplayComponent; ZKbinputMenuRecplay { width: 800; height: 268 } }
    Component { id: mtrComponent; ZKbinputMtrMenu { width: 800; height: 268 } }
    QtObject { id: cardA; property int type: KvSlotSetting.XRGH16Q; property int analogSelected: 2
               property var analogOutputAttenuator: [0, 0, 0, 0, 0, 0, 0, 0, 0, -3.5, 0, 0, 0, 0, 0, -14] }
    QtObject { id: cardB; property int type: 0; property int analogSelected: 0; property var analogOutputAttenuator: [] }

    PanelTest {
        name: "MenuPanels"
        scope: scope

        function init() {
            scope.g_YF_chedit_index_from_left = null
            scope.viewModel.showMonitorExclusivePopup = false
            scope.manager.monitor.delayUnit = 2
            scope.manager.numScreens = 2
            scope.manager.preferences.fanControl = false
            scope.manager.preferences.fanSpeed = 30
            scope.manager.multiTrackRecorder.mtrMode = true
            scope.manager.multiTrackRecorder.endTime = 10
            scope.manager.slot = [cardA, cardB]
            scope.snpTalkback2Visible = true
            scope.clearCalls()
        }
        function open(component) {
            panel = createTemporaryObject(component, scope)
            verify(panel)
            scope.clearCalls()
        }

        function test_monitorSlots() {
            open(monitorComponent)
            const names = ["dimmer1", "dimmer2", "volume", "delay", "directOut1", "directOut2"]
            compare(shown(names), ["", "", "dimmer1+", "", "", "", "dimmer2+", "volume+"])
            compare(fieldText("dimmer1"), "-10")
            scope.viewModel.showMonitorExclusivePopup = true
            compare(shown(names), ["", "delay+", "", "directOut1+", "directOut2+", "", "", ""])
            compare(fieldText("delay"), "8.87")
            compare(findChild(panel, "delay").m_unit_text, "msec")
            scope.manager.monitor.delayUnit = 1
            compare(fieldText("delay"), "10.0")
            compare(findChild(panel, "delay").m_unit_text, "feet")
            scope.manager.monitor.delayUnit = 0
            compare(fieldText("delay"), "3.0")
        }

        function test_commits_data() {
            return [
                { tag: "dimmer -50", panel: monitorComponent, pos: 2, keys: "-50", want: ["dimmer", 0, -40] },
                { tag: "dimmer 3", panel: monitorComponent, pos: 6, keys: "3", want: ["dimmer", 1, 0] },
                { tag: "dimmer .5", panel: monitorComponent, pos: 2, keys: ".5", want: ["dimmer", 0, 0] },
                { tag: "volume", panel: monitorComponent, pos: 7, keys: "-10", want: ["volume", 615] },
                { tag: "feet 12", panel: monitorComponent, popup: true, unit: 1, pos: 1, keys: "12", want: ["feet", 12] },
                { tag: "msec", panel: monitorComponent, popup: true, pos: 1, keys: "4.02", want: ["msec", 4.02] },
                { tag: "direct out", panel: monitorComponent, popup: true, pos: 4, keys: "0", want: ["directOut", 1, 816] },
                { tag: "tb trim 25", panel: talkbackComponent, pos: 1, keys: "25", want: ["trim", 20] },
                { tag: "tb dimmer", panel: talkbackComponent, pos: 3, keys: "-50", want: ["dimTarget", -40] },
                { tag: "tb mon2", panel: talkbackComponent, pos: 5, keys: "-5", want: ["dimMon2", -5] },
                { tag: "tb ext2", panel: talkbackComponent, pos: 7, keys: "0", want: ["ext2", 816] },
                { tag: "rtb trim 25", panel: returnComponent, pos: 1, keys: "25", want: ["turn", 1, 17] },
                { tag: "rtb gain", panel: returnComponent, pos: 0, keys: "10", want: ["turn", 0, 7] },
                { tag: "rtb dimmer", panel: returnComponent, pos: 4, keys: "-50", want: ["turn", 4, -20] },
                { tag: "osc -40", panel: soloComponent, pos: 5, keys: "-40", want: ["osc", -36] },
                { tag: "osc 5", panel: soloComponent, pos: 5, keys: "5", want: ["osc", 0] },
                { tag: "solo 0", panel: soloComponent, pos: 2, keys: "0", want: ["solo", 816] },
                { tag: "solo -121", panel: soloComponent, pos: 2, keys: "-121", want: ["solo", 0] },
                { tag: "contrast 15", panel: prefsComponent, pos: 0, keys: "15", want: ["contrastL", 15] },
                { tag: "right contrast", panel: prefsComponent, pos: 1, keys: "70", want: ["contrastR", 70] },
                { tag: "centre contrast", panel: prefsComponent, screens: 3, pos: 1, keys: "5", want: ["contrastC", 5] },
                { tag: "fan 5.5", panel: prefsComponent, pos: 3, keys: "5.5", want: ["fan", 65] },
                { tag: "lamp", panel: prefsComponent, pos: 7, keys: "6", want: ["lamp", 6] },
                { tag: "attenuator", panel: slotComponent, pos: 1, keys: "-3.7", want: ["attenuator", 0, 9, -3.7] },
            ]
        }
        function test_commits(data) {
            scope.viewModel.showMonitorExclusivePopup = data.popup === true
            scope.manager.monitor.delayUnit = data.unit ?? 2
            scope.manager.numScreens = data.screens ?? 2
            open(data.panel)
            typeAt(data.pos, data.keys)
            compare(setterCalls(), [data.want])
        }

        function test_talkbackGain() {
            // Local analog input, +4 dBu / -20 dBFS, pad on: gain 32 shows 12.
            const src = kbFactory.inputSource(null, 3, { KDID_AnalogGain: 1, KDID_PreAmpGain: 32, KDID_PAD_ON_OFF: 1 })
            scope.manager.talkBack.inputSrc = src
            open(talkbackComponent)
            compare(shown(["gain", "trim"])[0], "gain+")
            compare(fieldText("gain"), "12")
            typeAt(0, "20")
            compare(setterCalls(), [["gainDelta", 8]])
            src.setParam(DID.KDID_AnalogGain, 0)
            compare(shown(["gain"])[0], "", "no analog gain, no field")
            scope.manager.talkBack.inputSrc = null
        }

        function test_talkbackStageBox_data() {
            return [
                { tag: "Dante input 1 at 48 kHz", number: 1, rate96: false, shown: "gain+", text: "10" },
                { tag: "Dante input 40 at 96 kHz", number: 40, rate96: true, shown: "" },
                { tag: "no route", number: 2, rate96: false, shown: "" },
            ]
        }
        function test_talkbackStageBox(data) {
            const routes = []
            routes[0] = { mountIndex: 0, ch: 2 }
            routes[39] = { mountIndex: 0, ch: 2 }
            const box = { gain: [0, 0, 30], pad: [false, false, true], isVirtual: false,
                          analogRefLevel: 4, digitalRefLevel: -20 }
            scope.manager.externalDante = Qt.createQmlObject(
                "import QtQuick; QtObject { property var isStraightRouting: []; property var straightRouting: [];"
                + " property var exDanteRoutingIn: []; property var mountedDeviceDanteIndex: [0];"
                + " property var exDanteDevice: [] }", scope)
            scope.manager.externalDante.exDanteRoutingIn = routes
            scope.manager.externalDante.exDanteDevice = [box]
            scope.manager.internalDante = Qt.createQmlObject("import QtQuick; QtObject { property bool samplingRate: "
                                                             + data.rate96 + " }", scope)
            const src = kbFactory.inputSource(null, 0, { KDID_InputSourceType: InputSource.KTYPE_AOIP, KDID_AnalogGain: 0 })
            src.routerIn = src.getRouterIn(InputSource.KTYPE_AOIP, data.number)
            scope.manager.talkBack.inputSrc = src
            open(talkbackComponent)
            compare(shown(["gain"])[0], data.shown)
            if (data.text)
                compare(fieldText("gain"), data.text)
            scope.manager.talkBack.inputSrc = null
            scope.manager.externalDante = null
            scope.manager.internalDante = null
        }

        function test_returnTalkbackGainHidden() {
            scope.snpTalkback2Visible = false
            open(returnComponent)
            compare(shown(["gain", "trim", "dimmerTarget", "dimmerMon1", "dimmerMon2"]),
                    ["", "trim+", "", "dimmerTarget+", "dimmerMon1+", "dimmerMon2+", "", ""])
        }

        function test_soloOscSlots() {
            open(soloComponent)
            compare(shown(["soloLevel", "oscLevel", "oscFreq"]), ["", "", "soloLevel+", "", "", "oscLevel+", "", "oscFreq+"])
            verify(!findChild(findChild(panel, "oscFreq"), "field").visible, "the frequency has only triangles")
            mouseClick(shownNamed("up")[7])
            compare(scope.calls, [["button", 7, 1]])
        }

        function test_preferences() {
            open(prefsComponent)
            const names = ["contrastL", "contrast1", "contrastR", "fan", "lcd", "chDisplay", "led", "lamp"]
            compare(shown(names), ["contrastL+", "contrast1+", "", "fan+", "lcd+", "chDisplay+", "led+", "lamp+"])
            compare(fieldText("contrast1"), "30", "two displays: slot 1 is the right contrast")
            scope.manager.numScreens = 3
            compare(shown(names)[2], "contrastR+")
            compare(fieldText("contrast1"), "20")
            scope.manager.preferences.fanControl = true
            compare(shown(names)[3], "")
        }

        function test_fanTexts_data() {
            return [[30, "1.0"], [32, "1.2"], [51, "3.6"], [62, "5.1"], [72, "6.3"], [79, "7.2"], [100, "10.0"]]
                .map(r => ({ tag: String(r[0]), speed: r[0], text: r[1] }))
        }
        function test_fanTexts(data) {
            scope.manager.preferences.fanSpeed = data.speed
            open(prefsComponent)
            compare(fieldText("fan"), data.text)
        }

        function test_slotCards() {
            open(slotComponent)
            const names = []
            for (let i = 0; i < 8; ++i)
                names.push("attenuator" + i)
            compare(shown(names).map(s => s.replace(/attenuator\d/, "a")), ["a+", "a+", "a+", "a+", "", "", "", ""])
            compare(fieldText("attenuator1"), "-3.5")
            scope.manager.slot = [cardB, cardB]
            compare(shown(names), ["", "", "", "", "", "", "", ""])
            scope.g_YF_chedit_index_from_left = 1
            verify(!findChild(panel, "keypad").visible, "no card, no keypad")
        }

        function test_recplayHasNoSlots() {
            open(recplayComponent)
            compare(shownNamed("field"), ({}))
            mouseClick(findChild(panel, "keypadOff"))
            compare(scope.calls, [["keypad", false, false]])
        }

        function test_mtr() {
            open(mtrComponent)
            const ups = () => Object.keys(shownNamed("mtrUp")).map(Number)
            compare(ups(), [5, 6, 7])
            verify(!findChild(panel, "keypadOff").visible, "keypad-off only while a slot is selected")
            mouseClick(shownNamed("mtrUp")[5])
            compare(scope.calls, [["button", 5, 1], ["startCmd", -128]])
            scope.clearCalls()
            mouseClick(shownNamed("mtrDown")[7])
            compare(scope.calls, [["button", 7, -1], ["endTimeCmd", 10]])
            scope.clearCalls()
            typeAt(7, "75")
            compare(scope.manager.multiTrackRecorder.endTime, 60)
            compare(setterCalls(), [], "the page sends the end time")
            typeAt(7, "0")
            compare(scope.manager.multiTrackRecorder.endTime, 1)
            scope.g_YF_chedit_index_from_left = 7
            compare(ups(), [], "no triangles while the end time is typed")
            verify(findChild(panel, "keypad").visible)
            verify(findChild(panel, "keypadOff").visible)
            scope.g_YF_chedit_index_from_left = 5
            verify(!findChild(panel, "keypad").visible, "the keypad serves only the end time")
            scope.g_YF_chedit_index_from_left = null
            scope.manager.multiTrackRecorder.mtrMode = false
            compare(ups(), [5, 6])
        }
    }
}

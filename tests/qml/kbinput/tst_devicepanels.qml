import QtQuick
import QtTest
import "qrc:/remoteqml"

// The external I/O device gain and settings panels and the port-to-port panel.
PanelScope {
    id: scope

    Component { id: gainComponent; ZKbinputDanteIODeviceGain { width: 800; height: 268 } }
    Component { id: settingsComponent; ZKbinputDanteIODeviceSettings { width: 800; height: 268 } }
    Component { id: p2pComponent; ZKbinputPtoPGain { width: 800; height: 268 } }
    QtObject {
        id: device
        property int preampControl: 1
        property bool isVirtual: false
        property int analogRefLevel: 4
        property int digitalRefLevel: -20
        property var gain: [30, 12, 66, 40, 30, 30, 30, 30, 50, 30, 30, 30, 30, 30, 30, 30]
        property var pad: [true, false, false, false, false, false, false, false,
                           false, false, false, false, false, false, false, false]
    }
    QtObject { id: ext; property var exDanteDevice: [device] }

    PanelTest {
        name: "DevicePanels"
        scope: scope

        function init() {
            scope.g_YF_chedit_index_from_left = null
            scope.manager.externalDante = ext
            scope.viewModel.selectedDanteIndex = 0
            scope.viewModel.selectedCh1_Ch8 = true
            scope.viewModel.dcvoltagePopup = true
            scope.viewModel.selectedSection = 0
            device.preampControl = 1
        }
        function open(component) {
            panel = createTemporaryObject(component, scope)
            scope.clearCalls()
        }
        function gains() {
            const names = []
            for (let i = 0; i < 8; ++i)
                names.push("gain" + i)
            return shown(names).map(s => s === "" ? "" : findChild(panel, s.replace("+", "")).m_bind_text)
        }

        function test_gainTexts() {
            open(gainComponent)
            compare(gains(), ["+10", "+12", "+66", "+40", "+30", "+30", "+30", "+30"])
            scope.viewModel.selectedCh1_Ch8 = false
            compare(gains()[0], "+50")
            device.preampControl = 2
            compare(gains(), ["", "", "", "", "", "", "", ""], "the head-amp right lies elsewhere")
            scope.viewModel.selectedDanteIndex = 3
            compare(gains(), ["", "", "", "", "", "", "", ""], "a missing device shows no slots")
        }
        function test_gainCommits_data() {
            return [
                { tag: "12 over +10", ch18: true, pos: 0, keys: "12", want: ["turn", 0, 2] },
                { tag: "channel 9", ch18: false, pos: 0, keys: "40", want: ["turn", 0, -10] },
            ]
        }
        function test_gainCommits(data) {
            scope.viewModel.selectedCh1_Ch8 = data.ch18
            open(gainComponent)
            typeAt(data.pos, data.keys)
            compare(setterCalls(), [data.want])
        }

        function test_voltages() {
            open(settingsComponent)
            compare(shown(["stopVoltage", "alertVoltage"]), ["", "", "", "stopVoltage+", "", "alertVoltage+", "", ""])
            compare(fieldText("stopVoltage"), "11.0")
            typeAt(3, "10.5")
            typeAt(5, "12.37")
            compare(setterCalls(), [["voltage", 3, 105], ["voltage", 5, 123]])
            scope.viewModel.dcvoltagePopup = false
            compare(shown(["stopVoltage", "alertVoltage"]), ["", "", "", "", "", "", "", ""])
        }

        function test_portToPort() {
            const entries = []
            for (let i = 0; i < 24; ++i)
                entries.push({ p2p_gain: i, p2p_visible: i !== 11 })
            scope.g_snpPtoP = entries
            scope.viewModel.selectedSection = 1
            open(p2pComponent)
            const shownSlots = Object.keys(shownNamed("field")).map(Number)
            compare(shownSlots, [0, 1, 2, 4, 5, 6, 7], "entry 11 shows nothing")
            verify(!findChild(panel, "keypadOff").visible)
            typeAt(2, "20")
            compare(setterCalls(), [["turn", 2, 10]])
            scope.g_YF_chedit_index_from_left = 2
            verify(findChild(panel, "keypadOff").visible)
        }
    }
}

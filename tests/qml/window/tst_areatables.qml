import QtQuick
import QtTest
import "qrc:/remoteqml/ZAreaTables.js" as Tables

// The window's area rules kept as data: entry panels, layer keys, user-key labels.
TestCase {
    name: "AreaTables"

    // View types by name as the host resolves them (values of the view manager).
    readonly property var views: ({
        KMainView: 0, KEditInputView: 1, KEditSendPanView: 3, KEditOutputView: 4, KEditGateView: 6,
        KEditCompView: 7, KEditEqView: 8, KEditGEqView: 9, KEditOverviewView: 14, KMenuView: 15,
        KKvEditFxView: 17, KKvPreferencesView: 24, KKvRecPlayView: 25, KKvSetupSlotView: 21,
        KKvRoutingView: 32, KSetupMonitorView: 33, KSetupTalkbackView: 34, KSendOverviewView: 47,
        KKvDanteIODeviceGainView: 61, KKvDanteIODeviceSettingsView: 62, KKvMultiTrackMenuView: 68,
        KAfvSettingView: 71, KSetupSoloOscView: 72, KAutoMixerView: 77, KSetupReturnTalkbackView: 80 })

    function state(over) {
        var s = { masterfader: false, sendsonfader: false, faderpin: false, view: null, viewTypes: views,
                  noContrastLock: true, mtrIdle: true, portToPortTab: false, homeSection: false }
        for (var k in over)
            s[k] = over[k]
        return s
    }

    function test_panelRule_data() {
        return [
            { tag: "master fader", s: { masterfader: true }, panel: "ZKbinputMasterFader" },
            { tag: "sends-on-fader master", s: { sendsonfader: true }, panel: "ZKbinputSendsOnFader" },
            { tag: "master with the pin on", s: { masterfader: true, faderpin: true }, panel: "" },
            { tag: "overview", s: { view: 14 }, panel: "ZKbinputChEditOverview" },
            { tag: "gate", s: { view: 6 }, panel: "ZKbinputChEditGate" },
            { tag: "afv", s: { view: 71 }, panel: "ZKbinputChEditAFV" },
            { tag: "return talkback", s: { view: 80 }, panel: "ZKbinputMenuReturnTalkback" },
            { tag: "io device settings", s: { view: 62 }, panel: "ZKbinputDanteIODeviceSettings" },
            { tag: "menu has none", s: { view: 15 }, panel: "" },
            { tag: "preferences", s: { view: 24 }, panel: "ZKbinputMenuPreferences" },
            { tag: "preferences under the contrast lock", s: { view: 24, noContrastLock: false }, panel: "" },
            { tag: "recorder idle", s: { view: 68 }, panel: "ZKbinputMtrMenu" },
            { tag: "recorder running", s: { view: 68, mtrIdle: false }, panel: "" },
            { tag: "routing other tab", s: { view: 32 }, panel: "" },
            { tag: "routing port to port", s: { view: 32, portToPortTab: true }, panel: "ZKbinputPtoPGain" },
            { tag: "home without a section", s: { view: 0 }, panel: "" },
            { tag: "home with a section", s: { view: 0, homeSection: true }, panel: "ZKbinputHome" },
            { tag: "no view", s: {}, panel: "" },
            { tag: "unknown view", s: { view: 999 }, panel: "" }
        ]
    }
    function test_panelRule(row) {
        compare(Tables.panelFor(state(row.s)), row.panel)
    }

    function test_recorderIdle_data() {
        return [
            { tag: "no medium", t: 0x00, f: -1, idle: true },
            { tag: "stopped", t: 0x10, f: 101, idle: true },
            { tag: "running", t: 0x11, f: -1, idle: false },
            { tag: "formatting", t: 0x10, f: 0, idle: false },
            { tag: "formatting done", t: 0x10, f: 100, idle: false }
        ]
    }
    function test_recorderIdle(row) {
        compare(Tables.mtrIdle(row.t, row.f), row.idle)
    }

    function test_requests_data() {
        return [
            { tag: "unknown", r: "open_everything", n: 0 },
            { tag: "not a text", r: 3, n: 0 },
            { tag: "large fader", r: "large_fader", n: 3 },
            { tag: "chicon nameedit", r: "chicon_nameedit", n: 2 },
            { tag: "large to chedit", r: "large_fader_to_chedit", n: 2 }
        ]
    }
    function test_requests(row) {
        compare(Tables.stepsOf(row.r).length, row.n)
    }

    function test_layerNames_data() {
        var custom = ["", "", "", "Drums", "", "", ""]
        return [
            { tag: "16 row 0", kishu: 0, row: 0, col: 1, text: "CH\n9-16" },
            { tag: "16 row 2", kishu: 0, row: 2, col: 1, text: "ST IN\nFX RTN" },
            { tag: "16 row 5", kishu: 0, row: 5, col: 1, text: "DCA" },
            { tag: "24 row 1 col 0", kishu: 1, row: 1, col: 0, text: "CH\n25-32" },
            { tag: "24 row 1 col 1", kishu: 1, row: 1, col: 1, text: "CH\n33-40" },
            { tag: "24 row 1 col 2", kishu: 1, row: 1, col: 2, text: "ST IN\nFX RTN" },
            { tag: "24 row 3 col 2", kishu: 1, row: 3, col: 2, text: "MIX\n17-22" },
            { tag: "unnamed custom 3", kishu: 1, row: 8, col: 2, text: "Custom\n3" },
            { tag: "named custom 4", kishu: 0, row: 9, col: 0, text: "Drums" },
            { tag: "no layer", kishu: 1, row: 13, col: 1, text: "None" },
            { tag: "out of range reads none", kishu: 0, row: 40, col: 0, text: "None" },
            { tag: "negative reads none", kishu: 0, row: -1, col: 0, text: "None" }
        ]
    }
    function test_layerNames(row) {
        var rows = Tables.layerNames(row.kishu, ["", "", "", "Drums", "", "", ""])
        compare(rows.length, 14)
        compare(Tables.layerKeyText(rows, row.row, row.col), row.text)
    }

    function test_layerKeyColour_data() {
        return [
            { tag: "off", code: 0, name: "uiColorOffGray" },
            { tag: "blue", code: 1, name: "uiColorBlue" },
            { tag: "yellow", code: 5, name: "uiColorYellow" },
            { tag: "white", code: 10, name: "uiColorWhite" },
            { tag: "unknown", code: 11, name: "uiColorOffGray" },
            { tag: "missing", code: undefined, name: "uiColorOffGray" }
        ]
    }
    function test_layerKeyColour(row) {
        compare(Tables.layerKeyColourName(row.code), row.name)
    }

    // Locked on block 4 of the 24-fader model: only blocks 3-5 react.
    function test_layerKeyLock_data() {
        return [
            { tag: "unlocked", index: 9, assign: 0, locked: false, ok: true },
            { tag: "no layer", index: 4, assign: 13, locked: false, ok: false },
            { tag: "locked row start", index: 3, assign: 1, locked: true, ok: true },
            { tag: "locked row end", index: 5, assign: 1, locked: true, ok: true },
            { tag: "locked next row", index: 6, assign: 3, locked: true, ok: false },
            { tag: "locked row above", index: 2, assign: 0, locked: true, ok: false }
        ]
    }
    function test_layerKeyLock(row) {
        compare(Tables.layerKeyClickable(row.index, row.assign, row.locked, 4, 3), row.ok)
    }

    function test_snapshotNumber_data() {
        return [
            { tag: "preset 12", n: 12, preset: true, text: "P012", recall: 139 },
            { tag: "user 12", n: 12, preset: false, text: "012", recall: 11 },
            { tag: "preset 3", n: 3, preset: true, text: "P003", recall: 130 },
            { tag: "user 128", n: 128, preset: false, text: "128", recall: 127 }
        ]
    }
    function test_snapshotNumber(row) {
        compare(Tables.snapshotNumberText(row.n, row.preset), row.text)
        compare(Tables.snapshotRecallIndex(row.n, row.preset), row.recall)
    }

    function test_userKeyTable_data() {
        return [
            { tag: "A", name: "A", item: 0, led: 12 },
            { tag: "F", name: "F", item: 5, led: 17 },
            { tag: "1", name: "1", item: 6, led: 0 },
            { tag: "5", name: "5", item: 10, led: 4 },
            { tag: "12", name: "12", item: 17, led: 11 }
        ]
    }
    function test_userKeyTable(row) {
        var hit = null
        for (var i = 0; i < Tables.userKeys.length; ++i)
            if (Tables.userKeys[i].name === row.name)
                hit = Tables.userKeys[i]
        verify(hit !== null)
        compare(hit.item, row.item)
        compare(hit.led, row.led)
        compare(Tables.userKeys.length, 18)
    }

    function test_userKeyLabel_data() {
        return [
            { tag: "narrow three parts", text: "A|B|C", wide: false, label: "A|\nB|\nC" },
            { tag: "wide three parts", text: "A|B|C", wide: true, label: "A|B|\nC" },
            { tag: "wide library", text: "User Defined Controls Lib|Recall|No.", wide: true,
              label: "User Defined Controls Lib|\nRecall|No." },
            { tag: "narrow library", text: "User Defined Controls Lib|Recall", wide: false,
              label: "User Defined\nControls Lib|\nRecall" },
            { tag: "narrow drops the TB prefix", text: "TB/Monitor/OSC|MONITOR 1/2", wide: false,
              label: "MONITOR\n1/2" },
            { tag: "wide keeps the TB prefix", text: "TB/Monitor/OSC|MONITOR 1/2", wide: true,
              label: "TB/Monitor/OSC|MONITOR 1/2" },
            { tag: "second LED Indication", text: "LED Indication|LED Indication", wide: false,
              label: "LED\nIndication|\nLED\nIndication" },
            { tag: "fx send mute", text: "FX Send Mute|FX1", wide: false, label: "Fx Send\nMute|\nFX1" },
            { tag: "one part", text: "Snapshot", wide: true, label: "Snapshot" },
            { tag: "no text", text: undefined, wide: true, label: "" }
        ]
    }
    function test_userKeyLabel(row) {
        compare(Tables.userKeyLabel(row.text, row.wide), row.label)
    }

    function test_shortLists_data() {
        return [
            { tag: "missing", list: undefined, i: 0, v: 0 },
            { tag: "short", list: [1, 2], i: 4, v: 0 },
            { tag: "present", list: [1, 2, 7], i: 2, v: 7 },
            { tag: "not a list", list: 5, i: 0, v: 0 }
        ]
    }
    function test_shortLists(row) {
        compare(Tables.at(row.list, row.i, 0), row.v)
    }
}

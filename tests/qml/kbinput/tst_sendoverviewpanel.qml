import QtQuick
import QtTest
import WvDid 1.0
import "qrc:/remoteqml"

// The send-overview panel: the marked row's cells under the encoders by tab
// and bus kind, the master level at slot 7, and the parameter each entry writes.
PanelScope {
    id: scope

    Component { id: panelComponent; ZKbinputMenuSendOverview { width: 800; height: 268 } }

    PanelTest {
        name: "SendOverviewPanel"
        scope: scope
        readonly property var fields: ["sendLevel", "sendPan", "master"]

        function initTestCase() {
            const mods = {}
            for (const chid of [0, 1, 2, 3, 4, 5, 6, 7, 256, 257, 512, 513, 514, 515, 768, 770, 1024])
                mods[chid] = kbFactory.module(chid, { KDID_SendLvl03: 615, KDID_SendPanMix0304: 130,
                                                      KDID_FaderLvl: 816, KDID_FxInLevel: 0 })
            scope.manager.modules = mods
        }
        function init() {
            scope.g_YF_chedit_index_from_left = null
            bus(770, 1, 0, [0, 1, 2, 3, 4, 5, 6, 7])
            scope.manager.panLink = []
            panel = createTemporaryObject(panelComponent, scope)
            scope.clearCalls()
        }
        function bus(chid, tab, row, chids) {
            scope.viewModel.currentCh = chid
            scope.viewModel.tabType = tab
            scope.viewModel.selectedFrameRow = row
            scope.viewModel.selectedRowChidList = chids
        }
        function names() { return shown(fields).map(s => s.replace(/\+/g, "")) }

        function test_slots_data() {
            const E = 0xFFFF
            const all = [0, 1, 2, 3, 4, 5, 6, 7]
            const L = "sendLevel", P = "sendPan"
            return [
                { tag: "MIX 3 tab 1", bus: [770, 1, 0, all], want: [L, L, L, L, L, L, L, L] },
                { tag: "FX 2 row 5", bus: [513, 1, 5, [256, 257, E, E, 512, E, 514, 515]], want: [L, L, "", "", L, "", L, L] },
                { tag: "linked CH 5/6", bus: [770, 1, 0, [0, 1, 2, 3, 4, E, 6, 7]], want: [L, L, L, L, L, "", L, L] },
                { tag: "tab 6", bus: [770, 6, 0, all], want: [P, P, P, P, P, P, P, P] },
                { tag: "tab 6 pan-linked", bus: [770, 6, 0, all], panLink: [2], want: ["", "", "", "", "", "", "", ""] },
                { tag: "MAIN tab 7 ignores the pan link", bus: [1024, 7, 0, [768, E, E, E, E, E, E, E]], panLink: [0],
                  want: [P, "", "", "", "", "", "", ""] },
                { tag: "tab 3", bus: [770, 3, 0, all], want: ["", "", "", "", "", "", "", ""] },
                { tag: "master row", bus: [770, 5, 6, all], want: ["", "", "", "", "", "", "", "master"] },
            ]
        }
        function test_slots(data) {
            const panLink = []
            for (let i = 0; i < 25; ++i)
                panLink.push((data.panLink ?? []).indexOf(i) >= 0)
            scope.manager.panLink = panLink
            bus(data.bus[0], data.bus[1], data.bus[2], data.bus[3])
            compare(names(), data.want)
        }

        function test_commits_data() {
            const all = [0, 1, 2, 3, 4, 5, 6, 7]
            return [
                { tag: "MIX 3 send 0", bus: [770, 1, 0, all], pos: 2, keys: "0", want: ["faderDid", DID.KDID_SendLvl03, 816, 2] },
                { tag: "FX 2 send", bus: [513, 1, 0, all], pos: 1, keys: "0", want: ["faderDid", DID.KDID_SendLvlFX2, 816, 1] },
                { tag: "MAIN fader", bus: [1024, 2, 0, [768]], pos: 0, keys: "-10", want: ["faderDid", DID.KDID_FaderLvl, 615, 768] },
                { tag: "pan L30", bus: [770, 6, 0, all], pos: 3, keys: "L30", want: ["panDid", DID.KDID_SendPanMix0304, 70, 3] },
                { tag: "pan R150", bus: [770, 6, 0, all], pos: 3, keys: "R150", want: ["panDid", DID.KDID_SendPanMix0304, 200, 3] },
                { tag: "master of an effect bus", bus: [513, 1, 6, all], pos: 7, keys: "-10", want: ["fxInputLevel", 615, 513] },
                { tag: "master of a mix bus", bus: [770, 1, 6, all], pos: 7, keys: "-10", want: ["faderLevel", 615, 770] },
            ]
        }
        function test_commits(data) {
            bus(data.bus[0], data.bus[1], data.bus[2], data.bus[3])
            typeAt(data.pos, data.keys)
            compare(setterCalls(), [data.want])
        }

        function test_shownValues() {
            compare(fieldText("sendLevel"), "-10.0")
            bus(770, 6, 0, [0, 1, 2, 3, 4, 5, 6, 7])
            compare(fieldText("sendPan"), "R30")
        }

        function test_panEntryClearsHomeFocus() {
            bus(770, 6, 0, [0, 1, 2, 3, 4, 5, 6, 7])
            typeAt(1, "L5")
            compare(scope.calls.filter(c => c[0] === "focus"), [["focus", null, null, null]])
            scope.clearCalls()
            mouseClick(shownNamed("down")[4])
            compare(scope.calls, [["button", 4, -1], ["focus", null, null, null]])
        }

        function test_pastTheTableWritesNothing() {
            // MIX 22 starts no pair: no pan parameter, so no pan field.
            bus(789, 6, 0, [0, 1, 2, 3, 4, 5, 6, 7])
            compare(names(), ["", "", "", "", "", "", "", ""])
        }
    }
}

import QtQuick
import QtTest
import "qrc:/remoteqml"

// The send/pan panel on CH 1 (and MIX 3, FX RTN 2, MAIN L/R where a case says):
// which field stands under each encoder by page and bus state, and what a typed
// value hands to the view model.
PanelScope {
    id: scope

    Component { id: panelComponent; ZKbinputChEditSendPan { width: 800; height: 268 } }

    PanelTest {
        name: "SendPanPanel"
        scope: scope
        readonly property var fields: ["sendPan", "sendLevel", "fxSend", "image", "panBal"]
        property var mods: ({})

        function initTestCase() {
            for (const chid of [0, 770, 513, 1024])
                mods[chid] = kbFactory.module(chid, { KDID_SendLvl01: 615, KDID_SendPanMix0102: 70, KDID_Image: -20 })
        }
        function init() {
            scope.g_YF_chedit_index_from_left = null
            scope.viewModel.selectedSection = 0
            scope.viewModel.prePostSetting = false
            scope.manager.link = []
            scope.manager.panLink = []
            scope.manager.bussFixed = []
            edit(0)
            panel = createTemporaryObject(panelComponent, scope)
            scope.clearCalls()
        }
        function edit(chid) { scope.manager.editModule = [mods[chid]] }
        function flags(on) {
            const list = []
            for (let i = 0; i < 64; ++i)
                list.push(on.indexOf(i) >= 0)
            return list
        }

        function test_fields_data() {
            const L = "sendLevel+"
            return [
                { tag: "page 0", page: 0, want: [L, L, L, L, L, L, L, L] },
                { tag: "page 2: MIX 17-22", page: 2, want: [L, L, L, L, L, L, "", ""] },
                { tag: "MIX 1/2 linked", page: 0, link: [39], want: ["sendPan+", L, L, L, L, L, L, L] },
                { tag: "MIX 1/2 pan-linked", page: 0, link: [39], panLink: [0], want: ["", L, L, L, L, L, L, L] },
                { tag: "PRE/POST hides the pans", page: 0, link: [39], prePost: true, want: ["", L, L, L, L, L, L, L] },
                { tag: "fixed bus", page: 0, fixed: [3], want: [L, L, L, "", L, L, L, L] },
                { tag: "fixed pair", page: 0, link: [41], fixed: [2], want: [L, L, "", "", L, L, L, L] },
                { tag: "own bus", page: 0, chid: 770, want: [L, L, "", L, L, L, L, L] },
                { tag: "page 3 mono channel", page: 3, want: ["fxSend+", "fxSend+", "fxSend+", "fxSend+", "", "", "", "panBal+"] },
                { tag: "page 3 linked channel", page: 3, linked: true,
                  want: ["fxSend+", "fxSend+", "fxSend+", "fxSend+", "", "", "image+", "panBal+"] },
                { tag: "page 3 FX RTN 2", page: 3, chid: 513,
                  want: ["fxSend+", "", "fxSend+", "fxSend+", "", "", "image+", "panBal+"] },
                { tag: "page 3 MAIN", page: 3, chid: 1024, want: ["", "", "", "", "", "", "", ""] },
                { tag: "MAIN ignores the pan link", page: 0, chid: 1024, link: [39], panLink: [0],
                  want: ["sendPan+", L, L, L, L, L, L, L] },
            ]
        }
        function test_fields(data) {
            edit(data.chid ?? 0)
            kbFactory.set(mods[0], "KDID_Link", data.linked ? 1 : 0)
            scope.manager.link = flags(data.link ?? [])
            scope.manager.panLink = flags(data.panLink ?? [])
            scope.manager.bussFixed = flags(data.fixed ?? [])
            scope.viewModel.prePostSetting = data.prePost === true
            scope.viewModel.selectedSection = data.page
            compare(shown(fields), data.want)
        }

        function test_shownValues() {
            kbFactory.set(mods[0], "KDID_SendPanMix0102", 70)
            scope.manager.link = flags([39])
            compare(fieldText("sendPan"), "L30")
            compare(fieldText("sendLevel"), "-10.0", "the pair's level stands on its right")
            kbFactory.set(mods[0], "KDID_SendPanMix0102", 100)
            compare(fieldText("sendPan"), "C")
            kbFactory.set(mods[0], "KDID_Link", 1)
            scope.viewModel.selectedSection = 3
            compare(fieldText("image"), "-20")
        }

        function test_commits_data() {
            return [
                { tag: "pan 30", link: true, pos: 0, keys: "30", want: ["sendPan", 0, 130] },
                { tag: "pan L20", link: true, pos: 0, keys: "L20", want: ["sendPan", 0, 80] },
                { tag: "pan R150", link: true, pos: 0, keys: "R150", want: ["sendPan", 0, 200] },
                { tag: "level -130", pos: 2, keys: "-130", want: ["sendLevel", 2, 0] },
                { tag: "level 0", pos: 2, keys: "0", want: ["sendLevel", 2, 816] },
                { tag: "level +12", pos: 2, keys: "12", want: ["sendLevel", 2, 1023] },
                { tag: "pair level", link: true, pos: 1, keys: "0", want: ["sendLevel", 1, 816] },
                { tag: "FX send", page: 3, pos: 1, keys: "-10", want: ["section3", 1, 615] },
                { tag: "image 35", page: 3, pos: 6, keys: "35", want: ["section3", 6, 34] },
                { tag: "image -35", page: 3, pos: 6, keys: "-35", want: ["section3", 6, -34] },
                { tag: "image 150", page: 3, pos: 6, keys: "150", want: ["section3", 6, 100] },
                { tag: "balance L30", page: 3, pos: 7, keys: "L30", want: ["section3", 7, 70] },
            ]
        }
        function test_commits(data) {
            kbFactory.set(mods[0], "KDID_Link", 1)
            scope.manager.link = flags(data.link ? [39] : [])
            scope.viewModel.selectedSection = data.page ?? 0
            typeAt(data.pos, data.keys)
            compare(setterCalls(), [data.want])
        }

        function test_panFlag() {
            scope.manager.link = flags([39])
            scope.g_YF_chedit_index_from_left = 0
            tryVerify(() => scope.g_selected_textinput !== null)
            verify(scope.g_f_panbal_kbinput, "a send pan types L and R")
            scope.g_YF_chedit_index_from_left = null
            scope.g_YF_chedit_index_from_left = 1
            tryVerify(() => !scope.g_f_panbal_kbinput)
        }

        function test_pageChangeEndsEntry() {
            scope.g_YF_chedit_index_from_left = 3
            tryVerify(() => scope.g_selected_textinput && scope.g_selected_textinput.activeFocus)
            keyClick(Qt.Key_5)
            scope.viewModel.selectedSection = 1
            compare(scope.g_YF_chedit_index_from_left, null)
            verify(!findChild(panel, "keypad").visible)
            compare(setterCalls(), [], "nothing is committed")
        }

        function test_buttonsAndKeypadOff() {
            mouseClick(shownNamed("up")[4])
            compare(scope.calls, [["button", 4, 1]])
            scope.clearCalls()
            mouseClick(findChild(panel, "keypadOff"))
            compare(scope.calls, [["keypad", false, false]])
        }
    }
}

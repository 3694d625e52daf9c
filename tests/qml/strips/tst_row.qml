import QtQuick
import QtTest
import WvDid 1.0
import "qrc:/remoteqml"

StripScope {
    id: scope
    width: 1000
    height: 600

    ZZSmallFaderPack {
        id: strip
        height: 268
        m_chicon_index: 0
        m_module_name: "CH 1"
        property var log: []
        onSig_fader_moved: (v) => log.push(["moved", v])
        onSig_fader_wheel: (d) => log.push(["wheel", d])
        onSig_display_middlefader: log.push(["middle"])
        onSig_toggled: log.push(["mute"])
        onSig_solo_pressed: log.push(["solo"])
        onSig_sel_pressed: log.push(["selPressed"])
        onSig_sel_released: log.push(["selReleased"])
        onSig_chicon_pressed: log.push(["icon"])
    }

    Item {
        id: rowHost
        y: 300
        width: 800
        height: 268
        ZZSmallSendsOnFaderArea { id: area }
    }

    Component { id: moduleComponent; StandInModule {} }

    TestCase {
        name: "StripRow"
        when: windowShown

        property var mods: []

        function initTestCase() {
            // Slots: CH 1, CH 6 (id 5), MAIN L/R, FX RTN 2, MIX 5, DCA 1, a hidden CH, unassigned.
            const ids = [0, 5, 1024, 513, 772, 1536, 7, 65535]
            const modules = {}
            for (let i = 0; i < ids.length; ++i) {
                const m = moduleComponent.createObject(scope, { chid: ids[i] })
                m.setValue(DID.KDID_Visible, i === 6 ? 0 : 1)
                m.setValue(DID.KDID_ChColor, 3)
                mods.push(m)
                modules[ids[i]] = m
            }
            const red = moduleComponent.createObject(scope, { chid: 770 })
            red.setValue(DID.KDID_ChColor, 7)
            modules[770] = red
            const blue = moduleComponent.createObject(scope, { chid: 768 })
            blue.setValue(DID.KDID_ChColor, 1)
            modules[768] = blue
            const fx4 = moduleComponent.createObject(scope, { chid: 515 })
            modules[515] = fx4
            scope.manager.modules = modules
            scope.manager.blocks = [{ block: mods }]
        }

        function init() {
            scope.g_f_keylock_Faders = false
            scope.g_f_keylock_MuteKeys = false
            scope.g_f_keylock_SoloKeys = false
            scope.g_f_keylock_SelKeys = false
            scope.g_f_keylock_LCDSection = false
            scope.g_f_offline_mode = true
            scope.manager.layerKeyAssign = [0, 1, 2]
            scope.manager.sendsOnFaderMix = 770
            strip.m_f_master_fader = false
            strip.m_f_fxmodule = false
            strip.log = []
            scope.clearCalls()
        }

        function stripOf(i) { return findChild(area, "sendsOnFaderStrip" + i) }
        function part(item, name) { return findChild(item, name) }
        function imageSource(button) {
            for (let i = 0; i < button.children.length; ++i) {
                if (button.children[i].source !== undefined)
                    return String(button.children[i].source)
            }
            return ""
        }

        // ---- the channel strip

        function test_stripLayout() {
            compare(strip.width, 100)
            compare(strip.m_text_x, 50)
            compare(strip.m_text_y, 117)
            compare(strip.m_text_width, 49)
            compare(strip.m_text_height, 41)
            compare(part(strip, "fader").height, 207)
        }

        function test_stripForwardsItsParts() {
            strip.m_bind_fader_value = 816
            mouseClick(part(strip, "stepUp"))
            mouseClick(part(strip, "stepDown"))
            mouseWheel(part(strip, "fader"), 10, 100, 0, 120)
            mouseClick(part(strip, "readoutClick"))
            mouseClick(part(strip, "muteButton"))
            mousePress(part(strip, "soloButton"))
            mouseRelease(part(strip, "soloButton"))
            mouseClick(part(strip, "selButton"))
            mouseClick(part(strip, "chIconClick"))
            compare(strip.log, [["moved", 818], ["moved", 817], ["wheel", 1], ["middle"], ["mute"], ["solo"],
                                ["selPressed"], ["selReleased"], ["icon"]])
        }

        function test_stripLocks_data() {
            return [
                { tag: "mute", lock: "g_f_keylock_MuteKeys", part: "muteButton" },
                { tag: "solo", lock: "g_f_keylock_SoloKeys", part: "soloButton" },
                { tag: "select", lock: "g_f_keylock_SelKeys", part: "selButton" },
                { tag: "icon", lock: "g_f_keylock_LCDSection", part: "chIconClick" },
                { tag: "step", lock: "g_f_keylock_Faders", part: "stepUp" },
            ]
        }
        function test_stripLocks(data) {
            scope[data.lock] = true
            const target = part(strip, data.part)
            mousePress(target)
            // A locked key still shows its press shade.
            for (let i = 0; i < target.children.length; ++i) {
                const c = target.children[i]
                if (c.color !== undefined && Qt.colorEqual(c.color, "#30ffffff"))
                    verify(c.visible)
            }
            mouseRelease(target)
            compare(strip.log, [])
            compare(part(strip, "selButton").m_f_state, strip.m_sel_led)
        }

        function test_muteSoloHiddenOnlyForTheFxMaster_data() {
            return [
                { tag: "channel", master: false, fx: false, shown: true },
                { tag: "master", master: true, fx: false, shown: true },
                { tag: "fx only", master: false, fx: true, shown: true },
                { tag: "fx master", master: true, fx: true, shown: false },
            ]
        }
        function test_muteSoloHiddenOnlyForTheFxMaster(data) {
            strip.m_f_master_fader = data.master
            strip.m_f_fxmodule = data.fx
            compare(part(strip, "muteButton").visible, data.shown)
            compare(part(strip, "soloButton").visible, data.shown)
            verify(part(strip, "selButton").visible)
            verify(part(strip, "stepUp").visible)
        }

        function test_muteImagesFollowTheMode() {
            strip.m_mute_led = 1
            compare(imageSource(part(strip, "muteButton")), "qrc:/remoteimage/faderpack_mute_on.svg")
            scope.g_f_offline_mode = false
            compare(imageSource(part(strip, "muteButton")), "qrc:/remoteimage/faderpack_mute_on_remote.svg")
            strip.m_mute_led = 0
            compare(imageSource(part(strip, "muteButton")), "qrc:/remoteimage/faderpack_mute_off_remote.svg")
        }

        // ---- the sends-on-fader row

        function test_tints_data() {
            return [
                { tag: "blue bus", bus: 768, colour: "#0808a4", even: 0.4, odd: 0.4 },
                { tag: "red bus", bus: 770, colour: "#be0000", even: 0.45, odd: 0.35 },
            ]
        }
        function test_tints(data) {
            scope.manager.sendsOnFaderMix = data.bus
            for (let i = 0; i < 2; ++i) {
                const top = part(stripOf(i), "tintTop")
                compare(top.color, Qt.color(data.colour))
                fuzzyCompare(top.opacity, i % 2 === 0 ? data.even : data.odd, 0.001)
            }
        }

        function test_busColourChangeReachesTheTints() {
            scope.manager.sendsOnFaderMix = 770
            scope.manager.modules[770].setValue(DID.KDID_ChColor, 5)
            compare(part(stripOf(0), "tintTop").color, Qt.color("#ada902"))
            scope.manager.modules[770].setValue(DID.KDID_ChColor, 7)
            compare(part(stripOf(0), "tintTop").color, Qt.color("#be0000"))
        }

        // Which strips keep their send controls, by bus: slots as in initTestCase.
        function test_reducedStrips_data() {
            return [
                { tag: "MIX 5", bus: 772, shown: [true, true, true, true, false, false] },
                { tag: "FX 2", bus: 513, shown: [true, true, false, false, true, false] },
                { tag: "MIX 3", bus: 770, shown: [true, true, true, true, true, false] },
            ]
        }
        function test_reducedStrips(data) {
            scope.manager.sendsOnFaderMix = data.bus
            for (let i = 0; i < data.shown.length; ++i) {
                const s = stripOf(i)
                compare(s.f_visible_module, data.shown[i], "strip " + i)
                compare(part(s, "fader").visible, data.shown[i])
                compare(part(s, "muteButton").visible, data.shown[i])
                compare(part(s, "tintFull").visible, !data.shown[i])
                verify(part(s, "soloButton").visible)
                verify(part(s, "selButton").visible)
            }
        }

        function test_hiddenAndUnassignedKeepTheirPlace() {
            verify(stripOf(0).module_visible)
            verify(!stripOf(6).module_visible)
            verify(!stripOf(7).module_visible)
            compare(stripOf(7).parent.x, 700)
            scope.manager.layerKeyAssign = [13, 13, 13]
            verify(!stripOf(0).module_visible)
        }

        function test_muteSendsTheSwitchAddress_data() {
            return [
                { tag: "MIX 3 on", bus: 770, sw: "sendSwMix03", on: true, high: 0xE252, value: 0 },
                { tag: "MIX 3 off", bus: 770, sw: "sendSwMix03", on: false, high: 0xE252, value: 1 },
                { tag: "MIX 1", bus: 768, sw: "sendSwMix01", on: true, high: 0xE250, value: 0 },
                { tag: "FX 4", bus: 515, sw: "sendSwMixFx4", on: true, high: 0xE269, value: 0 },
            ]
        }
        function test_muteSendsTheSwitchAddress(data) {
            scope.manager.sendsOnFaderMix = data.bus
            mods[1][data.sw] = data.on
            compare(stripOf(1).m_mute_led, data.on ? 0 : 1)
            mouseClick(part(stripOf(1), "muteButton"))
            const c = scope.callsNamed("hsim_sendson_mutesw")
            compare(c.length, 1)
            compare(c[0][1] >>> 16, data.high)
            compare(c[0][1] & 0xFFFF, 5)
            compare(c[0][2], data.value)
            mods[1][data.sw] = false
        }

        function test_faderAndWheelSetTheSend() {
            scope.manager.sendsOnFaderMix = 770
            mods[0].sendLvl03 = 600
            compare(stripOf(0).m_bind_fader_value, 600)
            mouseClick(part(stripOf(0), "stepUp"))
            mouseWheel(part(stripOf(0), "fader"), 10, 100, 0, -120)
            compare(scope.calls, [["hsim_sendsonfaderlvl", 0, 601], ["hsim_sendsonfaderwheel", 0, -1]])
        }

        function test_noBusSendsNothing_data() {
            return [
                { tag: "unassigned", bus: 0xFFFF },
                { tag: "a channel", bus: 3 },
                { tag: "below the mixes", bus: 500 },
                { tag: "MAIN", bus: 1024 },
            ]
        }
        function test_noBusSendsNothing(data) {
            scope.manager.sendsOnFaderMix = data.bus
            mods[1].sendLvl01 = 700
            const s = stripOf(1)
            compare(s.m_bind_fader_value, 0)
            compare(s.m_mute_led, 0)
            mouseClick(part(s, "muteButton"))
            mouseClick(part(s, "stepUp"))
            mouseWheel(part(s, "fader"), 10, 100, 0, 120)
            compare(scope.calls, [])
        }

        function test_soloSelectIconAndReadout() {
            const s = stripOf(2)
            mods[2].setValue(DID.KDID_SoloStat, 1)
            mouseClick(part(s, "soloButton"))
            mouseClick(part(s, "selButton"))
            mouseClick(part(s, "chIconClick"))
            compare(scope.calls, [["hsim_solo", 1024, 0], ["hsim_sel_key", 1024, 2],
                                  ["kbinput", "chicon_nameedit"], ["hsim_chicon_pressed", 1024, 0]])
            scope.g_f_largefader = true
            mouseClick(part(s, "readoutClick"))
            compare(scope.g_middlefader_index, 2)
            compare(scope.g_f_largefader, false)
            compare(scope.g_f_middle_sendsonfader, true)
            compare(scope.id_middlefader_loader.active, false)
        }

        function test_selectLight_data() {
            return [
                { tag: "EQ of its channel", view: 8, ch: 5, lit: true },
                { tag: "input of its channel", view: 1, ch: 5, lit: true },
                { tag: "GEQ of its channel", view: 9, ch: 5, lit: true },
                { tag: "view 10", view: 10, ch: 5, lit: false },
                { tag: "view 0", view: 0, ch: 5, lit: false },
                { tag: "other channel", view: 8, ch: 0, lit: false },
                { tag: "entry open", view: null, ch: 5, lit: false },
            ]
        }
        function test_selectLight(data) {
            scope.m_g_currentViewType = data.view
            scope.viewManager.ulx_currentViewModel.channelId = data.ch
            compare(stripOf(1).m_sel_led, data.lit)
        }
    }
}

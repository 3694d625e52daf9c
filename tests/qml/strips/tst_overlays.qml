import QtQuick
import QtTest
import WvDid 1.0
import "qrc:/remoteqml"

// The large and middle fader overlays and their sends-on-fader forms, on a
// layer of CH 1, DCA 1, CH 3, MAIN L/R, FX RTN 2, MIX 5, a hidden CH and an
// unassigned slot.
OverlayScope {
    id: scope

    Component { id: moduleComponent; StandInModule {} }
    Component { id: largeComponent; ZZLargeFaderArea { width: 800; height: 748 } }
    Component { id: middleComponent; ZZMiddleFaderArea { width: 800; height: 748 } }
    Component { id: largeSofComponent; ZZLargeSendsOnFaderArea { width: 800; height: 748 } }
    Component { id: lockKeyComponent; Item { width: 50; height: 50; ZPLockKey { m_lock_category: 3 } } }

    TestCase {
        name: "FaderOverlays"
        when: windowShown

        readonly property var ids: [0, 1536, 2, 1024, 513, 772, 7, 65535]
        property var mods: []
        property var area: null

        function initTestCase() {
            const modules = {}
            for (let i = 0; i < ids.length; ++i) {
                const m = moduleComponent.createObject(scope, { chid: ids[i] })
                m.setValue(DID.KDID_Visible, i === 6 ? 0 : 1)
                m.setValue(DID.KDID_ChColor, 3)
                mods.push(m)
                modules[ids[i]] = m
            }
            for (const [chid, colour] of [[770, 7], [768, 1], [769, 3]]) {
                const bus = moduleComponent.createObject(scope, { chid: chid })
                bus.setValue(DID.KDID_ChColor, colour)
                modules[chid] = bus
            }
            scope.manager.modules = modules
            scope.manager.blocks = [{ block: mods }]
        }
        function init() {
            scope.g_f_keylock_Faders = false
            scope.g_f_keylock_SoloKeys = false
            scope.g_f_keylock_SelKeys = false
            scope.g_fader_mode = 0
            scope.g_middlefader_index = null
            scope.g_f_panbal_kbinput = true
            scope.m_g_currentViewChId = 0xFFFF
            scope.manager.layerKeyAssign = [0, 1, 2]
            scope.manager.sendsOnFaderMix = 0xFFFF
            scope.g_sendsOnFaderMix_chid = 0xFFFF
            scope.id_middlefader_loader.active = true
            for (const m of mods)
                m.faderLevel = 816
            scope.clearCalls()
        }
        function cleanup() {
            if (area)
                area.destroy()
            area = null
        }
        function open(component) {
            area = createTemporaryObject(component, scope)
            verify(area)
            return area
        }
        function strip(i) { return findChild(area, "largeStrip" + i) }
        function fader(i) { return findChild(strip(i), "fader") }
        function field(i) { return findChild(area, "field" + i) }
        function levels(name) { return scope.callsNamed(name).map(c => [c[1], c[2]]) }
        function typeInto(text) {
            verify(area.currentTextInput)
            tryVerify(() => area.currentTextInput.activeFocus)
            for (const ch of text)
                keySequence(ch)
            keyClick(Qt.Key_Return)
        }

        function test_largeOverlayEntry() {
            open(largeComponent)
            const fader2 = fader(2)
            const frame = findChild(fader2, "dbFrame")
            verify(!area.m_f_kbinput_mode)
            verify(!findChild(area, "largefaderKbinput").visible)
            compare(findChild(area, "largefaderFader").height, 748)

            mouseClick(fader2.m_ro_text)
            verify(area.m_f_kbinput_mode)
            compare(area.currentTextInputIndex, 2)
            compare(findChild(area, "largefaderFader").height, 748 - 268)
            verify(field(2).m_f_selected)
            verify(findChild(field(2), "fieldFrame").visible)
            verify(!scope.g_f_panbal_kbinput)
            compare(findChild(area, "keypad").m_textinput, area.currentTextInput)
            // The frame lies 3 px outside the dB text.
            verify(frame.visible)
            compare(frame.x, -3)
            compare(frame.width, fader2.m_ro_text.width + 6)
            compare(frame.height, fader2.m_ro_text.height + 6)

            typeInto("-10")
            compare(levels("hsim_faderlvl"), [[2, 615]])
            compare(area.currentTextInputIndex, null)
            compare(area.currentTextInput, null)
            verify(!frame.visible)
            verify(area.m_f_kbinput_mode, "the key-input area stays")

            // Keypad Off gives the height back and keeps the selection's frame.
            mouseClick(fader2.m_ro_text)
            mouseClick(findChild(area, "keypadOff"))
            verify(!area.m_f_kbinput_mode)
            compare(findChild(area, "largefaderFader").height, 748)
            verify(frame.visible)
        }

        function test_typedValues_data() {
            return [
                { tag: "-10", text: "-10", level: 615 }, { tag: "0", text: "0", level: 816 },
                { tag: "5.02", text: "5.02", level: 918 }, { tag: "-119.5", text: "-119.5", level: 12 },
                { tag: "+12", text: "+12", level: 1023 }, { tag: "-130", text: "-130", level: 0 },
                { tag: "-inf", text: "-inf", paste: true, level: 0 }, { tag: "not a number", text: "abc", level: 0 },
            ]
        }
        function test_typedValues(data) {
            open(largeComponent)
            mouseClick(fader(0).m_ro_text)
            compare(area.currentTextInputIndex, 0)
            // Letters other than C, L and R reach a field only as pasted text.
            if (data.paste) {
                tryVerify(() => area.currentTextInput.activeFocus)
                area.currentTextInput.keypad_emu("insert", data.text)
                keyClick(Qt.Key_Return)
            } else {
                typeInto(data.text)
            }
            compare(levels("hsim_faderlvl"), [[0, data.level]])
            compare(area.currentTextInputIndex, null)
        }

        function test_enterWithoutChangeSendsNothing() {
            open(largeComponent)
            area.m_f_kbinput_mode = true
            mouseClick(findChild(field(0), "fieldClick"))
            typeInto("")
            compare(scope.calls, [])
            compare(area.currentTextInputIndex, null)
        }

        function test_fieldSteps_data() {
            return [
                { tag: "0.00 up", start: 816, up: true, level: 818 },
                { tag: "0.00 down", start: 816, up: false, level: 814 },
                { tag: "-120 down", start: 11, up: false, level: 10 },
                { tag: "-inf down", start: 0, up: false, level: 0 },
                { tag: "+10.0 up", start: 1023, up: true, level: 1023 },
                { tag: "+10.0 down", start: 1023, up: false, level: 1016 },
            ]
        }
        function test_fieldSteps(data) {
            open(largeComponent)
            mods[0].faderLevel = data.start
            mouseClick(fader(0).m_ro_text)
            compare(area.currentTextInputIndex, 0)
            mouseClick(findChild(field(0), data.up ? "fieldUp" : "fieldDown"))
            compare(levels("hsim_faderlvl"), [[0, data.level]])
            compare(area.currentTextInputIndex, null)
        }

        function test_faderLockHidesKeyInput_data() {
            return [{ tag: "lock on", lock: true }, { tag: "lock off", lock: false }]
        }
        function test_faderLockHidesKeyInput(data) {
            scope.g_f_keylock_Faders = !data.lock
            open(largeComponent)
            area.m_f_kbinput_mode = true
            scope.g_f_keylock_Faders = data.lock
            verify(!area.m_f_kbinput_mode)
        }

        function test_emptySlotsAndLayers() {
            open(largeComponent)
            area.m_f_kbinput_mode = true
            // Unassigned and hidden slots keep their place but show nothing.
            for (let i = 0; i < 8; ++i) {
                const shown = i < 6
                compare(findChild(strip(i), "sukimaKeeper").visible, shown, "strip " + i)
                compare(field(i).m_f_visible, shown, "field " + i)
            }
            compare(strip(7).x, 700)
            // No fader layer on the layer key: strips hide, their fields stay.
            scope.manager.layerKeyAssign = [13, 13, 13]
            for (let i = 0; i < 8; ++i) {
                verify(!findChild(strip(i), "sukimaKeeper").visible, "strip " + i)
                compare(field(i).m_f_visible, i < 6, "field " + i)
            }
        }

        function test_stripKeys() {
            open(largeComponent)
            mods[2].setValue(DID.KDID_SoloStat, 2)
            mouseClick(findChild(strip(2), "soloButton"))
            compare(scope.callsNamed("hsim_solo"), [["hsim_solo", 2, 0]])

            // The name plate of the edit channel only closes the overlays.
            scope.clearCalls()
            scope.m_g_currentViewChId = 0
            mouseClick(findChild(strip(0), "namePlateClick"))
            mouseClick(findChild(strip(2), "namePlateClick"))
            compare(scope.calls, [["kbinput", "large_fader_to_chedit"], ["kbinput", "large_fader_to_chedit"],
                                  ["hsim_sel_key", 2, 2]])

            scope.clearCalls()
            scope.g_f_keylock_SelKeys = true
            mouseClick(findChild(strip(2), "namePlateClick"))
            compare(scope.calls, [])
        }

        function test_middleOverlay() {
            scope.g_middlefader_index = 5
            open(middleComponent)
            verify(area.m_f_kbinput_mode)
            verify(field(5).m_f_selected)
            verify(findChild(fader(5), "dbFrame").visible)
            // A strip's dB text moves the window's selection.
            mouseClick(fader(2).m_ro_text)
            compare(scope.g_middlefader_index, 2)
            typeInto("-10")
            compare(levels("hsim_faderlvl"), [[2, 615]])
            compare(scope.g_middlefader_index, null)
            verify(scope.id_middlefader_loader.active)

            scope.g_middlefader_index = 4
            mouseClick(findChild(area, "keypadOff"))
            verify(!scope.id_middlefader_loader.active)
            compare(scope.g_middlefader_index, 4)
        }

        function test_sendsOnFaderStrips() {
            scope.g_fader_mode = 1
            scope.manager.sendsOnFaderMix = 770
            scope.g_sendsOnFaderMix_chid = 770
            mods[0].sendLvl03 = 600
            mods[0].sendSwMix03 = false
            open(largeSofComponent)
            const s0 = strip(0)
            compare(findChild(s0, "fader").m_bind_fader_value, 600)
            const mute = findChild(s0, "muteButton")
            compare(mute.m_state, 1, "lit while the send is off")
            mute.toggled()
            mods[0].sendSwMix03 = true
            compare(mute.m_state, 0)
            mute.toggled()
            const did = (DID.KDID_SendSwMix01 + 2) << 16
            compare(scope.callsNamed("hsim_sendson_mutesw"), [["hsim_sendson_mutesw", did, 1],
                                                              ["hsim_sendson_mutesw", did, 0]])
            // Red bus: even strips 0.45, odd 0.35.
            compare(findChild(s0, "tintBand").opacity.toFixed(2), "0.45")
            compare(findChild(strip(2), "tintBand").opacity.toFixed(2), "0.45")
            compare(findChild(strip(3), "tintBand").opacity.toFixed(2), "0.35")

            // FX 2: MAIN L/R and FX RTN 2 are reduced.
            scope.manager.sendsOnFaderMix = 513
            scope.g_sendsOnFaderMix_chid = 513
            compare(s0.bus_index, 23)
            verify(!strip(3).f_visible_module)
            verify(!strip(4).f_visible_module)
            verify(s0.f_visible_module)
            verify(findChild(strip(3), "tintFull").visible)
            // MIX 5: MAIN L/R keeps its fader, the bus's own strip does not; blue tints at 0.4.
            scope.manager.sendsOnFaderMix = 772
            scope.g_sendsOnFaderMix_chid = 772
            verify(strip(3).f_visible_module)
            verify(!strip(5).f_visible_module)
            scope.manager.sendsOnFaderMix = 768
            scope.g_sendsOnFaderMix_chid = 768
            compare(findChild(strip(1), "tintFull").opacity.toFixed(2), "0.40")
            compare(findChild(s0, "tintBand").opacity.toFixed(2), "0.40")
        }

        function test_sendsOnFaderFields() {
            scope.g_fader_mode = 1
            scope.manager.sendsOnFaderMix = 772
            scope.g_sendsOnFaderMix_chid = 772
            open(largeSofComponent)
            area.m_f_kbinput_mode = true
            // CH 1, DCA 1, CH 3, MAIN L/R, FX RTN 2, MIX 5 (the bus), hidden, unassigned.
            const shown = [true, false, true, false, true, false, false, false]
            for (let i = 0; i < 8; ++i)
                compare(field(i).m_f_visible, shown[i], "field " + i)
            scope.manager.layerKeyAssign = [13, 13, 13]
            verify(!findChild(strip(0), "sukimaKeeper").visible)
            verify(field(0).m_f_visible)

            mods[2].sendLvl05 = 816
            mouseClick(findChild(field(2), "fieldUp"))
            mouseClick(findChild(field(0), "fieldClick"))
            typeInto("-10")
            compare(levels("hsim_sendsonfaderlvl"), [[2, 818], [0, 615]])

            // A bus that is no mix or FX send gets nothing.
            scope.clearCalls()
            scope.manager.sendsOnFaderMix = 0xFFFF
            mouseClick(findChild(field(2), "fieldUp"))
            compare(scope.calls, [])
        }

        function test_largeSendsOnFaderStartsFromMiddleIndex() {
            scope.g_middlefader_index = 2
            open(largeSofComponent)
            compare(area.currentTextInputIndex, 2)
            verify(!area.m_f_kbinput_mode)
            verify(findChild(fader(2), "dbFrame").visible)
            mouseClick(fader(0).m_ro_text)
            verify(area.m_f_kbinput_mode)
            mouseClick(findChild(area, "keypadOff"))
            compare(scope.g_middlefader_index, null)
            compare(area.currentTextInputIndex, 0)
            verify(findChild(fader(0), "dbFrame").visible)
        }

        function test_lockKey_data() {
            return [
                { tag: "no lock", locks: [false, false, false, false], shown: false },
                { tag: "own lock", locks: [false, false, false, true], shown: true },
                { tag: "system lock", locks: [true, false, false, false], shown: true },
                { tag: "other lock", locks: [false, false, true, false], shown: false },
            ]
        }
        function test_lockKey(data) {
            scope.manager.keyLock = data.locks
            const host = createTemporaryObject(lockKeyComponent, scope)
            const key = host.children[0]
            compare(key.visible, data.shown)
            if (data.shown) {
                mousePress(key)
                verify(findChild(key, "lockShade").visible)
                mouseRelease(key)
                compare(scope.calls, [["hsim_lockpopup", 3, 0]])
            }
        }
    }
}

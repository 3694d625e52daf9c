import QtQuick
import QtTest
import "qrc:/remoteqml"

StripScope {
    id: scope

    ZPImageButton {
        id: imageButton
        m_sourceSize.width: 40
        m_sourceSize.height: 36
        m_source: "qrc:/remoteimage/faderpack_sel_on.svg"
    }
    ZPImageButtonHitRepeat {
        id: repeatButton
        x: 50
        m_sourceSize.width: 40
        m_sourceSize.height: 36
        m_source: "qrc:/remoteimage/yajirushi_up.svg"
        property var clickTimes: []
        onClicked: clickTimes.push(Date.now())
    }
    ZPImageButtonMute {
        id: mute
        x: 100
        m_sourceSize.width: 40
        m_sourceSize.height: 36
        m_source: "qrc:/remoteimage/faderpack_mute_on.svg"
        m_source_off: "qrc:/remoteimage/faderpack_mute_off.svg"
        property var toggleTimes: []
        property var progressSeen: []
        onToggled: toggleTimes.push(Date.now())
        onProgressChanged: progressSeen.push(progress)
    }
    ZPImageButtonSolo {
        id: solo
        x: 150
        m_sourceSize.width: 40
        m_sourceSize.height: 36
        m_source: "qrc:/remoteimage/faderpack_solo_on.svg"
        m_source_off: "qrc:/remoteimage/faderpack_solo_off.svg"
    }
    ZToggleButton {
        id: toggle
        x: 200
        width: 40
        height: 36
        property int toggles: 0
        onToggled: toggles += 1
    }
    ZPImageButtonWithUnlatch {
        id: unlatch
        x: 250
        m_sourceSize.width: 40
        m_sourceSize.height: 36
        m_source: "qrc:/remoteimage/faderpack_sel_on.svg"
        m_source_off: "qrc:/remoteimage/faderpack_sel_off.svg"
        property var reports: []
        onInformState: (s) => reports.push(s)
    }
    Item {
        id: roundHost
        x: 300
        width: 100
        height: 60
        ZPPressedRound { id: round }
    }
    ZPKeypadOffButton { id: keypadOff }
    ZLedButton {
        id: led
        x: 420
        width: 50
        height: 30
        mLabel: "LED"
    }
    Timer { id: sentinel; interval: 120 }

    TestCase {
        name: "Buttons"
        when: windowShown

        function imageOf(button) {
            for (let i = 0; i < button.children.length; ++i) {
                if (button.children[i].source !== undefined)
                    return button.children[i]
            }
            return null
        }
        // Waits for a timer of our own, so a later check of "nothing more" is anchored.
        function settle() {
            sentinel.restart()
            tryVerify(() => !sentinel.running, 2000)
        }

        function init() {
            scope.g_f_offline_mode = true
            scope.manager.ctrl = false
            scope.manager.preferences.muteButtonBlink = false
            scope.g_f_viewmgr_blinkstate = true
            mute.m_state = 0
            mute.toggleTimes = []
            mute.progressSeen = []
            repeatButton.clickTimes = []
            toggle.toggles = 0
            unlatch.reports = []
        }

        function test_imageButtonStates() {
            const image = imageOf(imageButton)
            imageButton.m_f_state = false
            compare(String(image.source), "qrc:/remoteimage/faderpack_sel_on.svg")
            imageButton.m_source_off = "qrc:/remoteimage/faderpack_sel_off.svg"
            compare(String(image.source), "qrc:/remoteimage/faderpack_sel_off.svg")
            imageButton.m_f_state = true
            compare(String(image.source), "qrc:/remoteimage/faderpack_sel_on.svg")
            compare(imageButton.width, 40)
        }

        function test_hitRepeatShortPress() {
            // The hold timer is a coarse timer, which may fire up to 5 % early: the
            // release comes 10 ms before the earliest hold.
            const earliest = Qt.styleHints.mousePressAndHoldInterval * 0.95
            const start = Date.now()
            mousePress(repeatButton)
            wait(earliest - 10)
            const held = Date.now() - start
            mouseRelease(repeatButton)
            if (held >= earliest)
                skip("the machine held the press " + held + " ms, past the hold interval")
            compare(repeatButton.clickTimes.length, 1)
        }

        function test_hitRepeatHeld() {
            mousePress(repeatButton)
            tryVerify(() => repeatButton.clickTimes.length === 1, 3000)
            wait(120)
            mouseRelease(repeatButton)
            const released = Date.now()
            const n = repeatButton.clickTimes.length
            verify(n >= 3, "clicks while held: " + n)
            for (let i = 1; i < n; ++i)
                verify(repeatButton.clickTimes[i] - repeatButton.clickTimes[i - 1] >= 40)
            settle()
            compare(repeatButton.clickTimes.length, n, "no click at or after the release")
        }

        function test_hitRepeatCancelStopsTheRun() {
            mousePress(repeatButton)
            tryVerify(() => repeatButton.clickTimes.length >= 1, 3000)
            repeatButton.visible = false
            const n = repeatButton.clickTimes.length
            settle()
            compare(repeatButton.clickTimes.length, n)
            repeatButton.visible = true
            mouseRelease(scope, 1, 299)
        }

        function test_muteRemoteShortPressGivesNothing() {
            scope.g_f_offline_mode = false
            const start = Date.now()
            mousePress(mute)
            tryVerify(() => mute.progress >= 7, 2000)
            const held = Date.now() - start
            mouseRelease(mute)
            if (held >= 285)
                skip("the machine held the press " + held + " ms, past the hold time")
            compare(mute.toggleTimes.length, 0)
            compare(mute.progress, 0)
        }

        function test_muteRemoteHoldTogglesOnceAt300() {
            scope.g_f_offline_mode = false
            stripFactory.startLines()
            const start = Date.now()
            mousePress(mute)
            tryVerify(() => mute.toggleTimes.length === 1, 2000)
            // Coarse timers may fire up to 5 % early.
            verify(mute.toggleTimes[0] - start >= 280)
            wait(2000 - (Date.now() - start))
            mouseRelease(mute)
            compare(mute.toggleTimes.length, 1)
            compare(mute.progressSeen.filter(p => p > 0), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10])
            const lines = []
            for (let i = 1; i <= 10; ++i)
                lines.push("parent.progress " + i)
            compare(stripFactory.takeLines(), lines)
            // The hold bar is never shown.
            compare(findChild(mute, "holdProgressBar").visible, false)
        }

        // When the key acts: "press", "release" or "hold" (after 300 ms of holding).
        function test_muteModes_data() {
            return [
                { tag: "offline, off", offline: true, ctrl: false, state: 0, when: "press" },
                { tag: "offline, on", offline: true, ctrl: false, state: 1, when: "release" },
                { tag: "offline, by DCA", offline: true, ctrl: false, state: 2, when: "press" },
                { tag: "offline, by group", offline: true, ctrl: false, state: 3, when: "press" },
                { tag: "remote Ctrl, off", offline: false, ctrl: true, state: 0, when: "press" },
                { tag: "remote Ctrl, on", offline: false, ctrl: true, state: 1, when: "release" },
                { tag: "remote plain, off", offline: false, ctrl: false, state: 0, when: "hold" },
                { tag: "remote plain, on", offline: false, ctrl: false, state: 1, when: "hold" },
            ]
        }
        function test_muteModes(data) {
            scope.g_f_offline_mode = data.offline
            // appCtrlkeyPressed already folds in the "Small step" setting: true
            // there means the plain press, so the table covers both settings.
            scope.manager.ctrl = data.ctrl
            mute.m_state = data.state
            mousePress(mute)
            compare(mute.toggleTimes.length, data.when === "press" ? 1 : 0)
            if (data.when === "hold")
                tryVerify(() => mute.toggleTimes.length === 1, 2000)
            else
                wait(400)
            mouseRelease(mute)
            compare(mute.toggleTimes.length, 1)
        }

        function test_muteOfflineStateChangeDuringPress() {
            mousePress(mute)
            compare(mute.toggleTimes.length, 1)
            mute.m_state = 1
            mouseRelease(mute)
            compare(mute.toggleTimes.length, 1)
        }

        function test_muteCancelClearsTheHold() {
            scope.g_f_offline_mode = false
            mousePress(mute)
            tryVerify(() => mute.progress >= 3, 2000)
            mute.visible = false
            compare(mute.progress, 0)
            compare(mute.m_f_holdtype, false)
            mute.visible = true
            mouseRelease(scope, 1, 299)
            // The next press starts clean: offline on a lit key it acts at its release.
            scope.g_f_offline_mode = true
            mute.m_state = 1
            mousePress(mute)
            mouseRelease(mute)
            compare(mute.toggleTimes.length, 1)
        }

        function test_blink_data() {
            return [
                { tag: "state 2 steady", state: 2, pref: false, phase: false, lit: true },
                { tag: "state 2 blink on", state: 2, pref: true, phase: true, lit: true },
                { tag: "state 2 blink off", state: 2, pref: true, phase: false, lit: false },
                { tag: "state 3 blink off", state: 3, pref: true, phase: false, lit: false },
                { tag: "state 1 steady", state: 1, pref: true, phase: false, lit: true },
                { tag: "state 0", state: 0, pref: true, phase: true, lit: false },
            ]
        }
        function test_blink(data) {
            scope.manager.preferences.muteButtonBlink = data.pref
            scope.g_f_viewmgr_blinkstate = data.phase
            mute.m_state = data.state
            compare(String(imageOf(mute).source),
                    data.lit ? "qrc:/remoteimage/faderpack_mute_on.svg" : "qrc:/remoteimage/faderpack_mute_off.svg")
            // Solo blinks in states 2 and 3 whatever the preference.
            solo.m_state = data.state
            const soloLit = data.state === 1 || (data.state >= 2 && data.phase)
            compare(String(imageOf(solo).source),
                    soloLit ? "qrc:/remoteimage/faderpack_solo_on.svg" : "qrc:/remoteimage/faderpack_solo_off.svg")
        }

        function test_soloTogglesAtEveryPress() {
            const spy = createTemporaryObject(signalSpyComponent, scope, { target: solo, signalName: "toggled" })
            mousePress(solo)
            compare(spy.count, 1)
            mouseRelease(solo)
            compare(spy.count, 1)
            mouseClick(solo)
            compare(spy.count, 2)
        }
        Component { id: signalSpyComponent; SignalSpy {} }

        function test_toggleButton() {
            toggle.m_state = 2
            mousePress(toggle)
            compare(toggle.toggles, 1)
            mouseRelease(toggle)
            compare(toggle.toggles, 1)
            toggle.m_state = 1
            mousePress(toggle)
            compare(toggle.toggles, 1)
            wait(Qt.styleHints.mousePressAndHoldInterval + 100)
            mouseRelease(toggle)
            compare(toggle.toggles, 2)
        }

        function test_unlatchHoldIsMomentary() {
            unlatch.m_f_state = true
            mousePress(unlatch)
            compare(unlatch.reports, [false])
            tryVerify(() => unlatch.hold, 2000)
            mouseRelease(unlatch)
            compare(unlatch.reports, [false, false])
            compare(unlatch.hold, false)
            unlatch.m_f_state = false
            mouseClick(unlatch)
            compare(unlatch.reports, [false, false, true])
        }

        function test_pressedRoundRings() {
            const outer = round.children[0]
            compare(outer.width, 60)
            const sizes = []
            for (let i = 0; i < outer.children.length; ++i) {
                if (outer.children[i].color !== undefined)
                    sizes.push(outer.children[i].width)
            }
            sizes.sort((a, b) => a - b)
            compare(sizes, [0, 7.5, 15, 22.5, 30, 37.5, 45, 52.5])
        }

        function test_keypadOffButton() {
            const image = imageOf(keypadOff)
            compare(String(image.source), "qrc:/remoteimage/kbinput_keypad_on.svg")
            keypadOff.m_f_state = false
            compare(String(image.source), "qrc:/remoteimage/kbinput_keypad_off.svg")
            const caption = findChild(keypadOff, "keypadOffCaption")
            compare(caption.text, "Keypad Off")
            compare(caption.y + caption.height, -6)
            compare(keypadOff.x, 7)
            compare(keypadOff.y, 146)
        }

        function test_ledButton() {
            compare(led.children[0].color, Qt.color("#5a5a5a"))
            led.mLed = true
            compare(led.children[0].color, Qt.color("#0808a4"))
        }
    }
}

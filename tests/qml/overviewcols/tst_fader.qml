import QtQuick
import QtTest
import "qrc:/qml/ChEdit/Overview"

// The overview's fader column: effective level text and bar under DCAs, the
// 50 ms text refresh, MUTE press rules and blink, AFV trigger texts, the drag
// area at the fader's encoder and the automatic-mixer group.
OverviewScope {
    id: scope

    Component { id: faderComponent; WvOverviewFader {} }

    property var dcaModules: []
    // Eight DCAs, DCA i holding the channel ids of members[i]; hierarchy parents per DCA.
    function setupDcas(members, parents, levels) {
        var list = [], tree = [], mods = ({})
        for (var i = 0; i < 8; ++i) {
            list.push(overviewFactory.dca(i, (members && members[i]) || []))
            var p = [false, false, false, false, false, false, false, false]
            if (parents && parents[i])
                parents[i].forEach(j => p[j] = true)
            tree.push(overviewFactory.hierarchy(p))
            mods[0x600 + i] = overviewFactory.module(0x600 + i, { KDID_FaderLvl: (levels && levels[i]) || 0 })
        }
        manager.modules = mods
        manager.dcaHierarchy = tree
        manager.dca = list
    }

    TestCase {
        name: "OverviewFader"
        when: windowShown

        function init() {
            scope.clearCalls()
            scope.g_YF_chedit_index_from_left = null
            manager.homePressed = false
            manager.autoMixer = null
            manager.externalDante.mountedDeviceDanteIndex = [-1, -1, -1, -1]
            manager.externalDante.exDanteDevice = []
            for (var t = 0; t < 8; ++t)
                id_g_overviewOrderList.setProperty(t, "mPos", -1)
            scope.setupDcas()
            scope.module = overviewFactory.module(0, { KDID_AFVPortNum: 255 })
        }
        function make(props) {
            var p = Object.assign({ chid: 0, chType: 0, muteEnable: false }, props || {})
            var c = createTemporaryObject(faderComponent, scope, p)
            verify(c)
            return c
        }
        function named(item, name) {
            var hit = scope.findNamed(item, name)
            verify(hit, name)
            return hit
        }

        function test_levelText_data() {
            return [
                { tag: "-inf", level: 0, text: "-∞", width: 0 },
                { tag: "position 10", level: 10, text: "-∞", width: 0 },
                { tag: "815", level: 815, text: "0.00", width: 70 },
                { tag: "816", level: 816, text: "0.00", width: 70 },
                { tag: "817", level: 817, text: "0.00", width: 70 },
                { tag: "1023 under DCA 1 at 1023", level: 1023, members: [[0]], levels: [1023], text: "+20.0" },
                { tag: "0 dB under DCA 1 at -inf", level: 815, members: [[0]], levels: [0], text: "-∞", width: 0 },
                // DCA 2 under DCA 5, the channel in both: DCA 5's +2 dB counts once.
                { tag: "nested DCA once", level: 815, members: [[], [0], [], [], [0]], parents: [[], [4]],
                  levels: [0, 815, 0, 0, 857], text: "+2.00" },
                { tag: "no hierarchy", level: 500, noHierarchy: true, text: "0.00", width: 70 },
            ]
        }
        function test_levelText(data) {
            scope.setupDcas(data.members, data.parents, data.levels)
            if (data.noHierarchy)
                manager.dcaHierarchy = []
            var c = make({ level: data.level })
            var text = named(c, "dataText")
            compare(text.text, "", "empty until the first refresh")
            tryCompare(text, "text", data.text)
            compare(text.visible, data.text !== "-∞")
            compare(named(c, "minusInfinite").visible, data.text === "-∞")
            if (data.width !== undefined)
                compare(named(c, "levelBar").levelW, data.width)
        }

        // A continuous drag: the text follows at most every 50 ms, and ends on the last level.
        function test_textRefreshFollowsAMovingLevel() {
            var c = make({ level: 100 })
            var text = named(c, "dataText")
            tryVerify(() => text.text !== "")
            var changes = 0
            var counter = function () { ++changes }
            text.textChanged.connect(counter)
            var start = Date.now()
            for (var i = 0; i < 30; ++i) {
                c.level = 101 + i * 10
                wait(10)
            }
            var elapsed = Date.now() - start
            verify(changes >= 1, "the text moved during the drag")
            verify(changes <= Math.floor(elapsed / 50) + 1, changes + " changes in " + elapsed + " ms")
            text.textChanged.disconnect(counter)
            tryCompare(text, "text", "-25.9")
        }

        function test_muteTouches() {
            var c = make({ muteEnable: false })
            var spy = createTemporaryObject(signalSpyComponent, scope, { target: c, signalName: "muteButtonClicked" })
            var sw = named(c, "muteSwitch")
            mousePress(sw, 10, 10)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], true)
            mouseRelease(sw, 10, 10)
            compare(spy.count, 1, "an unmuting press takes no release")

            c.muteEnable = true
            mousePress(sw, 10, 10)
            compare(spy.count, 1)
            mouseRelease(sw, 12, 12)
            compare(spy.count, 2)
            compare(spy.signalArguments[1][0], false)

            mousePress(sw, 10, 10)
            mouseMove(sw, 90, 10)
            mouseRelease(sw, 90, 10)
            compare(spy.count, 2, "released outside")
        }
        Component { id: signalSpyComponent; SignalSpy {} }

        function test_muteLook() {
            var c = make({ muteEnable: true, muteBlink: true })
            var sw = named(c, "muteSwitch")
            var title = named(c, "faderLevelTitle")
            viewManager.blinkState = true
            verify(Qt.colorEqual(sw.color, "#be0000"))
            viewManager.blinkState = false
            verify(Qt.colorEqual(sw.color, "#767676"))
            compare(title.opacity, 0.4)
            compare(named(c, "muteState").text, "ON")
            c.muteBlink = false
            verify(Qt.colorEqual(sw.color, "#be0000"))
            c.muteEnable = false
            verify(Qt.colorEqual(sw.color, "#767676"))
            compare(title.opacity, 1)
            compare(named(c, "muteState").text, "OFF")
            verify(Qt.colorEqual(named(c, "levelBar").minusColor, "#22A1FF"))
        }

        function test_afvTrigger_data() {
            return [
                { tag: "foot switch", port: 254, text: "FOOT SW" },
                { tag: "none", port: 255, text: "---" },
                { tag: "INT 1", port: 0, text: "INT 1" },
                { tag: "INT 8", port: 7, text: "INT 8" },
                { tag: "INT 6", port: 5, text: "INT 6" },
                { tag: "slot 0, unit 17", port: 13, slots: [0, -1, -1, -1], unit: 17, text: "#2-2 6" },
                { tag: "slot 1", port: 21, slots: [-1, 0, -1, -1], unit: 0, text: "#1-1 6" },
                { tag: "slot 0 empty", port: 13, text: "#--- 6" },
                { tag: "virtual", port: 8, slots: [0, -1, -1, -1], unit: 255, virtual: true, text: "#16-16 1" },
                // Past the four mount slots: counted as empty, never read past the list.
                { tag: "port 100", port: 100, slots: [0, 0, 0, 0], unit: 17, text: "#--- 5" },
            ]
        }
        function test_afvTrigger(data) {
            if (data.slots) {
                manager.externalDante.exDanteDevice = [deviceComponent.createObject(scope,
                    { unitId: data.unit, isVirtual: data.virtual === true })]
                manager.externalDante.mountedDeviceDanteIndex = data.slots
            }
            overviewFactory.set(scope.module, "KDID_AFVPortNum", data.port)
            var c = make()
            compare(named(c, "afvTrigger").text, data.text)
            compare(named(c, "virtualMark").visible, data.virtual === true)
        }
        Component { id: deviceComponent; QtObject { property int unitId: 0; property bool isVirtual: false } }

        function test_afvSwitch() {
            var c = make()
            var area = named(c, "afvArea")
            verify(Qt.colorEqual(area.color, "#767676"))
            compare(named(c, "afvState").text, "OFF")
            mouseClick(area)
            compare(scope.callsNamed("setAfvModuleEnable"), [["setAfvModuleEnable", true]])
            overviewFactory.set(scope.module, "KDID_AFVModuleEnable", 1)
            verify(Qt.colorEqual(area.color, "#22A1FF"))
            overviewFactory.set(scope.module, "KDID_AFVModulestatus", 2)
            verify(Qt.colorEqual(area.color, "#FB6457"))
            verify(Qt.colorEqual(named(c, "afvTrigger").color, "#000000"))
            mouseClick(area)
            compare(scope.callsNamed("setAfvModuleEnable")[1], ["setAfvModuleEnable", false])
            mouseClick(named(c, "afvJumpArea"))
            compare(scope.callsNamed("changeEditView").length, 1)
        }

        function test_dragNotches() {
            id_g_overviewOrderList.setProperty(7, "mPos", 6)
            var c = make()
            var box = named(c, "faderDrag")
            mousePress(box, 40, 40)
            compare(scope.g_YF_chedit_index_from_left, 6)
            compare(scope.callsNamed("keypad"), [["keypad", true, true]])
            mouseMove(box, 45, 40)
            compare(scope.callsNamed("encoder").length, 0, "5 px")
            mouseMove(box, 47, 40)
            compare(scope.callsNamed("encoder"), [["encoder", 6, 1]])
            mouseMove(box, 34, 40)
            compare(scope.callsNamed("encoder")[1], ["encoder", 6, -2])
            mouseRelease(box, 34, 40)
            compare(scope.callsNamed("keypad").length, 1, "no keypad after a drag")
        }

        function test_pressAndWheel() {
            id_g_overviewOrderList.setProperty(7, "mPos", 5)
            var c = make({ chid: 3 })
            var box = named(c, "faderDrag")
            mouseClick(box, 40, 40)
            compare(scope.callsNamed("keypad"), [["keypad", true, true], ["keypad", true, false]])
            compare(scope.callsNamed("setFaderLevelToZero").length, 0)
            manager.homePressed = true
            mouseClick(box, 40, 40)
            compare(scope.callsNamed("setFaderLevelToZero"), [["setFaderLevelToZero", 3]])
            scope.clearCalls()
            mouseWheel(box, 40, 40, 0, 60)
            compare(scope.callsNamed("encoder").filter(e => e[2] !== 0).length, 0)
            mouseWheel(box, 40, 40, 0, 60)
            compare(scope.callsNamed("encoder").filter(e => e[2] !== 0), [["encoder", 5, 1]])
        }

        // A target absent from the order list (-1, also during a re-layout) takes no drags.
        function test_absentTargetTakesNoDrags() {
            var c = make()
            var box = named(c, "faderDrag")
            mousePress(box, 40, 40)
            mouseMove(box, 60, 40)
            mouseRelease(box, 60, 40)
            compare(scope.calls.length, 0)
        }

        function test_yellowFrame() {
            id_g_overviewOrderList.setProperty(7, "mPos", 6)
            var c = make()
            var frame = named(c, "yellowFrame")
            verify(!frame.visible)
            scope.g_YF_chedit_index_from_left = 6
            verify(frame.visible)
            scope.g_f_faderpin = true
            verify(!frame.visible)
            scope.g_f_faderpin = false
        }

        function test_kindsOfChannel_data() {
            return [
                { tag: "CH", chType: 0, chid: 0, arrow: true, preX: -149, markerY: 4, markerH: 51 },
                { tag: "FX RTN", chType: 2, chid: 0x201, arrow: false, preX: -18, markerY: 12, markerH: 43 },
                { tag: "MIX", chType: 3, chid: 0x300, arrow: true, preX: -18, markerY: 4, markerH: 51 },
            ]
        }
        function test_kindsOfChannel(data) {
            var c = make({ chType: data.chType, chid: data.chid, preFaderMeteringvisible: true })
            compare(named(c, "signalArrow").visible, data.arrow)
            var pre = named(c, "preFaderMarker"), post = named(c, "postFaderMarker")
            compare(pre.x, data.preX)
            compare(pre.y, data.markerY)
            compare(post.y, data.markerY)
            compare(post.height, data.markerH)
        }

        function test_arrowByLayout_data() {
            return [
                { tag: "CH input delay", code: 3, delayPoint: 0, x: 15, y: 55, width: 73 },
                { tag: "CH pre-fader delay", code: 0, delayPoint: 1, x: -16, y: 55, width: 104 },
                { tag: "direct out next", code: 2, delayPoint: 1, x: -16, y: 50, width: 127 },
                { tag: "direct out next, input delay", code: 5, delayPoint: 0, x: 15, y: 50, width: 96 },
            ]
        }
        function test_arrowByLayout(data) {
            var c = make({ componentType: data.code, delayPoint: data.delayPoint })
            var arrow = named(c, "signalArrow")
            compare(arrow.x, data.x)
            compare(arrow.y, data.y)
            compare(arrow.width, data.width)
        }

        function test_autoMixerGroup() {
            var link = []
            for (var i = 0; i < 60; ++i)
                link.push(i === 15)
            var mixer = overviewFactory.autoMixer(link)
            manager.autoMixer = mixer
            var mix = make({ chid: 0x300, chType: 3 })
            compare(named(mix, "autoMixerLoader").item, null, "a MIX bus takes no part")
            var ch16 = make({ chid: 15 })
            compare(named(ch16, "autoMixerLoader").item, null, "CH 16 linked to CH 17")

            overviewFactory.setGroup(mixer, 3, 2, true, true)
            var c = make({ chid: 3 })
            var button = named(c, "autoMixerButton")
            compare(button.group, 2)
            compare(button.isOn, false, "mixer off")
            verify(!named(c, "switchLever").visible)
            mixer.isOn = true
            compare(button.isOn, true)
            verify(named(c, "switchLever").visible)
            compare(button.groupText.text, "B")
            compare(button.groupText.width, 24)
            compare(button.groupText.font.letterSpacing, 0)

            var top = named(c, "topBadge"), p = named(c, "priorityBadge")
            verify(!top.visible)
            overviewFactory.setTopPriority(mixer, 2, false)
            verify(top.visible)
            verify(Qt.colorEqual(top.color, "#4B4B4B"))
            overviewFactory.setTopPriority(mixer, 2, true)
            verify(Qt.colorEqual(top.color, "#22A1FF"))
            verify(!p.visible)
            overviewFactory.setGroupPriority(mixer, 2, true)
            verify(p.visible)

            mouseClick(button)
            compare(scope.callsNamed("pageChangeWithParam").length, 1)
            compare(scope.callsNamed("pageChangeWithParam")[0][2], [3])
        }
    }
}

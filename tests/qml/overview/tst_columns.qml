import QtQuick
import QtTest
import WvDid 1.0
import WvChannel 1.0
import WvRouter 1.0
import WvInputSource 1.0
import WvChEditOverviewViewModel 1.0
import "qrc:/qml/ChEdit/Overview"

// The overview's columns on the stand-in scope: gain and trim texts and knobs,
// the input column's stage-box lookup and its view-model upkeep, HPF, direct
// out with its drag area, the bus output and the EQ columns.
OverviewScope {
    id: scope

    Component { id: gainComponent; WvOverviewAnalogGain {} }
    Component { id: trimComponent; WvOverviewDTrim {} }
    Component { id: inputComponent; WvOverviewInput {} }
    Component { id: hpfComponent; WvOverviewHpf {} }
    Component { id: phiComponent; WvOverviewPhi { width: 94; height: 291 } }
    Component { id: directOutComponent; WvOverviewDirectOut {} }
    Component { id: outputComponent; WvOverviewOutput {} }
    Component { id: eqComponent; WvOverviewEq { width: 94; height: 291 } }
    Component { id: mixEqComponent; WvOverviewMIXEq {} }
    Component { id: meterComponent; WvOverviewInputMeter {} }
    Component { id: bgComponent; WvOverViewBG {} }
    Component { id: moduleComponent; ModuleStandIn {} }
    Component { id: geqComponent; QtObject { property var geqCh: [] } }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    readonly property var router: manager.router

    // A data set answering from a map of DID values.
    function dataSet(values) {
        var map = values || {}
        return { value: function (did) { return map[did] ?? 0 } }
    }
    function source(values) {
        return { data: dataSet(values), getRouterIn: function (t, n) { return manager.inputSrcStatic.getRouterIn(t, n) } }
    }
    function clearRouter() {
        for (var o = 0; o < router.routers.length; ++o)
            router.setRouterQuiet(o, 0)
    }
    // A logged-in stage box at device index 2, mounted at mount index 0.
    function mountBox(device, routing) {
        var ext = manager.externalDante
        ext.mountedDeviceDanteIndex = [2]
        ext.exDanteDevice = [null, null, Object.assign({ gain: [], pad: [], phantom: [], preampControl: 1,
                                                         analogRefLevel: 4, digitalRefLevel: -20,
                                                         isVirtual: false, loginFailed: 0 }, device)]
        var list = []
        for (var k in routing)
            list[k] = routing[k]
        ext.exDanteRoutingIn = list
    }
    function resetDante() {
        var ext = manager.externalDante
        ext.mountedDeviceDanteIndex = []
        ext.exDanteDevice = []
        ext.exDanteRoutingIn = []
        ext.is96kPreampCtrlOff = [false, false, false, false]
        manager.internalDante.samplingRate = false
        manager.slot = [{ type: 0 }, { type: 0 }]
        manager.preferences.analogReferenceLevel = 4
        manager.preferences.digitalReferenceLevel = -20
    }

    TestCase {
        name: "AnalogGain"
        when: windowShown

        function cleanup() {
            resetDante()
        }

        // Shown gains are the raw pre-amp gain less the offset of the levels,
        // worked out by hand; the knob shows the raw gain.
        function test_gainBlock_data() {
            return [
                { tag: "12 at +4/-20", a: 4, d: -20, shown: 12, pad: false, text: "+12", span: 0, mark: 27 },
                { tag: "12 at +4/-20, pad", a: 4, d: -20, shown: 12, pad: true, text: "-8", span: 0, mark: 3 },
                { tag: "12 at +6", a: 6, d: -20, shown: 3, pad: false, text: "+3", span: 0, mark: 27 },
                { tag: "40 at +4/-18", a: 4, d: -18, shown: 38, pad: false, text: "+38", span: -2488, mark: 27 },
                { tag: "40 at +4/-18, pad", a: 4, d: -18, shown: 38, pad: true, text: "+18", span: -2488, mark: 3 },
                { tag: "14 at +4/-18, pad", a: 4, d: -18, shown: 12, pad: true, text: "-8", span: -177, mark: 3 },
                { tag: "12 at 0/-20", a: 0, d: -20, shown: 8, pad: false, text: "+8", span: 0, mark: 27 },
                { tag: "exact 0", a: 4, d: -20, shown: 20, pad: true, text: "0", span: -711, mark: 3 },
                { tag: "66 at +4/-20", a: 4, d: -20, shown: 66, pad: false, text: "+66", span: -4800, mark: 27 },
            ]
        }
        function test_gainBlock(d) {
            manager.preferences.analogReferenceLevel = d.a
            manager.preferences.digitalReferenceLevel = d.d
            var g = createTemporaryObject(gainComponent, scope, { lvisible: true, inputLgain: d.shown, padOn: d.pad })
            compare(findChild(g, "gainTextMono").text, d.text)
            verify(findChild(g, "gainTextMono").visible)
            verify(!findChild(g, "gainTextL").visible)
            var knob = findChild(g, "knobL")
            compare(knob.spanAngle, d.span)
            compare([knob.x, knob.y], [27, 53])
            compare(findChild(knob, "padMark").x, d.mark)
            compare(String(findChild(g, "padL").source),
                    "qrc:/images/Edit/Overview/PAD_M_" + (d.pad ? "on" : "off") + ".png")
            verify(!findChild(g, "knobBackground").visible)
            compare([g.width, g.height], [44, 27])
        }

        function test_stereo() {
            var g = createTemporaryObject(gainComponent, scope, { lvisible: true, rvisible: true, stereo: true,
                                                                   inputLgain: 30, inputRgain: 12, padOnR: true })
            compare(findChild(g, "gainTextL").text, "+30")
            compare(findChild(g, "gainTextR").text, "-8")
            verify(findChild(g, "knobBackground").visible)
            compare(String(findChild(g, "knobBackground").color), "#a52e2e")
            compare(findChild(findChild(g, "knobR"), "padMark").x, 1)
            compare(findChild(findChild(g, "knobL"), "padMark").x, 19)
            compare(String(findChild(g, "padL").source), "qrc:/images/Edit/Overview/PAD_L_off.png")
            compare(String(findChild(g, "padR").source), "qrc:/images/Edit/Overview/PAD_R_on.png")
            // The right knob takes the stage box's levels when its side is one.
            g.isQL16R = true
            g.ql_refLevelR = 6
            compare(findChild(g, "knobR").spanAngle, Math.trunc((12 + 9 - 12) * -88.89))
        }

        function test_padTaps() {
            var g = createTemporaryObject(gainComponent, scope, { lvisible: true, padOn: true })
            var spy = createTemporaryObject(spyComponent, scope, { target: g, signalName: "padButtonClicked" })
            mouseClick(findChild(g, "padL"))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], false)
            // A stage box another console controls: npc pictures, taps ignored.
            g.isQL16 = true
            g.ql16_noPreAmpControl = true
            compare(String(findChild(g, "padL").source), "qrc:/images/Edit/Overview/PADnpc_M_on.png")
            mouseClick(findChild(g, "padL"))
            compare(spy.count, 1)
        }
    }

    TestCase {
        name: "InputColumn"
        when: windowShown

        function init() {
            overviewModel.analogGainVisible = false
            overviewModel.ledResends = 0
        }
        function cleanup() {
            resetDante()
        }
        function column(props) {
            var c = createTemporaryObject(inputComponent, scope, props)
            verify(c)
            return c
        }

        function test_danteAt48k() {
            mountBox({ gain: [0, 0, 0, 0, 40], pad: [false, false, false, false, true],
                       phantom: [false, false, false, false, true] }, { 4: { mountIndex: 0, ch: 4 } })
            var c = column({ inputSourceObj: source({}), routerType: InputSource.KTYPE_AOIP, srcNum: 5 })
            compare(c.inputSourceIndex, 4)
            verify(c.isMounted)
            verify(c.isQL16)
            verify(c.ql_phantom)
            compare(c.ql_gain, 40)
            verify(findChild(c, "phantomL").visible)
            verify(findChild(c, "phantomL").select)
            compare(String(findChild(c, "phantomL").source), "qrc:/images/Edit/Overview/48V_M_on.png")
            var gain = findChild(c, "WvOverviewAnalogGain")
            verify(gain.lvisible)
            compare(gain.inputLgain, 40)
            verify(gain.padOn)
            compare(findChild(gain, "gainTextMono").text, "+20")
            // Shown though the source has no analog gain of its own.
            verify(overviewModel.analogGainVisible)
        }

        function test_slotAt96k_data() {
            return [
                { tag: "slot 1 ch 20", kind: InputSource.KTYPE_SLOT1, number: 20, off: false, index: 51, ql: true },
                { tag: "group 17-32 off", kind: InputSource.KTYPE_SLOT1, number: 20, off: true, index: -1, ql: false },
                { tag: "dante 40", kind: InputSource.KTYPE_AOIP, number: 40, off: false, index: 39, ql: false },
            ]
        }
        function test_slotAt96k(d) {
            manager.internalDante.samplingRate = true
            manager.slot = [{ type: 4 }, { type: 0 }]
            manager.externalDante.is96kPreampCtrlOff = [false, d.off, false, false]
            var routing = {}
            routing[51] = { mountIndex: 0, ch: 3 }
            routing[39] = { mountIndex: 0, ch: 7 }
            mountBox({ gain: [12, 12, 12, 30, 12, 12, 12, 30] }, routing)
            var c = column({ inputSourceObj: source({}), routerType: d.kind, srcNum: d.number })
            compare(c.inputSourceIndex, d.index)
            compare(c.isQL16, d.ql)
            compare(findChild(c, "WvOverviewAnalogGain").lvisible, d.ql)
        }

        function test_loginFailed() {
            mountBox({ loginFailed: 1, gain: [0, 0, 0, 0, 40] }, { 4: { mountIndex: 0, ch: 4 } })
            var c = column({ inputSourceObj: source({}), routerType: InputSource.KTYPE_AOIP, srcNum: 5 })
            verify(!c.isMounted)
            verify(!c.isQL16)
            verify(!findChild(c, "phantomL").visible)
        }

        function test_stageBoxRightPad() {
            // A linked local left input with a stage-box right input.
            mountBox({ pad: [false, true] }, { 1: { mountIndex: 0, ch: 1 } })
            var c = column({ inputSourceObj: source({}), inputSourceObjR: source({}), stereoLink: true,
                             routerType: InputSource.KTYPE_ML, srcNum: 1, analogOn: true,
                             routerTypeR: InputSource.KTYPE_AOIP, srcNumR: 2, analogOnR: false })
            verify(c.isQL16R)
            var spy = createTemporaryObject(spyComponent, scope, { target: c, signalName: "padButtonRClicked" })
            mouseClick(findChild(c, "padTouchR"))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], false)
            // Unlinked: the right side does not resolve and its pad area is idle.
            c.stereoLink = false
            verify(!c.isQL16R)
            mouseClick(findChild(c, "padTouchR"))
            compare(spy.count, 1)
        }

        function test_gainVisibleUpkeep() {
            var c = column({ inputSourceObj: source({}), routerType: InputSource.KTYPE_USB, srcNum: 1 })
            verify(!overviewModel.analogGainVisible)
            c.analogOnR = true
            verify(overviewModel.analogGainVisible)
            c.analogOnR = false
            verify(!overviewModel.analogGainVisible)
            c.analogOn = true
            verify(overviewModel.analogGainVisible)
            c.destroy()
            tryVerify(() => !overviewModel.analogGainVisible)
        }

        function test_ledResendOnPreampControl() {
            mountBox({ preampControl: 1 }, { 4: { mountIndex: 0, ch: 4 } })
            var c = column({ inputSourceObj: source({}), routerType: InputSource.KTYPE_AOIP, srcNum: 5 })
            verify(c.ql_preAmpControl)
            var before = overviewModel.ledResends
            mountBox({ preampControl: 2 }, { 4: { mountIndex: 0, ch: 4 } })
            verify(!c.ql_preAmpControl)
            compare(overviewModel.ledResends, before + 1)
            compare(String(findChild(c, "padL").source), "qrc:/images/Edit/Overview/PADnpc_M_off.png")
            compare(String(findChild(c, "phantomL").source), "qrc:/images/Edit/Overview/48Vnpc_M_off.png")
        }

        function test_phantomHold() {
            var c = column({ inputSourceObj: source({}), routerType: InputSource.KTYPE_ML, srcNum: 1, analogOn: true })
            var button = findChild(c, "phantomL")
            compare(String(button.source), "qrc:/images/Edit/Overview/48V_M_off.png")
            var spy = createTemporaryObject(spyComponent, scope, { target: c, signalName: "phantomButtonClicked" })
            // A short press is cancelled on release.
            mousePress(button)
            verify(button.holding)
            mouseRelease(button)
            verify(!button.holding)
            mousePress(button)
            tryCompare(spy, "count", 1, 3000)
            compare(spy.signalArguments[0][0], true)
            mouseRelease(button)
        }

        function test_badSources() {
            // Kind none, a missing right source, a port past the list.
            var c = column({ inputSourceObj: null, routerType: InputSource.KTYPE_NONE, srcNum: 0, stereoLink: true })
            compare(c.inputSourceIndex, -1)
            verify(!findChild(c, "phantomL").visible)
            compare(findChild(c, "linkButton").portName, manager.names.inputPort[0])
            c.inputSourceObj = source({})
            c.routerType = InputSource.KTYPE_AOIP
            c.srcNum = 300
            compare(findChild(c, "linkButton").portName, manager.names.inputPort[0])
        }

        function test_arrow_data() {
            return [
                { tag: "CH layout 0", code: 0, shown: true, file: "arrow1.png" },
                { tag: "CH layout 1", code: 1, shown: false, file: "arrow1.png" },
                { tag: "ST IN", code: 6, shown: true, file: "arrow4.png" },
            ]
        }
        function test_arrow(d) {
            var c = column({ componentType: d.code })
            compare(findChild(c, "arrow").visible, d.shown)
            compare(String(findChild(c, "arrow").source), "qrc:/images/Edit/Overview/" + d.file)
        }
    }

    TestCase {
        name: "Meter"
        when: windowShown

        function test_scale_data() {
            return [
                { tag: "-24", level: -24, h: 35 }, { tag: "-70", level: -70, h: 4 }, { tag: "-71", level: -71, h: 0 },
                { tag: "-60", level: -60, h: 4 }, { tag: "-40", level: -40, h: 18 }, { tag: "-9", level: -9, h: 66 },
                { tag: "-3", level: -3, h: 81 }, { tag: "+3", level: 3, h: 90 },
            ]
        }
        function test_scale(d) {
            var m = createTemporaryObject(meterComponent, scope)
            compare(findChild(m, "meterL").convertHeight(d.level), d.h)
        }

        function test_marks() {
            var m = createTemporaryObject(meterComponent, scope, { meterHeadroom: 0, referenceLevel: 0 })
            compare(findChild(m, "meterL").referenceLevelY, 23)
            compare(String(findChild(m, "scale").source), "qrc:/images/Edit/Overview/9db_BG_mono.png")
            m.meterHeadroom = 7
            compare(findChild(m, "meterL").referenceLevelY, 0)
            m.stereoLink = true
            m.referenceLevel = 9
            compare(String(findChild(m, "scale").source), "qrc:/images/Edit/Overview/20dB_BG.png")
            verify(findChild(m, "meterR").visible)
            compare(findChild(m, "meterR").width, 4)
        }
    }

    TestCase {
        name: "Trim"
        when: windowShown

        function test_texts_data() {
            return [
                { tag: "100", v: 100, text: "0.0", knob: 0 }, { tag: "0", v: 0, text: "-50.0", knob: -3.6 },
                { tag: "140", v: 140, text: "+20.0", knob: 1.44 }, { tag: "99", v: 99, text: "-0.5", knob: -0.036 },
                { tag: "101", v: 101, text: "+0.5", knob: 0.036 },
            ]
        }
        function test_texts(d) {
            var t = createTemporaryObject(trimComponent, scope, { inputGain: d.v - 100 })
            compare(findChild(t, "trimTextL").text, d.text)
            compare(findChild(t, "trimTextL").horizontalAlignment, Text.AlignRight)
            var knob = findChild(t, "knob")
            verify(knob.visible)
            compare(knob.center, 5.75)
            fuzzyCompare(knob.value, d.knob, 1e-9)
        }

        function test_stereoAndStIn() {
            var t = createTemporaryObject(trimComponent, scope, { stereoLink: true, inputGain: 4, inputGainR: -4,
                                                                    componentType: 6, rPhiOn: true })
            verify(!findChild(t, "arrow").visible)
            compare(findChild(t, "trimTextR").text, "-2.0")
            verify(findChild(t, "knobR").visible)
            verify(!findChild(t, "knob").visible)
            compare(String(findChild(t, "trimBox").source), "qrc:/images/Edit/Overview/dTrimBG_st.png")
            compare(String(findChild(t, "phiR").source), "qrc:/images/Edit/Overview/R phi_on.png")
            compare(findChild(t, "phiR").status, Image.Ready)
            var spy = createTemporaryObject(spyComponent, scope, { target: t, signalName: "rPhiClicked" })
            mouseClick(findChild(t, "phiR"))
            compare(spy.signalArguments[0][0], false)
        }

        function test_phi() {
            var p = createTemporaryObject(phiComponent, scope, { lPhiOn: true })
            compare(String(findChild(p, "phiL").source), "qrc:/images/Edit/Overview/phi_on_mono.png")
            compare(findChild(p, "phiL").y, 33)
            verify(!findChild(p, "arrowIn").visible)
            p.stereoLink = true
            compare(String(findChild(p, "phiL").source), "qrc:/images/Edit/Overview/L phi_on.png")
            verify(findChild(p, "arrowOut").visible)
            compare(findChild(p, "phiR").y, 83)
        }
    }

    TestCase {
        name: "Hpf"
        when: windowShown

        function test_steps_data() {
            return [
                { tag: "0", step: 0, value: "20", unit: "Hz", w: 0 },
                { tag: "68", step: 68, value: "1.00", unit: "kHz", w: 82 },
                { tag: "70", step: 70, value: "1.00", unit: "kHz", w: 82 },
                { tag: "-1", step: -1, value: "20", unit: "Hz", w: 0 },
                { tag: "34", step: 34, value: "140", unit: "Hz", w: 41 },
            ]
        }
        function test_steps(d) {
            // Created with the value, and again after a change.
            var h = createTemporaryObject(hpfComponent, scope, { step: d.step })
            compare(findChild(h, "value").text, d.value)
            compare(findChild(h, "unit").text, d.unit)
            compare(findChild(h, "gauge").width, d.w)
            h.step = 10
            h.step = d.step
            compare(findChild(h, "value").text, d.value)
            compare(findChild(h, "gauge").width, d.w)
        }

        function test_off() {
            var h = createTemporaryObject(hpfComponent, scope, { step: 20, enable: false })
            compare(String(findChild(h, "gauge").color), "#898989")
            compare(String(findChild(h, "spot").source), "qrc:/images/Edit/Input/HPF_spot_off_0161.png")
            compare(findChild(h, "title").opacity, 0.4)
            compare(String(findChild(h, "hpfButton").source), "qrc:/images/Edit/Overview/HPF-off.png")
            var spy = createTemporaryObject(spyComponent, scope, { target: h, signalName: "hpfButtonClicked" })
            mouseClick(findChild(h, "hpfButton"))
            compare(spy.signalArguments[0][0], true)
        }
    }

    TestCase {
        name: "DirectOut"
        when: windowShown

        function init() {
            clearRouter()
            scope.calls = []
            g_YF_chedit_index_from_left = null
            for (var i = 0; i < 8; ++i)
                g_overviewOrderList.setProperty(i, "mPos", -1)
        }

        function test_trim_data() {
            return [
                { tag: "-200", v: -200, text: "-20.0", sweep: -145.25 },
                { tag: "0", v: 0, text: "0.0", sweep: 0 },
                { tag: "5", v: 5, text: "0.5", sweep: 3.63 },
                { tag: "-35", v: -35, text: "-3.5", sweep: -25.42 },
                { tag: "200", v: 200, text: "20.0", sweep: 145.25 },
            ]
        }
        function test_trim(d) {
            var c = createTemporaryObject(directOutComponent, scope, { dataValue: d.v, directOutOn: true })
            compare(findChild(c, "value").text, d.text)
            var arc = findChild(findChild(c, "knob"), "arc")
            compare(arc.startAngle, 4.71 * 180 / Math.PI)
            fuzzyCompare(arc.sweepAngle, d.sweep, 0.01)
            verify(!findChild(c, "veil").visible)
        }

        function test_off() {
            var c = createTemporaryObject(directOutComponent, scope, { dataValue: -35 })
            compare(String(findChild(c, "directOutButton").source), "qrc:/images/Edit/Overview/DIRECT OUT.png")
            compare(findChild(c, "directOutButton").status, Image.Ready)
            compare(findChild(c, "titleDirectOut").opacity, 0.4)
            compare(findChild(c, "titleTrim").opacity, 0.4)
            verify(findChild(c, "veil").visible)
            compare(findChild(c, "value").text, "-3.5")
            var spy = createTemporaryObject(spyComponent, scope, { target: c, signalName: "directOutButtonClicked" })
            mouseClick(findChild(c, "directOutButton"))
            compare(spy.signalArguments[0][0], true)
        }

        function test_terminalSearch() {
            var c = createTemporaryObject(directOutComponent, scope, { channelId: 0 })
            compare(c.routerType, ROUTER.KOUT_TYPE_NONE)
            verify(!findChild(c, "multiL").visible)
            // CH 1's direct out is router input 345.
            router.setRouter(router.routerOut(ROUTER.KOUT_TYPE_AOIP, 7), 345)
            router.setRouter(router.routerOut(ROUTER.KOUT_TYPE_ANAOUT, 3), 345)
            compare(c.routerType, ROUTER.KOUT_TYPE_ANAOUT)
            compare(c.srcNum, 3)
            verify(c.multiAssigned)
            verify(findChild(c, "multiL").visible)
            compare(c.routerTypeR, ROUTER.KOUT_TYPE_NONE)
            router.setRouter(router.routerOut(ROUTER.KOUT_TYPE_USB, 2), 346)
            compare(c.routerTypeR, ROUTER.KOUT_TYPE_NONE)
            c.stereoLink = true
            compare(c.routerTypeR, ROUTER.KOUT_TYPE_USB)
            compare(c.srcNumR, 2)
            // Another type has no direct out.
            c.channelType = CHANNEL.KTYPE_MIX
            compare(c.routerType, ROUTER.KOUT_TYPE_NONE)
        }

        function test_drag() {
            var c = createTemporaryObject(directOutComponent, scope)
            var box = findChild(c, "trimBox")
            var drag = findChild(box, "drag")
            // No position for the trim: the box takes no touch.
            mousePress(box, 20, 40)
            mouseMove(box, 60, 40, -1, Qt.LeftButton)
            mouseRelease(box, 60, 40)
            compare(scope.callsNamed("encoder").length, 0)
            compare(g_YF_chedit_index_from_left, null)
            g_overviewOrderList.setProperty(WvChEditOverviewViewModel.KDirectOutTrim, "mPos", 3)
            compare(drag.m_index_from_left, 3)
            mousePress(box, 20, 40)
            compare(g_YF_chedit_index_from_left, 3)
            verify(findChild(box, "yellowFrame").visible)
            mouseMove(box, 26, 40, -1, Qt.LeftButton)
            compare(scope.callsNamed("encoder").length, 0)
            mouseMove(box, 27, 40, -1, Qt.LeftButton)
            compare(scope.callsNamed("encoder"), [["encoder", 3, 1]])
            mouseMove(box, 19, 40, -1, Qt.LeftButton)
            compare(scope.callsNamed("encoder")[1], ["encoder", 3, -1])
            mouseRelease(box, 19, 40)
            g_f_faderpin = true
            verify(!findChild(box, "yellowFrame").visible)
            g_f_faderpin = false
        }
    }

    TestCase {
        name: "Output"
        when: windowShown

        function init() {
            clearRouter()
        }

        function test_bus() {
            var c = createTemporaryObject(outputComponent, scope, { channelType: CHANNEL.KTYPE_MIX, channelId: 2 })
            compare(c.routerType, ROUTER.KOUT_TYPE_NONE)
            verify(!c.multiAssigned)
            var mix3 = manager.inputSrcStatic.getRouterIn(InputSource.KTYPE_MIX, 3)
            router.setRouter(router.routerOut(ROUTER.KOUT_TYPE_SLOT2, 4), mix3)
            router.setRouter(router.routerOut(ROUTER.KOUT_TYPE_SLOT1, 9), mix3)
            compare(c.routerType, ROUTER.KOUT_TYPE_SLOT1)
            compare(c.srcNum, 9)
            verify(c.multiAssigned)
            var button = findChild(c, "linkButton")
            compare(button.titleText, "OUTPUT")
            verify(!button.isInput)
            var spy = createTemporaryObject(spyComponent, scope, { target: c, signalName: "linkButtonClicked" })
            mouseClick(button)
            compare(spy.count, 1)
            c.channelType = CHANNEL.KTYPE_MainLR
            c.channelId = 0
            compare(c.routerType, ROUTER.KOUT_TYPE_NONE)
            router.setRouter(router.routerOut(ROUTER.KOUT_TYPE_ANAOUT, 16), manager.inputSrcStatic.getRouterIn(InputSource.KTYPE_MAIN, 1))
            compare(c.routerType, ROUTER.KOUT_TYPE_ANAOUT)
            compare(c.srcNum, 16)
        }
    }

    TestCase {
        name: "EqColumns"
        when: windowShown

        function module(values) {
            var m = createTemporaryObject(moduleComponent, scope)
            for (var k in values)
                m.set(Number(k), values[k])
            return m
        }

        function test_stInAndFxRtn_data() {
            return [
                { tag: "ST IN", type: CHANNEL.KTYPE_STIN, bar: true },
                { tag: "FX RTN", type: CHANNEL.KTYPE_FXRTN, bar: false },
            ]
        }
        function test_stInAndFxRtn(d) {
            var v = {}
            v[DID.KDID_ChannelType] = d.type
            v[DID.KDID_HPF_OnOff] = 1
            var m = module(v)
            var c = createTemporaryObject(eqComponent, scope, { module: m, payload: m.module, preEqMeteringVisible: true })
            compare(findChild(c, "signalBar").visible, d.bar)
            verify(!findChild(findChild(c, "eqBox"), "curve").lowCutFilter)
            compare(String(findChild(c, "meteringMark").source), "qrc:/images/Edit/Overview/metering_off.png")
        }

        function test_geqObject_data() {
            return [
                { tag: "MIX 5", type: CHANNEL.KTYPE_MIX, id: 4, geq: 4 },
                { tag: "MAIN", type: CHANNEL.KTYPE_MainLR, id: 0, geq: 22 },
            ]
        }
        function test_geqObject(d) {
            var list = []
            for (var i = 0; i < 23; ++i)
                list.push(createTemporaryObject(geqComponent, scope, { geqCh: [i, 0, 0] }))
            manager.geq = list
            var v = {}
            v[DID.KDID_ChannelType] = d.type
            v[DID.KDID_ChannelId] = d.id
            v[DID.KDID_GEQSwitch] = 1
            var m = module(v)
            var c = createTemporaryObject(mixEqComponent, scope, { module: m, payload: m.module, _channelType: d.type })
            compare(findChild(c, "geqGraph").data, [d.geq, 0, 0])
            compare(String(findChild(c, "geqBox").border.color), "#d9d900")
            compare(findChild(c, "dyn2Box").graph.type, 0)
            m.set(DID.KDID_GEQSwitch, 0)
            m.revision++
            c.revision = m.revision
            compare(String(findChild(c, "geqBox").border.color), "#6a6a02")
            manager.geq = []
        }
    }

    TestCase {
        name: "Background"
        when: windowShown

        function test_band() {
            var b = createTemporaryObject(bgComponent, scope)
            compare([b.y, b.width, b.height], [77, 800, 112])
            compare(findChild(b, "columnBorder").x, 700)
        }
    }
}

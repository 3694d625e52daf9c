import QtQuick
import QtTest
import WvDid 1.0
import WvChannel 1.0
import "qrc:/qml/Home/Input"

// The input section of a home strip with stand-in data sets, input sources,
// port names and Dante tables: gain digits, knobs, plates, icons, stage-box
// ports, and the encoder-light call.
Item {
    id: scope
    width: 400
    height: 300

    property string _fontFamilyName: "Noto Sans"
    property string _fontStyleName: "Bold"
    property string _condFontFamilyName: "Noto Sans"
    property string _condFontStyleName: "Condensed Bold"
    property string _extCondFontFamilyName: "Noto Sans"
    property string _extCondFontStyleName: "ExtraCondensed Bold"
    property int screenId: 0
    property int ledCalls: 0

    property QtObject viewManager: QtObject {
        property QtObject model: QtObject { function updateLedEncoder(force) { if (force) scope.ledCalls++ } }
        function getViewModel(type, screen) { return model }
    }
    property QtObject manager: QtObject {
        property bool indicatorSelected: false
        property QtObject preferences: QtObject {
            property int analogReferenceLevel: 4
            property int digitalReferenceLevel: -20
        }
        property QtObject names: QtObject {
            property var inputPort: []
            function inputPortAt(port) { return inputPort[port] ?? null }
        }
        property var slot: [{ type: 0 }, { type: 0 }]
        property QtObject internalDante: QtObject { property bool samplingRate: false }
        property QtObject externalDante: QtObject {
            property var isStraightRouting: [false, false, false, false]
            property var straightRouting: []
            property var exDanteRoutingIn: []
            property var mountedDeviceDanteIndex: [2]
            property var exDanteDevice: []
            property var is96kPreampCtrlOff: [false, false, false, false]
        }
    }

    // A data set answering from a map of DID values.
    function dataSet(values) {
        var map = values || {}
        return { value: function (did) { return map[did] ?? 0 }, string: function (did) { return "" } }
    }
    // An input source of kind `kind` number `number` at router input `port`.
    function source(kind, number, port, values) {
        var v = values || {}
        v[DID.KDID_InputSourceType] = kind
        v[DID.KDID_InputSourceNumber] = number
        return { data: dataSet(v), routerIn: port }
    }
    function headAmp(gain, pad, port) {
        var v = {}
        v[DID.KDID_AnalogGain] = 1
        v[DID.KDID_PreAmpGain] = gain
        v[DID.KDID_PAD_ON_OFF] = pad ? 1 : 0
        return source(1, 1, port ?? 1, v)
    }
    function module(values) {
        return dataSet(values)
    }
    function trimModule(trim) {
        var v = {}
        v[DID.KDID_DTrimLvl] = trim
        return module(v)
    }

    Component { id: inputComponent; WvInput {} }
    Component { id: portComponent; QtObject {
        property string name: ""
        property string shortName: ""
        property bool isVirtual: false
        property bool isMounted: false
    } }

    TestCase {
        name: "InputSection"
        when: windowShown

        function findNamed(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            var kids = item.children
            for (var i = 0; i < kids.length; ++i) {
                var hit = findNamed(kids[i], name)
                if (hit)
                    return hit
            }
            return null
        }
        function make(props) {
            var p = props || {}
            if (p.chtype === undefined)
                p.chtype = CHANNEL.KTYPE_CH
            var input = createTemporaryObject(inputComponent, scope, p)
            verify(input)
            return input
        }
        function slots(input, name) {
            var text = findNamed(input, name || "gainText")
            verify(text, "gain text")
            var out = []
            for (var i = 0; i < 5; ++i) {
                var s = findNamed(text, "gainSlot" + i)
                out.push(String(s.source).replace(/.*\/fromText\//, "").replace(/^number\//, "").replace(".png", ""))
            }
            return out
        }
        function partCount(knob) {
            var n = 0
            var arc = findNamed(knob, "knobArc")
            for (var i = 0; i < arc.children.length; ++i)
                n += arc.children[i].objectName === "knobPart" ? 1 : 0
            return n
        }

        function init() {
            scope.manager.preferences.analogReferenceLevel = 4
            scope.manager.preferences.digitalReferenceLevel = -20
            scope.manager.internalDante.samplingRate = false
            scope.manager.names.inputPort = []
            scope.manager.externalDante.exDanteRoutingIn = []
            scope.manager.externalDante.exDanteDevice = []
            scope.manager.externalDante.is96kPreampCtrlOff = [false, false, false, false]
            scope.manager.externalDante.mountedDeviceDanteIndex = [2]
            scope.manager.slot = [{ type: 0 }, { type: 0 }]
            scope.ledCalls = 0
        }

        function test_analogGainDigits_data() {
            return [
                { tag: "40 at +4/-20", gain: 40, pad: false, a: 4, d: -20,
                  slots: ["dummy", "dummy", "dplus", "a4", "a0"] },
                { tag: "40 with pad", gain: 40, pad: true, a: 4, d: -20,
                  slots: ["dummy", "dummy", "dplus", "a2", "a0"] },
                { tag: "40 at +6 dBu", gain: 40, pad: false, a: 6, d: -20,
                  slots: ["dummy", "dummy", "dplus", "a3", "a1"] },
                { tag: "12 at +4/-18 with pad", gain: 12, pad: true, a: 4, d: -18,
                  slots: ["dummy", "dummy", "dminus", "a1", "a0"] },
                { tag: "20 at +4/-20 with pad", gain: 20, pad: true, a: 4, d: -20,
                  slots: ["dummy", "dummy", "dummy", "dummy", "a0"] },
                { tag: "25 at 0/-20 with pad", gain: 25, pad: true, a: 0, d: -20,
                  slots: ["dummy", "dummy", "dummy", "dplus", "a1"] },
            ]
        }
        function test_analogGainDigits(data) {
            scope.manager.preferences.analogReferenceLevel = data.a
            scope.manager.preferences.digitalReferenceLevel = data.d
            var input = make({ payload: module(), inputSource: headAmp(data.gain, data.pad) })
            compare(slots(input), data.slots)
            var text = findNamed(input, "gainText")
            compare(text.x, 45)
            compare(findNamed(text, "gainSlot0").mapToItem(input, 0, 0).x, 45)
            compare(findNamed(text, "gainSlot4").mapToItem(input, 0, 0).x, 85)
        }

        function test_analogKnob() {
            var input = make({ payload: module(), inputSource: headAmp(40, false) })
            var knob = findNamed(input, "knob")
            compare(knob.spanAngle, -2488)
            compare(partCount(knob), 8)
            compare(knob.width, 32)
            compare(findNamed(knob, "padMark").x, 27)
            verify(!findNamed(input, "trimTriangle").visible)
            verify(findNamed(input, "padIcon").visible)
            compare(String(findNamed(input, "padIcon").source), "qrc:/images/input/PAD_offoff.png")
        }

        function test_digitalTrim_data() {
            return [
                { tag: "0 dB", trim: 100, slots: ["dummy", "dummy", "d0", "ddot", "d0"] },
                { tag: "-0.5", trim: 99, slots: ["dummy", "dminus", "d0", "ddot", "d5"] },
                { tag: "-50.0", trim: 0, slots: ["dminus", "d5", "d0", "ddot", "d0"] },
                { tag: "+20.0", trim: 140, slots: ["dplus", "d2", "d0", "ddot", "d0"] },
            ]
        }
        function test_digitalTrim(data) {
            var input = make({ payload: trimModule(data.trim), inputSource: source(4, 1, 70) })
            compare(slots(input), data.slots)
            var tri = findNamed(input, "trimTriangle")
            verify(tri.visible)
            compare(tri.x, 55)
            compare(tri.y, 23)
            verify(!findNamed(input, "padIcon").visible)
            if (data.trim === 100)
                compare(partCount(findNamed(input, "knob")), 0)
        }

        function test_linkedAnalogPair() {
            var m = {}
            m[DID.KDID_Link] = 1
            var input = make({ payload: module(m), inputSource: headAmp(40, false, 1),
                               inputSourceR: headAmp(30, true, 2), isDTrimStereo: true })
            var left = findNamed(input, "knobL")
            var right = findNamed(input, "knobR")
            compare(left.width, 22)
            compare(right.width, 22)
            verify(findNamed(input, "stereoKnobBackground").visible)
            var lt = findNamed(input, "gainTextL")
            var last = findNamed(lt, "gainSlot4")
            compare(last.mapToItem(input, 0, 0).x + last.width, 33)
            compare(findNamed(findNamed(input, "gainTextR"), "gainSlot0").mapToItem(input, 0, 0).x, 40)
            verify(findNamed(input, "ledsR").visible)
            verify(findNamed(input, "phaseR"))
            verify(findNamed(input, "splitPlate"))
        }

        function test_mixedPairIcons() {
            var m = {}
            m[DID.KDID_Link] = 1
            var right = source(5, 3, 40, {})
            var left = headAmp(40, true, 1)
            left.data = dataSet((function () {
                var v = {}
                v[DID.KDID_InputSourceType] = 1
                v[DID.KDID_AnalogGain] = 1
                v[DID.KDID_PreAmpGain] = 40
                v[DID.KDID_PAD_ON_OFF] = 1
                v[DID.KDID_PhantomSw] = 1
                return v
            })())
            var input = make({ payload: module(m), inputSource: left, inputSourceR: right, isDTrimStereo: true })
            verify(!findNamed(input, "stereoKnobBackground").visible)
            verify(findNamed(input, "knobR"))
            verify(!findNamed(input, "knobR").analog)
            compare(String(findNamed(input, "padIcon").source), "qrc:/images/input/PAD_onoff.png")
            compare(String(findNamed(input, "phantomIcon").source), "qrc:/images/input/48V_onoff.png")
        }

        function test_digitalPairWithoutTrimStereo() {
            var m = {}
            m[DID.KDID_Link] = 1
            var input = make({ payload: module(m), inputSource: source(4, 1, 70), inputSourceR: source(4, 2, 71),
                               isDTrimStereo: false })
            verify(findNamed(input, "monoKnobArea"))
            verify(findNamed(input, "ledsR").visible)
            verify(findNamed(input, "splitPlate"))
        }

        function test_oscOnBothSides() {
            var m = {}
            m[DID.KDID_Link] = 1
            m[DID.KDID_CH_OSC_INPUT_ON_OFF] = 1
            var input = make({ payload: module(m), inputSource: headAmp(40, false), inputSourceR: headAmp(40, false) })
            verify(findNamed(input, "monoPlate"))
            compare(findNamed(input, "plateText").text, "OSC")
            compare(findNamed(input, "plateText").textFormat, Text.PlainText)
        }

        function stageBoxSetup(virtualMount) {
            var port = createTemporaryObject(portComponent, scope,
                                             { name: "QL Ch 5", shortName: "Q5", isMounted: true, isVirtual: virtualMount })
            var ports = []
            ports[200] = port
            scope.manager.names.inputPort = ports
            var routing = []
            routing[39] = { mountIndex: 0, ch: 4 }
            scope.manager.externalDante.exDanteRoutingIn = routing
            scope.manager.externalDante.exDanteDevice = [null, null, {
                gain: [0, 0, 0, 0, 50], pad: [false, false, false, false, true],
                phantom: [false, false, false, false, true], preampControl: 1,
                analogRefLevel: 4, digitalRefLevel: -20, isVirtual: virtualMount }]
            return port
        }

        function test_stageBoxPort() {
            stageBoxSetup(true)
            var input = make({ payload: module(), inputSource: source(5, 40, 200, {}) })
            verify(input.isQL16)
            verify(input.isAnalog)
            compare(input.gainValue, 50)
            verify(input.pad)
            verify(input.phantom)
            verify(findNamed(input, "stageBoxPlate"))
            verify(findNamed(input, "vMark").visible)
            compare(findNamed(input, "plateText").text, "QL Ch 5")
            compare(slots(input), ["dummy", "dummy", "dplus", "a3", "a0"])
            compare(String(findNamed(input, "padIcon").source), "qrc:/images/input/PAD_onon.png")
        }

        function test_stageBoxNotFound_data() {
            return [
                { tag: "96 kHz Dante 33", rate: true, kind: 5, number: 33 },
                { tag: "slot entry past the lists", rate: true, kind: 6, number: 40, card: true },
                { tag: "no port-name object", rate: false, kind: 5, number: 40, noPort: true },
                { tag: "mount slot -1", rate: false, kind: 5, number: 40, mount: -1 },
                { tag: "device index -1", rate: false, kind: 5, number: 40, device: -1 },
                { tag: "device index past the list", rate: false, kind: 5, number: 40, device: 9 },
            ]
        }
        function test_stageBoxNotFound(data) {
            stageBoxSetup(false)
            scope.manager.internalDante.samplingRate = data.rate
            if (data.card)
                scope.manager.slot = [{ type: 4 }, { type: 0 }]
            if (data.noPort)
                scope.manager.names.inputPort = []
            if (data.mount !== undefined) {
                var routing = []
                routing[39] = { mountIndex: data.mount, ch: 4 }
                scope.manager.externalDante.exDanteRoutingIn = routing
            }
            if (data.device !== undefined)
                scope.manager.externalDante.mountedDeviceDanteIndex = [data.device]
            scope.manager.preferences.analogReferenceLevel = 6
            var input = make({ payload: trimModule(100), inputSource: source(data.kind, data.number, 200, {}) })
            if (!data.noPort) {
                // No device: nothing of the stage box, the console's reference level.
                compare(input.ql_gain, 0)
                verify(!input.ql_pad)
                verify(!input.ql_phantom)
                compare(input.ql_refLevel, 6)
            }
            if (data.tag === "96 kHz Dante 33" || data.noPort) {
                verify(!input.isQL16)
                verify(!input.isAnalog)
                compare(slots(input), ["dummy", "dummy", "d0", "ddot", "d0"])
            }
        }

        function test_noPreAmpControlCallsLeds() {
            stageBoxSetup(false)
            var devices = scope.manager.externalDante.exDanteDevice
            devices[2].preampControl = 2
            scope.manager.externalDante.exDanteDevice = devices
            var input = make({ payload: module(), inputSource: source(5, 40, 200, {}) })
            verify(input.noPreAmpControl)
            compare(scope.ledCalls, 0)
            compare(String(findNamed(input, "knobImage").source), "qrc:/images/input/GAIN_knob_noCtrl.png")
            devices[2].preampControl = 0
            scope.manager.externalDante.exDanteDevice = devices.slice()
            verify(!input.noPreAmpControl)
            compare(scope.ledCalls, 1)
        }

        function test_inputBPlates() {
            var input = make({ payload: module(), inputSource: headAmp(40, false), isAInputAB: false })
            var plate = findNamed(input, "monoPlate")
            compare(plate.color, Qt.color("white"))
            compare(findNamed(input, "plateText").color, Qt.color("black"))
        }

        function test_stereoInputHasNoHpf() {
            var m = {}
            m[DID.KDID_DTrimLvl] = 100
            m[DID.KDID_DTrimLvl_StInR] = 120
            var input = make({ chtype: CHANNEL.KTYPE_STIN, payload: module(m), inputSource: source(2, 1, 90),
                               inputSourceR: source(2, 2, 91) })
            verify(!findNamed(input, "hpfIcon"))
            compare(input.dTrimR, 120)
            var ch = make({ payload: module(), inputSource: headAmp(40, false) })
            verify(findNamed(ch, "hpfIcon"))
        }

        function test_badInput() {
            // No right source, no partner set, no port names, a payload without the DIDs.
            var input = make({ payload: module(), inputSource: null, inputSourceR: null, payloadR: null })
            compare(input.inputgainR, 0)
            verify(!input.isAnalogR)
            compare(input.dTrimR, input.dTrim)
            compare(findNamed(input, "plateText").text, "")
        }

        function test_wideNameShrinks() {
            var port = createTemporaryObject(portComponent, scope, { name: "W".repeat(60) })
            scope.manager.names.inputPort = [null, port]
            var input = make({ payload: module(), inputSource: headAmp(40, false, 1) })
            var t = findNamed(input, "plateText")
            verify(t.font.pixelSize < 13)
            verify(t.font.pixelSize >= 1)
        }
    }
}

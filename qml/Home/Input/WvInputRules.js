.pragma library

// Rules of an input's head amplifier shared by the home strips and the entry
// panels: the stage-box lookup over the Dante tables, the reference-level
// offset of a shown gain, and the gain as digit pictures.

// Input-source kinds and the Dante option card's slot type.
const KTYPE_ML = 1
const KTYPE_AOIP = 5
const KTYPE_SLOT1 = 6
const KTYPE_SLOT2 = 7
const SLOT_DANTE_CARD = 4

// dB by which an analog gain is shown lower at reference levels a dBu / d dBFS.
function referenceOffset(a, d) {
    if (a === 6)
        return 9
    if (a === 4)
        return d === -18 ? 2 : d === -16 ? 4 : d === -14 ? 6 : 0
    if (a === 0)
        return d === -18 ? 6 : 4
    return 0
}

// Analog: whole dB after the offset; digital: the trim in half decibels.
function getInputGain(isAnalog, gain, refLevel, digitalRefLevel, dTrim) {
    if (!isAnalog)
        return dTrim - 100
    return gain - referenceOffset(refLevel, digitalRefLevel)
}

function isDanteKind(kind) {
    return kind === KTYPE_AOIP || kind === KTYPE_SLOT1 || kind === KTYPE_SLOT2
}

function entry(list, i) {
    return list && i >= 0 && i < list.length ? list[i] : undefined
}

// Channel index 0 .. 63 of the external-Dante tables, -1 for none.
function danteChannelIndex(kind, number, is96k, slots, ext) {
    if (kind === KTYPE_AOIP)
        return number - 1
    if (!is96k)
        return -1
    var card0 = entry(slots, 0)?.type === SLOT_DANTE_CARD
    var card1 = entry(slots, 1)?.type === SLOT_DANTE_CARD
    if ((kind === KTYPE_SLOT1 && card0) || (kind === KTYPE_SLOT2 && !card0 && card1)) {
        // A missing put-off entry finds nothing, as a put-off one does.
        var off = entry(ext ? ext.is96kPreampCtrlOff : null, Math.floor((number - 1) / 16))
        return off === false ? number + 31 : -1
    }
    return -1
}

// A mounted stage box's channel: Dante at 48 kHz; Dante or a slot up to 32 at 96 kHz.
function qlChannel(kind, number, is96k, mounted) {
    return mounted && (is96k ? isDanteKind(kind) && number <= 32 : kind === KTYPE_AOIP)
}

// Everything the strip needs of the stage box behind one input; `routed`
// false skips the routing entry (the right side of an unlinked strip).
function stageBox(kind, number, routed, manager, portName) {
    var r = { inputSourceIndex: -1, exDanteRouting: null, mountIndex: -1, danteIndex: -1, exDevice: null,
              inputQl16index: -1, ql_gain: 0, ql_pad: false, ql_phantom: false, ql_preAmpControl: false,
              ql_refLevel: 0, ql_digitalRefLevel: 0, isQL16: false, isQLSelected: false, noPreAmpControl: false,
              deviceMounted: false, deviceQL16: false, deviceVirtual: false }
    var prefs = manager ? manager.preferences : null
    r.ql_refLevel = prefs ? prefs.analogReferenceLevel : 0
    r.ql_digitalRefLevel = prefs ? prefs.digitalReferenceLevel : 0
    var is96k = manager && manager.internalDante ? manager.internalDante.samplingRate === true : false
    var ext = manager ? manager.externalDante : null
    r.inputSourceIndex = danteChannelIndex(kind, number, is96k, manager ? manager.slot : null, ext)
    var k = r.inputSourceIndex
    if (routed && k >= 0 && ext) {
        var straight = entry(ext.isStraightRouting, Math.floor(k / 16)) === true
        r.exDanteRouting = entry(straight ? ext.straightRouting : ext.exDanteRoutingIn, k) ?? null
    }
    if (r.exDanteRouting) {
        r.mountIndex = r.exDanteRouting.mountIndex
        r.inputQl16index = r.exDanteRouting.ch
    }
    if (r.mountIndex >= 0) {
        var d = entry(ext.mountedDeviceDanteIndex, r.mountIndex)
        r.danteIndex = d === undefined ? -1 : Number(d)
    }
    if (r.danteIndex >= 0)
        r.exDevice = entry(ext.exDanteDevice, r.danteIndex) ?? null
    var dev = r.exDevice
    if (dev) {
        r.ql_gain = entry(dev.gain, r.inputQl16index) ?? 0
        r.ql_pad = entry(dev.pad, r.inputQl16index) === true
        r.ql_phantom = entry(dev.phantom, r.inputQl16index) === true
        r.ql_preAmpControl = dev.preampControl <= 1
        if (!dev.isVirtual) {
            r.ql_refLevel = dev.analogRefLevel
            r.ql_digitalRefLevel = dev.digitalRefLevel
        }
    }
    var mounted = portName ? portName.isMounted === true : false
    r.isQL16 = qlChannel(kind, number, is96k, mounted)
    // The same judged from the device itself: logged in, on a known channel.
    r.deviceMounted = !!dev && !dev.loginFailed && r.danteIndex >= 0 && r.inputQl16index >= 0
    r.deviceQL16 = qlChannel(kind, number, is96k, r.deviceMounted)
    r.deviceVirtual = r.deviceQL16 && dev.isVirtual === true
    r.isQLSelected = isDanteKind(kind) && r.isQL16
    r.noPreAmpControl = r.isQLSelected && !r.ql_preAmpControl
    return r
}

// The shown gain as text: "+" before a boost; whole dB (analog, after the
// pad) or half decibels with one decimal (digital).
function gainText(g, analog, pad) {
    if (analog && pad)
        g -= 20
    var t = analog ? String(Math.trunc(g)) : (g / 2).toFixed(1)
    return g > 0 ? "+" + t : t
}

// The text's characters in five slots filled from the right; "" is a blank.
function gainSlots(s) {
    var p = s.indexOf(".")
    if (p === 3)
        return [s[0], s[1], s[2], ".", s[4]]
    if (p === 2)
        return ["", s[0], s[1], ".", s[3]]
    if (p === 1)
        return ["", "", s[0], ".", s[2]]
    if (s.length === 3)
        return ["", "", s[0], s[1], s[2]]
    if (s.length === 2)
        return ["", "", "", s[0], s[1]]
    return ["", "", "", "", s[s.length - 1] ?? "0"]
}

function slotPicture(ch, analog) {
    var dir = "qrc:/images/input/fromText/"
    if (ch === "")
        return dir + "dummy.png"
    if (ch === "+")
        return dir + "number/dplus.png"
    if (ch === "-")
        return dir + "number/dminus.png"
    if (ch === ".")
        return dir + "number/ddot.png"
    return dir + "number/" + (analog ? "a" : "d") + ch + ".png"
}

// Sweep of the knob in sixteenths of a degree, truncated toward zero.
function knobSpan(analog, gain, dTrim) {
    return Math.trunc(analog ? (gain - 12) * -88.89 : (dTrim - 100) * -33.6)
}

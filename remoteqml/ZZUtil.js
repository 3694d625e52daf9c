.pragma library

// Conversions shared by the entry panels: pan texts, the leading number of a
// typed text, the reference-level correction and the stage-box input of a strip.

function getPanStringFromValue(v) {
    if (v === 100)
        return "C"
    return v < 100 ? "L" + (100 - v) : "R" + (v - 100)
}

// Pan value 0-200 of a text; NaN when a number is expected after the letter
// but none is there ("L.", "RX"), which the panels take as a cancel.
function panValueFromString(s) {
    if (s === undefined || s === null || s === "")
        return 100
    let text = String(s).toUpperCase()
    const lead = text.charAt(0)
    if (lead === "C")
        return 100
    text = text.replace("C", "").replace("L", "").replace("R", "")
    let n = 0
    if (text !== "") {
        n = parseInt(text, 10)
        if (isNaN(n))
            return NaN
        n = Math.min(Math.abs(n), 100)
    }
    const v = lead === "L" ? 100 - n : lead === "R" ? 100 + n : 100
    return Math.max(0, Math.min(200, v))
}

// The number a typed text starts with, NaN when it starts with none.
function leadingNumber(s) {
    const m = /^\s*([+-]?(\d+\.?\d*|\.\d+))/.exec(String(s))
    return m ? parseFloat(m[1]) : NaN
}

// dB by which a stored analog gain is shown, for analog (dBu) and digital (dBFS) reference levels.
function refLevelCorrection(analog, digital) {
    if (analog === 6)
        return -9
    if (analog === 4)
        return digital === -18 ? -2 : digital === -16 ? -4 : digital === -14 ? -6 : 0
    if (analog === 0)
        return digital === -18 ? -6 : -4
    return 0
}

function at(list, i) {
    return list && i >= 0 && i < list.length ? list[i] : undefined
}

// The stage box that supplies gain and pad of an input source of type t and number n
// (1-based), or null. `kinds` holds the input-source and slot type values.
function stageBox(manager, t, n, kinds, prefs) {
    const ext = manager ? manager.externalDante : null
    if (!ext)
        return null
    const slot0 = at(manager.slot, 0)
    const slot1 = at(manager.slot, 1)
    const la64First = slot0 !== undefined && slot0 !== null && slot0.type === kinds.xrla64
    const la64Second = slot1 !== undefined && slot1 !== null && slot1.type === kinds.xrla64
    let port = -1
    if (t === kinds.aoip) {
        port = n - 1
    } else if ((t === kinds.slot1 && la64First) || (t === kinds.slot2 && !la64First && la64Second)) {
        if (!at(ext.is96kPreampCtrlOff, Math.floor((n - 1) / 16)))
            port = n + 31
    }
    if (port < 0)
        return null
    const straight = at(ext.isStraightRouting, Math.floor(port / 16)) === true && ext.straightRouting !== undefined
    const route = at(straight ? ext.straightRouting : ext.exDanteRoutingIn, port)
    if (route === undefined || route === null)
        return null
    const device = at(ext.exDanteDevice, at(ext.mountedDeviceDanteIndex, route.mountIndex))
    if (device === undefined || device === null || device.loginFailed !== 0 || route.ch < 0 || route.ch > 15)
        return null
    const baseRate = !(manager.internalDante && manager.internalDante.samplingRate)
    if (!(t === kinds.aoip || (!baseRate && n <= 32)))
        return null
    const correction = device.isVirtual ? refLevelCorrection(prefs.analogReferenceLevel, prefs.digitalReferenceLevel)
                                        : refLevelCorrection(device.analogRefLevel, device.digitalRefLevel)
    return { gain: at(device.gain, route.ch) + correction, pad: at(device.pad, route.ch) === true }
}

// ---- channel-edit panels: typed numbers, time, ratio and attack steps ----------

// n × factor without the binary noise of a typed decimal ("2.3" × 10 is 23, not 22.99…).
function exactTimes(n, factor) {
    return Math.round(n * factor * 1e6) / 1e6
}

function clamp(v, lo, hi) {
    return Math.max(lo, Math.min(hi, v))
}

// Hertz of a typed frequency: the first "k" removed and read as kilo; NaN when no number leads.
function freqFromText(s) {
    let t = String(s).toLowerCase()
    const k = t.indexOf("k")
    if (k >= 0)
        t = t.slice(0, k) + t.slice(k + 1)
    const n = leadingNumber(t)
    return k >= 0 ? exactTimes(n, 1000) : n
}

// Decay and release steps 0-99: [first step, ms per step, ms at the step before].
const timeStepRows = [[0, 5, 0], [40, 10, 200], [50, 20, 300], [60, 50, 500], [70, 100, 1000], [90, 200, 3000]]

function fromStepToMs(step) {
    if (step < 0 || step > 99 || step !== Math.floor(step))
        return 0
    for (let i = timeStepRows.length - 1; i >= 0; --i) {
        const r = timeStepRows[i]
        if (step >= r[0])
            return r[1] * (step - r[0] + 1) + r[2]
    }
    return 0
}

// First step whose milliseconds reach ms, 99 when none does.
function fromMsToStep(ms) {
    for (let s = 0; s <= 99; ++s) {
        if (fromStepToMs(s) >= ms)
            return s
    }
    return 99
}

// Expander ratio index 0-6 (1, 2, 4 … 64): the first at or above n.
function expanderRatioIndex(n) {
    for (let i = 0; i < 6; ++i) {
        if ((1 << i) >= n)
            return i
    }
    return 6
}

// Compressor ratio step 0-20: 20 / (20 - step), step 20 infinite.
function compRatioText(step) {
    return step >= 20 ? "\u221e" : (20 / (20 - step)).toFixed(2)
}

function compRatioStep(text) {
    if (String(text).trim() === "\u221e")
        return 20
    const r = leadingNumber(text)
    if (isNaN(r))
        return NaN
    if (r > 20)
        return 20
    const step = Math.floor(20 - 20 / r + 0.5)
    // 0 typed gives an infinite step below 0, which the view model limits like any other.
    return isFinite(step) ? step : 0
}

// Compressor attack step 0-134: 0.02 ms, 0.1-0.9 ms, then 1-125 ms.
function compAttackText(step) {
    return step <= 0 ? "0.02" : step < 10 ? "0." + step : String(step - 9)
}

function compAttackStep(n) {
    if (n < 0.02)
        return 0
    if (n < 1.0)
        return Math.floor(exactTimes(n, 10) + 0.5)
    return Math.min(134, Math.floor(n + 0.5) + 9)
}

// Ducker attenuation steps 0-6: -3 … -24 dB, then -∞.
const duckerAttenuations = [3, 6, 9, 12, 18, 24]

function duckerAttenuationText(step) {
    return step >= 6 ? "-\u221e" : "-" + duckerAttenuations[Math.max(0, step)]
}

function duckerAttenuationStep(text) {
    if (String(text).trim() === "-\u221e")
        return 6
    const n = Math.trunc(leadingNumber(text))
    if (isNaN(n))
        return NaN
    for (let i = duckerAttenuations.length - 1; i >= 0; --i) {
        if (n < -duckerAttenuations[i])
            return i + 1
    }
    return 0
}

// ---- menu and send panels ---------------------------------------------------------

// A typed integer as the menu panels read it: sign and leading digits, 0 without
// a number, then limited to lo-hi.
function typedInt(s, lo, hi) {
    const n = parseInt(String(s), 10)
    return Math.max(lo, Math.min(hi, isNaN(n) ? 0 : n))
}

function twoDigits(n) {
    return (n < 10 ? "0" : "") + n
}

// Gain and pad of an input that is network-audio input `number` (1-based) from a
// mounted stage box, else null; `number` is 0 for any other kind of input. The
// talkback pages' own rule: no login check, 64 inputs at 48 kHz, 32 at 96 kHz.
function talkbackStageBox(manager, number, prefs) {
    const ext = manager ? manager.externalDante : null
    if (!ext || number < 1)
        return null
    const rate = manager.internalDante && manager.internalDante.samplingRate ? 96 : 48
    const sourceIndex = number - 1
    const straight = at(ext.isStraightRouting, Math.floor(sourceIndex / 16)) === true
    const route = at(straight ? ext.straightRouting : ext.exDanteRoutingIn, sourceIndex)
    const mountIndex = route ? route.mountIndex : -1
    const deviceIndex = mountIndex >= 0 ? at(ext.mountedDeviceDanteIndex, mountIndex) ?? -1 : -1
    const device = deviceIndex >= 0 ? at(ext.exDanteDevice, deviceIndex) : undefined
    const ch = route ? route.ch : -1
    if (Math.trunc(64 * 48 / rate) < sourceIndex + 1 || !device || ch < 0)
        return null
    const correction = device.isVirtual ? refLevelCorrection(prefs.analogReferenceLevel, prefs.digitalReferenceLevel)
                                        : refLevelCorrection(device.analogRefLevel, device.digitalRefLevel)
    return { gain: (at(device.gain, ch) ?? 0) + correction, pad: at(device.pad, ch) === true }
}

// Fan speed 30-100 on the 1.0-10.0 scale; computed in this order, so 51, 72 and
// 79 show one tenth low, as the console shows them.
function fanText(v) {
    let s = (10.0 - 1.0) / 35 * (v - 30) / 2
    s = Math.floor(s * 10) / 10
    return (s + 1).toFixed(1)
}

// Stored fan speed of a typed scale value (0 without a number); the view model cuts it.
function fanSpeedFromText(text) {
    const n = leadingNumber(text)
    const t = isNaN(n) ? 0 : n
    return (t - 1.0) * 2 * 35 / (10.0 - 1.0) + 30
}

// The external I/O device a device page shows, null while its entry is missing.
function selectedDevice(manager, viewModel) {
    const ext = manager ? manager.externalDante : null
    if (!ext || !viewModel)
        return null
    return at(ext.exDanteDevice, viewModel.selectedDanteIndex) ?? null
}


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

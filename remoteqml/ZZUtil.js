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

// Panels whose keypad-off key shows only while a slot is selected.
function keypadOffOnlyWhileEditing(panel) {
    for (let i = 0; i < panel.children.length; ++i) {
        const child = panel.children[i]
        if (child.objectName === "keypadOff")
            child.visible = Qt.binding(() => panel.m_f_editing)
    }
}

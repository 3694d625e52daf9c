.pragma library
// Tables of the window's areas, kept as data: the fader requests, the entry
// panels, the layer-key names and colours, the user keys and their labels.

// ---- fader and keypad requests ----------------------------------------------
// Each request runs its steps in order; main.qml carries out one step at a time.
var requestSteps = {
    "home": ["largeOff", "closeMiddle", "middleIndexNull", "closeMaster", "keypadShowQuiet"],
    "menu": ["largeOff", "closeMiddle", "middleIndexNull", "closeMaster", "keypadShowQuiet"],
    "large_fader": ["largeToggle", "closeMaster", "closeMiddleIfLarge"],
    "sends_on_fader": ["closeMaster", "closeMiddle", "largeOff"],
    "fader_pin": ["closeMaster", "pinToggle"],
    "master_fader_kbinput": ["cheditIndexNull", "largeOff", "middleSofOff", "masterKbFromPin", "sofKbOff",
                             "middleFaderOff", "keypadIn", "sectionNone", "emitMasterSelect"],
    "sends_on_master_fader_kbinput": ["cheditIndexNull", "largeOff", "middleSofOff", "masterKbOff",
                                      "sofKbFromPin", "middleFaderOff", "keypadIn", "sectionNone",
                                      "emitMasterSelect"],
    "middle_fader": ["middleFaderOn"],
    "large_fader_to_chedit": ["largeOff", "closeMiddle"],
    "chicon_nameedit": ["closeMiddle", "largeOff"],
    "close_large_fader": ["closeMiddle", "largeOff"]
}

function stepsOf(request) {
    if (typeof request !== "string" || !requestSteps.hasOwnProperty(request))
        return []
    return requestSteps[request]
}

// ---- entry panels -----------------------------------------------------------
// At most one row applies: the master rows by their flag, the others by the
// view type shown (null while a master panel is open), some with a condition.
var panelRows = [
    { panel: "ZKbinputMasterFader", master: "masterfader" },
    { panel: "ZKbinputSendsOnFader", master: "sendsonfader" },
    { panel: "ZKbinputChEditOverview", view: "KEditOverviewView" },
    { panel: "ZKbinputChEditInput", view: "KEditInputView" },
    { panel: "ZKbinputChEditGate", view: "KEditGateView" },
    { panel: "ZKbinputChEditEQ", view: "KEditEqView" },
    { panel: "ZKbinputChEditGEQ", view: "KEditGEqView" },
    { panel: "ZKbinputChEditComp", view: "KEditCompView" },
    { panel: "ZKbinputChEditSendPan", view: "KEditSendPanView" },
    { panel: "ZKbinputChEditOutput", view: "KEditOutputView" },
    { panel: "ZKbinputChEditFx", view: "KKvEditFxView" },
    { panel: "ZKbinputChEditAFV", view: "KAfvSettingView" },
    { panel: "ZKbinputChEditAutomixer", view: "KAutoMixerView" },
    { panel: "ZKbinputMenuMonitor", view: "KSetupMonitorView" },
    { panel: "ZKbinputMenuTalkback", view: "KSetupTalkbackView" },
    { panel: "ZKbinputMenuReturnTalkback", view: "KSetupReturnTalkbackView" },
    { panel: "ZKbinputMenuSoloOsc", view: "KSetupSoloOscView" },
    { panel: "ZKbinputMenuPreferences", view: "KKvPreferencesView", when: "noContrastLock" },
    { panel: "ZKbinputMenuRecplay", view: "KKvRecPlayView" },
    { panel: "ZKbinputMenuSlotSetup", view: "KKvSetupSlotView" },
    { panel: "ZKbinputMenuSendOverview", view: "KSendOverviewView" },
    { panel: "ZKbinputDanteIODeviceGain", view: "KKvDanteIODeviceGainView" },
    { panel: "ZKbinputDanteIODeviceSettings", view: "KKvDanteIODeviceSettingsView" },
    { panel: "ZKbinputMtrMenu", view: "KKvMultiTrackMenuView", when: "mtrIdle" },
    { panel: "ZKbinputPtoPGain", view: "KKvRoutingView", when: "portToPortTab" },
    { panel: "ZKbinputHome", view: "KMainView", when: "homeSection" }
]

// s: { masterfader, sendsonfader, faderpin (bools), view (view type or null),
//      viewTypes (name -> number), noContrastLock, mtrIdle, portToPortTab, homeSection (bools) }
// Returns the panel's name, or "" when none applies.
function panelFor(s) {
    for (var i = 0; i < panelRows.length; ++i) {
        var row = panelRows[i]
        if (row.master !== undefined) {
            if (s[row.master] === true && s.faderpin !== true)
                return row.panel
            continue
        }
        if (s.view === null || s.view === undefined)
            continue
        if (s.viewTypes[row.view] !== s.view)
            continue
        if (row.when !== undefined && s[row.when] !== true)
            continue
        return row.panel
    }
    return ""
}

function isMasterPanel(panel) {
    return panel === "ZKbinputMasterFader" || panel === "ZKbinputSendsOnFader"
}

// Transport at most 0x10 (no medium, stopped) and no formatting running.
function mtrIdle(transportStatus, formatProgress) {
    return transportStatus <= 0x10 && (formatProgress < 0 || formatProgress > 100)
}

// ---- fader-layer keys -------------------------------------------------------
var fixedLayerNames = [
    // 16-fader model
    [["CH\n1-8", "CH\n9-16", ""], ["CH\n17-24", "CH\n25-32", ""], ["CH\n33-40", "ST IN\nFX RTN", ""],
     ["MIX\n1-8", "MIX\n9-16", ""], ["MIX\n17-22", "", ""], ["", "DCA", ""]],
    // 24-fader model
    [["CH\n1-8", "CH\n9-16", "CH\n17-24"], ["CH\n25-32", "CH\n33-40", "ST IN\nFX RTN"], ["", "", ""],
     ["MIX\n1-8", "MIX\n9-16", "MIX\n17-22"], ["", "", ""], ["", "", "DCA"]]
]
var kNoLayer = 13

// 14 rows of three texts: fixed layers of the model, custom layers 1-7, no layer.
function layerNames(kishu, customNames) {
    var rows = []
    var fixed = fixedLayerNames[kishu === 1 ? 1 : 0]
    for (var r = 0; r < fixed.length; ++r)
        rows.push(fixed[r].slice())
    for (var c = 0; c < 7; ++c) {
        var name = customNames && typeof customNames[c] === "string" ? customNames[c] : ""
        var text = name.length > 0 ? name : "Custom\n" + (c + 1)
        rows.push([text, text, text])
    }
    rows.push(["None", "None", "None"])
    return rows
}

function layerKeyText(rows, assign, column) {
    if (typeof assign !== "number" || assign < 0 || assign >= rows.length)
        assign = kNoLayer
    var row = rows[assign]
    return column >= 0 && column < row.length ? row[column] : ""
}

// The console's colour number of a layer key to a palette entry: 1-10 in this
// order, 0 (and anything unknown) off.
var layerKeyPalette = ["uiColorBlue", "uiColorSkyBlue", "uiColorGreen", "uiColorLightGreen", "uiColorYellow",
                       "uiColorOrange", "uiColorRed", "uiColorPink", "uiColorViolet", "uiColorWhite",
                       "uiColorOffGray"]
function layerKeyColourName(code) {
    if (typeof code !== "number" || code < 1 || code > 10)
        return layerKeyPalette[10]
    return layerKeyPalette[code - 1]
}

// A layer key works unless its row has no layer; under the layer-key lock
// only the keys of the layer row shown react.
function layerKeyClickable(index, assign, locked, shownBlock, numScreens) {
    if (assign === kNoLayer || typeof assign !== "number")
        return false
    if (!locked)
        return true
    var first = Math.floor(shownBlock / numScreens) * numScreens
    return first <= index && index < first + numScreens
}

// ---- snapshot indicator -----------------------------------------------------
function pad3(n) {
    var s = "" + n
    while (s.length < 3)
        s = "0" + s
    return s
}
function snapshotNumberText(number, preset) {
    return (preset ? "P" : "") + pad3(number)
}
// The index the snapshot manager keeps of the last recalled snapshot.
function snapshotRecallIndex(number, preset) {
    return number - 1 + (preset ? 128 : 0)
}

// ---- user keys ----------------------------------------------------------------
// Left to right, top to bottom: key name, item (user-key list entry), LED index.
var userKeys = [
    { name: "A", item: 0, led: 12 }, { name: "B", item: 1, led: 13 }, { name: "C", item: 2, led: 14 },
    { name: "D", item: 3, led: 15 }, { name: "E", item: 4, led: 16 }, { name: "F", item: 5, led: 17 },
    { name: "1", item: 6, led: 0 }, { name: "5", item: 10, led: 4 }, { name: "9", item: 14, led: 8 },
    { name: "2", item: 7, led: 1 }, { name: "6", item: 11, led: 5 }, { name: "10", item: 15, led: 9 },
    { name: "3", item: 8, led: 2 }, { name: "7", item: 12, led: 6 }, { name: "11", item: 16, led: 10 },
    { name: "4", item: 9, led: 3 }, { name: "8", item: 13, led: 7 }, { name: "12", item: 17, led: 11 }
]

// Long words broken on a narrow key, each at its first occurrence, in order.
var narrowBreaks = [
    ["User Defined Controls Lib", "User Defined\nControls Lib"],
    ["LED Indication", "LED\nIndication"],
    ["Return Talkback", "Return\nTalkback"],
    ["Sends On Fader", "Sends\nOn Fader"],
    ["USER KEY EXTENSION", "USER KEY\nEXTENSION"],
    ["RETURN TALKBACK", "RETURN\nTALKBACK"],
    ["SOLO/OSCILLATOR", "SOLO/\nOSCILLATOR"],
    ["MONITOR 1/2", "MONITOR\n1/2"],
    ["MON 1 FOLLOW", "MON 1\nFOLLOW"],
    ["MON 2 FOLLOW", "MON 2\nFOLLOW"],
    ["STEREO/MONO", "STEREO/\nMONO"],
    ["AUTO MIXER ON/OFF", "AUTO MIXER\nON/OFF"],
    ["LO CUT A ON/OFF", "LO CUT A\nON/OFF"],
    ["LO CUT B ON/OFF", "LO CUT B\nON/OFF"],
    ["LO CUT C ON/OFF", "LO CUT C\nON/OFF"],
    ["LO CUT D ON/OFF", "LO CUT D\nON/OFF"],
    ["GROUP A ON/OFF", "GROUP A\nON/OFF"],
    ["GROUP B ON/OFF", "GROUP B\nON/OFF"],
    ["GROUP C ON/OFF", "GROUP C\nON/OFF"],
    ["GROUP D ON/OFF", "GROUP D\nON/OFF"],
    ["Module ON/OFF", "Module\nON/OFF"],
    ["Trigger Source Emulate", "Trigger Source\nEmulate"],
    ["LED Indication", "LED\nIndication"],
    ["Input Source", "Input\nSource"],
    ["Send On/Off", "Send\nOn/Off"],
    ["Insert On/Off", "Insert\nOn/Off"],
    ["FX Send Mute", "Fx Send\nMute"]
]

// The function text of a user key laid out for a key of that shape.
function userKeyLabel(text, wide) {
    if (typeof text !== "string")
        return ""
    if (!wide)
        text = text.replace("TB/Monitor/OSC|", "")
    var parts = text.split("|")
    var udcLib = parts[0].indexOf("User Defined Controls Lib") >= 0
    var wideBreakAfter = udcLib ? 0 : 1
    var out = ""
    for (var i = 0; i < parts.length; ++i) {
        out += parts[i]
        if (i === parts.length - 1)
            break
        out += "|"
        if (!wide || i === wideBreakAfter)
            out += "\n"
    }
    if (!wide) {
        for (var b = 0; b < narrowBreaks.length; ++b)
            out = out.replace(narrowBreaks[b][0], narrowBreaks[b][1])
    }
    return out
}

// Element i of a list from the console, or the neutral value when short or missing.
function at(list, i, neutral) {
    if (!list || typeof list.length !== "number" || i < 0 || i >= list.length)
        return neutral
    var v = list[i]
    return v === undefined || v === null ? neutral : v
}

.pragma library

// Splits a trailing number (or pair of numbers) off a name: [pos, head, tail].
// The search always starts at the beginning, whatever flags the pattern has.
function splitText(pattern, text) {
    var s = String(text)
    var re = pattern instanceof RegExp ? new RegExp(pattern.source, pattern.flags.replace(/[gy]/g, ""))
                                       : new RegExp(pattern)
    var pos = s.search(re)
    if (pos >= 0)
        return [pos, s.substring(0, pos), s.substring(pos)]
    return [-1, s, ""]
}

// Scale picture of a reference index; 0, 4 and anything else share the 9-20 dB scale.
function getReferenceLevelScaleImagePath(referenceLevel) {
    switch (referenceLevel) {
    case 1: return "qrc:/images/Menu/Meter/14dB.png"
    case 2: return "qrc:/images/Menu/Meter/16dB.png"
    case 3: return "qrc:/images/Menu/Meter/18dB.png"
    }
    return "qrc:/images/Menu/Meter/9-20dB.png"
}

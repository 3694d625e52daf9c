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


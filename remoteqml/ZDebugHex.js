.pragma library

// A text of 1-8 hexadecimal digits as a number; null for anything else.
function parse(text) {
    if (!/^[0-9A-Fa-f]{1,8}$/.test(text))
        return null
    return parseInt(text, 16)
}

// The console's network password (group 0xF217): never asked for from the debug tools.
function isPassword(did) {
    return did === 0xF217 || Math.floor(did / 0x10000) === 0xF217
}

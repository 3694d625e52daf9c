.pragma library
// Vocabulary of the user-defined controls: tables and pure functions shared
// by the user-key screens and the remote's user keys. For now only the
// console's protocol version, which later tables depend on.

var hontaiProtocolVersion = 0

function setHontaiProtocolVersion(version) {
    hontaiProtocolVersion = version
}

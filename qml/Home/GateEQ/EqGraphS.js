.pragma library
.import "EqGraph.js" as Full

// The EQ value tables of the small graphs: the same steps as the full library,
// and a 135-point frequency axis.

const eqGainOffset = Full.eqGainOffset
const eqGain = Full.eqGain
const eqFreq = Full.eqFreq
const eqQ = Full.eqQ

// Position on a 135-point axis from 20 Hz (0) to 20 kHz (135), not rounded.
function freqToTable(freq) {
    return 135 * (Math.log10(freq) - Full.log20) / 3
}

.pragma library

// Colour ids of channels, LEDs and user keys (0-10).
const colorIdxBlack = 0
const colorIdxBlue = 1
const colorIdxSkyBlue = 2
const colorIdxGreen = 3
const colorIdxLightGreen = 4
const colorIdxYellow = 5
const colorIdxOrange = 6
const colorIdxRed = 7
const colorIdxPink = 8
const colorIdxViolet = 9
const colorIdxWhite = 10

// The compressor's six knee steps drawn as the three shapes of the graphs.
function compNewKneeToOldKnee(newKnee) {
    if (newKnee === 0)
        return 0
    if (newKnee <= 3)
        return 1
    return 2
}

.pragma library

// The name plate's constant tables, built once per engine rather than per plate
// and per change: mark property names, digit pictures, cell spacing, band colours.

function markNames(prefix) {
    var list = []
    for (var n = 1; n <= 8; ++n)
        list.push(prefix + "0" + n)
    return list
}
function markPictures(folder) {
    var list = []
    for (var n = 1; n <= 8; ++n)
        list.push("qrc:/images/Common/digits/" + folder + "/" + n + ".png")
    return list
}

var dcaNames = markNames("dcaAsgn")
var muteNames = markNames("muteGrpAsgn")
var dcaPictures = markPictures("DCA")
var mutePictures = markPictures("MUTE")
// Extra space after each cell: a wider gap after the fourth, none after the last.
var spaces = [1, 1, 1, 2, 1, 1, 1, 0]
var bandColours = ["#999999", "#9C9CDA", "#9CD9EC", "#9AC9BA", "#B8E1A8", "#DDDC99", "#EABEAE", "#E49999", "#F199CD",
                   "#CFA1D3", "#999999"]

.pragma library

// Metering points per channel type (0 CH, 1 ST IN, 2 FX RTN, 3 MIX, 4 MAIN L/R):
// their labels, six per type with empty entries past a type's last point, and
// the picture base of each real point. A type's number of points is the length
// of its picture list.

var meterPointType = [
    ["INPUT", "PRE HPF", "PRE EQ", "POST EQ", "PRE FADER", "POST FADER"],
    ["INPUT", "PRE EQ", "PRE FADER", "POST FADER", "", ""],
    ["FX INPUT", "FX OUTPUT", "PRE FADER", "POST FADER", "", ""],
    ["INPUT", "POST EQ", "POST GEQ", "PRE FADER", "POST FADER", "OUTPUT"],
    ["INPUT", "POST EQ", "POST GEQ", "PRE FADER", "POST FADER", "OUTPUT"]
]

var _folder = "qrc:/images/Edit/Overview/"

var meterPointButtonUrl = meterPointType.map(function (row) {
    return row.filter(function (label) { return label !== "" }).map(function (label) { return _folder + label })
})

// The label of a point, "" for a type or point outside the tables.
function pointLabel(chType, point) {
    var row = meterPointType[chType]
    return row && point >= 0 && point < row.length ? row[point] : ""
}

// How many points a type has; 0 for a type without metering points.
function pointCount(chType) {
    var list = meterPointButtonUrl[chType]
    return list ? list.length : 0
}

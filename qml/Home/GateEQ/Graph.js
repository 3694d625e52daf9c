.pragma library

// Knee offsets in dB, [anchor, control], of the vector-path dynamics curves.
function updateBezierCurvePoint(knee) {
    if (knee === 1)
        return [6, 1.5]
    if (knee === 2)
        return [12, 3]
    return [0, 0]
}

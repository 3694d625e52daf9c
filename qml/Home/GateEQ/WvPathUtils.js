.pragma library

// Path elements made once and then only moved, so a drag creates no objects.

function createPathMoveObject(parent, x, y) {
    var e = Qt.createQmlObject("import QtQuick 2.12; PathMove {}", parent)
    e.x = x
    e.y = y
    return e
}

function createPathLineObject(parent, x, y) {
    var e = Qt.createQmlObject("import QtQuick 2.12; PathLine {}", parent)
    e.x = x
    e.y = y
    return e
}

function createPathCubicObject(parent, cp1x, cp1y, cp2x, cp2y, x, y) {
    var e = Qt.createQmlObject("import QtQuick 2.12; PathCubic {}", parent)
    updaatePathCubic(e, cp1x, cp1y, cp2x, cp2y, x, y)
    return e
}

function updatePathMove(e, x, y) {
    e.x = x
    e.y = y
}

function updatePathLine(e, x, y) {
    e.x = x
    e.y = y
}

function updaatePathCubic(e, cp1x, cp1y, cp2x, cp2y, x, y) {
    e.control1X = cp1x
    e.control1Y = cp1y
    e.control2X = cp2x
    e.control2Y = cp2y
    e.x = x
    e.y = y
}

function destroyPaths(list) {
    while (list.length > 0)
        list.shift().destroy()
}

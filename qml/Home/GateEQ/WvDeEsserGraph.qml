import QtQuick
import QtQuick.Shapes
import "WvPathUtils.js" as PathUtils

// Static transfer curve of the de-esser on an 80-dB square: the unity line up
// to the threshold, then flat, with a corner or a curved knee between them.
// Its nine path elements are made on completion and afterwards only moved.
Shape {
    id: deesserGraph
    objectName: "WvDeEsserGraph"
    antialiasing: true

    property color fillcolor: "blue"
    property alias linecolor: shapePath.line
    property int linewidth: 1
    property int thmax: 80
    property real cthy: 0
    property int deesserThreshold: 0
    property int deesserKnee: 0

    ShapePath {
        id: shapePath
        property int hor: Math.trunc(deesserGraph.width)
        property int ver: Math.trunc(deesserGraph.height)
        property color line: "transparent"
        property color fill: deesserGraph.fillcolor
        property int linewidth: deesserGraph.linewidth
        property int thresh: deesserGraph.deesserThreshold
        property int maxthresh: deesserGraph.thmax
        property real horPerDb: hor / maxthresh
        property real verPerDb: ver / maxthresh
        property int anchorPoint: 12
        property real controllPoint: 3
        property int knee: deesserGraph.deesserKnee
        property var paths: []
        property var curvePaths: []

        fillColor: fill
        strokeColor: line
        strokeWidth: linewidth
        fillRule: ShapePath.WindingFill

        function updateKnee() {
            if (knee === 0) {
                anchorPoint = 0
                controllPoint = 0
            } else if (knee === 1) {
                anchorPoint = 6
                controllPoint = 1.5
            } else if (knee === 2) {
                anchorPoint = 12
                controllPoint = 3
            }
        }
        function update() {
            if (paths.length === 0 || curvePaths.length === 0)
                return
            var cthx = hor * (maxthresh - thresh) / maxthresh
            var y = ver * thresh / maxthresh
            deesserGraph.cthy = y
            if (knee === 0) {
                PathUtils.updatePathMove(paths[0], 0, ver)
                PathUtils.updatePathLine(paths[1], cthx, y)
                PathUtils.updatePathLine(paths[2], hor, y)
                PathUtils.updatePathLine(paths[3], hor, ver)
                pathElements = paths
                return
            }
            var x1 = cthx - anchorPoint * horPerDb
            var x2 = cthx + anchorPoint * verPerDb
            var c1x = cthx - controllPoint * horPerDb
            var c2x = cthx + controllPoint * verPerDb
            PathUtils.updatePathMove(curvePaths[0], 0, ver)
            PathUtils.updatePathLine(curvePaths[1], x1, ver - x1)
            PathUtils.updaatePathCubic(curvePaths[2], c1x, ver - c1x, c2x, y, x2, y)
            PathUtils.updatePathLine(curvePaths[3], hor, y)
            PathUtils.updatePathLine(curvePaths[4], hor, ver)
            pathElements = curvePaths
        }

        onHorChanged: update()
        onVerChanged: update()
        onLineChanged: update()
        onFillChanged: update()
        onThreshChanged: update()
        onMaxthreshChanged: update()
        onKneeChanged: {
            updateKnee()
            update()
        }
    }

    Component.onCompleted: {
        var p = shapePath
        p.paths = [PathUtils.createPathMoveObject(p, 0, 0), PathUtils.createPathLineObject(p, 0, 0),
                   PathUtils.createPathLineObject(p, 0, 0), PathUtils.createPathLineObject(p, 0, 0)]
        p.curvePaths = [PathUtils.createPathMoveObject(p, 0, 0), PathUtils.createPathLineObject(p, 0, 0),
                        PathUtils.createPathCubicObject(p, 0, 0, 0, 0, 0, 0), PathUtils.createPathLineObject(p, 0, 0),
                        PathUtils.createPathLineObject(p, 0, 0)]
        p.updateKnee()
        p.update()
    }
    Component.onDestruction: {
        PathUtils.destroyPaths(shapePath.paths)
        PathUtils.destroyPaths(shapePath.curvePaths)
    }
}

import QtQuick

// An empty cell of a home strip's graph column.
Item {
    objectName: "WvEmptyGraph"
    width: 83
    height: 46

    property var payload: null
    property bool activated: false
    property real gr: 0
    property bool isTop: false
}

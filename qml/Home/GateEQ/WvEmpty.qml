import QtQuick

// An empty cell of a graph column: no size and no drawing, only the properties
// the strip sets on every graph it creates.
Item {
    objectName: "WvEmptyGraph"

    property real gr: 0
    property bool activated: false
    property var payload: null
    property var isTop
    property int revision: 0
}

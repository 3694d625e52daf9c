import QtQuick

// Dims an area except one rectangle. The bands only draw: touches reach the
// screen beneath, hole or not.
Item {
    id: root
    visible: grayoutVisible

    property bool grayoutVisible: false
    property int overall_x: 0
    property int overall_y: 0
    property int overall_w: 800
    property int overall_h: 440
    property int rect_x: 0
    property int rect_y: 0
    property int rect_w: 0
    property int rect_h: 0

    // x, y, width, height of the left, right, top and bottom bands.
    readonly property var bands: [
        [overall_x, overall_y, rect_x, overall_h],
        [rect_x + rect_w, overall_y, overall_w - (rect_x + rect_w), overall_h],
        [rect_x, overall_y, rect_w, rect_y],
        [rect_x, overall_y + rect_y + rect_h, rect_w, overall_h - (rect_y + rect_h)]
    ]

    Repeater {
        model: 4
        Rectangle {
            objectName: "band" + index
            z: 90
            x: root.bands[index][0]
            y: root.bands[index][1]
            width: Math.max(0, root.bands[index][2])
            height: Math.max(0, root.bands[index][3])
            visible: root.bands[index][2] > 0 && root.bands[index][3] > 0
            color: "#99000000"
        }
    }
}

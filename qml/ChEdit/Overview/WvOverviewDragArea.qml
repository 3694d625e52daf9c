import QtQuick
import "qrc:/remoteqml"

// The remote's drag area over a column's value box: a sideways drag or a wheel
// turn becomes notches of the screen encoder at `position`, and the yellow
// frame marks the box while that encoder is the selected one. The position is
// the window's overview order entry of `target`, or set directly; one outside
// 0-7 (an absent target, a layout being rebuilt) takes no touch at all.
Item {
    id: area
    objectName: "WvOverviewDragArea"
    anchors.fill: parent

    property int target: 0
    property int position: orderPosition(target)
    readonly property bool valid: position >= 0 && position <= 7
    readonly property bool selected: valid && g_YF_chedit_index_from_left === position
    // Further touch areas placed over the box, above the drag area.
    default property alias content: overlay.data
    readonly property alias dragArea: drag

    function orderPosition(t) {
        if (t <= 0 || t >= g_overviewOrderList.count)
            return -1
        return g_overviewOrderList.get(t).mPos
    }

    ZMouseDragAssist {
        id: drag
        objectName: "drag"
        anchors.fill: parent
        enabled: area.valid
        m_index_from_left: area.position
        function func_pressed() {
            g_YF_chedit_index_from_left = area.position
        }
    }
    ZPYellowFrame {
        objectName: "yellowFrame"
        anchors.fill: parent
        visible: area.selected && !g_f_faderpin
    }
    Item {
        id: overlay
        anchors.fill: parent
    }
}

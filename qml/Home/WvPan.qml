import QtQuick
import "../kvQml"

// Pan or balance of a module as an arc gauge with a swinging pointer, the value
// as text and the MAIN assignment badge.
Rectangle {
    id: id_root
    objectName: "WvHomePan"
    width: 94 * ratio
    height: 36 * ratio
    color: "transparent"
    radius: 3
    border.color: borderColor
    border.width: borderWidth

    property real ratio: 0.0
    property int panlevel: 100
    property bool stereo: true
    property bool selected: manager.panSelected
    property color borderColor: "transparent"
    property int borderWidth: 0
    property real valueLeftMargin: 4 * ratio
    property real valueTopMargin: -2 * ratio
    property real bussAssignRightMargin: 3 * ratio
    readonly property bool isPanlevelCenter: panlevel === 100

    // Fill width from the centre: negative toward L, positive toward R.
    readonly property real fillOffset: panlevel * 0.38 - 38

    Rectangle {
        objectName: "panBacking"
        width: 94 * id_root.ratio
        height: 39 * id_root.ratio
        color: "black"
        visible: id_root.selected
    }
    Rectangle {
        objectName: "panFill"
        y: 0
        height: 30
        x: id_root.width / 2 + Math.min(0, id_root.fillOffset)
        width: Math.abs(id_root.fillOffset)
        color: "#BCBC05"
    }
    Image {
        objectName: "panBack"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        source: "qrc:/kvImages/Home/panBack" + (id_root.selected ? "Selected" : "NoSelected")
                + (id_root.isPanlevelCenter ? "Center.png" : ".png")
    }
    Rectangle {
        objectName: "panPointer"
        width: 8 * id_root.ratio
        height: 11 * id_root.ratio
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14 * id_root.ratio
        color: id_root.isPanlevelCenter ? "#FFFF00" : "white"
        border.color: "black"
        border.width: id_root.ratio
        transform: Rotation {
            objectName: "panPointerRotation"
            origin.x: 4 * id_root.ratio
            origin.y: 90 * id_root.ratio
            angle: id_root.panlevel * 0.26 - 26
        }
    }
    KvPanLevelViewLeft {
        objectName: "panText"
        x: id_root.valueLeftMargin
        y: id_root.valueTopMargin
        isCenter: id_root.isPanlevelCenter
        view_level: id_root.panlevel
        view_color: "15G"
    }
    Image {
        objectName: "panMain"
        y: 0
        anchors.right: parent.right
        anchors.rightMargin: id_root.bussAssignRightMargin
        source: id_root.stereo ? "qrc:/images/Pan/MAIN_HOME_on.png" : "qrc:/images/Pan/MAIN_HOME_off.png"
    }
}

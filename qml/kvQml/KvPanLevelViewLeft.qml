import QtQuick

// A pan or balance value as glyph images, read from the left edge.
Item {
    id: id_root
    objectName: "KvPanLevelViewLeft"

    property bool isCenter: true
    property int view_level: 100
    property string view_color: "15G"
    property string view_level_string: isCenter ? "C"
                                                : (view_level < 100 ? "L" + (100 - view_level)
                                                                    : "R" + (view_level - 100))

    // Image of the character at `num` of the text; the 1-pixel blank past its end.
    function selectPanLevelImage(num) {
        var s = view_level_string
        var c = s.charAt(num)
        if (num >= 0 && num < s.length && "0123456789LRC".indexOf(c) >= 0)
            return "qrc:/images/Common/PanDigits/" + view_color + "/pan_" + c + ".png"
        return "qrc:/images/input/fromText/dummy.png"
    }

    Image {
        id: id_slot0
        objectName: "slot0"
        source: id_root.selectPanLevelImage(0)
    }
    Image {
        id: id_slot1
        objectName: "slot1"
        anchors.left: id_slot0.right
        anchors.bottom: id_slot0.bottom
        source: id_root.selectPanLevelImage(1)
    }
    Image {
        id: id_slot2
        objectName: "slot2"
        anchors.left: id_slot1.right
        anchors.bottom: id_slot1.bottom
        source: id_root.selectPanLevelImage(2)
    }
    Image {
        objectName: "slot3"
        anchors.left: id_slot2.right
        anchors.bottom: id_slot2.bottom
        source: id_root.selectPanLevelImage(3)
    }
}

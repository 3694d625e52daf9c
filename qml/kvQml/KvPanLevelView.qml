import QtQuick

// A pan or balance value as glyph images, ending 2 pixels inside the right edge.
Item {
    id: id_root
    objectName: "KvPanLevelView"

    property bool isCenter: true
    property int view_level: 100
    property string view_color: "14G"
    property string view_level_string: isCenter ? "C"
                                                : (view_level < 100 ? "L" + (100 - view_level)
                                                                    : "R" + (view_level - 100))

    // Image of the character at `num` of the text; the 1-pixel blank before its start.
    function selectPanLevelImage(num) {
        var s = view_level_string
        if (num >= 0 && num < s.length && /[0-9LRC]/.test(s.charAt(num)))
            return "qrc:/images/Common/PanDigits/" + view_color + "/pan_" + s.charAt(num) + ".png"
        return "qrc:/images/input/fromText/dummy.png"
    }

    // Slot k holds the character k places from the text's end.
    Image {
        id: id_slot0
        objectName: "slot0"
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.top: parent.top
        source: id_root.selectPanLevelImage(id_root.view_level_string.length - 1)
    }
    Image {
        id: id_slot1
        objectName: "slot1"
        anchors.right: id_slot0.left
        anchors.bottom: id_slot0.bottom
        source: id_root.selectPanLevelImage(id_root.view_level_string.length - 2)
    }
    Image {
        id: id_slot2
        objectName: "slot2"
        anchors.right: id_slot1.left
        anchors.bottom: id_slot1.bottom
        source: id_root.selectPanLevelImage(id_root.view_level_string.length - 3)
    }
    Image {
        objectName: "slot3"
        anchors.right: id_slot2.left
        anchors.bottom: id_slot2.bottom
        source: id_root.selectPanLevelImage(id_root.view_level_string.length - 4)
    }
}

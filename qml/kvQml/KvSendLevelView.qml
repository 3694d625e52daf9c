import QtQuick

// A send level in dB as glyph images, growing leftwards from a "dB" sign.
Item {
    id: id_root
    objectName: "KvSendLevelView"

    property string viewText: " "
    property real view_x: 0
    property real view_y: 0
    property bool selected: false

    readonly property string folder: "qrc:/images/Sends/sendsDigits/" + (selected ? "black/" : "white/")
    readonly property var glyphNames: ({ "-": "send_minus", "+": "send_plus", ".": "send_dot" })

    // Image of the character k places from the text's end.
    function glyphSource(k) {
        var i = viewText.length - 1 - k
        if (i < 0)
            return "qrc:/images/input/fromText/dummy.png"
        var c = viewText.charAt(i)
        if (c >= "0" && c <= "9")
            return folder + "send_" + c + ".png"
        if (c === "\u221e")
            return folder + (selected ? "send_infinite.png" : "send_inf.png")
        if (glyphNames[c] !== undefined)
            return folder + glyphNames[c] + ".png"
        return "qrc:/images/input/fromText/dummy.png"
    }

    Image {
        id: id_dB
        objectName: "dBSign"
        x: id_root.view_x
        y: id_root.view_y
        source: id_root.folder + "send_dB.png"
    }
    Image {
        id: id_g0
        objectName: "slot0"
        anchors.right: id_dB.left
        anchors.bottom: id_dB.bottom
        anchors.bottomMargin: -1
        source: id_root.glyphSource(0)
    }
    Image {
        id: id_g1
        objectName: "slot1"
        anchors.right: id_g0.left
        anchors.bottom: id_g0.bottom
        source: id_root.glyphSource(1)
    }
    Image {
        id: id_g2
        objectName: "slot2"
        anchors.right: id_g1.left
        anchors.bottom: id_g1.bottom
        source: id_root.glyphSource(2)
    }
    Image {
        id: id_g3
        objectName: "slot3"
        anchors.right: id_g2.left
        anchors.bottom: id_g2.bottom
        source: id_root.glyphSource(3)
    }
    Image {
        objectName: "slot4"
        anchors.right: id_g3.left
        anchors.bottom: id_g3.bottom
        source: id_root.glyphSource(4)
    }
}

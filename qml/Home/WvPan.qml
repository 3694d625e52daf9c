import QtQuick

// Pan or balance of a home strip. Plain form: the value as text.
Item {
    objectName: "WvHomePan"
    width: 94
    height: 35

    property real ratio: 1.0
    property int panlevel: 100
    property bool stereo: false

    Text {
        anchors.centerIn: parent
        color: "#bcbcbc"
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        font.pixelSize: 14
        text: parent.panlevel === 100 ? "C" : (parent.panlevel < 100 ? "L" + (100 - parent.panlevel)
                                                                      : "R" + (parent.panlevel - 100))
    }
}

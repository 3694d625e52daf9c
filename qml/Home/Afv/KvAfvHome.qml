import QtQuick

// Audio-follow-video part of a home strip's sends area. Plain form: the band
// it takes and a title.
Item {
    objectName: "KvAfvHome"
    width: 100
    height: 197

    property int chidL: 0
    property var payload: null

    Text {
        x: 14
        y: 8
        textFormat: Text.PlainText
        text: "AFV"
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        font.pixelSize: 12
        color: "#BEBEBE"
    }
}

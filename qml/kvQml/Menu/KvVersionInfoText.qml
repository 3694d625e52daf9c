import QtQuick

// Row text of the version information and of the library balloons.
Text {
    height: 27
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignLeft
    color: "#c7c7c7"
    textFormat: Text.PlainText
    font.family: _fontFamilyName
    font.styleName: _fontStyleName
    font.pixelSize: 20
}

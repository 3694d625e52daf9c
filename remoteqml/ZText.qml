import QtQuick

// The remote window's standard text: the window's font family and style.
Text {
    font.family: _fontFamilyName
    font.styleName: _fontStyleName
}

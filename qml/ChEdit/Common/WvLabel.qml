import QtQuick
import QtQuick.Controls

// Text label of the module libraries' recall balloon.
Label {
    font.pixelSize: 18
    font.family: _fontFamilyName
    font.styleName: _fontStyleName
}

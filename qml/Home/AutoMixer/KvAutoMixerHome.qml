import QtQuick

// Automatic-mixer part of a home strip's sends area. Plain form: a title; the
// channel's group is read for the full section.
Item {
    id: root
    objectName: "KvAutoMixerHome"

    property int chidL: 0
    readonly property var group: manager.autoMixer ? manager.autoMixer.chGroup[chidL] : undefined

    Text {
        x: 14
        y: 8
        textFormat: Text.PlainText
        text: "AUTOMIXER"
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        font.pixelSize: 12
        color: "#BEBEBE"
    }
}

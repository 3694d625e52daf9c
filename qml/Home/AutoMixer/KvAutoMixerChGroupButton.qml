import QtQuick
import WvViewManager 1.0

// A channel's automatic-mixer group: the group's colour and letter; a touch
// opens the automatic mixer screen at the channel.
Rectangle {
    id: root
    objectName: "KvAutoMixerChGroupButton"
    x: 5
    width: 92
    height: 39
    radius: 3
    color: manager.autoMixer ? manager.autoMixer.getGroupColor(group, isOn) : "#888888"

    property bool isOn: false
    property int group: 0
    property int autoMixerIndex: 0
    property alias groupText: id_groupText

    Text {
        objectName: "caption"
        x: 3
        y: -1
        text: "AUTO\nMIXER"
        textFormat: Text.PlainText
        lineHeight: 0.65
        color: "black"
        opacity: root.isOn ? 1 : 0.4
        font.family: _extCondFontFamilyName
        font.styleName: _extCondFontStyleName
        font.pixelSize: 10
    }
    Image {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 2
        anchors.rightMargin: 2
        source: "qrc:/images/Menu/NetworkSetup/NetworkSetup/kv_jump_icon_black.png"
    }
    Text {
        id: id_groupText
        objectName: "groupText"
        x: 30
        width: 47
        height: 22
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: manager.autoMixer ? manager.autoMixer.getGroupString(root.group) : "---"
        textFormat: Text.PlainText
        color: "black"
        opacity: root.isOn ? 1 : 0.4
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        font.pixelSize: 16
        font.letterSpacing: 4
    }
    MouseArea {
        objectName: "groupButtonArea"
        anchors.fill: parent
        onClicked: pageChangeWithParam(WvViewManager.KAutoMixerView, [root.autoMixerIndex])
    }
}

import QtQuick

// One FX send (or with a text the main bus) of the all-sends view.
MouseArea {
    id: id_root
    width: 24
    height: 26

    property int index: 0
    property int colorId: 0
    property bool preMixCh: false
    property bool sendSw: false
    property string label: String(index + 1)
    property color ballColor: "black"
    property color numberColor: "#6E6E6E"

    Rectangle {
        objectName: "frame"
        anchors.centerIn: parent
        width: id_root.preMixCh ? 22 : 20
        height: width
        radius: 2
        color: "transparent"
        border.width: id_root.sendSw && id_root.preMixCh ? 1.5 : 1
        border.color: id_root.preMixCh ? "#22a1ff" : "#6E6E6E"
    }
    Rectangle {
        objectName: "ball"
        anchors.centerIn: parent
        width: 18
        height: 18
        radius: 2
        color: id_root.ballColor
        border.width: 1
        border.color: "black"
        Text {
            objectName: "number"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: id_root.label
            font.family: _fontFamilyName
            font.styleName: _fontStyleName
            font.pixelSize: 14
            color: id_root.numberColor
        }
    }
}

import QtQuick

// One mix bus of the all-sends view: a ball in the bus colour while the send is
// on, a blue frame while it is pre, a bridge to the other bus of a linked pair.
MouseArea {
    id: id_root
    width: 24
    height: 26

    property int number: 1
    property bool isLinkL: false
    property bool isLinkR: false
    property bool fixed: false
    property bool preMixCh: false
    property bool sendSw: false
    property color ballColor: "black"
    property color numberColor: "#6E6E6E"

    Rectangle {
        objectName: "bridge"
        x: id_root.isLinkL ? 12 : 0
        y: 5
        width: 12
        height: 16
        visible: id_root.isLinkL || id_root.isLinkR
        color: id_root.preMixCh ? "#22a1ff" : (id_root.sendSw ? "#A7A7A7" : "#6E6E6E")
    }
    Rectangle {
        objectName: "frame"
        anchors.centerIn: parent
        width: id_root.fixed ? (id_root.preMixCh ? 24 : 22) : (id_root.preMixCh ? 22 : 20)
        height: width
        radius: id_root.fixed ? width / 2 : 2
        color: "black"
        border.width: id_root.sendSw && id_root.preMixCh ? 1.5 : 1
        border.color: id_root.preMixCh ? "#22a1ff" : "#6E6E6E"
    }
    Rectangle {
        objectName: "ball"
        anchors.centerIn: parent
        width: id_root.fixed ? 20 : 18
        height: width
        radius: id_root.fixed ? width / 2 : 2
        color: id_root.ballColor
        border.width: 1
        border.color: "black"
        Text {
            objectName: "number"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: id_root.number
            font.family: _fontFamilyName
            font.styleName: _fontStyleName
            font.pixelSize: 14
            color: id_root.numberColor
        }
    }
}

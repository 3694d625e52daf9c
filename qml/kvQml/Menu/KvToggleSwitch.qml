import QtQuick

// Two-way selector: two halves side by side, one lit. The owner binds
// `isLeftOn` and acts on the click signals; the switch changes nothing itself.
Item {
    id: root

    property bool allDisable: false
    property bool isLeftOn: true
    property real spacing: 8
    property color onColor: "#22A1FF"
    property color offColor: enabled ? "#535353" : "#232323"
    property color onTextColor: "black"
    property color offTextColor: enabled ? "#B9B9B9" : "#4c4c4c"
    property alias leftText: leftButton.text
    property alias rightText: rightButton.text
    property real fontSize: 15
    property int borderWidth: allDisable ? 0 : 1

    signal leftClicked()
    signal rightClicked()

    // One half; inline components do not see the switch's id, so the switch
    // hands in its look.
    component Half: Rectangle {
        id: half
        property bool lit: false
        property color textColor
        property real fontSize
        property alias text: label.text
        signal clicked()
        radius: 3
        border.color: "black"
        Text {
            id: label
            objectName: "label"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            color: half.textColor
            font.family: _fontFamilyName
            font.styleName: _fontStyleName
            font.pixelSize: half.fontSize
            lineHeightMode: Text.FixedHeight
            lineHeight: half.fontSize + 1
        }
        MouseArea {
            anchors.fill: parent
            onClicked: half.clicked()
        }
    }

    Half {
        id: leftButton
        objectName: "leftButton"
        x: 0
        width: (root.width - root.spacing) / 2
        height: root.height
        lit: root.isLeftOn && !root.allDisable
        color: lit ? root.onColor : root.offColor
        textColor: lit ? root.onTextColor : root.offTextColor
        border.width: lit ? root.borderWidth : 0
        fontSize: root.fontSize
        onClicked: root.leftClicked()
    }
    Half {
        id: rightButton
        objectName: "rightButton"
        x: root.width - width
        width: leftButton.width
        height: root.height
        lit: !root.isLeftOn && !root.allDisable
        color: lit ? root.onColor : root.offColor
        textColor: lit ? root.onTextColor : root.offTextColor
        border.width: lit ? root.borderWidth : 0
        fontSize: root.fontSize
        onClicked: root.rightClicked()
    }
}

import QtQuick

// The insert point of a CH and the button that opens its choice.
Image {
    id: id_root
    objectName: "WvInsertPointButton"
    width: 90
    height: 44
    source: "qrc:/images/Edit/Overview/InsertPointButton.png"

    property int type: 0
    property bool popup: false

    signal clicked()

    Text {
        objectName: "pointText"
        y: 3
        width: parent.width
        height: 18
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: id_root.type === 0 ? "PRE EQ" : (id_root.type === 1 ? "PRE FADER" : "")
        textFormat: Text.PlainText
        color: "#ffffff"
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        font.pixelSize: 13
    }
    Text {
        x: 9
        y: 18
        width: 72
        height: 17
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "Insert Point"
        textFormat: Text.PlainText
        color: "#ffffff"
        opacity: 0.6
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        font.pixelSize: 12
    }
    Image {
        objectName: "triangle"
        x: 41
        y: 33
        width: 8
        height: 7
        source: id_root.popup ? "qrc:/images/Edit/Gate/dyn_triangle_down.png" : "qrc:/images/Edit/Gate/dyn_triangle.png"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: id_root.clicked()
    }
}

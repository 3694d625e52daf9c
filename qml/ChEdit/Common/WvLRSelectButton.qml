import QtQuick

// Which side of a stereo pair the selector edits. With a view model that has
// `isSelectR` the button shows and writes it; without, it keeps the side itself.
Item {
    id: root
    width: 100
    height: 44

    readonly property bool modelHasSide: !!viewModel && viewModel.isSelectR !== undefined
    property bool lrselect: modelHasSide ? viewModel.isSelectR : false

    signal lrClicked(bool lr)

    component Key: Rectangle {
        property bool chosen: false
        property alias letter: letterText.text
        y: 4
        width: 36
        height: 36
        radius: 3
        color: chosen ? "#22a1ff" : "#767676"
        Text {
            id: letterText
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: "black"
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 24
        }
    }

    Rectangle {
        id: backGround
        anchors.fill: parent
        color: "black"
        radius: 3
    }
    Key {
        objectName: "lSelectButton"
        x: 6
        letter: "L"
        chosen: !root.lrselect
    }
    Key {
        id: rSelectButton
        objectName: "rSelectButton"
        x: 58
        letter: "R"
        chosen: root.lrselect
    }
    // Every click toggles the side, also on the key already lit.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (root.modelHasSide)
                viewModel.isSelectR = !root.lrselect
            else
                root.lrselect = !root.lrselect
            root.lrClicked(root.lrselect)
        }
    }
}

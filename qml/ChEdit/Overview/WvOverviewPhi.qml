import QtQuick

// Phase column of MIX and MAIN: the left and, for a linked pair, the right
// phase button; the lower box stays empty.
Item {
    id: column
    objectName: "WvOverviewPhi"

    property bool lPhiOn: false
    property bool rPhiOn: false
    property bool stereoLink: false

    signal lPhiClicked(bool flg)
    signal rPhiClicked(bool flg)

    Image {
        objectName: "arrow"
        x: -16
        y: 50
        source: "qrc:/images/Edit/Overview/arrow2.png"
    }
    Image {
        objectName: "arrowIn"
        x: -3
        y: 60
        visible: column.stereoLink
        source: "qrc:/images/Edit/Overview/arrow_phi_in.png"
    }
    Image {
        objectName: "arrowOut"
        x: 82
        y: 60
        visible: column.stereoLink
        source: "qrc:/images/Edit/Overview/arrow_phi_out.png"
    }
    WvOverviewPhaseButtons {
        lPhiOn: column.lPhiOn
        rPhiOn: column.rPhiOn
        stereoLink: column.stereoLink
        leftY: 33
        rightY: 83
        onLPhiClicked: (flg) => column.lPhiClicked(flg)
        onRPhiClicked: (flg) => column.rPhiClicked(flg)
    }
    Rectangle {
        objectName: "box"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 211
        width: 94
        height: 79
        radius: 3
        color: "transparent"
        border.width: 1
        border.color: "#707070"
    }
}

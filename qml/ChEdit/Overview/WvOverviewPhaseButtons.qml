import QtQuick

// The phase buttons of the D.TRIM and bus phase columns: left (or mono) and,
// for a linked pair, right. Show the bound state; a tap asks for the opposite.
Item {
    id: phase
    width: 94

    property bool lPhiOn: false
    property bool rPhiOn: false
    property bool stereoLink: false
    property real leftY: 33
    property real rightY: 83
    // The D.TRIM column draws the buttons on a background plate.
    property bool background: false

    signal lPhiClicked(bool flg)
    signal rPhiClicked(bool flg)

    Image {
        objectName: "phiBackground"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 49
        visible: phase.background
        source: phase.background ? "qrc:/images/Edit/Overview/" + (phase.stereoLink ? "phi_BG.png" : "phi_BG_mono.png") : ""
    }
    Image {
        objectName: "phiL"
        anchors.horizontalCenter: parent.horizontalCenter
        y: phase.leftY
        source: "qrc:/images/Edit/Overview/" + (phase.stereoLink ? (phase.lPhiOn ? "L phi_on.png" : "L phi.png")
                                                                 : (phase.lPhiOn ? "phi_on_mono.png" : "phi_off_mono.png"))
        MouseArea {
            anchors.fill: parent
            onClicked: phase.lPhiClicked(!phase.lPhiOn)
        }
    }
    Image {
        objectName: "phiR"
        anchors.horizontalCenter: parent.horizontalCenter
        y: phase.rightY
        visible: phase.stereoLink
        source: "qrc:/images/Edit/Overview/" + (phase.rPhiOn ? "R phi_on.png" : "R phi.png")
        MouseArea {
            anchors.fill: parent
            enabled: phase.stereoLink
            onClicked: phase.rPhiClicked(!phase.rPhiOn)
        }
    }
}

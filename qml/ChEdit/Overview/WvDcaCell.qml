import QtQuick
import WvDid 1.0

// One cell of the DCA and mute-group rows: the group's button, framed while the
// edited channel belongs to the group.
Item {
    id: id_cell
    width: 52
    height: 48

    property var groupModule: null
    property bool active: false
    property int number: 0
    property string name: ""

    signal clicked(bool sw)

    Rectangle {
        objectName: "frame"
        anchors.fill: parent
        color: "transparent"
        border.width: 2
        border.color: "white"
        radius: 5
        visible: id_cell.active
    }
    WvDcaButton {
        objectName: "button"
        x: 4
        y: 4
        // A group without a module shows white.
        buttonColor: id_cell.groupModule && id_cell.groupModule.module
                     ? utils.getColor(id_cell.groupModule.module.value(DID.KDID_ChColor)) : "white"
        number: id_cell.number
        name: id_cell.name
        active: id_cell.active
        onClicked: (sw) => id_cell.clicked(sw)
    }
}

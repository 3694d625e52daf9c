import QtQuick
import WvDid 1.0
import WvChannel 1.0

// EQ column of ST IN and FX RTN: the EQ box, the ST IN signal bar on to the
// next stage and the pre-EQ metering mark. Shows only.
Item {
    id: column
    objectName: "WvOverviewEq"

    property var module: null
    property var payload: null
    property bool preEqMeteringVisible: false
    property bool preEqMeteringOn: false
    // Counts the module's changes, for the parameter-set values.
    property int revision: 0

    readonly property bool fxReturn: revision >= 0 && payload
                                     && payload.value(DID.KDID_ChannelType) === CHANNEL.KTYPE_FXRTN

    WvOverviewEqBox {
        x: 22
        y: 43
        module: column.module
        payload: column.payload
        revision: column.revision
    }
    Rectangle {
        objectName: "signalBar"
        x: 56
        y: 55
        width: 128
        height: 5
        color: "white"
        visible: !column.fxReturn
    }
    Image {
        objectName: "meteringMark"
        x: -125
        y: 4
        visible: column.preEqMeteringVisible
        source: column.preEqMeteringOn ? "qrc:/images/Edit/Overview/metering_on.png" : "qrc:/images/Edit/Overview/metering_off.png"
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

import QtQuick
import WvDid 1.0
import WvChannel 1.0
import "qrc:/qml/Common"

// EQ, graphic EQ and dynamics 2 of MIX and MAIN, with the post-EQ and
// post-GEQ metering marks. Shows only.
Item {
    id: column
    objectName: "WvOverviewMIXEq"
    width: 94
    height: 291

    property int _channelType: CHANNEL.KTYPE_MIX
    property var module: null
    property var payload: null
    property bool postEqMeteringOn: false
    property bool postGeqMeteringOn: false
    // Counts the module's changes, for the parameter-set values.
    property int revision: 0

    function value(did) {
        return revision >= 0 && payload ? payload.value(did) : 0
    }
    readonly property bool geqOn: value(DID.KDID_GEQSwitch) !== 0
    // MIX n has graphic EQ n - 1, MAIN the one at 22.
    readonly property int geqIndex: _channelType === CHANNEL.KTYPE_MIX ? value(DID.KDID_ChannelId)
                                  : _channelType === CHANNEL.KTYPE_MainLR ? 22 : 0
    readonly property var geq: manager.geq[geqIndex] ?? null

    Image {
        objectName: "postEqMark"
        x: 33
        y: 4
        source: column.postEqMeteringOn ? "qrc:/images/Edit/Overview/metering_on.png" : "qrc:/images/Edit/Overview/metering_off.png"
    }
    Image {
        objectName: "postGeqMark"
        x: 74
        y: 4
        source: column.postGeqMeteringOn ? "qrc:/images/Edit/Overview/metering_on.png" : "qrc:/images/Edit/Overview/metering_off.png"
    }
    Item {
        objectName: "graphs"
        x: 6
        y: 43
        WvOverviewEqBox {
            module: column.module
            payload: column.payload
            revision: column.revision
        }
        Rectangle {
            objectName: "geqBox"
            x: 42
            width: 35
            height: 20
            color: "#3c3c07"
            border.width: 1
            border.color: column.geqOn ? "#D9D900" : "#6a6a02"
            Rectangle {
                x: 2
                y: 8
                width: 31
                height: 2
                color: "#969696"
            }
            WvGEQGraph {
                objectName: "geqGraph"
                data: column.geq ? column.geq.geqCh : []
                h: 18
                w: 33
                en: true
                barStartX: 1
                barWidth: 1
                barColor: column.geqOn ? "#72723b" : "#292929"
                dotColor: column.geqOn ? "#ffff00" : "#72723b"
            }
        }
        WvOverviewDynBox {
            objectName: "dyn2Box"
            x: 81
            module: column.module
            second: true
        }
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

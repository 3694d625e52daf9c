import QtQuick
import WvChannel 1.0

// Middle of an unassigned strip: the background and, on the strip that carries
// it, the meter scale.
Item {
    objectName: "WvEmpty"
    width: 100
    height: 480

    property var payload: null
    property int idx: 0
    property int screen: 0
    property bool vis: false
    property int chid: 0
    property int chtype: CHANNEL.KTYPE_NoAsgn
    property bool gauge: false
    property int selectedIndexIn4XView: -1
    property var sendsIndexes: []
    property var bussFixed: []
    property int revision: 0

    Image {
        x: 2
        y: 0
        source: "qrc:/images/EmptyBack.png"
        WvMeterGauge {
            x: -4
            y: 88
            visible: gauge && !manager.showSendAll
        }
    }
}

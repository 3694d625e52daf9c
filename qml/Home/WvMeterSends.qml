import QtQuick
import WvChannel 1.0

// Middle of a strip with a meter: graphs and meter above the sends area, or
// the all-sends view in place of both.
Item {
    id: id_root
    objectName: "WvMeterSends"
    width: 100
    height: 480
    visible: chtype !== CHANNEL.KTYPE_NoAsgn && chtype !== CHANNEL.KTYPE_DCA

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

    // Built the first time the strip shows: the hidden home pages hold most
    // strips, and their graphs, meters and sends cost far more than the rest
    // of the start.
    property bool m_shown: false
    onVisibleChanged: if (visible) m_shown = true
    Component.onCompleted: if (visible) m_shown = true
    Loader {
        objectName: "meterSendsContent"
        anchors.fill: parent
        active: id_root.m_shown
        sourceComponent: Item {
            WvMeters {
                y: 73
                visible: !manager.showSendAll
                module: id_root.payload
                idx: id_root.idx
                index: id_root.idx
                payload: id_root.payload ? id_root.payload.module : null
                revision: id_root.revision
                screen: id_root.screen
                gauge: id_root.gauge
                vis: id_root.vis
                chtype: id_root.chtype
                chid: id_root.chid
            }
            WvSends {
                y: 208
                visible: !manager.showSendAll && id_root.vis
                payload: id_root.payload
                index: id_root.idx
                chid: id_root.chid
                chtype: id_root.chtype
                selectedIndexIn4XView: id_root.selectedIndexIn4XView
                sendsIndexes: id_root.sendsIndexes
                bussFixed: id_root.bussFixed
                screen: id_root.screen
            }
            WvSendsAll2 {
                y: 73
                visible: manager.showSendAll && id_root.vis
                moduleIndex: id_root.idx
                chid: id_root.chid
                chtype: id_root.chtype
                payload: id_root.payload
            }
        }
    }
}

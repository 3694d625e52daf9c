import QtQuick
import WvDataManager 1.0
import WvViewManager 1.0
import WvLinks 1.0
import "qrc:/qml/wvutils.js" as Utils

// SEND/PAN button at the foot of the sends area: opens the send/pan screen on
// the send selected last in the four-send view.
Image {
    id: id_root
    objectName: "KvSendPanButton"
    x: index === 0 ? 38 : 3
    y: 167
    source: index === 0 || index === 7 ? "qrc:/images/Sends/SendPanCompact.png" : "qrc:/images/MIX_FX_OVERVIEW.png"

    property int chtype: 0
    property int chid: 0
    property var sendsIndexes: []
    property int index: 0

    MouseArea {
        objectName: "sendPanTouch"
        anchors.fill: parent
        propagateComposedEvents: true
        onClicked: (mouse) => {
            mouse.accepted = true
            var i = id_root.sendsIndexes[manager.selectedIndexIn4XView] ?? 0
            if (Utils.findLink(manager, i) === WvLinks.KLink_Linked && sendType[i] === WvDataManager.KSendsLevel)
                i = i + 1
            pageChangeWithChModuleIndexParam(WvViewManager.KEditSendPanView, id_root.index,
                                             (id_root.chtype << 8) + (id_root.chid & 0xff), [i])
        }
    }
}

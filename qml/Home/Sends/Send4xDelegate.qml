import QtQuick
import WvChannel 1.0
import WvDataManager 1.0
import WvViewManager 1.0
import WvLinks 1.0
import "qrc:/qml/wvutils.js" as Utils

// One row of the four-send view: the send cell, and the row's click action
// (HOME held: 0 dB; else select the row; else open the send/pan screen).
MouseArea {
    id: id_root
    objectName: "Send4xDelegate"
    width: 100
    height: 41

    property int ix: -1
    property int index4x: 0
    property int offsetY: 0
    property alias channelName: id_cell.channelname
    property bool link: Utils.findLink(manager, ix) === WvLinks.KLink_Linked
    property var module: null
    property int chtype: CHANNEL.KTYPE_NoAsgn
    property int chid: 0
    property int moduleIndex: 0
    property int screenId: 0
    property var bussFixed: []
    property var sendsIndexes: []
    readonly property int fullChid: (chtype << 8) + (chid & 0xff)
    readonly property alias vivid: id_cell.vivid

    function isSelectedRow() {
        return manager.selectedSection === WvDataManager.KSelectSends4X && manager.selectedIndexIn4XView === index4x
    }

    function clickAction() {
        if (manager.isHomePressed()) {
            if (vivid)
                viewManager.getViewModel(WvViewManager.KMainView, screenId).setSendLevelToZero(fullChid, index4x)
            return
        }
        if (bussFixed[ix] !== true && !isSelectedRow()) {
            manager.selectedHeight = 41
            manager.selectedIndexIn4XView = index4x
            manager.selectedIndexAll = ix
            manager.verticalOffset = offsetY
            manager.selectedSection = WvDataManager.KSelectSends4X
            return
        }
        var i = sendsIndexes[index4x]
        if (Utils.findLink(manager, i) === WvLinks.KLink_Linked && sendType[i] === WvDataManager.KSendsLevel)
            i = i + 1
        pageChangeWithChModuleIndexParam(WvViewManager.KEditSendPanView, moduleIndex, fullChid, [i])
    }

    onClicked: clickAction()

    WvLevelPanFixed {
        id: id_cell
        height: 41
        module: id_root.module
        chtype: id_root.chtype
        link: id_root.link
        type: sendType[id_root.ix] ?? WvDataManager.KSendsLevel
        indexall: id_root.ix
        selected: id_root.link ? (Utils.sendsSelected(manager, id_root.ix + 1) || Utils.sendsSelected(manager, id_root.ix))
                               : Utils.sendsSelected(manager, id_root.ix)
        vivid: !((id_root.chtype === CHANNEL.KTYPE_MIX && id_root.chid === id_root.ix)
                 || (id_root.chtype === CHANNEL.KTYPE_FXRTN && id_root.chid + 22 === id_root.ix)
                 || (id_root.chtype === CHANNEL.KTYPE_MainLR && id_root.ix > 21))
    }
}

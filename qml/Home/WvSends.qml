import QtQuick
import WvDid 1.0
import WvChannel 1.0
import "Sends"
import "Afv"
import "AutoMixer"

// Sends area of a home strip: four sends, the automatic-mixer part or the
// audio-follow-video part by the sends-area mode, and the SEND/PAN button.
Item {
    id: id_root
    objectName: "WvSends"
    width: 100
    height: 189

    property var payload: null
    property int index: 0
    property int chid: 0
    property int chtype: CHANNEL.KTYPE_NoAsgn
    property int selectedIndexIn4XView: -1
    property var sendsIndexes: []
    property var bussFixed: []
    property int screen: 0

    // CH 1-15, and CH 16 while it is not linked to a partner.
    readonly property bool hasAutoMixer: chtype === CHANNEL.KTYPE_CH
                                         && (chid < 15 || (chid === 15 && payload && payload.module
                                                           && payload.module.value(DID.KDID_Link) === 0))

    WvSends4X {
        objectName: "sends4x"
        visible: manager.sendsAreaMode === 0 && !manager.showSendAll
        payload: id_root.payload
        selectedSection: manager.selectedSection
        sendsIndexes: id_root.sendsIndexes
        bussFixed: id_root.bussFixed
        chid: id_root.chid
        index: id_root.index
        chtype: id_root.chtype
        screenId: id_root.screen
    }
    Loader {
        objectName: "autoMixerLoader"
        active: id_root.hasAutoMixer
        visible: manager.sendsAreaMode === 1 && !manager.showSendAll
        sourceComponent: KvAutoMixerHome { chidL: id_root.chid }
    }
    KvAfvHome {
        objectName: "afvHome"
        visible: manager.sendsAreaMode === 2 && !manager.showSendAll
        chidL: id_root.chid
        payload: id_root.payload
    }
    KvSendPanButton {
        visible: !manager.showSendAll
        chtype: id_root.chtype
        chid: id_root.chid
        sendsIndexes: id_root.sendsIndexes
        index: id_root.index
    }
}

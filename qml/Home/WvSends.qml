import QtQuick
import WvChannel 1.0

// Sends area of a home strip. Plain form: the band it takes; the four-send,
// automatic-mixer and audio-follow-video parts come later.
Item {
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
}

import QtQuick
import WvChannel 1.0

// All-sends view of a home strip. Plain form: the band it takes.
Item {
    objectName: "WvSendsAll2"
    width: 100
    height: 330

    property int chid: 0
    property int chtype: CHANNEL.KTYPE_NoAsgn
    property var payload: null
}

import QtQuick
import WvChannel 1.0
import WvLinks 1.0
import "qrc:/qml/Home/Sends"
import "qrc:/qml/wvutils.js" as Utils

// The module's 26 sends at a glance: one thin bar per send to MIX 1-22 and
// FX 1-4, a linked bus pair as a double bar; a touch names the send.
Item {
    id: id_root
    objectName: "WvSendsAll"
    width: 100
    height: 185

    property var module: null
    property var payload: module ? module.module : null
    property int chtype: 0
    property int chid: 0
    property var stereoLink: []
    property var sendtype: []

    signal clicked(int mixerIndex)

    readonly property int ownIndex: chid & 0xff
    readonly property bool isMix: chtype === CHANNEL.KTYPE_MIX

    function rowHeight(idx) {
        if (idx === 21)
            return 14
        return idx < 20 && idx % 4 === 3 ? 10 : 6
    }
    function preName(idx) {
        return idx < 22 ? "sendPreMix" + (idx < 9 ? "0" : "") + (idx + 1) : "sendPreFx" + (idx - 21)
    }
    // The module's own bus has no send: a MIX's own slot (and its left partner's
    // when it is the right half of a pair), an FX return's own FX.
    function isEmpty(idx) {
        if (isMix) {
            if (idx === ownIndex)
                return true
            return idx === ownIndex - 1 && Utils.findLink(manager, ownIndex) === WvLinks.KLink_LinkPrev
        }
        return chtype === CHANNEL.KTYPE_FXRTN && idx === 22 + ownIndex
    }
    // Send under a touch at area height y, or -1 for the gaps and outside the rows.
    function sendAt(y) {
        var t = Math.floor(y) - 6
        if (t < 0)
            return -1
        if (t < 140) {
            var n = t % 28
            return n < 24 ? Math.floor(n / 6) + 4 * Math.floor(t / 28) : -1
        }
        if (t < 156)
            return t - 140 < 15 ? Math.floor((t - 140) / 6) + 20 : -1
        var s = Math.floor((t - 156) / 6) + 22
        return s <= 25 ? s : -1
    }

    Image {
        objectName: "indexGauge"
        x: 7
        width: 71
        height: 190
        source: "qrc:/images/Sends/LINK_0250.png"
    }

    Column {
        y: 4
        width: 100
        Repeater {
            model: 26
            Item {
                id: id_row
                objectName: "sendRow" + index
                width: 100
                height: id_root.rowHeight(index)
                readonly property bool linked: index < 21 && id_root.stereoLink
                                               && id_root.stereoLink[index + 39] === true
                readonly property int links: index < 22 ? Utils.findLink(manager, index) ?? 0 : 0
                readonly property bool valid: links !== WvLinks.KLink_LinkPrev
                readonly property bool empty: id_root.isEmpty(index)
                readonly property bool pre: !id_root.isMix && id_root.module
                                            && id_root.module[id_root.preName(index)] === true

                Rectangle {
                    objectName: "linkMark"
                    x: 24
                    y: 1
                    width: 2
                    height: index < 20 && index % 4 === 3 ? 14 : 10
                    color: "#5089b4"
                    visible: id_row.linked && !id_row.empty
                }
                WvBars {
                    x: 27
                    width: 75
                    height: id_row.height
                    module: id_root.module
                    type: id_root.sendtype && id_root.sendtype[index] !== undefined ? id_root.sendtype[index] : 0
                    indexall: index
                    empty: id_row.empty
                    valid: id_row.valid
                    linked: id_row.linked ? 1 : 0
                    selected: false
                    prel: id_row.pre
                    prer: id_row.pre
                }
            }
        }
    }

    MouseArea {
        objectName: "sendsArea"
        anchors.fill: parent
        onClicked: (mouse) => {
            var send = id_root.sendAt(mouse.y)
            if (send >= 0)
                id_root.clicked(send)
        }
    }
}

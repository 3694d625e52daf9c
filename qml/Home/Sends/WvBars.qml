import QtQuick
import WvDataManager 1.0
import "qrc:/qml/wvutils.js" as Utils

// One send as a one-line bar with its pre marker; a linked pair adds the right
// bus's bar below.
Item {
    id: id_root
    objectName: "WvBars"
    width: 69
    height: 6

    property var module: null
    property var payload: module ? module.module : null
    property int type: 0
    property bool isLevel: type === WvDataManager.KSendsLevel
    property int indexall: 0
    property bool empty: false
    property bool valid: false
    property bool selected: false
    property int level: module ? (Utils.sendLevelFromModule(module, indexall) ?? 0) : 0
    property bool sendSw: Utils.sendSwFromModule(module, indexall)
    property int linked: 0
    property bool prel: false
    property bool prer: false
    property string imagePath: "qrc:/images/Sends/" + appMode + "/"

    readonly property real barWidth: isLevel ? level * 62 / 1024 : 62
    readonly property int rightBarY: indexall % 4 === 3 ? 11 : 7
    readonly property string pictureName: {
        if (empty)
            return "emptySingleSlot.png"
        if (!isLevel)
            return sendSw ? "AllSends_FixedMode_on.png" : "AllSends_FixedMode_off.png"
        var kind = indexall < 22 ? "AllSends" : "AllSendsFx"
        if (!sendSw)
            kind = "AllSends"
        return kind + (sendSw ? "_on" : "_off") + (selected ? "_Selected" : "") + ".png"
    }

    component Bar: Item {
        width: id_root.barWidth
        height: 6
        clip: true
        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: id_root.imagePath + id_root.pictureName
        }
    }

    Bar {
        objectName: "bar"
        visible: !id_root.empty && id_root.valid
    }
    Bar {
        objectName: "rightBar"
        y: id_root.rightBarY
        visible: id_root.linked !== 0
    }
    Rectangle {
        id: id_pre
        objectName: "preMark"
        x: 65
        y: 1
        width: 4
        height: 4
        color: id_root.prel ? "#287fbe" : "#434343"
        visible: !id_root.empty && id_root.valid
        Rectangle {
            objectName: "rightPreMark"
            y: id_root.rightBarY - 1
            width: 4
            height: 4
            color: id_root.prer ? "#287fbe" : "#434343"
            visible: id_root.linked !== 0
        }
    }
}

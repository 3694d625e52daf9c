import QtQuick
import WvChannel 1.0
import WvDataManager 1.0
import "../../kvQml"
import "qrc:/qml/wvutils.js" as Utils

// One send of a four-send row: bus name, and a level bar with its dB text and
// pre marker, or for a fixed bus the ON/OFF badge.
Rectangle {
    id: id_root
    objectName: "WvLevelPanFixed"
    width: 100
    height: 41
    color: "black"

    property int type: WvDataManager.KSendsLevel
    property var module: null
    property var payload: module ? module.module : null
    property string channelname: ""
    property int indexall: 0
    property int chtype: 0
    property int xoffset: 13
    property bool link: false
    property bool selected: false
    property bool vivid: false
    readonly property bool activated: Utils.sendSwFromModule(module, indexall)
    property bool isFX: indexall > 21
    property bool sendPre: Utils.sendPreFromModule(module, indexall)
    property bool isLevel: type === WvDataManager.KSendsLevel
    readonly property int level: module ? (Utils.sendLevelFromModule(module, indexall) ?? 0) : 0
    readonly property bool isFix: type === WvDataManager.KSendsFix
    property bool fxNoName: isFX && ["1", "2", "3", "4"].indexOf(channelname) >= 0

    // Bar colours: FX on, FX off, mix on, mix off.
    readonly property int colourSet: isFX ? (activated ? 0 : 1) : (activated ? 2 : 3)
    readonly property var borderColours: ["#18895F", "#505050", "#6C2500", "#454545"]
    readonly property var zeroColours: ["#26BE76", "#717171", "#B93F00", "#696969"]
    readonly property var minusColours: [fxSendLevelGreenBarColorMinus, sendLevelGrayBarColorMinus,
                                         mixSendLevelOrangeBarColorMinus, sendLevelGrayBarColorMinus]
    readonly property var plusColours: [fxSendLevelGreenBarColorPlus, sendLevelGrayBarColorPlus,
                                        mixSendLevelOrangeBarColorPlus, sendLevelGrayBarColorPlus]

    Rectangle {
        objectName: "selectedFill"
        y: 1
        width: parent.width
        height: parent.height - 1
        color: id_root.isFX ? _selectedFillBlue : _selectedFillGrey
        visible: id_root.selected
    }
    Rectangle {
        objectName: "deadFrame"
        x: id_root.xoffset + 1
        y: 3
        width: 82
        height: parent.height - 3
        color: "transparent"
        border.width: 1
        border.color: id_root.isFX ? "#18895F" : "#6C2500"
        visible: !id_root.vivid
    }
    Item {
        objectName: "sendGroup"
        x: id_root.xoffset
        width: 84
        height: parent.height
        visible: id_root.vivid

        KvLevel {
            objectName: "sendLevelBar"
            x: 3
            y: 31
            width: 77
            height: 9
            visible: id_root.isLevel
            zeroX: 62
            level: id_root.level
            indicatorColor: "white"
            isStereo: id_root.link
            isFXview: id_root.isFX
            bgBorderColor: id_root.borderColours[id_root.colourSet]
            bgBorderZeroColor: id_root.zeroColours[id_root.colourSet]
            minusColor: id_root.minusColours[id_root.colourSet]
            plusColor: id_root.plusColours[id_root.colourSet]
        }
        Image {
            objectName: "preMark"
            x: 5
            y: 14
            width: 23
            height: 17
            source: "qrc:/kvImages/Home/PRE.png"
            visible: !id_root.isFix && id_root.chtype !== CHANNEL.KTYPE_MIX && id_root.sendPre
        }
        KvSendLevelView {
            objectName: "sendLevelText"
            view_x: 67
            view_y: 16
            visible: id_root.isLevel
            viewText: Utils.levelLabel(id_root.level)
        }
        Loader {
            objectName: "fixedBadge"
            x: 38
            y: 20
            active: id_root.isFix
            sourceComponent: Image {
                width: 45
                height: 16
                source: id_root.activated ? "qrc:/images/Sends/FixedMode_on.png"
                                          : "qrc:/images/Sends/FixedMode_off.png"
            }
        }
    }
    Text {
        id: id_fxTitle
        objectName: "fxTitle"
        x: id_root.xoffset + 5
        y: 4
        text: id_root.fxNoName ? "FX" : ""
        textFormat: Text.PlainText
        font.pixelSize: 10
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        color: id_root.selected ? "white" : "#BEBEBE"
    }
    // The name takes the condensed and then the extra-condensed face before it
    // would run past the cell.
    TextMetrics { id: id_fitNormal; text: id_root.channelname; font.family: _fontFamilyName
                  font.styleName: _fontStyleName; font.pixelSize: id_name.font.pixelSize }
    TextMetrics { id: id_fitCond; text: id_root.channelname; font.family: _condFontFamilyName
                  font.styleName: _condFontStyleName; font.pixelSize: id_name.font.pixelSize }
    Text {
        id: id_name
        objectName: "busName"
        anchors.left: id_fxTitle.right
        anchors.baseline: id_fxTitle.baseline
        width: 76
        text: id_root.channelname
        textFormat: Text.PlainText
        readonly property int fitStage: id_fitNormal.advanceWidth <= width ? 0
                                        : (id_fitCond.advanceWidth <= width ? 1 : 2)
        font.pixelSize: id_root.fxNoName ? 15 : 12
        font.family: fitStage === 0 ? _fontFamilyName : (fitStage === 1 ? _condFontFamilyName
                                                                          : _extCondFontFamilyName)
        font.styleName: fitStage === 0 ? _fontStyleName : (fitStage === 1 ? _condFontStyleName
                                                                            : _extCondFontStyleName)
        color: id_root.selected ? "white" : "#BEBEBE"
    }
}

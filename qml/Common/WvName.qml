import QtQuick
import "qrc:/qml/Common/WvUtils.js" as Utils

// Module name plate of the group setup screens: colour bands by colour id,
// the module name small, the channel name fitted large, and the mute-group
// and DCA marks. The placing button adds selection, dimming and clicks.
Item {
    id: plate
    width: 94
    height: 36

    property var module
    property int chcolor: 0
    property string chName: ""
    property string moduleName: ""
    property bool initialized: false
    property bool muteAsgnVisible: true
    property bool dcaAsgnVisible: true

    readonly property var muteFlags: flags("muteGrpAsgn0")
    readonly property var dcaFlags: flags("dcaAsgn0")
    readonly property bool muteRowShown: muteAsgnVisible && muteFlags.indexOf(true) >= 0
    readonly property bool dcaRowShown: dcaAsgnVisible && dcaFlags.indexOf(true) >= 0

    function flags(prefix) {
        const list = []
        for (let n = 1; n <= 8; ++n)
            list.push(module ? module[prefix + n] === true : false)
        return list
    }

    function updateNameText() {
        if (!initialized)
            return
        nameText.updateText(chName !== "" ? chName : moduleName)
    }
    onChNameChanged: updateNameText()
    onModuleNameChanged: updateNameText()
    Component.onCompleted: {
        initialized = true
        updateNameText()
    }

    Rectangle {
        objectName: "base"
        anchors.fill: parent
        color: utils.getColor(plate.chcolor)
    }
    Rectangle {
        objectName: "band"
        width: 94
        height: plate.chcolor === Utils.colorIdxBlack ? 12 : 13
        color: plate.chcolor === Utils.colorIdxWhite ? Qt.rgba(0, 0, 0, 0.4) : Qt.rgba(1, 1, 1, 0.6)
    }
    Rectangle {
        objectName: "frame"
        visible: plate.chcolor === Utils.colorIdxBlack
        y: 12
        width: 94
        height: plate.height - 12
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.6)
    }
    Text {
        objectName: "moduleNameText"
        x: 1
        y: -2
        text: plate.moduleName
        textFormat: Text.PlainText
        color: "black"
        font.pixelSize: 12
        font.bold: true
        font.family: _extCondFontFamilyName
        font.styleName: _extCondFontStyleName
    }
    Rectangle {
        objectName: "markBox"
        visible: plate.muteRowShown || plate.dcaRowShown
        x: 53
        width: 41
        height: 13
        color: "Black"
    }
    component MarkRow: Item {
        property var rowFlags: []
        property string folder
        x: 53
        width: 41
        height: 6
        Repeater {
            model: 8
            Image {
                // Cells 5 wide, 6 after the fourth, so the marks read as two fours.
                x: 1 + 5 * index + (index >= 4 ? 1 : 0)
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/images/Common/digits/" + folder + "/"
                        + (rowFlags[index] ? (index + 1) : "hyphen") + ".png"
            }
        }
    }
    MarkRow {
        objectName: "muteRow"
        visible: plate.muteRowShown
        rowFlags: plate.muteFlags
        folder: "MUTE"
    }
    MarkRow {
        objectName: "dcaRow"
        visible: plate.dcaRowShown
        y: 7
        rowFlags: plate.dcaFlags
        folder: "DCA"
    }
    Text {
        id: nameText
        objectName: "nameText"
        width: 94
        y: 12
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        color: plate.chcolor === Utils.colorIdxWhite ? "black" : "white"
        font.bold: true

        // Normal, then condensed, then extra-condensed at 14 pixels; never cut.
        function updateText(str) {
            font.pixelSize = 18
            font.family = _fontFamilyName
            font.styleName = _fontStyleName
            text = str
            y = 12
            if (implicitWidth <= width)
                return
            font.family = _condFontFamilyName
            font.styleName = _condFontStyleName
            if (implicitWidth <= width)
                return
            font.family = _extCondFontFamilyName
            font.styleName = _extCondFontStyleName
            font.pixelSize = 14
            y = 14
        }
    }
}

import QtQuick
import WvDid 1.0
import WvChannel 1.0
import "WvNameMarks.js" as Marks

// Channel name plate: the module's short upper label and its name on a plate
// in the channel colour, with the DCAs and mute groups it belongs to.
Item {
    id: id_root
    property var module: null
    property int chcolor: module && module.module ? module.module.value(DID.KDID_ChColor) : 0
    readonly property int chid: module ? module.chid : CHANNEL.KCHID_NoAsgn
    readonly property var payload: module ? module.module : null

    readonly property var m_plateColours: [uiColorOff, uiColorBlue, uiColorSkyBlue, uiColorGreen, uiColorLightGreen,
        uiColorYellow, uiColorOrange, uiColorRed, uiColorPink, uiColorViolet, uiColorWhite]

    // Entry n: assigned, digit picture, extra space after the cell.
    function markList(names, pictures) {
        var list = []
        for (var i = 0; i < 8; ++i)
            list.push({ state: module ? module[names[i]] === true : false, picture: pictures[i], space: Marks.spaces[i] })
        return list
    }
    readonly property var dcaAsgnList: markList(Marks.dcaNames, Marks.dcaPictures)
    readonly property var muteGrpAsgnList: markList(Marks.muteNames, Marks.mutePictures)
    readonly property bool m_anyDca: dcaAsgnList.some(function (e) { return e.state })
    readonly property bool m_anyMute: muteGrpAsgnList.some(function (e) { return e.state })

    function func_name(lists) {
        if (chid === CHANNEL.KCHID_NoAsgn || !lists)
            return ""
        var byType = lists[channels.type(chid)]
        if (!byType || byType.length === undefined)
            return ""
        var entry = byType ? byType[channels.id(chid)] : null
        return entry ? entry.name : ""
    }

    width: 100
    height: 35

    Rectangle {
        objectName: "name_plate"
        x: 2
        width: 94
        height: 34
        color: id_root.chcolor >= 0 && id_root.chcolor <= 10 ? id_root.m_plateColours[id_root.chcolor] : "white"
        Rectangle {
            width: parent.width
            height: 13
            color: id_root.chcolor >= 0 && id_root.chcolor <= 10 ? Marks.bandColours[id_root.chcolor] : "white"
        }
    }
    Text {
        x: 4
        y: -2
        font.family: _extCondFontFamilyName
        font.styleName: _extCondFontStyleName
        font.pixelSize: 12
        color: "black"
        textFormat: Text.PlainText
        text: id_root.func_name(moduleNameUpperList)
    }
    Text {
        id: id_name
        objectName: "name_plate_name"
        x: 3
        width: id_root.width - 3
        horizontalAlignment: Text.AlignHCenter
        font.bold: true
        color: id_root.chcolor === 10 ? "black" : "white"
        textFormat: Text.PlainText
        text: id_root.func_name(moduleNameList)
        // Normal font at 18 px; condensed when too wide; extra-condensed at 14 px after that.
        readonly property int m_fit: id_normal.advanceWidth <= width ? 0 : (id_cond.advanceWidth <= width ? 1 : 2)
        y: m_fit === 2 ? 14 : 10
        font.pixelSize: m_fit === 2 ? 14 : 18
        font.family: m_fit === 0 ? _fontFamilyName : (m_fit === 1 ? _condFontFamilyName : _extCondFontFamilyName)
        font.styleName: m_fit === 0 ? _fontStyleName : (m_fit === 1 ? _condFontStyleName : _extCondFontStyleName)
    }
    TextMetrics {
        id: id_normal
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        font.pixelSize: 18
        text: id_name.text
    }
    TextMetrics {
        id: id_cond
        font.family: _condFontFamilyName
        font.styleName: _condFontStyleName
        font.pixelSize: 18
        text: id_name.text
    }

    // ---- DCA and mute-group marks
    component MarkRow: Row {
        property var entries: []
        property string hyphen: ""
        x: 1
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: parent.entries
            Item {
                width: modelData.space + 4
                height: 6
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: modelData.state ? modelData.picture : hyphen
                }
            }
        }
    }
    Rectangle {
        objectName: "name_marks_back"
        x: 55
        width: 41
        height: 13
        color: "Black"
        visible: id_root.m_anyDca || id_root.m_anyMute
    }
    Loader {
        objectName: "name_mute_marks"
        x: 55
        width: 41
        height: 6
        active: id_root.m_anyMute
        sourceComponent: Item {
            MarkRow {
                objectName: "muteRow"
                entries: id_root.muteGrpAsgnList
                hyphen: "qrc:/images/Common/digits/MUTE/hyphen.png"
            }
        }
    }
    Loader {
        objectName: "name_dca_marks"
        x: 55
        y: 7
        width: 41
        height: 6
        active: id_root.m_anyDca
        sourceComponent: Item {
            MarkRow {
                objectName: "dcaRow"
                entries: id_root.dcaAsgnList
                hyphen: "qrc:/images/Common/digits/DCA/hyphen.png"
            }
        }
    }
}

import QtQuick
import WvDid 1.0
import "qrc:/qml/Common/WvUtils.js" as WvUtils

// One bus button of the sends-on-fader page: the bus's colour and names, dimmed
// unless it is the sends-on-fader bus, which is framed in yellow.
Rectangle {
    id: id_root
    required property int modelData
    required property int index
    property bool m_f_fx: false
    property int m_select_mix: -1
    signal sig_clicked(int arg_chid)

    readonly property var payload: manager.getModule(modelData)?.module ?? null
    readonly property bool moduleVisible: m_f_fx || (!!payload?.value(DID.KDID_Visible) && !manager.bussFixed[index])
    readonly property int chColorIndex: payload?.value(DID.KDID_ChColor) ?? 0
    readonly property color chColor: utils.getColor2(chColorIndex)
    readonly property var nextPayload: manager.getModule(modelData - 1)?.module ?? null
    readonly property bool nextModuleVisible: !m_f_fx && index > 0 && !!nextPayload?.value(DID.KDID_Visible)
                                              && !manager.bussFixed[index - 1]
    readonly property bool m_f_selected: m_select_mix === modelData && (moduleVisible || nextModuleVisible)

    function busName(arg_lists) {
        const entry = arg_lists?.[channels.type(modelData)]?.[channels.id(modelData)]
        return (entry?.name ?? "").replace("FX RTN ", "FX ")
    }
    // Normal face at the given size; condensed, then extra-condensed and
    // smaller until the text fits the label's width.
    function updateText(obj, orgFontSize) {
        obj.font.pixelSize = orgFontSize
        obj.font.family = _fontFamilyName
        obj.font.styleName = _fontStyleName
        if (obj.width <= 0 || obj.contentWidth <= obj.width)
            return
        obj.font.family = _condFontFamilyName
        obj.font.styleName = _condFontStyleName
        if (obj.contentWidth <= obj.width)
            return
        obj.font.family = _extCondFontFamilyName
        obj.font.styleName = _extCondFontStyleName
        while (obj.contentWidth > obj.width && obj.font.pixelSize > 1)
            obj.font.pixelSize = obj.font.pixelSize - 1
    }

    width: 94
    height: 46
    color: moduleVisible ? chColor : "black"
    border.width: 1
    border.color: moduleVisible ? "transparent" : "#707070"

    Rectangle {
        id: moduleNameRect
        objectName: "moduleNameRect"
        width: 94
        height: 16
        visible: id_root.moduleVisible
        color: id_root.chColorIndex === WvUtils.colorIdxWhite ? Qt.rgba(0, 0, 0, 0.4) : Qt.rgba(1, 1, 1, 0.6)
    }
    Text {
        id: upperText
        objectName: "upperText"
        x: 3
        height: 16
        visible: id_root.moduleVisible
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        text: id_root.busName(moduleNameUpperList)
        onTextChanged: id_root.updateText(upperText, 12)
        Component.onCompleted: id_root.updateText(upperText, 12)
    }
    Text {
        id: nameText
        objectName: "nameText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: 87
        height: 30
        visible: id_root.moduleVisible
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.bold: true
        color: id_root.chColorIndex === WvUtils.colorIdxWhite ? "black" : "white"
        textFormat: Text.PlainText
        text: id_root.busName(moduleNameList)
        onTextChanged: id_root.updateText(nameText, 18)
        Component.onCompleted: id_root.updateText(nameText, 18)
    }
    Rectangle {
        objectName: "selectionOverlay"
        anchors.centerIn: parent
        width: id_root.m_f_selected ? 102 : 94
        height: id_root.m_f_selected ? 54 : 46
        color: id_root.m_f_selected ? "transparent" : "#80000000"
        border.width: 3
        border.color: id_root.m_f_selected ? "#FAF500" : "transparent"
    }
    MouseArea {
        objectName: "busClick"
        anchors.fill: parent
        enabled: id_root.m_select_mix !== id_root.modelData && id_root.moduleVisible
        onClicked: id_root.sig_clicked(id_root.modelData)
    }
}

import QtQuick
import WvDid 1.0
import WvChannel 1.0
import WvViewManager 1.0
import "Sends"

// All-sends view of a home strip: every mix bus, FX send and the main bus as an
// icon in its bus colour; a touch opens the send/pan screen on that send.
Item {
    id: id_root
    objectName: "WvSendsAll2"
    width: 100
    height: 330

    property int chtype: CHANNEL.KTYPE_NoAsgn
    property int chid: 0
    property var payload: null
    property int moduleIndex: 0
    readonly property var link: manager.link ?? []

    function getColorSendsAll2(sendSw, colorId) {
        if (!sendSw)
            return "black"
        switch (colorId) {
        case 0: return uiColorOffGray
        case 1: return uiColorBlue
        case 2: return uiColorSkyBlue
        case 3: return uiColorGreen
        case 4: return uiColorLightGreen
        case 5: return uiColorYellow
        case 6: return uiColorOrange
        case 7: return uiColorRed
        case 8: return uiColorPink
        case 9: return uiColorViolet
        case 10: return uiColorWhite
        }
        return "black"
    }
    function getStringColorSendsAll2(sendSw, colorId) {
        if (!sendSw)
            return "#6E6E6E"
        if (colorId === 0)
            return "#DEDEDE"
        return colorId === 10 ? "black" : "white"
    }
    function openSendPan(p) {
        pageChangeWithChModuleIndexParam(WvViewManager.KEditSendPanView, moduleIndex,
                                         payload ? payload.chid : 0, [p])
    }

    // The icons are built the first time the view shows: most strips never
    // show it, and hidden pages would build hundreds of icons for nothing.
    property bool m_shown: false
    onVisibleChanged: if (visible) m_shown = true
    Component.onCompleted: if (visible) m_shown = true
    Loader {
        objectName: "sendsAllIcons"
        anchors.fill: parent
        active: id_root.m_shown
        sourceComponent: Item {
            Repeater {
                model: 22
                KvSendsIconMix {
                    id: id_mix
                    objectName: "mixIcon" + index
                    x: 2 + 24 * (index % 4)
                    y: 21 + 32 * Math.floor(index / 4)
                    number: index + 1
                    isLinkL: index === 21 ? false : id_root.link[index + 39] === true
                    isLinkR: index === 0 ? false : id_root.link[index + 38] === true
                    readonly property int linkedIndex: isLinkR ? index - 1 : index
                    fixed: manager.bussFixed[index] === true
                    preMixCh: id_root.payload ? id_root.payload["sendPreMix" + (linkedIndex < 9 ? "0" : "") + (linkedIndex + 1)] === true
                                              : false
                    sendSw: id_root.payload ? id_root.payload["sendSwMix" + (linkedIndex < 9 ? "0" : "") + (linkedIndex + 1)] === true
                                            : false
                    ballColor: id_root.getColorSendsAll2(sendSw, mixColorList[linkedIndex])
                    numberColor: id_root.getStringColorSendsAll2(sendSw, mixColorList[linkedIndex])
                    readonly property bool disabled: id_root.chtype === CHANNEL.KTYPE_MIX
                                                     && (channels.id(id_root.chid) === index
                                                         || (isLinkR && channels.id(id_root.chid) === linkedIndex))
                    visible: !disabled
                    enabled: !disabled
                    onClicked: id_root.openSendPan(isLinkL ? index + 1 : index)
                }
            }
            Repeater {
                model: 4
                KvSendsIconFx {
                    objectName: "fxIcon" + model.index
                    x: 2 + 24 * index
                    y: 244
                    index: model.index
                    colorId: [fx1ModuleColor, fx2ModuleColor, fx3ModuleColor, fx4ModuleColor][model.index]
                    preMixCh: id_root.payload ? id_root.payload["sendPreFx" + (model.index + 1)] === true : false
                    sendSw: id_root.payload ? id_root.payload["sendSwMixFx" + (model.index + 1)] === true : false
                    ballColor: id_root.getColorSendsAll2(sendSw, colorId)
                    numberColor: id_root.getStringColorSendsAll2(sendSw, colorId)
                    readonly property bool disabled: id_root.chtype === CHANNEL.KTYPE_FXRTN
                                                     && channels.id(id_root.chid) === model.index
                    visible: !disabled
                    enabled: !disabled
                    onClicked: id_root.openSendPan(model.index + 22)
                }
            }
            KvSendsIconFx {
                objectName: "mainIcon"
                x: 2
                y: 298
                label: "LR"
                readonly property bool on: id_root.payload && id_root.payload.module
                                           ? id_root.payload.module.value(DID.KDID_StAsgn) !== 0 : false
                ballColor: id_root.getColorSendsAll2(on, mainModuleColor)
                numberColor: id_root.getStringColorSendsAll2(on, mainModuleColor)
                onClicked: id_root.openSendPan(29)
            }
        }
    }
    Rectangle { objectName: "leftLine"; width: 1; height: 330; color: "#2B2B2B" }
    Rectangle { objectName: "rightLine"; x: 99; width: 1; height: 330; color: "#2B2B2B" }
    Rectangle { y: 212; width: parent.width; height: 1; color: "#2B2B2B" }
    Rectangle { y: 275; width: parent.width; height: 1; color: "#2B2B2B" }
}

import QtQuick
import WvInputSource 1.0
import WvRouter 1.0
import WvChannel 1.0
import "WvOverviewTerminal.js" as Terminal

// Insert column of a CH, MIX or MAIN: where the loop leaves the main path, the
// port the insert send feeds (SEND), the source coming back (RETURN) and the
// INSERT switch; on a CH also the mini graphs and three metering marks. The
// screen runs updateInsertReturn and then updateInsertSend to fill the ports.
Item {
    id: id_root
    objectName: "WvOverviewInsert"
    width: 94
    height: 291

    property int instPoint: 0
    property bool instEnable: false
    property bool instVis: false
    property bool onMix: false
    property var module: null
    property var payload: null
    property bool stereoLink: false
    // The screen's layout code: 3, 4 and 5 put the fader next (no arrowhead).
    property int componentType: 0
    property var returnRouterType: InputSource.KTYPE_NONE
    property var returnSrcNum: 1
    property var returnRouterTypeR: InputSource.KTYPE_NONE
    property var returnSrcNumR: 1
    property var sendRouterType: ROUTER.KOUT_TYPE_NONE
    property var sendSrcNum: 1
    property var sendRouterTypeR: ROUTER.KOUT_TYPE_NONE
    property var sendSrcNumR: 1
    property bool sendMultiAssigned: false
    property bool sendMultiAssignedR: false
    property bool preEqMeteringOn: false
    property bool postEqMeteringOn: false
    property bool postCompMeteringOn: false

    signal instButtonClicked(bool flg)
    signal sendButtonClicked()
    signal returnButtonClicked()

    // Insert-return router output of a channel (0-based index within its type), or 0.
    function insertReturnOutput(router, chType, index) {
        switch (chType) {
        case CHANNEL.KTYPE_CH: return router.routerOut(ROUTER.KOUT_TYPE_INSRTN_CH, index + 1)
        case CHANNEL.KTYPE_MIX: return router.routerOut(ROUTER.KOUT_TYPE_INSRTN_MIX, index + 1)
        case CHANNEL.KTYPE_MainLR: return router.routerOut(ROUTER.KOUT_TYPE_INSRTN_MAIN, index + 1)
        }
        return 0
    }
    // Insert-send router input of a channel, or 0.
    function insertSendInput(inputSrc, chType, index) {
        switch (chType) {
        case CHANNEL.KTYPE_CH: return inputSrc.getRouterIn(InputSource.KTYPE_INSSEND_CH, index + 1)
        case CHANNEL.KTYPE_MIX: return inputSrc.getRouterIn(InputSource.KTYPE_INSSEND_MIX, index + 1)
        case CHANNEL.KTYPE_MainLR: return inputSrc.getRouterIn(InputSource.KTYPE_INSSEND_MAIN, index + 1)
        }
        return 0
    }
    // The return sources: router output → the router input feeding it → kind and
    // number. Other channel types change nothing; the right side only while linked.
    function updateInsertReturn(router, inputSrc, chType, index) {
        var out = insertReturnOutput(router, chType, index)
        if (out <= 0)
            return
        var routers = router.routers
        var source = out < routers.length ? routers[out] : 0
        returnRouterType = inputSrc.getType(source)
        returnSrcNum = inputSrc.getNumber(source)
        if (!stereoLink)
            return
        var outR = insertReturnOutput(router, chType, index + 1)
        var sourceR = outR > 0 && outR < routers.length ? routers[outR] : 0
        returnRouterTypeR = inputSrc.getType(sourceR)
        returnSrcNumR = inputSrc.getNumber(sourceR)
    }
    // The ports the insert send feeds, by the terminal search.
    function updateInsertSend(router, inputSrc, chType, index) {
        var r = insertSendInput(inputSrc, chType, index)
        var rR = stereoLink ? insertSendInput(inputSrc, chType, index + 1) : 0
        var found = Terminal.searchPair(router, r, rR, stereoLink,
                                        { srcNum: sendSrcNum, srcNumR: sendSrcNumR })
        sendRouterType = found.type
        sendSrcNum = found.srcNum
        sendMultiAssigned = found.multiAssigned
        if (!stereoLink)
            return
        sendRouterTypeR = found.typeR
        sendSrcNumR = found.srcNumR
        sendMultiAssignedR = found.multiAssignedR
    }

    readonly property string loopPicture: {
        if (onMix)
            return instEnable ? "arrow_insert_mix_on.png" : "arrow_insert_mix_off.png"
        if (instPoint === 0)
            return instEnable ? "arrow_insert_PreEQ.png" : "arrow_insert_PreEQ_off.png"
        if (instPoint === 1)
            return instEnable ? "arrow_insert_PreFader_on.png" : "arrow_insert_PreFader_off.png"
        return ""
    }
    readonly property color ink: instEnable ? "#000000" : "#FFFFFF"

    component Marker: Image {
        property bool on: false
        y: 4
        width: 20
        height: 51
        visible: !id_root.onMix
        source: on ? "qrc:/images/Edit/Overview/metering_on.png" : "qrc:/images/Edit/Overview/metering_off.png"
    }

    Image {
        objectName: "mainPath"
        x: -17
        y: 50
        source: "qrc:/images/Edit/Overview/" + (id_root.onMix ? "arrow6.png"
                : (id_root.componentType >= 3 && id_root.componentType <= 5 ? "arrow_insert_group_noHead.png"
                                                                             : "arrow_insert_group.png"))
    }
    // Where the loop takes the signal out of the main path.
    Rectangle {
        objectName: "pathCut"
        x: id_root.onMix ? -7 : (id_root.instPoint === 0 ? 16 : 94)
        y: 54
        width: id_root.onMix ? 95 : (id_root.instPoint === 0 ? 2 : 3)
        height: 8
        color: "black"
        visible: id_root.instEnable
    }
    Marker { objectName: "preEqMark"; x: 10; on: id_root.preEqMeteringOn }
    Marker { objectName: "postEqMark"; x: 50; on: id_root.postEqMeteringOn }
    Marker { objectName: "postCompMark"; x: 89; on: id_root.postCompMeteringOn }
    Image {
        objectName: "loopLines"
        x: id_root.onMix ? -10 : -9
        y: 59
        source: id_root.loopPicture === "" ? "" : "qrc:/images/Edit/Overview/" + id_root.loopPicture
        visible: id_root.loopPicture !== ""
    }
    WvOverviewGraph {
        objectName: "miniGraph"
        x: -10
        y: 43
        module: id_root.module
        payload: id_root.payload
        visible: !id_root.onMix
    }
    WvOverviewLinkButton {
        objectName: "sendButton"
        x: 12
        y: 91
        width: 70
        height: 52
        titleText: "SEND"
        isInput: false
        type: id_root.sendRouterType
        srcNum: id_root.sendSrcNum
        typeR: id_root.sendRouterTypeR
        srcNumR: id_root.sendSrcNumR
        multiAssigned: id_root.sendMultiAssigned
        multiAssignedR: id_root.sendMultiAssignedR
        stereoLink: id_root.stereoLink
        portName: manager.names.outputPort[manager.router.routerOut(type, srcNum)] ?? null
        portNameR: manager.names.outputPort[manager.router.routerOut(typeR, srcNumR)] ?? null
        onClicked: id_root.sendButtonClicked()
    }
    WvOverviewLinkButton {
        objectName: "returnButton"
        x: 12
        y: 149
        width: 70
        height: 52
        titleText: "RETURN"
        isInput: true
        type: id_root.returnRouterType
        srcNum: id_root.returnSrcNum
        typeR: id_root.returnRouterTypeR
        srcNumR: id_root.returnSrcNumR
        stereoLink: id_root.stereoLink
        portName: manager.names.inputPort[manager.inputSrcStatic.getRouterIn(type, srcNum)] ?? null
        portNameR: manager.names.inputPort[manager.inputSrcStatic.getRouterIn(typeR, srcNumR)] ?? null
        onClicked: id_root.returnButtonClicked()
    }
    Rectangle {
        objectName: "switchFrame"
        y: 211
        width: 94
        height: 79
        color: "transparent"
        radius: 3
        border.width: 1
        border.color: "#707070"
    }
    Rectangle {
        objectName: "insertSwitch"
        x: 12
        y: 225
        width: 70
        height: 44
        radius: 3
        color: id_root.instEnable ? "#22A1FF" : "#767676"
        visible: id_root.instVis
    }
    Text {
        objectName: "insertTitle"
        x: 19
        y: 229
        width: 56
        height: 22
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "INSERT"
        textFormat: Text.PlainText
        color: id_root.ink
        visible: id_root.instVis
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        font.pixelSize: 16
    }
    Text {
        objectName: "insertState"
        x: 37
        y: 251
        width: 20
        height: 17
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: id_root.instEnable ? "ON" : "OFF"
        textFormat: Text.PlainText
        color: id_root.ink
        visible: id_root.instVis
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        font.pixelSize: 12
    }
    MouseArea {
        objectName: "insertSwitchArea"
        x: 12
        y: 225
        width: 70
        height: 44
        enabled: id_root.instVis
        onClicked: id_root.instButtonClicked(!id_root.instEnable)
    }
}

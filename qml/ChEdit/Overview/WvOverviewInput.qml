import QtQuick
import WvDid 1.0
import WvViewManager 1.0
import WvInputSource 1.0
import "qrc:/qml/ChEdit/Input"
import "qrc:/qml/Home/Input/WvInputRules.js" as Rules

// First column of CH and ST IN: the input port, +48V switches and the analog
// gain of the input (both inputs of a pair), local or on a mounted stage box.
// Shows only; touches become signals for the screen.
Item {
    id: column
    objectName: "WvOverviewInput"
    width: 94
    height: 291

    property var inputSourceObj: null
    property var inputSourceObjR: null
    property bool padOn: false
    property bool padOnR: false
    property int inputLgain: 0
    property int inputRgain: 0
    property bool stereoLink: false
    property bool isInput: true
    property int routerType: InputSource.KTYPE_NONE
    property int srcNum: 0
    property int routerTypeR: InputSource.KTYPE_NONE
    property int srcNumR: 0
    property bool analogOn: false
    property bool analogOnR: false
    property bool lgreen: false
    property bool lorange: false
    property bool rgreen: false
    property bool rorange: false
    property int componentType: 0
    property bool meteringOn: false
    property bool isInputA: true
    // Counts changes of the sources' data, whose values do not notify.
    property int revision: 0
    property var viewmodel: viewManager.getViewModel(WvViewManager.KEditOverviewView, screenId)

    signal linkButtonClicked()
    signal phantomButtonClicked(bool flg)
    signal phantomButtonRClicked(bool flg)
    signal padButtonClicked(bool flg)
    signal padButtonRClicked(bool flg)

    // ---- stage-box lookup; the right side resolves only while linked
    readonly property var box: Rules.stageBox(routerType, srcNum, true, manager, null)
    readonly property var boxR: Rules.stageBox(routerTypeR, srcNumR, stereoLink, manager, null)
    readonly property int inputSourceType: routerType
    readonly property int inputSourceNumber: srcNum
    readonly property bool isTypeAoipSlot: Rules.isDanteKind(routerType)
    readonly property bool isTypeAoipSlotR: Rules.isDanteKind(routerTypeR)
    readonly property int inputSourceIndex: box.inputSourceIndex
    readonly property int inputSourceIndexR: boxR.inputSourceIndex
    readonly property var exDanteRouting: box.exDanteRouting
    readonly property int mountIndex: box.mountIndex
    readonly property int danteIndex: box.danteIndex
    readonly property var exDevice: box.exDevice
    readonly property int inputQl16index: box.inputQl16index
    readonly property bool isMounted: box.deviceMounted
    readonly property bool isMountedR: boxR.deviceMounted
    readonly property bool isQL16: box.deviceQL16
    readonly property bool isQL16R: boxR.deviceQL16
    readonly property bool isVirtual: box.deviceVirtual
    readonly property bool isVirtualR: boxR.deviceVirtual
    readonly property bool ql_pad: box.ql_pad
    readonly property bool ql_padR: boxR.ql_pad
    readonly property bool ql_phantom: box.ql_phantom
    readonly property bool ql_phantomR: boxR.ql_phantom
    readonly property bool ql_preAmpControl: box.ql_preAmpControl
    readonly property bool ql_preAmpControlR: boxR.ql_preAmpControl
    readonly property int ql_refLevel: box.ql_refLevel
    readonly property int ql_refLevelR: boxR.ql_refLevel
    readonly property int ql_digitalRefLevel: box.ql_digitalRefLevel
    readonly property int ql_digitalRefLevelR: boxR.ql_digitalRefLevel
    readonly property int ql_gain: box.ql_gain - Rules.referenceOffset(ql_refLevel, ql_digitalRefLevel)
    readonly property int ql_gainR: boxR.ql_gain - Rules.referenceOffset(ql_refLevelR, ql_digitalRefLevelR)

    readonly property bool gainVisible: analogOn || isQL16 || analogOnR || isQL16R
    readonly property bool rightPadShown: analogGain.rvisible

    function sourceValue(source, did) {
        var data = revision >= 0 && source ? source.data : null
        return data ? data.value(did) : 0
    }
    function portOf(source, type, number) {
        var ports = manager.names.inputPort
        var i = source ? source.getRouterIn(type, number) : 0
        return ports[i] ?? ports[0]
    }
    function keepGainVisible() {
        if (viewmodel)
            viewmodel.analogGainVisible = gainVisible
        else
            console.warn("WvOverviewInput: no overview view model")
    }

    onGainVisibleChanged: keepGainVisible()
    onViewmodelChanged: keepGainVisible()
    Component.onCompleted: keepGainVisible()
    Component.onDestruction: if (viewmodel) viewmodel.analogGainVisible = false
    // The input-gain encoder is lit only for a pre-amp this console controls.
    onQl_preAmpControlChanged: if (viewmodel) viewmodel.updateLedEncoder(true)
    onQl_preAmpControlRChanged: if (viewmodel) viewmodel.updateLedEncoder(true)

    Image {
        objectName: "arrow"
        x: 83
        y: 50
        visible: column.componentType !== 1 && column.componentType !== 2
        source: column.componentType === 6 ? "qrc:/images/Edit/Overview/arrow4.png" : "qrc:/images/Edit/Overview/arrow1.png"
    }
    Image {
        objectName: "meteringMark"
        x: 83
        y: 4
        source: column.meteringOn ? "qrc:/images/Edit/Overview/metering_on.png" : "qrc:/images/Edit/Overview/metering_off.png"
    }
    Rectangle {
        x: 47
        y: 61.5
        width: 1
        height: 150
        color: "#1265CB"
    }
    WvOverviewLinkButton {
        objectName: "linkButton"
        x: 12
        y: 33
        titleText: "INPUT"
        isInput: true
        type: column.routerType
        srcNum: column.srcNum
        typeR: column.routerTypeR
        srcNumR: column.srcNumR
        stereoLink: column.stereoLink
        isInputA: column.isInputA
        portName: column.portOf(column.inputSourceObj, column.routerType, column.srcNum)
        portNameR: column.portOf(column.inputSourceObjR, column.routerTypeR, column.srcNumR)
        onClicked: column.linkButtonClicked()
    }
    Rectangle {
        objectName: "phantomBox"
        x: 6
        y: 94
        width: 82
        height: 100
        radius: 5
        color: "#404040"
        WvPhantomPowerButtonMono {
            objectName: "phantomL"
            x: 6
            y: 4
            visible: column.analogOn || column.isQL16
            select: column.isQL16 ? column.ql_phantom : column.sourceValue(column.inputSourceObj, DID.KDID_PhantomSw) !== 0
            preampControl: column.analogOn || column.ql_preAmpControl
            folder: "qrc:/images/Edit/Overview/"
            type: column.stereoLink ? "L" : "M"
            onClicked: (newPhantom) => column.phantomButtonClicked(newPhantom)
        }
        WvPhantomPowerButtonMono {
            objectName: "phantomR"
            x: 6
            y: 53
            visible: (column.stereoLink && column.analogOnR) || column.isQL16R
            select: column.isQL16R ? column.ql_phantomR : column.sourceValue(column.inputSourceObjR, DID.KDID_PhantomSw) !== 0
            preampControl: column.analogOnR || column.ql_preAmpControlR
            folder: "qrc:/images/Edit/Overview/"
            type: "R"
            onClicked: (newPhantom) => column.phantomButtonRClicked(newPhantom)
        }
    }
    Rectangle {
        objectName: "gainBox"
        y: 200
        width: 94
        height: 91
        radius: 3
        color: "black"
        border.width: 1
        border.color: "#707070"
    }
    WvOverviewAnalogGain {
        id: analogGain
        y: 200
        // A network source takes the stage box's values, any other the local pre-amp's.
        lvisible: column.isTypeAoipSlot ? column.isQL16 : column.analogOn
        rvisible: column.stereoLink && (column.isTypeAoipSlotR ? column.isQL16R : column.analogOnR)
        stereo: column.stereoLink
        padOn: column.isTypeAoipSlot ? column.ql_pad : column.padOn
        padOnR: column.isTypeAoipSlotR ? column.ql_padR : column.padOnR
        inputLgain: column.isTypeAoipSlot ? column.ql_gain : column.inputLgain
        inputRgain: column.isTypeAoipSlotR ? column.ql_gainR : column.inputRgain
        lgreen: column.lgreen
        lorange: column.lorange
        rgreen: column.rgreen
        rorange: column.rorange
        isQL16: column.isQL16
        isQL16R: column.isQL16R
        ql16_noPreAmpControl: column.isTypeAoipSlot && !column.ql_preAmpControl
        ql16_noPreAmpControlR: column.isTypeAoipSlotR && !column.ql_preAmpControlR
        ql_refLevel: column.ql_refLevel
        ql_refLevelR: column.ql_refLevelR
        ql_digitalRefLevel: column.ql_digitalRefLevel
        ql_digitalRefLevelR: column.ql_digitalRefLevelR
    }
    Item {
        objectName: "gainDrag"
        y: 200
        width: 94
        height: 91
        WvOverviewDragArea {
            position: 0
            // Over the PAD buttons: the right one while it shows, stage-box
            // inputs included (their pad is switched through setPadR too).
            MouseArea {
                objectName: "padTouchL"
                x: 1
                y: 16
                width: 44
                height: 36
                onClicked: column.padButtonClicked(!analogGain.padOn)
            }
            MouseArea {
                objectName: "padTouchR"
                x: 49
                y: 16
                width: 44
                height: 36
                enabled: column.rightPadShown
                onClicked: column.padButtonRClicked(!analogGain.padOnR)
            }
        }
    }
}

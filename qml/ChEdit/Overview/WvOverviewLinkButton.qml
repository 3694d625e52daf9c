import QtQuick
import WvRouter 1.0
import WvInputSource 1.0

// The port a point of the signal path meets: one port, or the two of a linked
// pair side by side. Shows only; a tap anywhere tells the owner.
Item {
    id: button
    objectName: "WvOverviewLinkButton"
    width: 70
    height: 52

    property string titleText: "INPUT"
    property bool isInput: true
    property bool stereoLink: false
    property var type: isInput ? InputSource.KTYPE_NONE : ROUTER.KOUT_TYPE_NONE
    property int srcNum: 0
    readonly property var typeL: type
    readonly property int srcNumL: srcNum
    property var typeR: isInput ? InputSource.KTYPE_NONE : ROUTER.KOUT_TYPE_NONE
    property int srcNumR: 0
    property bool multiAssigned: false
    property bool multiAssignedR: false
    property bool isInputA: true
    property var portName: manager.names.inputPort[0]
    property var portNameR: manager.names.inputPort[0]

    readonly property bool isMounted: portName ? portName.isMounted === true : false
    readonly property int unitId: portName ? portName.unitId : 0
    readonly property bool isVirtual: portName ? portName.isVirtual === true : false
    readonly property int qlPortNum: portName ? portName.sbPortNum : 0
    readonly property bool isMountedR: portNameR ? portNameR.isMounted === true : false
    readonly property int unitIdR: portNameR ? portNameR.unitId : 0
    readonly property bool isVirtualR: portNameR ? portNameR.isVirtual === true : false
    readonly property int qlPortNumR: portNameR ? portNameR.sbPortNum : 0

    signal clicked()

    function isNoAssign(t) {
        return isInput ? t === InputSource.KTYPE_NONE : t === ROUTER.KOUT_TYPE_NONE
    }

    function getTypeTextForStereo(t, number) {
        if (isInput) {
            switch (t) {
            case InputSource.KTYPE_ML: return "AN"
            case InputSource.KTYPE_ST_IN: return "ST " + Math.ceil(number / 2)
            case InputSource.KTYPE_MEMORY_PLAYER: return "PL"
            case InputSource.KTYPE_BLUETOOTH: return "BT"
            case InputSource.KTYPE_AOIP: return "DA"
            case InputSource.KTYPE_SLOT1: return "S1"
            case InputSource.KTYPE_SLOT2: return "S2"
            case InputSource.KTYPE_USB: return "USB"
            }
            return ""
        }
        switch (t) {
        case ROUTER.KOUT_TYPE_ANAOUT: return "AN"
        case ROUTER.KOUT_TYPE_USB: return "USB"
        case ROUTER.KOUT_TYPE_AOIP: return "DA"
        case ROUTER.KOUT_TYPE_SLOT1: return "S1"
        case ROUTER.KOUT_TYPE_SLOT2: return "S2"
        }
        return ""
    }

    function getNumberTextForStereo(t, number) {
        if (isInput && (t === InputSource.KTYPE_ST_IN || t === InputSource.KTYPE_MEMORY_PLAYER
                        || t === InputSource.KTYPE_BLUETOOTH))
            return number % 2 === 1 ? "L" : "R"
        return String(number)
    }

    // Dante and option-card ports of either side; only they can be virtual.
    function isNetworkKind(t) {
        if (isInput)
            return t === InputSource.KTYPE_AOIP || t === InputSource.KTYPE_SLOT1 || t === InputSource.KTYPE_SLOT2
        return t === ROUTER.KOUT_TYPE_AOIP || t === ROUTER.KOUT_TYPE_SLOT1 || t === ROUTER.KOUT_TYPE_SLOT2
    }

    function networkKindText(t) {
        if (!isNetworkKind(t))
            return ""
        return t === (isInput ? InputSource.KTYPE_AOIP : ROUTER.KOUT_TYPE_AOIP) ? "DA"
             : t === (isInput ? InputSource.KTYPE_SLOT1 : ROUTER.KOUT_TYPE_SLOT1) ? "S1" : "S2"
    }

    function to2digits(unit) {
        return (Math.floor(unit / 16) + 1) + "-" + (unit % 16 + 1)
    }

    // Regular, condensed, then extra-condensed shrinking by 1 px; a text that
    // fits at no size stops at 1 px instead of looping.
    function updateText(obj, orgFontSize) {
        if (!obj)
            return
        obj.font.pixelSize = orgFontSize
        obj.font.family = _fontFamilyName
        obj.font.styleName = _fontStyleName
        if (obj.implicitWidth <= obj.width)
            return
        obj.font.family = _condFontFamilyName
        obj.font.styleName = _condFontStyleName
        if (obj.implicitWidth <= obj.width)
            return
        obj.font.family = _extCondFontFamilyName
        obj.font.styleName = _extCondFontStyleName
        while (obj.implicitWidth > obj.width && obj.font.pixelSize > 1)
            obj.font.pixelSize = obj.font.pixelSize - 1
    }

    Image {
        objectName: "background"
        source: "qrc:/images/Edit/Overview/" + (button.isInputA ? (button.stereoLink ? "LinkButtonStereo.png" : "linkButton.png")
                                                                 : (button.stereoLink ? "input-B_st.png" : "input-B_mono.png"))
    }
    Text {
        objectName: "title"
        x: 4
        y: button.isMounted || button.stereoLink ? -2 : 0
        width: 38
        height: 17
        text: button.titleText
        textFormat: Text.PlainText
        color: button.isInputA ? "#F7F7F7" : "black"
        font.family: "Noto Sans"
        font.pixelSize: 12
        font.bold: true
    }

    Loader {
        objectName: "content"
        sourceComponent: button.stereoLink ? stereoLayout : (button.isMounted ? mountedLayout : monoLayout)
    }
    Loader {
        objectName: "overlayL"
        x: 0
        y: 10
        active: button.stereoLink && button.isMounted
        sourceComponent: overlay
        property var kind: button.typeL
        property int number: button.srcNumL
        property int unit: button.unitId
    }
    Loader {
        objectName: "overlayR"
        x: 36
        y: 10
        active: button.stereoLink && button.isMountedR
        sourceComponent: overlay
        property var kind: button.typeR
        property int number: button.srcNumR
        property int unit: button.unitIdR
    }
    MouseArea {
        objectName: "touch"
        anchors.fill: parent
        onClicked: button.clicked()
    }
    Image {
        objectName: "multiL"
        x: button.stereoLink ? 20 : 55
        y: 54
        visible: button.multiAssigned
        source: "qrc:/images/Edit/Overview/multi.png"
    }
    Image {
        objectName: "multiR"
        x: 55
        y: 54
        visible: button.stereoLink && button.multiAssignedR
        source: "qrc:/images/Edit/Overview/multi.png"
    }

    Component {
        id: monoLayout
        Item {
            width: 70
            height: 52
            Text {
                objectName: "kindText"
                x: 4
                y: 15
                width: 70
                height: 19
                text: button.portName ? button.portName.fixedShortName : ""
                textFormat: Text.PlainText
                color: "#F7F7F7"
                font.family: "Noto Sans"
                font.pixelSize: 12
                font.bold: true
            }
            Text {
                id: monoName
                objectName: "nameText"
                y: 31
                width: 70
                height: 19
                text: button.portName ? button.portName.userName : ""
                textFormat: Text.PlainText
                color: "#F7F7F7"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.bold: true
                onTextChanged: button.updateText(monoName, 14)
                Component.onCompleted: button.updateText(monoName, 14)
            }
        }
    }

    Component {
        id: mountedLayout
        Item {
            width: 70
            height: 52
            Rectangle {
                y: 13
                width: 70
                height: 12
                color: "#3b3b3b"
                Text {
                    objectName: "kindText"
                    x: 4
                    height: 12
                    verticalAlignment: Text.AlignVCenter
                    text: button.portName ? button.portName.fixedShortName : ""
                    textFormat: Text.PlainText
                    color: "#ACACAC"
                    font.family: "Noto Sans"
                    font.pixelSize: 12
                    font.bold: true
                }
            }
            Rectangle {
                y: 25
                width: 70
                height: 14
                color: "#000000"
                Text {
                    objectName: "stageBoxText"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: button.portName ? button.portName.fixedSbShortName : ""
                    textFormat: Text.PlainText
                    color: "#F7F7F7"
                    font.family: "Noto Sans"
                    font.pixelSize: 10
                    font.bold: true
                }
            }
            Text {
                id: mountedName
                objectName: "nameText"
                y: 39
                width: 70
                height: 13
                text: button.portName ? button.portName.userName : ""
                textFormat: Text.PlainText
                color: "#F7F7F7"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.bold: true
                onTextChanged: button.updateText(mountedName, 13)
                Component.onCompleted: button.updateText(mountedName, 13)
            }
            Image {
                objectName: "vMark"
                x: 62
                y: 24
                visible: button.isVirtual
                source: "qrc:/images/Edit/Input/Vmark.png"
            }
        }
    }

    Component {
        id: stereoLayout
        Item {
            width: 70
            height: 52
            Repeater {
                model: 2
                Item {
                    id: side
                    readonly property bool isRight: index === 1
                    readonly property var kind: isRight ? button.typeR : button.typeL
                    readonly property int number: isRight ? button.srcNumR : button.srcNumL
                    readonly property bool mounted: isRight ? button.isMountedR : button.isMounted
                    readonly property bool assigned: !button.isNoAssign(kind)
                    objectName: isRight ? "sideR" : "sideL"
                    x: isRight ? 43 : 9
                    width: 18
                    height: 52
                    Text {
                        objectName: "kindText"
                        y: 18
                        width: 18
                        height: 17
                        visible: side.assigned
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: button.getTypeTextForStereo(side.kind, side.number)
                        textFormat: Text.PlainText
                        color: "#F7F7F7"
                        font.family: "Noto Sans"
                        font.pixelSize: 12
                        font.bold: true
                    }
                    Text {
                        objectName: "numberText"
                        y: side.mounted ? 33 : 30
                        width: 18
                        height: 22
                        visible: side.assigned
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: side.mounted ? String(side.isRight ? button.qlPortNumR : button.qlPortNum)
                                           : button.getNumberTextForStereo(side.kind, side.number)
                        textFormat: Text.PlainText
                        color: "#F7F7F7"
                        font.family: "Noto Sans"
                        font.pixelSize: 16
                        font.bold: true
                    }
                }
            }
            Image {
                objectName: "vMarkL"
                x: -8
                y: 36
                visible: button.isNetworkKind(button.typeL) && button.isVirtual
                source: "qrc:/images/Edit/Input/Vmark.png"
            }
            Image {
                objectName: "vMarkR"
                x: 62
                y: 36
                visible: button.isNetworkKind(button.typeR) && button.isVirtualR
                source: "qrc:/images/Edit/Input/Vmark.png"
            }
        }
    }

    // Stage-box plate of one side of the stereo layout; the loader hands the
    // side's kind, number and unit.
    Component {
        id: overlay
        Image {
            id: plate
            readonly property var side: parent
            source: "qrc:/images/Edit/Overview/backgroundForQL.png"
            Rectangle {
                y: 2
                width: 34
                height: 12
                color: "#3B3B3B"
                // Kind at the band's left, the network channel beside it at x 18.
                Text {
                    objectName: "netKindText"
                    width: 16
                    height: 12
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: button.networkKindText(plate.side.kind)
                    textFormat: Text.PlainText
                    color: "#ACACAC"
                    font.family: _extCondFontFamilyName
                    font.styleName: _extCondFontStyleName
                    font.pixelSize: 12
                }
            }
            Text {
                objectName: "netNumberText"
                x: 18
                text: String(plate.side.number)
                textFormat: Text.PlainText
                color: "#ACACAC"
                font.family: _extCondFontFamilyName
                font.styleName: _extCondFontStyleName
                font.pixelSize: 12
            }
            Text {
                id: unitText
                objectName: "unitText"
                x: 12
                y: 14
                text: button.to2digits(plate.side.unit)
                textFormat: Text.PlainText
                color: "#F7F7F7"
                font.family: text.length === 5 ? _extCondFontFamilyName : text.length === 4 ? _condFontFamilyName : _fontFamilyName
                font.styleName: text.length === 5 ? _extCondFontStyleName : text.length === 4 ? _condFontStyleName : _fontStyleName
                font.pixelSize: 10
            }
        }
    }
}

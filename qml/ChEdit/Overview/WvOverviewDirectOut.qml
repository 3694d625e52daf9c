import QtQuick
import WvDid 1.0
import WvChannel 1.0
import WvInputSource 1.0
import WvChEditOverviewViewModel 1.0

// Direct-out column of CH: the DIRECT OUT switch, the OUTPUT button naming the
// ports the direct out feeds, and the trim as text and knob. Dragging over the
// lower box turns the encoder of the trim.
Item {
    id: column
    objectName: "WvOverviewDirectOut"
    width: 94
    height: 291

    property bool directOutOn: false
    // Tenths of a dB, -200 .. 200.
    property int dataValue: 100
    property bool stereoLink: false
    property int componentType: 0
    property int channelType: CHANNEL.KTYPE_CH
    // The channel's number within its type, from 0.
    property int channelId: 0

    readonly property alias routerType: search.type
    readonly property alias srcNum: search.srcNum
    readonly property alias routerTypeR: search.typeR
    readonly property alias srcNumR: search.srcNumR
    readonly property alias multiAssigned: search.multiAssigned
    readonly property alias multiAssignedR: search.multiAssignedR
    readonly property alias terminalSearch: search

    signal directOutButtonClicked(bool flg)
    signal linkButtonClicked()

    // Router input 345 + i of CH i's direct out; none for other types.
    function directOutRouterIn(index) {
        return channelType === CHANNEL.KTYPE_CH ? manager.inputSrcStatic.getRouterIn(InputSource.KTYPE_DIRECT_OUT, index + 1) : -1
    }
    function outputPort(type, number) {
        var ports = manager.names.outputPort
        return ports[manager.router.routerOut(type, number)] ?? ports[0]
    }
    function trimText(v) {
        return (v / 10).toFixed(1)
    }

    WvOverviewTerminalSearch {
        id: search
        routerIn: column.directOutRouterIn(column.channelId)
        routerInR: column.directOutRouterIn(column.channelId + 1)
        stereoLink: column.stereoLink
    }

    Image {
        objectName: "arrow"
        x: 84
        y: 50
        width: 31.5
        visible: column.componentType === 3
        source: "qrc:/images/Edit/Overview/arrow1.png"
    }
    Rectangle {
        x: 47
        y: 61.5
        width: 1
        height: 150
        color: "#1265CB"
    }
    Image {
        objectName: "directOutButton"
        x: 12
        y: 33
        source: column.directOutOn ? "qrc:/images/Edit/Overview/DIRECT OUT_on.png" : "qrc:/images/Edit/Overview/DIRECT OUT.png"
        MouseArea {
            anchors.fill: parent
            onClicked: column.directOutButtonClicked(!column.directOutOn)
        }
    }
    WvOverviewLinkButton {
        objectName: "linkButton"
        x: 12
        y: 91
        titleText: "OUTPUT"
        isInput: false
        type: search.type
        srcNum: search.srcNum
        typeR: search.typeR
        srcNumR: search.srcNumR
        multiAssigned: search.multiAssigned
        multiAssignedR: search.multiAssignedR
        stereoLink: column.stereoLink
        portName: column.outputPort(search.type, search.srcNum)
        portNameR: column.outputPort(search.typeR, search.srcNumR)
        onClicked: column.linkButtonClicked()
    }
    Image {
        objectName: "trimBox"
        y: 211
        source: "qrc:/images/Edit/Overview/directOutBG.png"
        WvOverviewDragArea {
            target: WvChEditOverviewViewModel.KDirectOutTrim
        }
    }
    component Title: Text {
        textFormat: Text.PlainText
        color: "#FFFFFF"
        opacity: column.directOutOn ? 1 : 0.4
        font.family: "Noto Sans"
        font.pixelSize: 12
        font.bold: true
    }
    Title {
        objectName: "titleDirectOut"
        x: 11
        y: 212
        width: 72
        height: 17
        text: "DIRECT OUT"
    }
    Title {
        objectName: "titleTrim"
        x: 4
        y: 229
        width: 31
        height: 17
        text: "TRIM"
    }
    Text {
        objectName: "value"
        x: 52
        y: 228.05
        width: 39
        height: 23
        horizontalAlignment: Text.AlignRight
        text: column.trimText(column.dataValue)
        textFormat: Text.PlainText
        color: "#898989"
        font.family: "Noto Sans"
        font.pixelSize: 17
        font.bold: true
    }
    Text {
        objectName: "unit"
        x: 75
        y: 246.41
        width: 14
        height: 14
        text: "dB"
        textFormat: Text.PlainText
        color: "#898989"
        font.family: "Noto Sans"
        font.pixelSize: 10
        font.bold: true
    }
    WvOverviewDirectOutKnob {
        objectName: "knob"
        x: 31.3
        y: 249.44
        center: 4.71
        value: 5.07 * Math.trunc(column.dataValue) / 400
    }
    Rectangle {
        objectName: "veil"
        x: 25
        y: 248
        width: 41
        height: 34
        color: "#000000"
        opacity: 0.3
        visible: !column.directOutOn
    }
}

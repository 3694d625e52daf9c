import QtQuick
import WvDid 1.0
import WvChannel 1.0
import WvInputSource 1.0

// Last column of MIX and MAIN L/R: the output port the bus feeds, found by the
// terminal search and named on the OUTPUT button.
Item {
    id: column
    objectName: "WvOverviewOutput"
    width: 94
    height: 291

    property int channelType: CHANNEL.KTYPE_MIX
    // The bus number within its type, from 0.
    property int channelId: 0
    property bool stereoLink: false
    property bool meteringOn: false
    // The module (WvModule); its port-label choice renames the ports.
    property var module: null

    readonly property alias routerType: search.type
    readonly property alias srcNum: search.srcNum
    readonly property alias routerTypeR: search.typeR
    readonly property alias srcNumR: search.srcNumR
    readonly property alias multiAssigned: search.multiAssigned
    readonly property alias multiAssignedR: search.multiAssignedR
    readonly property alias terminalSearch: search

    // The port button's tap is linkButtonClicked; the column has no other touch
    // that would raise outputButtonClicked.
    signal outputButtonClicked()
    signal linkButtonClicked()

    function busRouterIn(number) {
        var kind = channelType === CHANNEL.KTYPE_MIX ? InputSource.KTYPE_MIX
                 : channelType === CHANNEL.KTYPE_MainLR ? InputSource.KTYPE_MAIN : InputSource.KTYPE_NONE
        return kind === InputSource.KTYPE_NONE ? -1 : manager.inputSrcStatic.getRouterIn(kind, number)
    }
    function outputPort(type, number) {
        var ports = manager.names.outputPort
        return ports[manager.router.routerOut(type, number)] ?? ports[0]
    }

    WvOverviewTerminalSearch {
        id: search
        routerIn: column.busRouterIn(column.channelId + 1)
        routerInR: column.busRouterIn(column.channelId + 2)
        stereoLink: column.stereoLink
    }
    // The port-label choice of the module: a change re-reads the ports.
    property int selectPortForLabel: -1
    Connections {
        target: column.module
        function onModuleChanged() {
            var payload = column.module ? column.module.module : null
            var v = payload ? payload.value(DID.KDID_SelectPortForLabel) : 0
            if (v !== column.selectPortForLabel) {
                column.selectPortForLabel = v
                search.update()
            }
        }
    }

    Image {
        objectName: "arrow"
        x: 83
        y: 55
        source: "qrc:/images/Edit/Overview/arrow3.png"
    }
    WvOverviewLinkButton {
        objectName: "linkButton"
        x: 12
        y: 33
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
        objectName: "meteringMark"
        x: 76
        y: 4
        source: column.meteringOn ? "qrc:/images/Edit/Overview/metering_on.png" : "qrc:/images/Edit/Overview/metering_off.png"
    }
    Rectangle {
        objectName: "knobBox"
        y: 211
        width: 94
        height: 79
        radius: 3
        color: "transparent"
        border.width: 1
        border.color: "#707070"
    }
}

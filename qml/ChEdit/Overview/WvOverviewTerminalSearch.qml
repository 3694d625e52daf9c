import QtQuick
import "WvOverviewTerminal.js" as Terminal

// The output ports fed by a router input (and, for a linked pair, by the next
// channel's), kept current: searched again when the router's table, the inputs
// or the link change, or on `update()`.
QtObject {
    id: search

    property var router: manager.router
    // -1 or less: nothing to search (a channel type without this signal).
    property int routerIn: -1
    property int routerInR: -1
    property bool stereoLink: false

    property int type: Terminal.KOUT_TYPE_NONE
    property int srcNum: 0
    property bool multiAssigned: false
    property int typeR: Terminal.KOUT_TYPE_NONE
    property int srcNumR: 0
    property bool multiAssignedR: false

    function update() {
        var r = Terminal.searchPair(router, routerIn, routerInR, stereoLink, { srcNum: srcNum, srcNumR: srcNumR })
        type = r.type
        srcNum = r.srcNum
        multiAssigned = r.multiAssigned
        typeR = r.typeR
        srcNumR = r.srcNumR
        multiAssignedR = r.multiAssignedR
    }

    onRouterChanged: update()
    onRouterInChanged: update()
    onRouterInRChanged: update()
    onStereoLinkChanged: update()
    Component.onCompleted: update()

    property Connections routerWatch: Connections {
        target: search.router
        function onRoutersChanged() { search.update() }
    }
}

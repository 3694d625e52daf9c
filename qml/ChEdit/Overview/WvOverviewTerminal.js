.pragma library

// Which output ports a router input feeds, for the overview's output-side
// port buttons (bus output, direct out, insert send).

// Output kinds in the order the button names them, as WvRouter::OutputType
// values (USB 0, Dante 1, slot 1 2, slot 2 3, analog 4, none 13).
const KOUT_TYPE_NONE = 13
const searchOrder = [4, 1, 2, 3, 0]

// First port fed by `routerIn` in the order analog, Dante, slot 1, slot 2,
// USB; any further port sets `multi`. With no hit the kind is none and the
// number stays `number`. Router outputs past the end of `routers` feed nothing.
function search(router, routers, routerIn, number) {
    var r = { type: KOUT_TYPE_NONE, srcNum: number === undefined ? 0 : number, multi: false }
    if (!router || !routers || routerIn === undefined || routerIn === null || routerIn <= 0)
        return r
    var found = false
    for (var k = 0; k < searchOrder.length; ++k) {
        var kind = searchOrder[k]
        var count = router.routerOutNum(kind)
        var first = router.routerOut(kind, 1)
        for (var ch = 1; ch <= count; ++ch) {
            var o = first + ch - 1
            if (o < 0 || o >= routers.length || routers[o] !== routerIn)
                continue
            if (found) {
                r.multi = true
                return r
            }
            found = true
            r.type = kind
            r.srcNum = ch
        }
    }
    return r
}

// Both sides of a module: the right side only for a linked pair, from the
// router input of the next channel; an unlinked module's right side is none.
function searchPair(router, routerIn, routerInR, linked, previous) {
    var routers = router ? router.routers : null
    var p = previous || {}
    var left = search(router, routers, routerIn, p.srcNum)
    var right = linked ? search(router, routers, routerInR, p.srcNumR)
                       : { type: KOUT_TYPE_NONE, srcNum: p.srcNumR === undefined ? 0 : p.srcNumR, multi: false }
    return { type: left.type, srcNum: left.srcNum, multiAssigned: left.multi,
             typeR: right.type, srcNumR: right.srcNum, multiAssignedR: right.multi }
}

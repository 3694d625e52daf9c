import QtQuick
import QtTest
import WvRouter 1.0
import WvInputSource 1.0
import "qrc:/qml/ChEdit/Overview"

// The insert column (switch, path cut, loop pictures, metering marks, the
// return and send look-ups), the insert point button and its popup.
OverviewScope {
    id: scope

    Component { id: insertComponent; WvOverviewInsert {} }
    Component { id: buttonComponent; WvInsertPointButton {} }
    Component { id: popupComponent; WvInsertPointPopup {} }
    Component { id: spyComponent; SignalSpy {} }
    Component { id: routerComponent; ROUTER {} }
    Component { id: sourceComponent; InputSource {} }
    Component { id: portComponent; QtObject {
        property string name: ""
        property string shortName: ""
        property string fixedShortName: ""
        property string userName: ""
        property string fixedQlShortName: ""
        property string fixedSbName: ""
        property bool isMounted: false
        property bool isVirtual: false
        property int unitId: 0
        property int qlPortNum: 0
        property int sbPortNum: 0
    } }

    function ports(n) {
        var list = []
        for (var i = 0; i < n; ++i)
            list.push(portComponent.createObject(scope, { name: "P" + i, shortName: "P" + i, fixedShortName: "P" + i }))
        return list
    }

    TestCase {
        name: "OverviewInsert"
        when: windowShown

        property var router: null
        property var source: null

        function init() {
            router = routerComponent.createObject(scope)
            source = sourceComponent.createObject(scope)
            manager.router = router
            manager.inputSrcStatic = source
            manager.names.inputPort = scope.ports(500)
            manager.names.outputPort = scope.ports(430)
        }
        function named(item, name) {
            var hit = scope.findNamed(item, name)
            verify(hit, name)
            return hit
        }
        function make(props) {
            var c = createTemporaryObject(insertComponent, scope, Object.assign({ instVis: true,
                module: overviewFactory.module(0), payload: null }, props || {}))
            verify(c)
            return c
        }
        function picture(item) {
            var s = item.source.toString()
            return s.substring(s.lastIndexOf("/") + 1)
        }

        function test_switchAndCut_data() {
            return [
                { tag: "off", on: false, point: 0, cut: false, colour: "#767676", ink: "#FFFFFF", state: "OFF",
                  loop: "arrow_insert_PreEQ_off.png" },
                { tag: "PRE EQ on", on: true, point: 0, cut: true, x: 16, w: 2, colour: "#22A1FF", ink: "#000000",
                  state: "ON", loop: "arrow_insert_PreEQ.png" },
                { tag: "PRE FADER on", on: true, point: 1, cut: true, x: 94, w: 3, colour: "#22A1FF", ink: "#000000",
                  state: "ON", loop: "arrow_insert_PreFader_on.png" },
                { tag: "PRE FADER off", on: false, point: 1, cut: false, colour: "#767676", ink: "#FFFFFF", state: "OFF",
                  loop: "arrow_insert_PreFader_off.png" },
                { tag: "MIX on", on: true, point: 0, mix: true, cut: true, x: -7, w: 95, colour: "#22A1FF", ink: "#000000",
                  state: "ON", loop: "arrow_insert_mix_on.png" },
                { tag: "MIX off", on: false, point: 1, mix: true, cut: false, colour: "#767676", ink: "#FFFFFF",
                  state: "OFF", loop: "arrow_insert_mix_off.png" },
            ]
        }
        function test_switchAndCut(data) {
            var c = make({ instEnable: data.on, instPoint: data.point, onMix: data.mix === true })
            var cut = named(c, "pathCut")
            compare(cut.visible, data.cut)
            if (data.cut) {
                compare(cut.x, data.x)
                compare(cut.width, data.w)
            }
            verify(Qt.colorEqual(named(c, "insertSwitch").color, data.colour))
            verify(Qt.colorEqual(named(c, "insertTitle").color, data.ink))
            compare(named(c, "insertState").text, data.state)
            compare(picture(named(c, "loopLines")), data.loop)
            compare(named(c, "miniGraph").visible, data.mix !== true)
            compare(named(c, "preEqMark").visible, data.mix !== true)
            var spy = createTemporaryObject(spyComponent, scope, { target: c, signalName: "instButtonClicked" })
            mouseClick(named(c, "insertSwitchArea"))
            compare(spy.signalArguments[0][0], !data.on)
        }

        function test_meteringMarks_data() {
            return [
                { tag: "PRE EQ", props: { preEqMeteringOn: true }, on: [true, false, false] },
                { tag: "POST EQ", props: { postEqMeteringOn: true }, on: [false, true, false] },
                { tag: "PRE FADER", props: { postCompMeteringOn: true }, on: [false, false, true] },
                { tag: "other", props: {}, on: [false, false, false] },
            ]
        }
        function test_meteringMarks(data) {
            var c = make(data.props)
            var lit = ["preEqMark", "postEqMark", "postCompMark"].map(n => picture(named(c, n)) === "metering_on.png")
            compare(lit, data.on)
        }

        function test_mainPathByLayout() {
            compare(picture(named(make({ componentType: 0 }), "mainPath")), "arrow_insert_group.png")
            compare(picture(named(make({ componentType: 4 }), "mainPath")), "arrow_insert_group_noHead.png")
            compare(picture(named(make({ onMix: true }), "mainPath")), "arrow6.png")
        }

        // Return: insert-return output → the router input feeding it → kind and number.
        function test_returnLookup() {
            var c = make({ stereoLink: true })
            router.setRouter(5, 3)          // CH 5 return: analog in 3
            router.setRouter(6, 0)          // CH 6 return: nothing
            c.updateInsertReturn(router, source, 0, 4)
            compare(c.returnRouterType, InputSource.KTYPE_ML)
            compare(c.returnSrcNum, 3)
            compare(c.returnRouterTypeR, InputSource.KTYPE_NONE)
            compare(named(c, "returnButton").type, InputSource.KTYPE_ML)
            compare(named(c, "returnButton").typeR, InputSource.KTYPE_NONE)
            router.setRouter(87, 70)        // MAIN L: Dante 6
            router.setRouter(88, 71)
            c.updateInsertReturn(router, source, 4, 0)
            compare([c.returnRouterType, c.returnSrcNum, c.returnRouterTypeR, c.returnSrcNumR],
                    [InputSource.KTYPE_AOIP, 6, InputSource.KTYPE_AOIP, 7])
            // Other channel types change nothing.
            c.updateInsertReturn(router, source, 1, 0)
            compare(c.returnSrcNum, 6)
        }

        function test_sendLookup() {
            var c = make({ stereoLink: true })
            var send = source.getRouterIn(InputSource.KTYPE_INSSEND_CH, 1)
            router.setRouter(router.routerOut(ROUTER.KOUT_TYPE_AOIP, 7), send)
            router.setRouter(router.routerOut(ROUTER.KOUT_TYPE_ANAOUT, 3), send)
            router.setRouter(router.routerOut(ROUTER.KOUT_TYPE_USB, 2), send + 1)
            c.updateInsertSend(router, source, 0, 0)
            compare([c.sendRouterType, c.sendSrcNum, c.sendMultiAssigned], [ROUTER.KOUT_TYPE_ANAOUT, 3, true])
            compare([c.sendRouterTypeR, c.sendSrcNumR, c.sendMultiAssignedR], [ROUTER.KOUT_TYPE_USB, 2, false])
            router.setRouter(router.routerOut(ROUTER.KOUT_TYPE_AOIP, 7), 0)
            router.setRouter(router.routerOut(ROUTER.KOUT_TYPE_ANAOUT, 3), 0)
            c.updateInsertSend(router, source, 0, 0)
            compare([c.sendRouterType, c.sendMultiAssigned], [ROUTER.KOUT_TYPE_NONE, false])
        }

        function test_pointButton() {
            var b = createTemporaryObject(buttonComponent, scope, { type: 1 })
            compare(named(b, "pointText").text, "PRE FADER")
            b.type = 0
            compare(named(b, "pointText").text, "PRE EQ")
            b.type = 2
            compare(named(b, "pointText").text, "")
            verify(picture(named(b, "triangle")) === "dyn_triangle.png")
            b.popup = true
            verify(picture(named(b, "triangle")) === "dyn_triangle_down.png")
            var spy = createTemporaryObject(spyComponent, scope, { target: b, signalName: "clicked" })
            mouseClick(b)
            compare(spy.count, 1)
        }

        function test_popup() {
            var p = createTemporaryObject(popupComponent, scope, { type: 1 })
            var spy = createTemporaryObject(spyComponent, scope, { target: p, signalName: "buttonClicked" })
            p.open()
            tryCompare(p, "opened", true)
            var eq = named(p.contentItem, "pointButton0"), fader = named(p.contentItem, "pointButton1")
            compare(picture(eq), "PRE EQ_select.png")
            compare(picture(fader), "PRE FADER_ON_select.png")
            mousePress(fader, 50, 18)
            compare(picture(fader), "PRE FADER_ON.png")
            mouseRelease(fader, 50, 18)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 1, "the current point is written again")
            verify(p.opened, "the screen closes it")
            mouseClick(named(p.contentItem, "marginArea"), 4, 130)
            compare(spy.count, 1)
            tryCompare(p, "visible", false)
        }
    }
}

import QtQuick
import QtTest
import "qrc:/qml/Home"
import "qrc:/qml"

// Home strips on real module objects: sections by type, meters, indicators,
// name plates and the DCA list.
HomeScope {
    id: scope

    Component { id: blockComponent; WvBlock {} }
    Component { id: metersComponent; WvMeters {} }
    Component { id: dcaComponent; WvDca {} }
    Component { id: nameComponent; WvName {} }
    Component { id: indicatorsComponent; WvIndicators {} }
    Component { id: homeComponent; WvHome {} }

    function findNamed(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        var kids = item.children
        for (var i = 0; i < kids.length; ++i) {
            var hit = findNamed(kids[i], name)
            if (hit)
                return hit
        }
        return null
    }
    function addModule(chid, values) {
        var m = homeFactory.module(chid, values || {})
        scope.manager.modules[chid] = m
        return m
    }

    TestCase {
        name: "HomeStrips"
        when: windowShown

        function init() {
            scope.manager.modules = {}
            scope.manager.dca = []
            scope.manager.link = []
            scope.manager.selectedSection = 0
            scope.manager.sendsAreaMode = 0
            scope.manager.showSendAll = false
            scope.g_YF_home_module_index = null
            scope.clearCalls()
        }

        // Custom layer CH 1, DCA 2, empty, five MIX: the middle sections and sends flags.
        function test_customLayerRow() {
            var modules = [addModule(0), addModule(0x601), addModule(0xFFFF)]
            for (var i = 0; i < 5; ++i)
                modules.push(addModule(0x300 + i))
            var block = homeFactory.block(modules)
            var row = createTemporaryObject(blockComponent, scope, { payload: block })
            verify(row)
            var kinds = []
            for (var s = 0; s < 8; ++s) {
                var strip = findNamed(row, "homeStrip" + s)
                var module = findNamed(strip, "homeModule")
                kinds.push(module.m_section ? module.m_section.objectName : "")
            }
            compare(kinds, ["WvMeterSends", "WvDca", "WvEmpty", "WvMeterSends", "WvMeterSends", "WvMeterSends",
                            "WvMeterSends", "WvMeterSends"])
            compare(block.sendsVisible, [true, false, false, true, true, true, true, true])
            scope.manager.showSendAll = true
            compare(findNamed(row, "homeAllSendsLabelMIX").x, 4)
            verify(findNamed(row, "homeAllSendsLabelMIX").visible)
        }

        // A CH strip that becomes a DCA loses its graphs and shows the DCA list.
        function test_typeChangeRebuildsTheMiddle() {
            var m = addModule(0)
            var row = createTemporaryObject(blockComponent, scope, { payload: homeFactory.block([m]) })
            var module = findNamed(findNamed(row, "homeStrip0"), "homeModule")
            compare(module.m_section.objectName, "WvMeterSends")
            homeFactory.set(m, "KDID_ChannelType", 6)
            compare(module.m_section.objectName, "WvDca")
        }

        function test_homeScale_data() {
            return [
                { tag: "-80", level: -80, px: 0 }, { tag: "-65", level: -65, px: 5 },
                { tag: "-10", level: -10, px: 88 }, { tag: "-9", level: -9, px: 92 },
                { tag: "-12", level: -12, px: 82 }, { tag: "-20", level: -20, px: 60 },
                { tag: "0", level: 0, px: 126 }, { tag: "+3", level: 3, px: 126 },
            ]
        }
        function test_homeScale(data) {
            var meters = createTemporaryObject(metersComponent, scope)
            compare(meters.homeScale(data.level), data.px)
        }

        function graphKinds(meters) {
            var kinds = []
            for (var r = 0; r < 3; ++r) {
                var cell = findNamed(meters, "graphCell" + r)
                kinds.push(cell.graph ? cell.graph.objectName : "")
            }
            return kinds
        }

        function test_meterLayouts_data() {
            return [
                { tag: "CH", chid: 0, link: 0, graphs: ["WvGate", "WvEQ", "WvComp"], x: 88, width: 8, tick: 85 },
                { tag: "CH linked", chid: 0, link: 1, graphs: ["WvGate", "WvEQ", "WvComp"], x: 85, width: 4, tick: 89 },
                { tag: "ST IN", chid: 0x100, link: 1, graphs: ["WvEmptyGraph", "WvEQ", "WvEmptyGraph"], x: 85, width: 4, tick: 89 },
                { tag: "MAIN", chid: 0x400, link: 1, graphs: ["WvEQ", "WvGEQ", "WvComp"], x: 85, width: 4, tick: 89 },
            ]
        }
        function test_meterLayouts(data) {
            var m = addModule(data.chid, { KDID_Link: data.link })
            var meters = createTemporaryObject(metersComponent, scope, {
                module: m, payload: m.module, chtype: data.chid >> 8, chid: data.chid & 0xff, vis: true })
            compare(graphKinds(meters), data.graphs)
            var left = findNamed(meters, "levelMeterL")
            compare([left.x, left.width], [data.x, data.width])
            var right = findNamed(meters, "levelMeterR")
            compare(right !== null, data.link === 1)
            if (data.link === 1)
                compare(right.x, 92)
            compare(findNamed(meters, "meterTick").x, data.tick)
        }

        // Headroom 2 and a level of -12 dB: 70 yellow pixels, 12 red above them.
        function test_meterHeadroomSplit() {
            var m = addModule(0)
            scope.manager.meterHeadroomDisp = 2
            var meters = createTemporaryObject(metersComponent, scope, {
                module: m, payload: m.module, chtype: 0, chid: 0, vis: true })
            var left = findNamed(meters, "levelMeterL")
            left.level = -12
            compare(findNamed(left, "lowBar").height, 70)
            compare(findNamed(left, "highBar").height, 12)
            scope.manager.meterHeadroomDisp = 0
        }

        // 30 single channels on a DCA; CH 5/6 linked give one row.
        function test_dcaRows_data() {
            return [
                { tag: "strip 0 with buttons", idx: 0, buttons: true, named: 19 },
                { tag: "strip 3", idx: 3, buttons: true, named: 23 },
                { tag: "strip 7 without buttons", idx: 7, buttons: false, named: 23 },
            ]
        }
        function test_dcaRows(data) {
            var members = []
            for (var i = 0; i < 30; ++i) {
                addModule(i)
                members.push(i)
            }
            scope.manager.dca = [homeFactory.dca(0, members)]
            var dca = createTemporaryObject(dcaComponent, scope, {
                chid: 0, idx: data.idx, showSelectWindowButtons: data.buttons })
            var rows = findNamed(dca, "dcaRows")
            var count = 0
            for (var k = 0; k < rows.children.length; ++k)
                if (rows.children[k].objectName.startsWith("dcaRow"))
                    ++count
            compare(count, data.named + 1)
            var last = findNamed(dca, "dcaRow" + data.named)
            compare(last.nameText, "...")
            compare(findNamed(dca, "dcaRow0").labelText, "CH1: ")
        }
        function test_dcaLinkedPair() {
            addModule(4, { KDID_ChName: "Gtr" })
            addModule(5)
            scope.manager.link = { 4: "L", 5: "R" }
            scope.manager.dca = [homeFactory.dca(0, [4, 5])]
            var dca = createTemporaryObject(dcaComponent, scope, { chid: 0, idx: 2 })
            compare(findNamed(dca, "dcaRow0").labelText, "CH5-6: ")
            compare(findNamed(dca, "dcaRow0").nameText, "Gtr")
            compare(findNamed(dca, "dcaRow1"), null)
        }
        // A name ending in digits keeps them behind the ellipsis; others lose their end.
        function test_dcaNameFitting() {
            addModule(0, { KDID_ChName: "Overheads12" })
            addModule(1, { KDID_ChName: "Overheadsxyzw" })
            addModule(2, { KDID_ChName: "Ab" })
            scope.manager.dca = [homeFactory.dca(0, [0, 1, 2])]
            var dca = createTemporaryObject(dcaComponent, scope, { chid: 0, idx: 2 })
            var digits = findNamed(dca, "dcaRow0")
            verify(digits.nameText.endsWith("\u202612"), digits.nameText)
            verify(digits.nameText.length < "Overheads12".length)
            var plain = findNamed(dca, "dcaRow1").nameText
            verify("Overheadsxyzw".startsWith(plain) && plain.length < 13, plain)
            compare(findNamed(dca, "dcaRow2").nameText, "Ab")
        }

        function test_plateColours_data() {
            return [
                { tag: "white", colour: 10, plate: "#ffffff", band: "#999999", name: "#000000" },
                { tag: "off", colour: 0, plate: "#000000", band: "#999999", name: "#ffffff" },
                { tag: "red", colour: 7, plate: "#be0000", band: "#e49999", name: "#ffffff" },
                { tag: "out of range", colour: 12, plate: "#ffffff", band: "#ffffff", name: "#ffffff" },
            ]
        }
        function test_plateColours(data) {
            var m = addModule(0, { KDID_ChColor: data.colour })
            var plate = createTemporaryObject(nameComponent, scope, { module: m })
            var back = findNamed(plate, "name_plate")
            compare(String(back.color), data.plate)
            compare(String(back.children[0].color), data.band)
            compare(String(findNamed(plate, "name_plate_name").color), data.name)
        }
        function test_muteGroupMarks() {
            var m = addModule(0)
            var plate = createTemporaryObject(nameComponent, scope, { module: m })
            verify(!findNamed(plate, "name_marks_back").visible)
            homeFactory.set(m, "KDID_MuteGrpAsgn01", 1)
            homeFactory.set(m, "KDID_MuteGrpAsgn04", 1)
            var states = plate.muteGrpAsgnList.map(e => e.state)
            compare(states, [true, false, false, true, false, false, false, false])
            verify(findNamed(plate, "name_marks_back").visible)
            compare(findNamed(plate, "name_dca_marks").active, false)
            compare(findNamed(plate, "name_mute_marks").active, true)
        }

        // Effect returns: the pitch shifter from the centre, DELAY LCR without value.
        function test_fxReturn_data() {
            return [
                { tag: "pitch 0.5", type: 11, value: 0.5, text: "0", fill: false },
                { tag: "pitch 0.75", type: 11, value: 0.75, text: "+12", fill: true },
                { tag: "pitch 0", type: 11, value: 0.0, text: "-24", fill: true },
                { tag: "delay lcr", type: 7, value: 0.3, text: "", fill: false },
            ]
        }
        function test_fxReturn(data) {
            var m = addModule(0x200, { KDID_FxType: data.type })
            homeFactory.set(m, "KDID_FxParam2", data.value)
            var ind = createTemporaryObject(indicatorsComponent, scope, {
                payload: m.module, module: m, chtype: 2, chid: 0 })
            var face = findNamed(ind, "fxrtnFace")
            verify(face)
            compare(face.valueText, data.text)
            compare(findNamed(face, "fxParamValue").visible, data.type !== 7)
            compare(findNamed(face, "fxBarTrack").visible, data.type !== 7)
            if (data.type === 11) {
                var fill = findNamed(face, "fxBarFill")
                compare(fill.visible, data.fill)
                if (data.value > 0.5)
                    compare(fill.x, 41)
            }
        }
    }
}

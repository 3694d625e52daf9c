import QtQuick
import QtTest
import "qrc:/qml/ChEdit/Overview"

// The DCA and mute-group rows: assignment shown by frame and shade, touches
// handed on as the group number and new state, header colours and name fitting.
OverviewScope {
    id: scope

    Component { id: dcaComponent; WvDcaSettings {} }
    Component { id: muteComponent; WvMuteGroupSettings {} }
    Component { id: buttonComponent; WvDcaButton {} }
    Component { id: spyComponent; SignalSpy {} }
    Component { id: nameComponent; QtObject { property string name: "" } }

    function names(list) {
        return list.map(n => nameComponent.createObject(scope, { name: n }))
    }

    TestCase {
        name: "OverviewGroups"
        when: windowShown

        function init() {
            var mods = {}
            for (var i = 0; i < 8; ++i) {
                mods[0x600 + i] = overviewFactory.module(0x600 + i, { KDID_ChColor: i })
                mods[0x700 + i] = overviewFactory.module(0x700 + i, { KDID_ChColor: 10 })
            }
            viewModel.modules = mods
            manager.names.dca = scope.names(["DCA 1", "DCA 2", "DCA 3", "DCA 4", "DCA 5", "DCA 6", "DCA 7", "DCA 8"])
            manager.names.muteGrp = scope.names(["MUTE1", "MUTE2", "MUTE3", "MUTE4", "MUTE5", "MUTE6", "MUTE7", "MUTE8"])
            var dcas = []
            for (var d = 0; d < 8; ++d)
                dcas.push(overviewFactory.dca(d))
            manager.dca = dcas
        }
        function cell(row, name) {
            var hit = scope.findNamed(row, name)
            verify(hit, name)
            return hit
        }
        function button(c) { return scope.findNamed(c, "button") }

        // The rows follow the model for every kind of channel; touches name the group.
        function test_dcaRow_data() {
            return [{ tag: "CH 1", chid: 0 }, { tag: "ST IN 1", chid: 0x100 }, { tag: "FX RTN 2", chid: 0x201 },
                    { tag: "MIX 1", chid: 0x300 }, { tag: "MAIN", chid: 0x400 }]
        }
        function test_dcaRow(data) {
            var row = createTemporaryObject(dcaComponent, scope, { chid: data.chid, viewModel: viewModel })
            row.dca = Qt.binding(function () { return manager.dca })
            var spy = createTemporaryObject(spyComponent, scope, { target: row, signalName: "statusChanged" })
            var c3 = cell(row, "dcaCell2")
            var frame = scope.findNamed(c3, "frame")
            var shade = scope.findNamed(button(c3), "inactiveShade")
            verify(!frame.visible)
            verify(shade.visible)
            mouseClick(button(c3))
            compare(Array.from(spy.signalArguments[0]), [3, true])
            // The model answers: DCA 3 now holds the channel and the list is given again.
            manager.dca[2].insert(data.chid, true)
            manager.dca = manager.dca.slice()
            verify(frame.visible)
            verify(!shade.visible)
            mouseClick(button(c3))
            compare(Array.from(spy.signalArguments[1]), [3, false])
        }

        function test_muteGroupRow() {
            var module = overviewFactory.module(0x100)
            var row = createTemporaryObject(muteComponent, scope, { chid: 0x100, viewModel: viewModel, module: module })
            var spy = createTemporaryObject(spyComponent, scope, { target: row, signalName: "statusChanged" })
            var c1 = cell(row, "muteGroupCell0")
            verify(!scope.findNamed(c1, "frame").visible)
            mouseClick(button(c1))
            compare(Array.from(spy.signalArguments[0]), [1, true])
            overviewFactory.set(module, "KDID_MuteGrpAsgn01", 1)
            verify(scope.findNamed(c1, "frame").visible)
            verify(!scope.findNamed(cell(row, "muteGroupCell2"), "frame").visible)
            mouseClick(button(c1))
            compare(Array.from(spy.signalArguments[1]), [1, false])
        }

        function test_headerColours_data() {
            return [
                { tag: "colour 0", colour: 0, header: "#000000", border: "#747474", seam: true, ink: "#ffffff", opacity: 1 },
                { tag: "colour 7", colour: 7, header: "#be0000", border: "#be0000", seam: false, ink: "#ffffff", opacity: 1 },
                { tag: "colour 10", colour: 10, header: "#ffffff", border: "#ffffff", seam: false, ink: "#000000", opacity: 0.6 },
                { tag: "colour 11", colour: 11, header: "#ffffff", border: "#ffffff", seam: false, ink: "#000000", opacity: 0.6 },
                { tag: "no module", colour: -1, header: "#ffffff", border: "#ffffff", seam: false, ink: "#000000", opacity: 0.6 },
            ]
        }
        function test_headerColours(data) {
            if (data.colour < 0)
                delete viewModel.modules[0x600]
            else
                overviewFactory.set(viewModel.modules[0x600], "KDID_ChColor", data.colour)
            var row = createTemporaryObject(dcaComponent, scope, { chid: 0, viewModel: viewModel, dca: manager.dca })
            var b = button(cell(row, "dcaCell0"))
            var upper = scope.findNamed(b, "headerUpper")
            verify(Qt.colorEqual(upper.color, data.header), "header " + upper.color)
            verify(Qt.colorEqual(upper.border.color, data.border))
            verify(Qt.colorEqual(scope.findNamed(b, "headerLower").border.color, data.border))
            compare(scope.findNamed(b, "seamCover").visible, data.seam)
            var number = scope.findNamed(b, "number")
            compare(number.text, "1")
            verify(Qt.colorEqual(number.color, data.ink))
            compare(number.opacity, data.opacity)
        }

        // Condensed 14 px, extra-condensed 12 px, then letters before the trailing number go.
        function test_nameFit_data() {
            return [
                { tag: "fits", name: "VOX", size: 14, style: "Condensed Bold", text: "VOX" },
                { tag: "extra-condensed", name: "GUITARS", size: 12, style: "ExtraCondensed Bold", text: "GUITARS" },
                { tag: "keeps 12", name: "BRASSES12", size: 12, style: "ExtraCondensed Bold", shortened: true, tail: "12" },
                { tag: "keeps 7", name: "GUITARS 7", size: 12, style: "ExtraCondensed Bold", shortened: true, tail: "7" },
                { tag: "no number", name: "WWWWWWWW", size: 12, style: "ExtraCondensed Bold", shortened: true, tail: "" },
                { tag: "empty", name: "", size: 14, style: "Condensed Bold", text: "" },
            ]
        }
        function test_nameFit(data) {
            var b = createTemporaryObject(buttonComponent, scope, { name: data.name, number: 1, active: true, buttonColor: "black" })
            var text = scope.findNamed(b, "name")
            compare(text.font.pixelSize, data.size)
            compare(text.font.styleName, data.style)
            if (!data.shortened) {
                compare(text.text, data.text)
                verify(text.contentWidth <= b.width)
                return
            }
            verify(text.text.length < data.name.length, text.text)
            verify(text.text.endsWith(data.tail), text.text)
            verify(data.name.startsWith(text.text.slice(0, text.text.length - data.tail.length)))
            verify(text.contentWidth <= b.width, text.text + " " + text.contentWidth)
        }

        function test_nameChangeRefits() {
            var b = createTemporaryObject(buttonComponent, scope, { name: "BRASSES12", number: 1, active: true })
            var text = scope.findNamed(b, "name")
            verify(b.initialized)
            b.name = "KB"
            compare(text.text, "KB")
            compare(text.font.pixelSize, 14)
            compare(text.font.styleName, "Condensed Bold")
        }

        // A name from outside is shown as it stands.
        function test_namesArePlainText() {
            var b = createTemporaryObject(buttonComponent, scope, { name: "<b>x</b>", number: 1, active: true })
            compare(scope.findNamed(b, "name").textFormat, Text.PlainText)
        }
    }
}

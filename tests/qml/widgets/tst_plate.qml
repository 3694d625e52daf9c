import QtQuick
import QtTest
import "qrc:/qml/Common"

// The group-setup name plate: colours by id, the mark rows and name fitting.
Item {
    id: scope
    width: 200
    height: 100

    property string _fontFamilyName: "Noto Sans"
    property string _fontStyleName: "Bold"
    property string _condFontFamilyName: "Noto Sans"
    property string _condFontStyleName: "Condensed Bold"
    property string _extCondFontFamilyName: "Noto Sans"
    property string _extCondFontStyleName: "ExtraCondensed Bold"
    property QtObject utils: QtObject {
        function getColor(id) { return ["#000000", "#0808a4", "#09a2d1", "#037a55", "#4eb528", "#ada902",
                                        "#cc5f37", "#be0000", "#b7267c", "#6b1dc4", "#ffffff"][id] || "white" }
    }

    QtObject {
        id: testModule
        property bool muteGrpAsgn01: false
        property bool muteGrpAsgn02: false
        property bool muteGrpAsgn03: false
        property bool muteGrpAsgn04: false
        property bool muteGrpAsgn05: false
        property bool muteGrpAsgn06: false
        property bool muteGrpAsgn07: false
        property bool muteGrpAsgn08: false
        property bool dcaAsgn01: false
        property bool dcaAsgn02: false
        property bool dcaAsgn03: false
        property bool dcaAsgn04: false
        property bool dcaAsgn05: false
        property bool dcaAsgn06: false
        property bool dcaAsgn07: false
        property bool dcaAsgn08: false
    }

    Component { id: plateComponent; WvName { module: testModule } }

    TextMetrics { id: normal; font.family: "Noto Sans"; font.styleName: "Bold"; font.pixelSize: 18 }
    TextMetrics { id: condensed; font.family: "Noto Sans"; font.styleName: "Condensed Bold"; font.pixelSize: 18 }

    TestCase {
        name: "WvName"
        when: windowShown

        function cleanup() {
            for (let n = 1; n <= 8; ++n) {
                testModule["muteGrpAsgn0" + n] = false
                testModule["dcaAsgn0" + n] = false
            }
        }

        function test_colours_data() {
            return [
                { tag: "id 0", id: 0, band: 12, bandColour: Qt.rgba(1, 1, 1, 0.6), frame: true, text: "white" },
                { tag: "id 7", id: 7, band: 13, bandColour: Qt.rgba(1, 1, 1, 0.6), frame: false, text: "white" },
                { tag: "id 10", id: 10, band: 13, bandColour: Qt.rgba(0, 0, 0, 0.4), frame: false, text: "black" },
            ]
        }
        function test_colours(data) {
            const plate = createTemporaryObject(plateComponent, scope, { chcolor: data.id, chName: "Vox" })
            const band = findChild(plate, "band")
            compare(band.height, data.band)
            verify(Qt.colorEqual(band.color, data.bandColour))
            const frame = findChild(plate, "frame")
            compare(frame.visible, data.frame)
            if (data.frame) {
                compare(frame.y, 12)
                compare(frame.height, 24)
                verify(Qt.colorEqual(frame.border.color, Qt.rgba(1, 1, 1, 0.6)))
            }
            verify(Qt.colorEqual(findChild(plate, "nameText").color, data.text))
            verify(Qt.colorEqual(findChild(plate, "base").color, utils.getColor(data.id)))
        }

        function rowMarks(row) {
            const marks = []
            for (let i = 0; i < row.children.length; ++i) {
                const s = String(row.children[i].source || "")
                if (s !== "")
                    marks.push(s.substring(s.lastIndexOf("/") + 1, s.length - 4))
            }
            return marks
        }

        function test_marks_data() {
            return [
                { tag: "mute 3", mute: [3], dca: [], muteShown: true, dcaShown: false, box: true,
                  muteMarks: ["hyphen", "hyphen", "3", "hyphen", "hyphen", "hyphen", "hyphen", "hyphen"] },
                { tag: "dca 1 and 8", mute: [], dca: [1, 8], muteShown: false, dcaShown: true, box: true,
                  dcaMarks: ["1", "hyphen", "hyphen", "hyphen", "hyphen", "hyphen", "hyphen", "8"] },
                { tag: "mute row not allowed", mute: [2], dca: [], muteVisible: false,
                  muteShown: false, dcaShown: false, box: false },
                { tag: "none", mute: [], dca: [], muteShown: false, dcaShown: false, box: false },
            ]
        }
        function test_marks(data) {
            for (const n of data.mute)
                testModule["muteGrpAsgn0" + n] = true
            for (const n of data.dca)
                testModule["dcaAsgn0" + n] = true
            const plate = createTemporaryObject(plateComponent, scope, {
                muteAsgnVisible: data.muteVisible !== false })
            const box = findChild(plate, "markBox")
            compare(box.visible, data.box)
            compare(Qt.rect(box.x, box.y, box.width, box.height), Qt.rect(53, 0, 41, 13))
            const muteRow = findChild(plate, "muteRow")
            const dcaRow = findChild(plate, "dcaRow")
            compare(muteRow.visible, data.muteShown)
            compare(dcaRow.visible, data.dcaShown)
            if (data.muteMarks)
                compare(rowMarks(muteRow), data.muteMarks)
            if (data.dcaMarks) {
                compare(dcaRow.y, 7)
                compare(rowMarks(dcaRow), data.dcaMarks)
            }
        }

        function test_marksFollowTheModule() {
            const plate = createTemporaryObject(plateComponent, scope)
            verify(!findChild(plate, "markBox").visible)
            testModule.dcaAsgn05 = true
            verify(findChild(plate, "dcaRow").visible)
            compare(rowMarks(findChild(plate, "dcaRow"))[4], "5")
        }

        // The fixture names are checked against the fonts first.
        function test_fitting_data() {
            return [
                { tag: "normal", name: "Vox", style: "Bold", size: 18, y: 12 },
                { tag: "condensed", name: "Keyboard L", style: "Condensed Bold", size: 18, y: 12 },
                { tag: "extra-condensed", name: "WWWWWWWW", style: "ExtraCondensed Bold", size: 14, y: 14 },
            ]
        }
        function test_fitting(data) {
            normal.text = data.name
            condensed.text = data.name
            compare(normal.advanceWidth > 94, data.style !== "Bold")
            compare(condensed.advanceWidth > 94, data.style === "ExtraCondensed Bold")
            const plate = createTemporaryObject(plateComponent, scope, { chName: data.name, moduleName: "CH 1" })
            const text = findChild(plate, "nameText")
            compare(text.text, data.name)
            compare(text.font.styleName, data.style)
            compare(text.font.pixelSize, data.size)
            compare(text.y, data.y)
            // A later short name goes back to the normal font.
            plate.chName = "A"
            compare(text.font.styleName, "Bold")
            compare(text.y, 12)
        }

        function test_emptyChannelNameShowsTheModuleName() {
            const plate = createTemporaryObject(plateComponent, scope, { moduleName: "CH 12" })
            compare(findChild(plate, "nameText").text, "CH 12")
            compare(findChild(plate, "moduleNameText").text, "CH 12")
            plate.chName = "Kick"
            compare(findChild(plate, "nameText").text, "Kick")
        }

        function test_namesArePlainText() {
            const plate = createTemporaryObject(plateComponent, scope, { chName: "<b>x</b>" })
            compare(findChild(plate, "nameText").textFormat, Text.PlainText)
            compare(findChild(plate, "moduleNameText").textFormat, Text.PlainText)
        }
    }
}

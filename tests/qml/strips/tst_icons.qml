import QtQuick
import QtTest
import "qrc:/remoteqml"

StripScope {
    id: scope

    ZChIcon { id: icon }
    ZAfvIndicator { id: afv; y: 40 }
    ZAntenna { id: antenna; y: 60 }

    TestCase {
        name: "IconsAndIndicators"
        when: windowShown

        function init() {
            icon.m_hanten = false
            icon.m_icon_index = 666
            icon.m_module_name = ""
            icon.m_chName = ""
            scope.g_afv_blink_counter = 0
        }

        function test_iconSource_data() {
            return [
                { tag: "5", index: 5, hanten: false, source: "qrc:/remoteimage/chicon/05.png" },
                { tag: "5 inverted", index: 5, hanten: true, source: "qrc:/remoteimage/chicon_hanten/05.png" },
                { tag: "67", index: 67, hanten: false, source: "qrc:/remoteimage/chicon/67.png" },
                { tag: "68", index: 68, hanten: false, source: "qrc:/remoteimage/chicon/00.png" },
                { tag: "68 inverted", index: 68, hanten: true, source: "qrc:/remoteimage/chicon_hanten/00.png" },
                { tag: "-1", index: -1, hanten: false, source: "qrc:/remoteimage/chicon/00.png" },
                { tag: "-1 inverted", index: -1, hanten: true, source: "qrc:/remoteimage/chicon_hanten/00.png" },
                { tag: "666 inverted", index: 666, hanten: true, source: "qrc:/remoteimage/chicon_hanten/00.png" },
                { tag: "19", index: 19, hanten: false, source: "qrc:/remoteimage/chicon/19.png" },
            ]
        }
        function test_iconSource(data) {
            icon.m_icon_index = data.index
            icon.m_hanten = data.hanten
            compare(String(icon.source), data.source)
            compare(icon.status, Image.Ready)
            compare(icon.sourceSize, Qt.size(120, 90))
        }

        function test_hantenAloneReloads() {
            icon.m_icon_index = 5
            icon.m_hanten = true
            compare(String(icon.source), "qrc:/remoteimage/chicon_hanten/05.png")
            icon.m_hanten = false
            compare(String(icon.source), "qrc:/remoteimage/chicon/05.png")
        }

        function test_iconTexts_data() {
            return [
                { tag: "module name", index: 0, module: "CH 1", ch: "", moduleShown: true, chShown: false },
                { tag: "three words", index: 0, module: "ST IN 1", ch: "", moduleShown: true, chShown: false },
                { tag: "channel name", index: 0, module: "CH 1", ch: "Vox", moduleShown: false, chShown: true },
                { tag: "with an icon", index: 3, module: "CH 1", ch: "Vox", moduleShown: false, chShown: false },
                { tag: "blank 666", index: 666, module: "CH 1", ch: "", moduleShown: false, chShown: false },
            ]
        }
        function test_iconTexts(data) {
            icon.m_icon_index = data.index
            icon.m_module_name = data.module
            icon.m_chName = data.ch
            const moduleText = findChild(icon, "moduleNameText")
            const chText = findChild(icon, "chNameText")
            compare(moduleText.visible, data.moduleShown)
            compare(chText.visible, data.chShown)
            compare(chText.textFormat, Text.PlainText)
            compare(moduleText.textFormat, Text.PlainText)
        }

        function test_moduleNameOnTwoLines() {
            icon.m_icon_index = 0
            icon.m_module_name = "ST IN 1"
            compare(findChild(icon, "moduleNameText").text, "ST IN\n1")
            icon.m_hanten = true
            compare(findChild(icon, "moduleNameText").color, Qt.color("black"))
        }

        // Counter values 0-3 cover both bits: fast blink follows bit 0, slow bit 1.
        function test_afvBlink_data() {
            return [
                { tag: "idle", status: 0, shown: [false, false, false, false], text: "A F V" },
                { tag: "rise fast", status: 2, shown: [false, true, false, true], text: "A F V" },
                { tag: "wait slow", status: 1, shown: [false, false, true, true], text: "A F V" },
                { tag: "AutoFade1 slow", status: 6, shown: [false, false, true, true], text: "AutoFade1" },
                { tag: "AutoFade2 fast", status: 9, shown: [false, true, false, true], text: "AutoFade2" },
                { tag: "unknown 10", status: 10, shown: [false, false, false, false], text: "A F V" },
                { tag: "negative", status: -1, shown: [false, false, false, false], text: "A F V" },
            ]
        }
        function test_afvBlink(data) {
            afv.m_afv_status = data.status
            for (let c = 0; c < 4; ++c) {
                scope.g_afv_blink_counter = c
                compare(afv.visible, data.shown[c], "counter " + c)
            }
            compare(afv.children[0].text, data.text)
        }

        function test_afvColours_data() {
            return [
                { tag: "white", index: 10, face: "#ffffff", text: "black" },
                { tag: "green", index: 3, face: "#037a55", text: "white" },
                { tag: "out of range", index: 12, face: "white", text: "white" },
            ]
        }
        function test_afvColours(data) {
            afv.m_color_index = data.index
            compare(afv.color, Qt.color(data.face))
            compare(afv.children[0].color, Qt.color(data.text))
        }

        function test_antenna_data() {
            return [
                { tag: "0", strength: 0, lit: 0 },
                { tag: "3", strength: 3, lit: 3 },
                { tag: "5", strength: 5, lit: 5 },
                { tag: "above 5", strength: 9, lit: 5 },
            ]
        }
        function test_antenna(data) {
            antenna.m_radio_strength = data.strength
            let lit = 0
            let bars = 0
            for (let i = 0; i < antenna.children.length; ++i) {
                const bar = antenna.children[i]
                if (bar.color === undefined)
                    continue
                bars += 1
                if (Qt.colorEqual(bar.color, "#97ed58"))
                    lit += 1
                else
                    verify(Qt.colorEqual(bar.color, "#3b3b3b"))
            }
            compare(bars, 5)
            compare(lit, data.lit)
        }
    }
}

import QtQuick
import QtTest
import "qrc:/qml/Home/WvHomeFrames.js" as HomeFrames

// The two selection frames' rules.
TestCase {
    name: "HomeFrames"

    function test_whiteFrame_data() {
        return [
            { tag: "four sends -10", section: 2, offset: -10, h: 41, y: 211, height: 31, border: 2 },
            { tag: "four sends 150", section: 2, offset: 150, h: 41, y: 361, height: 14, border: 2 },
            { tag: "four sends 170", section: 2, offset: 170, h: 41, y: 0, height: 0, border: 2 },
            { tag: "four sends -50", section: 2, offset: -50, h: 41, y: 0, height: 0, border: 2 },
            { tag: "four sends 0", section: 2, offset: 0, h: 41, y: 211, height: 41, border: 2 },
            { tag: "pan", section: 5, offset: 0, h: 39, y: 404, height: 39, border: 2 },
            { tag: "indicators any height", section: 1, offset: 0, h: 73, y: 0, height: 74, border: 2 },
            { tag: "all sends", section: 3, offset: 0, h: 41, y: 0, height: 0, border: 1 },
            { tag: "automatic mixer", section: 4, offset: 0, h: 41, y: 0, height: 0, border: 2 },
            { tag: "none", section: 0, offset: 0, h: 41, y: 0, height: 0, border: 2 },
        ]
    }
    function test_whiteFrame(data) {
        var r = HomeFrames.selectRect(data.section, data.offset, data.h)
        compare([r.y, r.height, r.borderWidth], [data.y, data.height, data.border])
    }

    function test_yellowFrameSections_data() {
        return [
            { tag: "sends, all sends", mode: 0, section: 3, shown: true },
            { tag: "afv, all sends", mode: 2, section: 3, shown: false },
            { tag: "afv, four sends", mode: 2, section: 2, shown: true },
            { tag: "automixer, automixer", mode: 1, section: 4, shown: true },
            { tag: "automixer, four sends", mode: 1, section: 2, shown: false },
            { tag: "sends, automixer", mode: 0, section: 4, shown: false },
            { tag: "other mode", mode: 3, section: 1, shown: false },
        ]
    }
    function test_yellowFrameSections(data) {
        compare(HomeFrames.yellowFrameAllowed(data.mode, data.section), data.shown)
    }
}

import QtQuick
import "qrc:/qml/Common"

// The module meter of the overview's top band: one bar, or two for a linked
// pair, over a scale picture of the console's digital reference level.
Item {
    id: meters
    objectName: "WvOverviewInputMeter"

    property int referenceLevel: 4
    property int meterHeadroom: 0
    property bool stereoLink: false
    property double level_l: -100
    property double level_r: -100
    property double peakhold_l: -100
    property double peakhold_r: -100
    property bool overload_l: false
    property bool overload_r: false
    property bool overloadEmphasis_l: false
    property bool overloadEmphasis_r: false

    readonly property var referenceMarks: [23, 36, 40, 43, 47]
    readonly property int referenceY: referenceMarks[meterHeadroom] ?? 0
    readonly property var scaleNames: ["9db_BG", "14dB_BG", "16dB_BG", "18dB_BG", "20dB_BG"]

    // Pixels of a level on the 90-pixel scale; each range includes its lower end.
    function levelHeight(l) {
        if (l < -70) return 0
        if (l < -60) return 4
        if (l < -40) return 4 + Math.trunc(0.7 * (l + 60))
        if (l < -24) return 18 + Math.trunc(1.06 * (l + 40))
        if (l < -20) return 35 + Math.trunc(2 * (l + 24))
        if (l < -18) return 43 + Math.trunc(2 * (l + 20))
        if (l < -16) return 47 + Math.trunc(1.5 * (l + 18))
        if (l < -14) return 50 + Math.trunc(2 * (l + 16))
        if (l < -12) return 54 + Math.trunc(2 * (l + 14))
        if (l < -9) return 58 + Math.trunc(2.67 * (l + 12))
        if (l < -3) return 66 + Math.trunc(2.5 * (l + 9))
        if (l < 0) return 81 + Math.trunc(3 * (l + 3))
        return 90
    }

    Image {
        objectName: "scale"
        source: "qrc:/images/Edit/Overview/" + (meters.scaleNames[meters.referenceLevel] ?? "20dB_BG")
                + (meters.stereoLink ? "" : "_mono") + ".png"
    }
    component Bar: WvMeter {
        y: 1
        width: meters.stereoLink ? 4 : 6
        height: 99
        overloadHeight: 3
        overloadMargin: 6
        referenceLevelY: meters.referenceY
        function convertHeight(l) {
            return meters.levelHeight(l)
        }
    }
    Bar {
        objectName: "meterL"
        x: 1
        level: meters.level_l
        peakhold: meters.peakhold_l
        overload: meters.overload_l
        overloadEmphasis: meters.overloadEmphasis_l
    }
    Bar {
        objectName: "meterR"
        x: 10
        visible: meters.stereoLink
        level: meters.level_r
        peakhold: meters.peakhold_r
        overload: meters.overload_r
        overloadEmphasis: meters.overloadEmphasis_r
    }
}

import QtQuick
import QtQuick.Controls
import "qrc:/qml/kvQml"
import "qrc:/qml/kvQml/Menu"
import "qrc:/qml/ChEdit/Common"

// Review sheet of the effect tiles, switches and channel-edit buttons, grabbed
// by tools/make-screenshots.sh. A stand-in screen scope gives the names the
// controls read; the type balloon is a stand-in of the effect screen's own.
Rectangle {
    id: sheet
    width: 820
    height: 520
    color: "#000000"

    property real g_pt: 1
    property string _fontFamilyName: "Noto Sans"
    property string _fontStyleName: "Bold"
    property string _condFontFamilyName: "Noto Sans"
    property string _condFontStyleName: "Condensed Bold"
    property color uiColorOff: "#000000"
    property color uiColorYellow: "#ada902"
    property color uiColorOrange: "#cc5f37"
    property color uiColorPink: "#b7267c"
    property color uiColorViolet: "#6b1dc4"
    property color uiColorWhite: "#ffffff"
    property QtObject utils: QtObject {
        function getColor(id) { return ["#000000", "#0808a4", "#09a2d1", "#037a55", "#4eb528", "#ada902",
                                        "#cc5f37", "#be0000", "#b7267c", "#6b1dc4", "#ffffff"][id] || "white" }
    }
    property QtObject manager: QtObject {
        property QtObject kvFxParams: QtObject {
            function doubleToText(value, fxType, index) { return index === 5 ? "340 msec" : "8.0 kHz" }
        }
    }
    property QtObject viewModel: QtObject { property bool isSelectR: true }

    component Caption: Text { color: "#c0c0c0"; font.pixelSize: 11 }

    // One reverb-like page row: types 1 to 8.
    readonly property var knobFormat: [
        { name: "GAIN", type: 1, min: -12, max: 12, digits: 1, unit: "dB", color: 3 },
        { name: "MIX", type: 2, min: 0, max: 100, unit: "%", color: 2 },
        { name: "TYPE", type: 3 },
        { name: "HI PASS", type: 4, color: 4 },
        { name: "DEPTH", type: 5, min: -50, max: 50, unit: "%", color: 6 },
        { name: "PRE DLY", type: 6, color: 5 },
        { name: "DECAY", type: 7, min: 0, max: 10, digits: 1, unit: "s", color: 7 },
        { name: "BALANCE", type: 8, min: -24, max: 24, color: 9 },
    ]
    readonly property var tileValues: [0.75, 0.6, 1 / 3, 0.4, 0.7, 0.35, 0.3, 0.25]
    readonly property var typeNames: ["HALL", "ROOM", "STUDIO", "LIVE"]

    QtObject {
        id: typeBalloon
        property var typeFormat: []
        property bool visible: false
        property int knobNo: 0
    }

    Item {
        x: 10; y: 300
        width: 800; height: 63
        Repeater {
            model: sheet.knobFormat.length
            KvKnobSlider {
                required property int modelData
                x: 2 + 100 * modelData
                y: 4
                format: sheet.knobFormat[modelData]
                value: sheet.tileValues[modelData]
                digits: format.digits || 0
                steps: format.steps || 100
                index: modelData
                typeFormat: sheet.typeNames
                typeBaloon: typeBalloon
            }
        }
    }
    // Stand-in of the screen's type balloon, open over the type tile.
    Column {
        x: 10 + 2 + 100 * 2 + 12
        y: 300 - height - 4
        z: 10
        spacing: 4
        visible: typeBalloon.visible
        Repeater {
            model: typeBalloon.typeFormat
            Rectangle {
                width: 72; height: 36; radius: 3
                color: index === 1 ? "#B2DEFF" : "#E4E4E4"
                border.color: index === 1 ? "black" : "#707070"
                Text { anchors.centerIn: parent; text: modelData; font.pixelSize: 14; font.bold: true }
            }
        }
    }
    Component.onCompleted: {
        typeBalloon.typeFormat = typeNames
        typeBalloon.knobNo = 2
        typeBalloon.visible = true
    }

    // Switches: on, off, disabled, small; toggles: left, right, disabled, all off.
    Column {
        x: 10; y: 380
        spacing: 8
        Row {
            spacing: 12
            KvSliderSwitch { width: 97; height: 44; checked: true; font.pixelSize: 15 }
            KvSliderSwitch { width: 97; height: 44; checked: false; font.pixelSize: 15 }
            KvSliderSwitch { width: 97; height: 44; checked: true; enabled: false; font.pixelSize: 15 }
            KvSliderSwitch { width: 68; height: 31; shuttleSize: 23.85; checked: true; font.pixelSize: 13; textLeftMargin: 8; textRightMargin: 6 }
            KvSliderSwitch { width: 96; height: 36; shuttleWidth: 36; shuttleHeight: 28; onTex: "LINK"; offTex: "UNLINK"; font.pixelSize: 13; textLeftMargin: 6; textRightMargin: 4; radius: 5; onBorderColor: "#000000" }
        }
        Row {
            spacing: 12
            KvToggleSwitch { width: 217; height: 44; spacing: 15; leftText: "CH Mute"; rightText: "DCA Mute" }
            KvToggleSwitch { width: 208; height: 44; spacing: 14; isLeftOn: false; leftText: "48 kHz"; rightText: "96 kHz" }
            KvToggleSwitch { width: 166; height: 44; enabled: false; leftText: "WORD OUT\n/TERM-ON"; rightText: "THRU OUT\n/TERM-OFF"; fontSize: 13 }
            KvToggleSwitch { width: 166; height: 44; enabled: false; allDisable: true; leftText: "Tight"; rightText: "Loose" }
        }
    }

    // Channel-edit buttons.
    Column {
        x: 10; y: 10
        spacing: 10
        Row {
            spacing: 10
            WvToolButton { text: "STORE" }
            WvToolButton { text: "RECALL"; popupOpened: true }
            WvToolButton { text: "RECALL\nUNDO" }
            WvToolButton { text: "RECALL\nREDO"; enabled: false }
            WvToolButton { width: 98; height: 46; text: "PRESET"; color: "#ffffff"; backgroundColor: "#2d2d2d"; radius: 0; border.width: 1; border.color: "#5a5a5a" }
            WvButton { text: "EQ"; bgcolor: "#22a1ff" }
            WvButton { text: "CANCEL"; bgcolor: "#ffffff"; focusable: false }
        }
        Row {
            spacing: 10
            // The chosen tab joins the page under the bar.
            Column {
                TabBar {
                    width: 360
                    height: 39
                    currentIndex: 2
                    background: Rectangle { color: "#000000" }
                    WvTabButton { text: "OVERVIEW" }
                    WvTabButton { text: "EQ" }
                    WvTabButton { text: "GEQ"; color: "#D9D900" }
                    WvTabButton { text: "DUCKER"; color: "#25be70" }
                }
                Rectangle {
                    width: 360; height: 40; color: "#2d2d2d"; z: -1
                    WvLabel { x: 10; y: 8; text: "Recall"; color: "#ffffff" }
                }
            }
            WvLRSelectButton {}
            WvLibraryButton {}
            WvLibraryButton { width: 80 }
            WvImageButton {
                buttonOnUrl: "qrc:/images/Edit/Gate/gate_library.png"
                buttonOffUrl: "qrc:/images/Edit/Gate/library_link.png"
                onOff: true
            }
        }
    }
}

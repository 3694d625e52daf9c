import QtQuick
import QtQuick.Controls
import KvDialogModule 1.0
import "qrc:/qml/Common"
import "qrc:/qml/kvQml"
import "qrc:/qml/kvQml/Menu"
import "qrc:/qml/ChEdit/Common"

// Review sheet of the display widgets, grabbed by tools/make-screenshots.sh.
// A stand-in window scope gives the names the widgets read.
Rectangle {
    id: sheet
    width: 1000
    height: 720
    color: "#202020"

    property real g_pt: 1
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

    component Caption: Text { color: "#c0c0c0"; font.pixelSize: 11 }

    // Meters on the full 270-pixel scale, reference line at -20 dB.
    Row {
        x: 20; y: 20
        spacing: 14
        Repeater {
            model: [-80, -50, -30, -20, -10, -3, 0]
            Column {
                spacing: 2
                WvMeter {
                    width: 12
                    height: 282
                    backgroundColor: "#303030"
                    referenceLevelY: 141
                    level: modelData
                    peakhold: modelData + 4
                    overload: modelData === -3
                    overloadEmphasis: modelData === 0
                }
                Caption { text: modelData }
            }
        }
    }

    Column {
        x: 220; y: 20
        spacing: 12
        Repeater {
            model: [0, 300, 616, 816, 900, 1023]
            Row {
                spacing: 8
                KvLevel {
                    width: 90
                    zeroX: 70
                    level: modelData
                    isStereo: modelData === 900
                    bgBorderColor: "#5a5a5a"
                    minusColor: "#22a1ff"
                    plusColor: "#ff6a00"
                    indicatorColor: "white"
                }
                Caption { text: modelData }
            }
        }
        WvGauge { width: 120; height: 13; value: 440; minValue: 20; maxValue: 1000; gaugeColor: "#22a1ff"; frameMargin: 2 }
        WvGauge { width: 120; height: 13; value: 5; minValue: 5; maxValue: 5 }
        WvDigits { width: 120; height: 23; value: "-12.5"; path: "qrc:/images/Common/digits/15W" }
        WvDigits { width: 120; height: 23; value: "+\u221e 0.3"; rightalign: true; path: "qrc:/images/Common/digits/15W" }
    }

    QtObject {
        id: grouped
        property bool muteGrpAsgn01: true
        property bool muteGrpAsgn03: true
        property bool dcaAsgn02: true
        property bool dcaAsgn08: true
    }
    QtObject { id: muted3; property bool muteGrpAsgn03: true }
    Row {
        x: 20; y: 340
        spacing: 10
        WvName { module: grouped; chcolor: 0; moduleName: "CH 1"; chName: "Kick" }
        WvName { module: muted3; chcolor: 7; moduleName: "CH 2"; chName: "Keyboard" }
        WvName { module: grouped; chcolor: 10; moduleName: "CH 3"; chName: "Keyboards L" }
    }

    Row {
        x: 20; y: 400
        spacing: 20
        Rectangle {
            width: 57; height: 28; color: "black"
            WvPan { x: 8; y: 5; width: 41; height: 23; upArrow: true; gaugeTopMargin: 1; panlevel: 0 }
        }
        Rectangle {
            width: 57; height: 28; color: "black"
            WvPan { x: 8; y: 5; width: 41; height: 23; upArrow: true; gaugeTopMargin: 1; panlevel: 60 }
        }
        WvPan { panlevel: -40 }
        WvDTrimKnob { center: 5.75; value: 0 }
        WvDTrimKnob { center: 5.75; value: 0.036 * 24 }
        WvDTrimKnob { type: 1; center: 5.75; value: -0.036 * 40 }
    }

    Item {
        id: balloonOwner
        x: 480; y: 640
        width: 100; height: 40
        Rectangle { anchors.fill: parent; color: "#343434" }
        WvBalloon {
            id: balloon
            columns: 2
            contents: [
                Rectangle { implicitWidth: 100; implicitHeight: 50; color: "#22A1FF" },
                Rectangle { implicitWidth: 100; implicitHeight: 50; color: "#D9D900" }
            ]
        }
    }

    KvPartsSpeachBaloon {
        x: 720; y: 520
        text: "Overwrite the entry?"
    }

    Item {
        id: screen
        x: 0; y: 0
        width: 800; height: 480
        KvDialogMessageBar { id: bar }
        KvDialog {
            id: dialog
            x: 560
            y: 60
            closePolicy: Popup.NoAutoClose
            contentItem: Item {
                Text { x: 61; y: 12; text: "FORMAT"; font: KvDialogStyle.font }
                Text { x: 20; y: 50; text: "Format the SD card?"; font: KvDialogStyle.font }
                KvDialogButton { x: 46; y: 104; text: "CANCEL" }
                KvDialogButton { x: 202; y: 104; text: "OK" }
            }
        }
    }

    // Popups open once the sheet stands in its window.
    Timer {
        interval: 100
        running: true
        onTriggered: {
            bar.show("SD FORMAT complete")
            bar.x = 200
            bar.y = 676
            dialog.open()
            balloon.open()
        }
    }
}

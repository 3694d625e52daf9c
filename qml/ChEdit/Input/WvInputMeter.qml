import QtQuick

// Tall level meter of the channel-edit screens, mono or stereo, 94 x 299.
// Plain form: bars drawn here by the meter's scale until the common meter
// bars take over.
Item {
    id: id_root
    property alias title: id_title.text
    property bool stereo: false
    property real level_l: -100
    property real level_r: -100
    property real peakhold_l: -100
    property real peakhold_r: -100
    property bool overload_l: false
    property bool overload_r: false
    property bool overloadEmphasis_l: false
    property bool overloadEmphasis_r: false
    property int referenceLevel: 4
    property int meterHeadroom: 0
    property real m_lineHeight: 1.0

    width: 94
    height: 299

    // Lit height in pixels of a level in dB, on the 240-pixel gauge.
    function func_height(l) {
        var h
        if (l < -70) h = 0
        else if (l < -60) h = 10
        else if (l < -40) h = 10 + 2.1 * (l + 60)
        else if (l < -24) h = 52 + 2.63 * (l + 40)
        else if (l < -20) h = 94 + 5 * (l + 24)
        else if (l < -18) h = 114 + 5 * (l + 20)
        else if (l < -16) h = 124 + 5.5 * (l + 18)
        else if (l < -14) h = 135 + 5 * (l + 16)
        else if (l < -12) h = 145 + 5.5 * (l + 14)
        else if (l < -9) h = 156 + 7 * (l + 12)
        else if (l < -3) h = 177 + 6.83 * (l + 9)
        else if (l < 0) h = 218 + 7.33 * (l + 3)
        else h = 240
        return Math.floor(h)
    }
    readonly property int m_boundary: 240 - ([63, 95, 105, 116, 126][meterHeadroom] || 240)
    readonly property var m_reference: ({ 4: [163, 154, "20"], 3: [153, 144, "18"], 2: [142, 133, "16"],
                                          1: [132, 123, "14"] })[referenceLevel] || [163, 154, "20"]

    Rectangle {
        anchors.fill: parent
        color: "#1a1a1a"
    }
    Text {
        id: id_title
        width: 94
        height: 17
        horizontalAlignment: Text.AlignHCenter
        color: "#ffffff"
        font.family: "Noto Sans"
        font.pixelSize: 12
        textFormat: Text.PlainText
        text: "INPUT"
    }
    Rectangle {
        x: 20
        y: id_root.m_reference[0]
        width: id_root.stereo ? 53 : 38
        height: id_root.m_lineHeight
        color: "#5F5F5F"
    }
    Text {
        x: id_root.stereo ? 74 : 60
        y: id_root.m_reference[1]
        width: 13
        height: 17
        color: "#838383"
        font.family: "Noto Sans"
        font.pixelSize: 12
        text: id_root.m_reference[2]
    }
    Repeater {
        model: id_root.stereo ? 2 : 1
        Item {
            readonly property real m_level: index === 0 ? id_root.level_l : id_root.level_r
            readonly property real m_peak: index === 0 ? id_root.peakhold_l : id_root.peakhold_r
            readonly property bool m_over: index === 0 ? id_root.overload_l : id_root.overload_r
            readonly property bool m_emphasis: index === 0 ? id_root.overloadEmphasis_l : id_root.overloadEmphasis_r
            readonly property int m_h: id_root.func_height(m_level)
            readonly property int m_hp: id_root.func_height(m_peak)
            x: 34 + 15 * index
            y: 25
            width: 10
            height: 253
            Rectangle { y: 13; width: 10; height: 240; color: "black" }
            Rectangle {
                x: 1
                width: 8
                height: 6
                color: parent.m_over || parent.m_emphasis ? "#D10D07" : "transparent"
            }
            Rectangle {
                objectName: "meter_low"
                x: 1
                width: 8
                y: 253 - height
                height: parent.m_emphasis ? 240 : Math.min(parent.m_h, id_root.m_boundary)
                color: parent.m_emphasis ? "#D10D07" : "#FFFF00"
            }
            Rectangle {
                x: 1
                width: 8
                y: 253 - id_root.m_boundary - height
                height: Math.max(0, parent.m_h - id_root.m_boundary)
                visible: !parent.m_emphasis
                color: "#FF411E"
            }
            Rectangle {
                x: 1
                width: 8
                y: 253 - parent.m_hp
                height: 2 * id_root.m_lineHeight
                visible: parent.m_hp > 0 && !parent.m_over && !parent.m_emphasis
                color: parent.m_hp <= id_root.m_boundary ? "#FFFF00" : "#FF411E"
            }
        }
    }
}

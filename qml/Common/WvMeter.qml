import QtQuick

// A vertical level meter: a bar in two colours split at the reference line, a
// peak-hold line and an overload box at the top. Placing screens may declare
// their own convertHeight(l) for their own gauge height.
Item {
    id: meter
    width: 12
    height: 135

    property int overloadHeight: 6
    property int overloadMargin: 6
    property int peakholdHeight: 2
    property double level: -100
    property bool overload: false
    property bool overloadEmphasis: false
    property double peakhold: -20
    property int referenceLevelY: 0
    property color lowGaugeColor: Qt.rgba(1, 1, 0, 1)
    property color highGaugeColor: "#FF411E"
    property color overloadColor: "#D10D07"
    property color backgroundColor: "transparent"
    property real m_lineHeight: 1.0

    readonly property int gaugeTop: overloadHeight + overloadMargin
    readonly property int maxGaugeHeight: height - overloadHeight - overloadMargin
    readonly property int lowGaugeHeight: maxGaugeHeight - referenceLevelY
    readonly property int meterHeight: convertHeight(level)
    readonly property int highMeterHeight: Math.max(meterHeight - lowGaugeHeight, 0)
    readonly property int peakY: maxGaugeHeight - convertHeight(peakhold)

    function convertHeight(l) {
        if (l < -70) return 0
        if (l < -60) return 12
        if (l < -40) return 12 + Math.trunc(2.3 * (l + 60))
        if (l < -24) return 58 + Math.trunc(3 * (l + 40))
        if (l < -20) return 106 + Math.trunc(5.75 * (l + 24))
        if (l < -18) return 129 + Math.trunc(6 * (l + 20))
        if (l < -16) return 141 + Math.trunc(5.5 * (l + 18))
        if (l < -14) return 152 + Math.trunc(6 * (l + 16))
        if (l < -12) return 164 + Math.trunc(6 * (l + 14))
        if (l < -9) return 176 + Math.trunc(7.67 * (l + 12))
        if (l < -3) return 199 + Math.trunc(7.83 * (l + 9))
        if (l < 0) return 246 + Math.trunc(8 * (l + 3))
        return 270
    }

    Rectangle {
        objectName: "background"
        y: meter.gaugeTop
        width: meter.width
        height: meter.maxGaugeHeight
        color: meter.backgroundColor
    }
    Rectangle {
        objectName: "lowBar"
        anchors.bottom: parent.bottom
        width: meter.width
        height: meter.overloadEmphasis ? meter.maxGaugeHeight : Math.min(meter.meterHeight, meter.lowGaugeHeight)
        color: meter.overloadEmphasis ? meter.overloadColor : meter.lowGaugeColor
    }
    Rectangle {
        objectName: "highBar"
        visible: meter.highMeterHeight > 0 && !meter.overloadEmphasis
        y: meter.gaugeTop + meter.referenceLevelY - meter.highMeterHeight
        width: meter.width
        height: meter.highMeterHeight
        color: meter.highGaugeColor
    }
    Rectangle {
        objectName: "peakLine"
        visible: meter.peakY < meter.maxGaugeHeight && !meter.overload && !meter.overloadEmphasis
        y: meter.gaugeTop + meter.peakY
        width: meter.width
        height: meter.peakholdHeight * meter.m_lineHeight
        color: meter.peakY >= meter.referenceLevelY ? meter.lowGaugeColor : meter.highGaugeColor
    }
    Rectangle {
        objectName: "overloadBox"
        width: meter.width
        height: meter.overloadHeight
        color: meter.overload || meter.overloadEmphasis ? meter.overloadColor : meter.backgroundColor
    }
}

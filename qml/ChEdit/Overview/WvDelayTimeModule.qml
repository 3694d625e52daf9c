import QtQuick
import "qrc:/remoteqml"
import "qrc:/qml/Common"

// Delay column: DELAY switch, the time in three units, its gauge in
// milliseconds, veiled while the delay is off (yet still draggable).
Item {
    id: id_root
    objectName: "WvDelayTimeModule"
    width: 94
    height: 291

    property bool delayOn: false
    property alias unit: id_time.unit
    property alias msec: id_time.msec
    property alias meter: id_time.meter
    property alias feet: id_time.feet
    property alias m_index_from_left: id_time.m_index_from_left

    signal timeUnitChanged(int unit)
    signal delayStatusChanged(bool status)

    Rectangle {
        x: 49.5
        y: 61.5
        width: 1
        height: 47
        color: "#1265CB"
    }
    Image {
        objectName: "delayButton"
        x: 14
        y: 33
        width: 70
        height: 44
        source: id_root.delayOn ? "qrc:/images/Edit/Overview/DELAY_on.png" : "qrc:/images/Edit/Overview/DELAY_off.png"
        MouseArea {
            anchors.fill: parent
            onClicked: id_root.delayStatusChanged(!id_root.delayOn)
        }
    }
    Image {
        x: 2
        y: 98
        width: 90
        height: 192
        source: "qrc:/images/Edit/Overview/delayTime_BG.png"
        // Selects the delay without changing its unit.
        ZMouseDragAssist {
            objectName: "delayDrag"
            anchors.fill: parent
            m_index_from_left: id_root.m_index_from_left
            enabled: m_index_from_left >= 0 && m_index_from_left < 8
            function func_pressed() {
                g_YF_chedit_index_from_left = m_index_from_left
            }
        }
    }
    WvDelayTime {
        id: id_time
        x: 12
        y: 133
        onTimeUnitChanged: (value) => id_root.timeUnitChanged(value)
    }
    WvGauge {
        objectName: "delayGauge"
        x: 7
        y: 267
        width: 82
        height: 10
        frameMargin: 1
        positionWidth: 5
        positionHeight: 15
        positionColor: "white"
        positionBorderWidth: 1
        positionBorderColor: "#000000"
        minValue: 0
        maxValue: 341
        value: Math.floor(id_root.msec)
        gaugeColor: id_root.delayOn ? "#328b11" : "#898989"
    }
    Rectangle {
        objectName: "offVeil"
        x: 1
        y: 97
        width: 94
        height: 192
        radius: 3
        color: "black"
        opacity: 0.4
        visible: !id_root.delayOn
    }
}

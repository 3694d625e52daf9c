import QtQuick
import WvChEditOverviewViewModel 1.0
import "qrc:/remoteqml"

// The delay time in metres, feet and milliseconds as three buttons; pressing
// one makes its unit the edit unit, dragging on it turns the delay encoder.
Column {
    id: id_root
    objectName: "WvDelayTime"
    width: 70
    height: 118
    spacing: 4

    enum Unit { Meter = 0, Feet, Msec }

    property int unit: 0
    property double msec: 0
    property double meter: 0
    property double feet: 0
    property int m_index_from_left: id_g_overviewOrderList.get(WvChEditOverviewViewModel.KDelayTime).mPos

    signal timeUnitChanged(int value)

    Repeater {
        model: [
            { unit: WvDelayTime.Meter, picture: "meter" },
            { unit: WvDelayTime.Feet, picture: "feet" },
            { unit: WvDelayTime.Msec, picture: "msec" }
        ]
        Image {
            id: id_button
            objectName: modelData.picture + "Button"
            width: 70
            height: 37
            readonly property bool selected: id_root.unit === modelData.unit
            source: "qrc:/images/Edit/Overview/" + modelData.picture + (selected ? "_on.png" : "_off.png")
            Text {
                objectName: "value"
                y: 1
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: modelData.unit === WvDelayTime.Msec ? id_root.msec.toFixed(2)
                      : (modelData.unit === WvDelayTime.Feet ? id_root.feet : id_root.meter).toFixed(1)
                textFormat: Text.PlainText
                color: id_button.selected ? "#000000" : "#ffffff"
                font.family: "Noto Sans Mono"
                font.pixelSize: 18
            }
            ZMouseDragAssist {
                id: id_drag
                anchors.fill: parent
                m_index_from_left: id_root.m_index_from_left
                // An absent target (-1, also during a re-layout) takes no drags.
                enabled: m_index_from_left >= 0 && m_index_from_left < 8
                function func_pressed() {
                    if (!id_button.selected)
                        id_root.timeUnitChanged(modelData.unit)
                    g_YF_chedit_index_from_left = m_index_from_left
                }
                ZPYellowFrame {
                    anchors.fill: parent
                    visible: !g_f_faderpin && g_YF_chedit_index_from_left === id_drag.m_index_from_left
                             && manager.delayUnit === modelData.unit
                }
            }
        }
    }
}

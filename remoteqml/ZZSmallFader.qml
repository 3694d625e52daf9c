import QtQuick
import WvDcaFaderUtil 1.0
import WvChannel 1.0
import "qrc:/qml/wvutils.js" as Utils

// Vertical fader of a strip: scale, groove, knob and level read-out. Shows the
// bound position and reports the user's changes; never writes the model.
Item {
    id: id_root
    // Length unit: the bottom row uses the window's home unit, the overlays g_pt.
    property real m_pt: g_home_pt
    // Gestures on the knob and wheel obey the fader lock unless a variant opts out.
    property bool m_f_gesture_lock: g_f_keylock_Faders
    // A variant with its own value field hides the read-out (its background stays).
    property bool m_f_readout_shown: true
    property int m_bind_fader_value: 0
    property int m_internal_fader_value: 0
    property int m_chid_dca: -1
    property bool m_f_master_fader: false
    property bool m_f_sendsonfader: false
    property int m_modulecolor: 0
    property color gaugeColor: "white"
    property color mizoColor: "black"
    property real knob_padding_up: 4 * m_pt
    property real knob_half_height: 29 * m_pt
    property real knob_center_from_left: 16 * m_pt
    property real gauge_y: knob_half_height
    property real gauge_height: height - gauge_y - knob_half_height
    property real line0dB_width: 2 * m_pt
    property real mizo_width: 5 * m_pt
    property var gaugeLines: [0, 51, 79, 107, 219, 339, 467, 615, 715, 917, 1023]
    property var gaugeTexts: ["∞", "", "", "50", "40", "30", "20", "10", "5", "5", "10"]
    property alias m_text_y: id_text_db.y
    readonly property alias m_ro_text: id_text_db

    signal sig_fader_moved(int arg_value)
    signal sig_fader_wheel(int arg_delta)
    signal sig_faderNob_pressed(bool arg_f_pressed)
    signal sig_display_middlefader()

    x: 21 * m_pt
    width: 25 * m_pt

    function refreshShuttlePos() {
        const minY = id_dragarea.drag.minimumY
        const maxY = id_dragarea.drag.maximumY
        id_shuttle.y = (1023 - m_internal_fader_value) / 1023 * (maxY - minY) + minY
        if (m_chid_dca === -1)
            id_text_db.text = Utils.levelLabel(m_internal_fader_value)
    }
    function upButton() {
        step(true)
    }
    function downButton() {
        step(false)
    }
    function step(arg_up) {
        if (g_f_keylock_Faders)
            return
        const v = Utils.getUpDownIndex(Utils.levelLabel(m_internal_fader_value), arg_up)
        m_internal_fader_value = v
        sig_fader_moved(v)
    }

    onM_bind_fader_valueChanged: {
        m_internal_fader_value = m_bind_fader_value
        if (!id_dragarea.pressed)
            refreshShuttlePos()
    }
    onM_internal_fader_valueChanged: {
        if (m_chid_dca === -1)
            id_text_db.text = Utils.levelLabel(m_internal_fader_value)
        else
            id_dcaUtil.app_update(m_internal_fader_value)
    }
    onM_chid_dcaChanged: {
        if (m_chid_dca !== -1)
            id_text_db.text = id_dcaUtil.label
        else
            id_text_db.text = Utils.levelLabel(m_internal_fader_value)
    }
    onHeightChanged: refreshShuttlePos()

    WvDcaFaderUtil {
        id: id_dcaUtil
        ch: id_root.m_chid_dca
        dca: manager?.dca ?? []
        dcaHierarchy: manager?.dcaHierarchy ?? []
        srcLevel: id_root.m_internal_fader_value
        dca1Level: manager?.getModule(CHANNEL.KCHID_DCA1)?.faderLevel ?? 0
        dca2Level: manager?.getModule(CHANNEL.KCHID_DCA2)?.faderLevel ?? 0
        dca3Level: manager?.getModule(CHANNEL.KCHID_DCA3)?.faderLevel ?? 0
        dca4Level: manager?.getModule(CHANNEL.KCHID_DCA4)?.faderLevel ?? 0
        dca5Level: manager?.getModule(CHANNEL.KCHID_DCA5)?.faderLevel ?? 0
        dca6Level: manager?.getModule(CHANNEL.KCHID_DCA6)?.faderLevel ?? 0
        dca7Level: manager?.getModule(CHANNEL.KCHID_DCA7)?.faderLevel ?? 0
        dca8Level: manager?.getModule(CHANNEL.KCHID_DCA8)?.faderLevel ?? 0
        onLabelChanged: function () {
            if (id_root.m_chid_dca !== -1)
                id_text_db.text = id_dcaUtil.label
        }
    }

    Item {
        id: id_fader_area
        width: 25 * m_pt
        height: id_root.height

        MouseArea {
            id: id_wheel_area
            objectName: "wheelArea"
            property real m_wheel_angle: 0
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: (wheel) => {
                if (id_root.m_f_gesture_lock || wheel.y < 0 || wheel.y > height)
                    return
                m_wheel_angle += wheel.angleDelta.y
                const delta = m_wheel_angle / 120
                m_wheel_angle = m_wheel_angle % 120
                id_root.sig_fader_wheel(Math.trunc(delta))
            }
        }

        Item {
            id: id_gauge_area
            y: id_root.gauge_y
            width: parent.width
            height: id_root.gauge_height

            Repeater {
                id: id_gaugeRepeater
                model: id_root.gaugeLines.length
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: id_gauge_area.height * (1023 - id_root.gaugeLines[index]) / 1023
                    width: id_gauge_area.width
                    height: 1
                    Rectangle {
                        anchors.fill: parent
                        color: id_root.gaugeColor
                    }
                    Text {
                        anchors.right: parent.left
                        anchors.rightMargin: 5 * m_pt
                        anchors.verticalCenter: parent.verticalCenter
                        text: id_root.gaugeTexts[index]
                        textFormat: Text.PlainText
                        color: "#a5a5a5"
                        font.pixelSize: 8 * m_pt
                    }
                }
            }
            Rectangle {
                id: id_reference0dBLine
                anchors.horizontalCenter: parent.horizontalCenter
                y: id_gauge_area.height * 207 / 1023
                width: 31 * m_pt
                height: id_root.line0dB_width
                color: id_root.gaugeColor
                Text {
                    anchors.right: parent.left
                    anchors.rightMargin: 2 * m_pt
                    anchors.verticalCenter: parent.verticalCenter
                    text: "0"
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 8 * m_pt
                }
            }
            Rectangle {
                id: id_fader_mizo
                x: (id_gauge_area.width - id_root.mizo_width) / 2
                y: -5 * m_pt
                width: id_root.mizo_width
                height: id_gauge_area.height + 10 * m_pt
                radius: 2.5 * m_pt
                color: id_root.mizoColor
            }
        }

        Item {
            id: id_shuttle
            objectName: "knob"
            x: 25 / 2 * m_pt - id_root.knob_center_from_left
            width: 37 * m_pt
            height: 74 * m_pt
            onYChanged: {
                if (!id_dragarea.pressed)
                    return
                const minY = id_dragarea.drag.minimumY
                const maxY = id_dragarea.drag.maximumY
                const v = Math.floor(1023 - (y - minY) / (maxY - minY) * 1023 + 0.5)
                id_root.m_internal_fader_value = v
                id_root.sig_fader_moved(v)
            }

            Image {
                anchors.centerIn: parent
                width: 37 * m_pt
                height: 74 * m_pt
                sourceSize.width: width
                sourceSize.height: height
                source: "qrc:/remoteimage/faderknob.svg"
                ZPPressedRect {
                    anchors.fill: undefined
                    x: 4 * m_pt
                    y: 4 * m_pt
                    width: 24 * m_pt
                    height: 60 * m_pt
                    visible: id_dragarea.pressed
                }
            }
            MouseArea {
                id: id_dragarea
                objectName: "knobDragArea"
                anchors.fill: parent
                enabled: !id_root.m_f_gesture_lock
                drag.target: id_shuttle
                drag.axis: Drag.YAxis
                drag.minimumY: -id_root.knob_padding_up
                drag.maximumY: id_root.height - 2 * id_root.knob_half_height - id_root.knob_padding_up
                drag.onMinimumYChanged: id_root.refreshShuttlePos()
                drag.onMaximumYChanged: id_root.refreshShuttlePos()
                onPressed: id_root.sig_faderNob_pressed(true)
                onReleased: {
                    id_root.refreshShuttlePos()
                    id_root.sig_faderNob_pressed(false)
                }
                onCanceled: {
                    id_root.refreshShuttlePos()
                    id_root.sig_faderNob_pressed(false)
                }
                onDoubleClicked: {
                    id_root.m_internal_fader_value = 816
                    id_root.sig_fader_moved(816)
                }
            }
        }
    }

    Rectangle {
        anchors.fill: id_text_db
        color: "black"
        z: 9
    }
    Text {
        id: id_text_db
        objectName: "readout"
        visible: id_root.m_f_readout_shown
        x: 29 * m_pt
        y: 76 * m_pt
        z: 10
        width: 49 * m_pt
        height: 41 * m_pt
        color: "white"
        textFormat: Text.PlainText
        font.family: _fontFamilyName
        font.weight: Font.Medium
        font.pixelSize: (text === "-∞" ? 16 : 13) * m_pt
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter

        MouseArea {
            id: id_readout_click
            objectName: "readoutClick"
            anchors.fill: parent
            onClicked: {
                if (g_f_keylock_Faders)
                    return
                if (id_root.m_f_master_fader && g_f_faderpin)
                    g_func_faderpin_animation()
                id_root.sig_display_middlefader()
            }
            ZPPressedRect {
                visible: id_readout_click.pressed
            }
        }
    }
}

import QtQuick
import Zatta 1.0

// Mute key of a fader strip. Connected to a console a plain press must be held;
// offline, or with the Ctrl test, it acts at once (a lit key at its release).
MouseArea {
    id: id_root
    property int m_state: 0
    property string m_source: ""
    property string m_source_off: ""
    property alias m_sourceSize: id_image.sourceSize
    property real m_radius: 5 * g_pt
    readonly property bool muteEnable: m_state !== 0
    readonly property bool muteBlink: m_state >= 2 && m_muteButtonBlink
    property bool m_muteButtonBlink: manager?.preferences?.muteButtonBlink ?? false
    property bool hold: false
    property bool m_f_holdtype: false
    property bool m_f_toggled: false
    property int progress: 0

    signal toggled()

    clip: true
    width: id_image.width
    height: id_image.height
    pressAndHoldInterval: 300

    onPressed: {
        const immediate = zatta.platformType !== Zatta.PlatformType_IOS
                          && (g_f_offline_mode || manager.appCtrlkeyPressed())
        if (immediate) {
            if (m_state !== 1) {
                m_f_toggled = true
                toggled()
            } else {
                m_f_toggled = false
            }
            m_f_holdtype = false
        } else {
            m_f_holdtype = true
            id_progress.start()
        }
    }
    onPressAndHold: {
        if (m_f_holdtype) {
            hold = true
            toggled()
        }
    }
    onReleased: {
        if (!hold && !m_f_holdtype && !m_f_toggled)
            toggled()
        hold = false
        id_progress.stop()
    }
    // A lost grab ends the press like a release but sends nothing: otherwise the
    // next unmute would be taken for the end of this press.
    onCanceled: {
        hold = false
        m_f_holdtype = false
        m_f_toggled = false
        id_progress.stop()
    }

    Image {
        id: id_image
        anchors.centerIn: parent
        fillMode: Image.PreserveAspectCrop
        source: (id_root.m_state === 0 || (id_root.muteBlink && !g_f_viewmgr_blinkstate))
                ? id_root.m_source_off : id_root.m_source
    }
    ZPPressedRect {
        radius: id_root.m_radius
        visible: id_root.pressed
    }
    Rectangle {
        width: id_root.width
        height: id_root.height
        radius: id_root.m_radius
        color: "#30111111"
        visible: !id_root.enabled
    }
    Rectangle {
        objectName: "holdProgressBar"
        anchors.bottom: parent.bottom
        width: id_root.width
        height: id_root.height * id_root.progress / 10
        color: "#80ff0000"
        visible: false
    }
    Timer {
        id: id_progress
        interval: id_root.pressAndHoldInterval / 10
        repeat: true
        onRunningChanged: id_root.progress = 0
        onTriggered: {
            if (id_root.progress >= 10) {
                stop()
            } else {
                id_root.progress += 1
                console.log("parent.progress", id_root.progress)
            }
        }
    }
}

import QtQuick

// Solo key of a fader strip: toggled at every press; states 2 and 3 always blink.
MouseArea {
    id: id_root
    property int m_state: 0
    property string m_source: ""
    property string m_source_off: ""
    property alias m_sourceSize: id_image.sourceSize
    property real m_radius: 5 * g_pt
    readonly property bool muteEnable: m_state !== 0
    readonly property bool muteBlink: m_state >= 2

    signal toggled()

    clip: true
    width: id_image.width
    height: id_image.height

    onPressed: toggled()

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
}

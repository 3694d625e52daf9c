import QtQuick

// Image button reporting the wanted state: a tap latches, a hold is momentary.
MouseArea {
    id: id_root
    property bool unlatch: true
    property bool hold: false
    property real m_radius: 5 * g_pt
    property alias m_sourceSize: id_image.sourceSize
    property bool m_f_state: true
    property string m_source: ""
    property string m_source_off: ""

    signal informState(bool arg_f_newstate)

    width: id_image.width
    height: id_image.height
    pressAndHoldInterval: unlatch ? 300 : Qt.styleHints.mousePressAndHoldInterval

    onPressed: {
        if (unlatch)
            informState(!m_f_state)
    }
    onPressAndHold: hold = true
    onClicked: {
        if (!unlatch && !hold)
            informState(!m_f_state)
    }
    onReleased: {
        if (unlatch && hold)
            informState(false)
        hold = false
    }

    Image {
        id: id_image
        anchors.centerIn: parent
        fillMode: Image.PreserveAspectCrop
        source: id_root.m_f_state ? id_root.m_source : id_root.m_source_off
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

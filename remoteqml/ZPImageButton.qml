import QtQuick

// Button showing one of two images, with press shade and disabled shade.
MouseArea {
    id: id_root
    property real m_radius: 5 * g_pt
    property alias m_sourceSize: id_image.sourceSize
    property bool m_f_state: true
    property string m_source: ""
    property string m_source_off: m_source
    property alias m_image: id_image
    property alias m_pressedRect: id_pressed

    width: id_image.width
    height: id_image.height

    Image {
        id: id_image
        anchors.centerIn: parent
        fillMode: Image.PreserveAspectFit
        source: id_root.m_f_state ? id_root.m_source : id_root.m_source_off
    }
    ZPPressedRect {
        id: id_pressed
        radius: id_root.m_radius
        visible: id_root.pressed
    }
    Rectangle {
        width: id_root.width
        height: id_root.height
        radius: id_root.m_radius
        color: "#80000000"
        visible: !id_root.enabled
    }
}

import QtQuick

// Circular press effect: translucent rings that darken toward the centre.
Item {
    id: id_root
    property int m_steps: 8
    anchors.fill: parent

    Rectangle {
        id: id_outer
        readonly property real m_diameter: Math.min(id_root.width, id_root.height)
        anchors.centerIn: parent
        width: m_diameter
        height: m_diameter
        radius: m_diameter / 2
        color: "#11000000"
        smooth: true

        Repeater {
            model: id_root.m_steps
            Rectangle {
                readonly property real m_diameter: id_outer.m_diameter * index / id_root.m_steps
                anchors.centerIn: parent
                width: m_diameter
                height: m_diameter
                radius: m_diameter / 2
                color: "#11000000"
                smooth: true
            }
        }
    }
}

import QtQuick

// Focus frame over the value being entered. Users give it its place and bind
// visible; the border follows the radius, so a rounder frame is also bolder.
Rectangle {
    id: id_yellow_frame
    color: "transparent"
    border.color: "#ffff12"
    radius: 3
    border.width: radius
    visible: false
}

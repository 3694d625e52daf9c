import QtQuick

// Focus frame: a yellow border over the value being entered.
Rectangle {
    color: "transparent"
    border.color: "#ffff12"
    border.width: 2 * g_home_pt
}

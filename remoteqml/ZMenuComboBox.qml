import QtQuick
import QtQuick.Controls

// Drop-down box of the application menu: grey face, 14-unit texts, the list
// above the menu's other items.
ComboBox {
    id: control
    width: 250 * g_home_pt
    height: 40 * g_home_pt
    z: 9998

    background: Rectangle {
        color: "#E4E4E4"
        border.color: "#707070"
        border.width: 1
        radius: 3 * g_home_pt
    }
    contentItem: ZText {
        leftPadding: 14 * g_home_pt
        rightPadding: control.indicator.width + control.spacing
        text: control.displayText
        font.pixelSize: 14 * g_home_pt
        color: "black"
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    indicator: Image {
        x: control.width - width - 20 * g_home_pt
        y: (control.height - height) / 2
        source: "qrc:/remoteimage/zmenu_triangle_down.png"
    }
    delegate: ItemDelegate {
        width: control.width
        highlighted: control.highlightedIndex === index
        contentItem: ZText {
            text: modelData
            font.pixelSize: 14 * g_home_pt
            color: "black"
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
    popup.z: 99999
}

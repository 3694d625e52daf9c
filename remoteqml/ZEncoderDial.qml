import QtQuick
import QtQuick.Controls
import WvDid 1.0

// Debug stand-in for the console's eight encoders, over the bottom area.
Rectangle {
    objectName: "encoder_dial"
    color: "lightgray"
    border.color: "white"
    border.width: 2 * g_home_pt
    radius: 4 * g_home_pt
    Row {
        Repeater {
            model: 8
            Item {
                width: 100 * g_home_pt
                height: 140 * g_home_pt
                ZJogDialHorizontal {
                    id: id_jog
                    objectName: "encoder_jog_" + index
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 5 * g_home_pt
                    width: 80 * g_home_pt
                    height: 80 * g_home_pt
                    onCountChanged: manager.updateEncoderVal(index, distance)
                }
                CheckBox {
                    id: id_fine
                    objectName: "encoder_fine_" + index
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: id_jog.bottom
                    width: 15
                    height: 30
                    padding: 0
                    onCheckedChanged: manager.updateByte(DID.KDID_KeyEncoder, index, checked ? 1 : 0)
                }
                ZText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: id_fine.bottom
                    font.pixelSize: 10 * g_home_pt
                    color: "black"
                    text: "Fine"
                }
            }
        }
    }
}

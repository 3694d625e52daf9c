// Least form written by tools/gen-chedit-screens.py.
import QtQuick
import WvDid 1.0

Item {
    id: screen
    objectName: "WvLibraryGateView"
    y: 40
    width: 800
    height: 440

    property var viewModel: null
    property var module: null
    property int dynType: module && module.module ? module.module.value(DID.KDID_Dyn1Type) : 0

    function menuClicked() {
        resetHome()
    }

    Text {
        anchors.centerIn: parent
        text: "WvLibraryGateView"
        textFormat: Text.PlainText
        color: "white"
    }
}

// Least form written by tools/gen-chedit-screens.py.
import QtQuick
import WvDid 1.0
import "qrc:/qml/ChEdit/Menu"

Item {
    id: screen
    objectName: "WvChEditCompView"
    y: 75
    width: 800
    height: 405

    property var viewModel: null
    property var module: null
    property var chid: null
    property var payload: null
    property var meter: null
    property var referenceLevel: null
    property var meterHeadroom: null
    property var dyn2Copy: null
    property var moduleCopy: null
    property int dynType: module && module.module ? module.module.value(DID.KDID_Dyn2Type) : 0

    signal modulePasteError()

    function menuClicked() {
        menuHost.toggle()
    }

    Text {
        anchors.centerIn: parent
        text: "WvChEditCompView"
        textFormat: Text.PlainText
        color: "white"
    }

    WvChEditMenuHost {
        id: menuHost
        objectName: "menuHost"
        menuY: -35
        chid: screen.module ? screen.module.chid : -1
        moduleCopy: screen.moduleCopy
        paramCopy: screen.dyn2Copy
        paramType: screen.dynType === 0 ? WvChEditMenu.Comp : WvChEditMenu.Ducker
        libraryViews: [53, 53, -1, 54, 54]
        onModulePasteError: screen.modulePasteError()
    }
}

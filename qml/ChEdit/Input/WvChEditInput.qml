// Least form written by tools/gen-chedit-screens.py.
import QtQuick
import "qrc:/qml/ChEdit/Menu"

Item {
    id: screen
    objectName: "WvChEditInput"
    y: 75
    width: 800
    height: 405

    property var viewModel: null
    property var module: null
    property var meter: null
    property var referenceLevel: null
    property var meterHeadroom: null
    property var numScreens: null
    property var inputCopy: null
    property var moduleCopy: null

    signal modulePasteError()
    signal stereoLinkStatusChanged(int chid, bool status)

    function menuClicked() {
        menuHost.toggle()
    }

    Text {
        anchors.centerIn: parent
        text: "WvChEditInput"
        textFormat: Text.PlainText
        color: "white"
    }

    WvChEditMenuHost {
        id: menuHost
        objectName: "menuHost"
        menuY: -35
        chid: screen.module ? screen.module.chid : -1
        moduleCopy: screen.moduleCopy
        paramCopy: screen.inputCopy
        paramType: WvChEditMenu.Input
        libraryViews: [53, 53, -1, 54, 54]
        onModulePasteError: screen.modulePasteError()
    }
}

// Least form written by tools/gen-chedit-screens.py.
import QtQuick
import "qrc:/qml/ChEdit/Menu"

Item {
    id: screen
    objectName: "WvChEditOutput"
    y: 75
    width: 800
    height: 405

    property var viewModel: null
    property var module: null
    property var router: null
    property var meter: null
    property var referenceLevel: null
    property var meterHeadroom: null
    property var numScreens: null
    property var moduleCopy: null

    signal modulePasteError()
    signal stereoLinkStatusChanged(int chid, bool status)

    function menuClicked() {
        menuHost.toggle()
    }

    Text {
        anchors.centerIn: parent
        text: "WvChEditOutput"
        textFormat: Text.PlainText
        color: "white"
    }

    WvChEditMenuHost {
        id: menuHost
        objectName: "menuHost"
        menuY: -35
        chid: screen.module ? screen.module.chid : -1
        moduleCopy: screen.moduleCopy
        paramCopy: null
        paramType: WvChEditMenu.Input
        libraryViews: [-1, -1, -1, 54, 54]
        onModulePasteError: screen.modulePasteError()
        menuItemList: MODULE_RESET
            ? [{ type: 0, name: "Copy MODULE" }, { type: 1, name: "Paste MODULE" }, { type: 2, name: "UNDO Paste MODULE" }, { type: 3, name: "REDO Paste MODULE" },
               { type: 11, name: "", padding: 8 }, { type: 9, name: "Reset MODULE" }, { type: 10, name: "Reset OUTPUT" }, { type: 11, name: "", padding: 8 }, { type: 8, name: "MODULE Library", jumpIcon: true }]
            : [{ type: 0, name: "Copy MODULE" }, { type: 1, name: "Paste MODULE" }, { type: 2, name: "UNDO Paste MODULE" }, { type: 3, name: "REDO Paste MODULE" }, { type: 8, name: "MODULE Library", jumpIcon: true }]
        bgHeight: MODULE_RESET ? 440 : 245
    }
}

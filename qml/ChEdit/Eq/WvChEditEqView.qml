// Least form written by tools/gen-chedit-screens.py.
import QtQuick
import "qrc:/qml/ChEdit/Menu"

Item {
    id: screen
    objectName: "WvChEditEqView"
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
    property var rta: null
    property var eqCopy: null
    property var moduleCopy: null

    signal modulePasteError()

    function menuClicked() {
        menuHost.toggle()
    }

    Text {
        anchors.centerIn: parent
        text: "WvChEditEqView"
        textFormat: Text.PlainText
        color: "white"
    }

    WvChEditMenuHost {
        id: menuHost
        objectName: "menuHost"
        menuY: -35
        chid: screen.module ? screen.module.chid : -1
        moduleCopy: screen.moduleCopy
        paramCopy: screen.eqCopy
        paramType: WvChEditMenu.Eq
        libraryViews: [53, 53, 55, 54, 54]
        onModulePasteError: screen.modulePasteError()
    }
}

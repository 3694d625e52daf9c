// Least form written by tools/gen-chedit-screens.py.
import QtQuick
import "qrc:/qml/ChEdit/Menu"

Item {
    id: screen
    objectName: "WvChEditGEqView"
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
    property var geq: null
    property var faderCtrlOn: null
    property var numScreens: null
    property var geqCopy: null
    property var moduleCopy: null

    signal modulePasteError()
    signal faderCtrlBandToLo()
    signal faderCtrlBandToHi()

    function menuClicked() {
        menuHost.toggle()
    }

    Text {
        anchors.centerIn: parent
        text: "WvChEditGEqView"
        textFormat: Text.PlainText
        color: "white"
    }

    WvChEditMenuHost {
        id: menuHost
        objectName: "menuHost"
        menuY: -35
        chid: screen.module ? screen.module.chid : -1
        moduleCopy: screen.moduleCopy
        paramCopy: screen.geqCopy
        paramType: WvChEditMenu.GEq
        libraryViews: [-1, -1, -1, 54, 54]
        onModulePasteError: screen.modulePasteError()
    }
}

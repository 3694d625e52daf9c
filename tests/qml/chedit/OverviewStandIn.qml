// The overview page as the frame tests need it: the inputs the frame sets and
// the module menu, without the columns that want the whole data manager.
import QtQuick
import "qrc:/qml/ChEdit/Menu"

Item {
    id: screen
    objectName: "WvChEditOverviewView"
    y: 75
    width: 800
    height: 405

    property var viewModel: null
    property var module: null
    property var inputSrc: null
    property var chid: null
    property var meter: null
    property var payload: null
    property var referenceLevel: null
    property var meterHeadroom: null
    property var delayUnit: null
    property var delayPoint: null
    property var dirOutPoint: null
    property var router: null
    property var routerList: null
    property var bussFixed: null
    property var moduleCopy: null

    signal modulePasteError()

    function menuClicked() {
        menuHost.toggle()
    }

    Text {
        anchors.centerIn: parent
        text: "WvChEditOverviewView"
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
        libraryViews: [53, 53, 55, 54, 54]
        onModulePasteError: screen.modulePasteError()
        menuItemList: [0, 1, 2, 3, 9, 8].map(t => ({ type: t, name: names[t], jumpIcon: t === 8 }))
        bgHeight: MODULE_RESET ? 300 : 245
        readonly property var names: ["Copy MODULE", "Paste MODULE", "UNDO Paste MODULE", "REDO Paste MODULE", "", "", "", "", "MODULE Library", "Reset MODULE"]
    }
}

// Least form written by tools/gen-chedit-screens.py.
import QtQuick
import "qrc:/qml/ChEdit/Menu"

Item {
    id: screen
    objectName: "WvChEditSendPan"
    y: 75
    width: 800
    height: 405

    property var viewModel: null
    property var module: null
    property var bussFixed: null
    property var sendCopy: null
    property var moduleCopy: null

    signal modulePasteError()

    function menuClicked() {
        menuHost.toggle()
    }

    Text {
        anchors.centerIn: parent
        text: "WvChEditSendPan"
        textFormat: Text.PlainText
        color: "white"
    }

    WvChEditMenuHost {
        id: menuHost
        objectName: "menuHost"
        menuY: -35
        chid: screen.module ? screen.module.chid : -1
        moduleCopy: screen.moduleCopy
        paramCopy: screen.sendCopy
        paramType: WvChEditMenu.Send
        libraryViews: [53, 53, 55, 54, 54]
        onModulePasteError: screen.modulePasteError()
    }
}

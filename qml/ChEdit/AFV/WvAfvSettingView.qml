// Least form written by tools/gen-chedit-screens.py.
import QtQuick
import "qrc:/qml/ChEdit/Menu"

Item {
    id: screen
    objectName: "WvAfvSettingView"
    y: 0
    width: 800
    height: 480

    property var viewModel: null
    property var module: null
    property var afvCopy: null
    property var moduleCopy: null

    signal modulePasteError()

    function menuClicked() {
        menuHost.toggle()
    }

    Text {
        anchors.centerIn: parent
        text: "WvAfvSettingView"
        textFormat: Text.PlainText
        color: "white"
    }

    WvChEditMenuHost {
        id: menuHost
        objectName: "menuHost"
        menuY: 40
        chid: screen.module ? screen.module.chid : -1
        moduleCopy: screen.moduleCopy
        paramCopy: screen.afvCopy
        paramType: WvChEditMenu.Afv
        libraryViews: [53, 53, 55, 54, 54]
        onModulePasteError: screen.modulePasteError()
    }
}

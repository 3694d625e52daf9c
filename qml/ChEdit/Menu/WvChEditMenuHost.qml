import QtQuick
import "qrc:/qml/Common"

// The module menu as a channel-edit screen carries it: the menu, the layer
// that closes it on a touch elsewhere, and its items wired to the whole-module
// copy controller, the screen's own block controller and the module library.
// Place it at the screen's top-left; `menuY` is the menu's y in the screen.
Item {
    id: host

    property int chid: -1
    property var moduleCopy: null
    property var paramCopy: null
    property alias paramType: menu.paramType
    property alias menuItemList: menu.menuItemList
    property alias bgHeight: menu.bgHeight
    property alias bgColor: menu.bgColor
    property real menuY: -35
    // Top of the layer that closes the menu, in the screen's coordinates.
    property real closerY: menuY - 40
    // Module library view per channel type (CH, ST IN, FX RTN, MIX, MAIN L/R); -1: none.
    property var libraryViews: [-1, -1, -1, -1, -1]
    readonly property alias menu: menu
    readonly property bool opened: menu.opened

    signal modulePasteError()

    function toggle() {
        if (menu.opened)
            menu.close()
        else
            menu.open()
    }

    // Paste, undo and redo states read as Copy on every channel but the one last pasted to.
    function stateOn(ctrl) {
        if (!ctrl)
            return menu.kStateNone
        var s = ctrl.state
        if ((s === menu.kStatePaste || s === menu.kStateUndo || s === menu.kStateRedo) && ctrl.pastedChId !== chid)
            return menu.kStateCopy
        return s
    }
    function call(ctrl, fn) {
        if (!ctrl)
            return
        if (typeof ctrl[fn] !== "function") {
            console.log("[ChEditMenu] the copy controller has no", fn)
            return
        }
        ctrl[fn](chid)
    }
    function pasteModule() {
        if (!moduleCopy)
            return
        if (typeof moduleCopy.canPaste !== "function") {
            console.log("[ChEditMenu] the module copy controller has no canPaste")
            return
        }
        if (moduleCopy.canPaste(chid))
            moduleCopy.paste(chid)
        else
            modulePasteError()
    }
    function openLibrary() {
        var type = chid >> 8
        var view = type >= 0 && type < libraryViews.length ? libraryViews[type] : -1
        if (view >= 0)
            pageChangeWithCh(view, chid, true)
    }

    WvPopupCloseManager {
        id: closer
        objectName: "menuCloser"
        x: 0
        y: host.closerY
        width: 800
        height: 480
        visible: menu.opened
    }

    WvChEditMenu {
        id: menu
        y: host.menuY
        chCopyState: host.stateOn(host.moduleCopy)
        paramCopyState: host.stateOn(host.paramCopy)
        copiedDyn1Type: copyValue(host.paramCopy, "copiedDynType")
        copiedDyn2Type: copyValue(host.paramCopy, "copiedDynType")
        pastedDyn1Type: copyValue(host.paramCopy, "pastedDynType")
        pastedDyn2Type: copyValue(host.paramCopy, "pastedDynType")
        function copyValue(ctrl, name) {
            return ctrl && ctrl[name] !== undefined ? ctrl[name] : 0
        }

        onCopyCh: host.call(host.moduleCopy, "copy")
        onPasteCh: host.pasteModule()
        onUndoPasteCh: host.call(host.moduleCopy, "undo")
        onRedoPasteCh: host.call(host.moduleCopy, "redo")
        onResetCh: host.call(host.moduleCopy, "reset")
        onCopyParam: host.call(host.paramCopy, "copy")
        onPasteParam: host.call(host.paramCopy, "paste")
        onUndoPasteParam: host.call(host.paramCopy, "undo")
        onRedoPasteParam: host.call(host.paramCopy, "redo")
        onResetParam: host.call(host.paramCopy, "reset")
        onChLibrary: host.openLibrary()
        onMenuOpened: {
            closer.mouseAccepted = true
            closer.popup = menu
        }
        onMenuClosed: {
            closer.popup = undefined
            closer.mouseAccepted = false
        }
    }
}

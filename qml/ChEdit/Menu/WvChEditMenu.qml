import QtQuick
import QtQuick.Controls

// The module menu of a channel-edit screen: copy, paste, undo and redo of the
// whole module and of the screen's own block, and a jump to the module
// library. It only shows items and reports touches; the host screen acts.
Item {
    id: menu
    width: 800
    height: 440

    enum Type {
        CopyCh, PasteCh, UndoPasteCh, RedoPasteCh,
        CopyParam, PasteParam, UndoPasteParam, RedoPasteParam,
        ChLibrary, ResetCh, ResetParam, Padding, Type1, Type2, Type3
    }
    enum ParamType {
        Input, Send, Output, Gate, Expander, DeEsser, Comp, Ducker, Eq, Fx, GEq, Afv
    }

    readonly property var paramWords: ["INPUT", "SEND", "OUTPUT", "GATE", "EXPANDER", "DE-ESSER",
                                       "COMP", "DUCKER", "EQ", "FX", "GEQ", "AFV"]
    // Copy-controller states (WvModuleCopyBase::State).
    readonly property int kStateNone: 0
    readonly property int kStateCopy: 1
    readonly property int kStatePaste: 2
    readonly property int kStateUndo: 3
    readonly property int kStateRedo: 4

    property var menuItemList: [
        { type: WvChEditMenu.CopyCh, name: "Copy MODULE" },
        { type: WvChEditMenu.PasteCh, name: "Paste MODULE" },
        { type: WvChEditMenu.UndoPasteCh, name: "UNDO Paste MODULE" },
        { type: WvChEditMenu.RedoPasteCh, name: "REDO Paste MODULE" },
        { type: WvChEditMenu.CopyParam, name: "Copy Param" },
        { type: WvChEditMenu.PasteParam, name: "Paste Param" },
        { type: WvChEditMenu.UndoPasteParam, name: "UNDO Paste Param" },
        { type: WvChEditMenu.RedoPasteParam, name: "REDO Paste Param" },
        { type: WvChEditMenu.ChLibrary, name: "MODULE Library", jumpIcon: true },
        { type: WvChEditMenu.ResetCh, name: "Reset MODULE" },
        { type: WvChEditMenu.ResetParam, name: "Reset Param" }
    ]
    property int paramType: WvChEditMenu.Input
    property int chCopyState: kStateNone
    property int paramCopyState: kStateNone
    property int copiedDyn1Type: 0
    property int copiedDyn2Type: 0
    property int pastedDyn1Type: 0
    property int pastedDyn2Type: 0
    property int bgHeight: 440
    property color bgColor: "black"
    readonly property bool opened: panel.opened
    readonly property alias rows: rowModel
    readonly property alias list: listView
    readonly property alias panel: panel
    readonly property real scalePt: g_pt

    signal copyCh()
    signal pasteCh()
    signal undoPasteCh()
    signal redoPasteCh()
    signal copyParam()
    signal pasteParam()
    signal undoPasteParam()
    signal redoPasteParam()
    signal chLibrary()
    signal resetCh()
    signal resetParam()
    signal typeSelected(int type)
    signal menuOpened()
    signal menuClosed()

    function open() {
        dimmer.visible = true
        panel.open()
    }
    function close() {
        dimmer.visible = false
        // An open confirmation goes with its mark.
        if (confirm.visible)
            closeConfirm(false)
        listView.interactive = true
        panel.close()
        listView.contentY = 0
    }

    function word(p) {
        return p >= 0 && p < paramWords.length ? paramWords[p] : ""
    }
    function dynWord(kind, t) {
        if (kind === 1)
            return ["GATE", "EXPANDER", "DE-ESSER"][t] || ""
        return ["COMP", "DUCKER"][t] || ""
    }
    // The word of a paste or undo/redo row: the dynamics blocks name what the
    // buffer holds (or last pasted), every other block its own word.
    function itemWord(type) {
        var p = paramType
        var pasted = type === WvChEditMenu.UndoPasteParam || type === WvChEditMenu.RedoPasteParam
        if (type === WvChEditMenu.PasteParam || pasted) {
            if (p === WvChEditMenu.Gate || p === WvChEditMenu.Expander || p === WvChEditMenu.DeEsser)
                return dynWord(1, pasted ? pastedDyn1Type : copiedDyn1Type)
            if (p === WvChEditMenu.Comp || p === WvChEditMenu.Ducker)
                return dynWord(2, pasted ? pastedDyn2Type : copiedDyn2Type)
        }
        return word(p)
    }
    function entryName(type) {
        for (var i = 0; i < menuItemList.length; ++i) {
            if (menuItemList[i].type === type)
                return String(menuItemList[i].name).replace("Param", itemWord(type))
        }
        return ""
    }
    function moduleResetShown() {
        return MODULE_RESET === true
    }

    function createList() {
        rowModel.clear()
        var reset = moduleResetShown()
        for (var i = 0; i < menuItemList.length; ++i) {
            var e = menuItemList[i]
            var enable = true
            var t = e.type
            var ch = t <= WvChEditMenu.RedoPasteCh
            var st = ch ? chCopyState : paramCopyState
            if (t === WvChEditMenu.PasteCh || t === WvChEditMenu.PasteParam) {
                enable = st !== kStateNone
            } else if (t === WvChEditMenu.UndoPasteCh || t === WvChEditMenu.UndoPasteParam) {
                if (st === kStateUndo)
                    continue
                enable = st !== kStateNone && st !== kStateCopy
            } else if (t === WvChEditMenu.RedoPasteCh || t === WvChEditMenu.RedoPasteParam) {
                if (st !== kStateUndo)
                    continue
            } else if (t === WvChEditMenu.ResetCh || t === WvChEditMenu.ResetParam) {
                if (!reset)
                    continue
            }
            rowModel.append({
                type: t,
                name: String(e.name).replace("Param", itemWord(t)),
                jumpIcon: e.jumpIcon === true,
                padding: e.padding || 0,
                fontFamily: e.fontFamily || "",
                fontStyle: e.fontStyle || "",
                fontSize: e.fontSize || 18,
                enable: enable,
                selected: false
            })
        }
        updateList()
    }

    // Copy-state changes touch the rows in place: rebuilding the model on
    // every change is too slow.
    function updateList() {
        for (var i = 0; i < rowModel.count; ++i) {
            var t = rowModel.get(i).type
            var ch = t <= WvChEditMenu.RedoPasteCh
            var st = ch ? chCopyState : paramCopyState
            var undoT = ch ? WvChEditMenu.UndoPasteCh : WvChEditMenu.UndoPasteParam
            var redoT = ch ? WvChEditMenu.RedoPasteCh : WvChEditMenu.RedoPasteParam
            var nt = t
            var en
            if (t === WvChEditMenu.PasteCh || t === WvChEditMenu.PasteParam) {
                en = st !== kStateNone
            } else if (t === undoT) {
                en = st !== kStateNone && st !== kStateCopy
                if (st === kStateUndo)
                    nt = redoT
            } else if (t === redoT) {
                en = st !== kStateNone && st !== kStateCopy
                if (st === kStatePaste || st === kStateRedo)
                    nt = undoT
            } else {
                continue
            }
            if (nt !== t)
                rowModel.setProperty(i, "type", nt)
            rowModel.setProperty(i, "enable", en)
            if (nt !== t || !ch)
                rowModel.setProperty(i, "name", ch ? moduleRowName(nt) : entryName(nt))
        }
    }
    // A turned module row takes the name of the list entry at the type's index.
    function moduleRowName(type) {
        var e = menuItemList[type]
        return e ? String(e.name) : ""
    }

    onParamTypeChanged: createList()
    onMenuItemListChanged: createList()
    onChCopyStateChanged: updateList()
    onParamCopyStateChanged: updateList()
    onCopiedDyn1TypeChanged: updateList()
    onCopiedDyn2TypeChanged: updateList()
    onPastedDyn1TypeChanged: updateList()
    onPastedDyn2TypeChanged: updateList()
    Component.onCompleted: createList()

    ListModel { id: rowModel }

    Rectangle {
        id: dimmer
        objectName: "menuDimmer"
        anchors.fill: parent
        visible: false
        color: menu.bgColor
        opacity: 0.5
    }

    Popup {
        id: panel
        objectName: "menuPanel"
        x: 539
        y: 0
        width: 261 * menu.scalePt
        height: menu.bgHeight * menu.scalePt
        margins: 0
        padding: 0
        modal: false
        closePolicy: Popup.NoAutoClose
        background: Item {}
        onOpened: menu.menuOpened()
        onClosed: menu.menuClosed()

        contentItem: Item {
            Item {
                id: content
                width: 261
                height: menu.bgHeight
                transform: Scale { xScale: menu.scalePt; yScale: menu.scalePt }

                Rectangle {
                    anchors.fill: parent
                    color: "black"
                    // A touch elsewhere in the menu only closes an open confirmation.
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (confirm.visible) menu.closeConfirm(false)
                    }
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 5
                        color: "#363636"
                    }
                }

                ListView {
                    id: listView
                    objectName: "menuList"
                    x: 5
                    y: 11
                    width: 250
                    height: menu.bgHeight - 11
                    clip: true
                    spacing: 11
                    model: rowModel
                    boundsBehavior: Flickable.StopAtBounds
                    snapMode: ListView.SnapToItem
                    ScrollBar.vertical: ScrollBar {
                        objectName: "menuScrollBar"
                        width: 4
                        rightPadding: 4
                        interactive: false
                        policy: rowModel.count >= 9 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                        contentItem: Rectangle { implicitWidth: 4; radius: 2; color: "#bababa" }
                    }

                    delegate: Item {
                        id: row
                        objectName: "menuRow" + index
                        required property int index
                        required property int type
                        required property string name
                        required property bool jumpIcon
                        required property int padding
                        required property string fontFamily
                        required property string fontStyle
                        required property int fontSize
                        required property bool enable
                        required property bool selected
                        readonly property bool isPadding: type === WvChEditMenu.Padding
                        readonly property alias label: rowText
                        readonly property alias picture: rowImage
                        width: 206
                        height: isPadding ? padding : 44

                        Image {
                            id: rowImage
                            visible: !row.isPadding
                            source: {
                                var dir = "qrc:/images/Edit/Menu/"
                                if (!row.enable)
                                    return dir + "Rect_not.png"
                                if (reaction.running)
                                    return dir + "Rect_reaction.png"
                                if (row.selected)
                                    return dir + (rowArea.pressed ? "Rect_select_push.png" : "Rect_select.png")
                                return dir + (rowArea.pressed ? "Rect_push.png" : "Rect.png")
                            }
                        }
                        Text {
                            id: rowText
                            visible: !row.isPadding
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.name
                            textFormat: Text.PlainText
                            font.bold: true
                            font.pixelSize: row.fontSize
                            font.family: row.fontFamily !== "" ? row.fontFamily
                                         : (row.name.length >= 19 ? _condFontFamilyName : _fontFamilyName)
                            font.styleName: row.fontFamily !== "" ? row.fontStyle
                                            : (row.name.length >= 19 ? _condFontStyleName : _fontStyleName)
                            color: !row.enable ? "#707070" : (row.selected ? "black" : "white")
                        }
                        Image {
                            visible: row.jumpIcon
                            x: 194
                            y: 1
                            source: "qrc:/images/Edit/Menu/Jump_icon.png"
                        }
                        Timer { id: reaction; interval: 300 }
                        function react() { reaction.restart() }
                        MouseArea {
                            id: rowArea
                            anchors.fill: parent
                            enabled: row.enable && !row.isPadding
                            onPressed: reaction.stop()
                            onClicked: menu.rowClicked(row, reaction)
                        }
                    }
                }

                Image {
                    objectName: "menuClose"
                    x: 212
                    y: 5
                    source: closeArea.pressed ? "qrc:/images/Edit/Menu/Close_push.png" : "qrc:/images/Edit/Menu/Close.png"
                    MouseArea {
                        id: closeArea
                        anchors.fill: parent
                        onClicked: menu.close()
                    }
                }

                WvChEditMenuConfirm {
                    id: confirm
                    objectName: "menuConfirm"
                    visible: false
                    x: 5 - width
                    property int rowIndex: -1
                    onCancelClicked: menu.closeConfirm(false)
                    onOkClicked: menu.closeConfirm(true)
                }
            }
        }
    }

    function rowClicked(row, reaction) {
        if (confirm.visible) {
            closeConfirm(false)
            return
        }
        var t = row.type
        if (t === WvChEditMenu.ResetCh || t === WvChEditMenu.ResetParam) {
            rowModel.setProperty(row.index, "selected", true)
            listView.interactive = false
            confirm.rowIndex = row.index
            confirm.y = row.y + listView.y - listView.contentY + row.height / 2 - confirm.height / 2
            confirm.visible = true
            return
        }
        emitFor(t)
        reaction.restart()
    }
    function closeConfirm(ok) {
        var i = confirm.rowIndex
        confirm.visible = false
        listView.interactive = true
        if (i < 0 || i >= rowModel.count)
            return
        rowModel.setProperty(i, "selected", false)
        if (ok) {
            var item = listView.itemAtIndex(i)
            if (item)
                item.react()
            emitFor(rowModel.get(i).type)
        }
    }
    function emitFor(t) {
        switch (t) {
        case WvChEditMenu.CopyCh: copyCh(); break
        case WvChEditMenu.PasteCh: pasteCh(); break
        case WvChEditMenu.UndoPasteCh: undoPasteCh(); break
        case WvChEditMenu.RedoPasteCh: redoPasteCh(); break
        case WvChEditMenu.CopyParam: copyParam(); break
        case WvChEditMenu.PasteParam: pasteParam(); break
        case WvChEditMenu.UndoPasteParam: undoPasteParam(); break
        case WvChEditMenu.RedoPasteParam: redoPasteParam(); break
        case WvChEditMenu.ChLibrary: chLibrary(); break
        case WvChEditMenu.ResetCh: resetCh(); break
        case WvChEditMenu.ResetParam: resetParam(); break
        case WvChEditMenu.Type1:
        case WvChEditMenu.Type2:
        case WvChEditMenu.Type3: typeSelected(t); break
        }
    }
}

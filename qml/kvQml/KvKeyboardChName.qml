import QtQuick
import QtQuick.Controls
import WvDid 1.0
import "KvChIcons.js" as Icons

// The keyboard for a module's name, with its colour and icon palettes. It
// writes nothing itself: the host commits what the signals report. The
// palette state lives in the view model, so a new keyboard opens on the
// page shown last.
KvKeyboard {
    id: chName
    m_immediateInput: true
    maxInput: 23
    maxChar: 8
    textBoxWidth: 448

    property var viewModel: null
    property var module: null
    property bool iconVisible: true
    // Read through module.module so every moduleChanged re-reads the data set.
    readonly property var payload: module ? module.module : null
    property bool cursorPositionToEndFlag: false
    readonly property string orgName: {
        const p = module ? module.module : null
        return p ? p.string(DID.KDID_ChName) : ""
    }
    readonly property var colorList: [uiColorBlue, uiColorSkyBlue, uiColorGreen, uiColorLightGreen, uiColorYellow,
        uiColorOrange, uiColorRed, uiColorPink, uiColorViolet, uiColorWhite, "black"]
    readonly property int nowColorId: {
        const p = module ? module.module : null
        return p ? p.value(DID.KDID_ChColor) : 0
    }
    readonly property int nowColorNumber: nowColorId === 0 ? 10 : nowColorId - 1
    readonly property var iconList: Icons.cells
    readonly property int nowIconNumber: {
        const p = module ? module.module : null
        return p ? p.value(DID.KDID_ChIcon) : 0
    }
    // A colour id outside the palette frames no swatch.
    readonly property bool colorKnown: nowColorId >= 0 && nowColorId <= 10
    readonly property string nowIconSource: {
        for (let i = 0; i < iconList.length; ++i) {
            if (iconList[i].id >= 0 && iconList[i].id === nowIconNumber)
                return iconList[i].icon
        }
        return ""
    }

    signal colorSelected(var colorNo)
    signal iconSelected(var iconNo)
    signal enterClickedForMuteGrp()

    function setPalettes(colour, icon, tab) {
        viewModel.colorPalletVisible = colour
        viewModel.iconPalletVisible = icon
        viewModel.tabIndex = tab
    }
    function followName() {
        const name = orgName
        if (name !== inputTextOrg.text.substring(0, maxChar)) {
            if (text === name) {
                const pos = inputTextOrg.cursorPosition
                inputTextOrg.text = name
                inputTextOrg.cursorPosition = Math.min(pos, name.length)
            } else {
                text = name
            }
        }
        if (cursorPositionToEndFlag) {
            setCursorPositionToEnd()
            cursorPositionToEndFlag = false
        }
    }

    onModuleChanged: cursorPositionToEndFlag = true
    onOrgNameChanged: followName()
    function afterTrueEnter() {
        if (!iconVisible)
            enterClickedForMuteGrp()
    }
    Component.onCompleted: {
        if (viewModel) {
            switch (viewModel.tabIndex) {
            case 0: viewModel.colorPalletVisible = false; viewModel.iconPalletVisible = false; break
            case 1: viewModel.colorPalletVisible = true; viewModel.iconPalletVisible = false; break
            case 2: viewModel.colorPalletVisible = false; viewModel.iconPalletVisible = true; break
            }
        }
        followName()
    }

    MouseArea {
        objectName: "nameArea"
        x: 0
        y: 9
        width: 465
        height: 73
        onPressed: {
            chName.setPalettes(false, false, 0)
            chName.inputTextOrg.forceActiveFocus()
        }
    }

    Rectangle {
        id: colorButton
        objectName: "colorButton"
        readonly property bool shown: chName.viewModel ? chName.viewModel.colorPalletVisible : false
        x: 479
        y: 9
        width: 158
        height: 73
        radius: 3
        color: shown ? "#22A1FF" : "#767676"
        border.color: "white"
        border.width: shown ? 2 : 0
        Rectangle {
            objectName: "colorButtonSwatch"
            x: 13
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            color: chName.colorKnown ? chName.colorList[chName.nowColorNumber] : "white"
            border.width: 1
            border.color: (chName.nowColorNumber === 9 || !chName.colorKnown) ? "black" : "white"
        }
        Text {
            x: 68
            anchors.verticalCenter: parent.verticalCenter
            text: "COLOR"
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 22
            color: colorButton.shown ? "black" : "white"
        }
        MouseArea {
            anchors.fill: parent
            onPressed: chName.setPalettes(!colorButton.shown, false, 1)
        }
    }

    Rectangle {
        id: colorPallet
        objectName: "colorPallet"
        x: 15
        y: chName.key1TopMargin
        width: 770
        height: (chName.keyHeight + chName.keyGap) * 4 + chName.keyHeight
        color: "gray"
        visible: chName.viewModel ? chName.viewModel.colorPalletVisible : false
        MouseArea {
            anchors.fill: parent
        }
        function swatchX(i) { return width / 2 + (i < 5 ? i - 2 : i - 7.5) * 89 - 34 }
        function swatchY(i) { return height / 2 + (i < 5 ? -44.5 : 44.5) - 34 }
        Rectangle {
            objectName: "colorFrame"
            visible: chName.colorKnown
            x: colorPallet.swatchX(chName.nowColorNumber) - 3
            y: colorPallet.swatchY(chName.nowColorNumber) - 3
            width: 74
            height: 74
            radius: 7
            color: "white"
        }
        Repeater {
            model: 11
            Rectangle {
                objectName: "swatch" + index
                x: colorPallet.swatchX(index)
                y: colorPallet.swatchY(index)
                width: 68
                height: 68
                radius: 6
                border.width: 1
                border.color: "black"
                color: chName.colorList[index]
                MouseArea {
                    anchors.fill: parent
                    onClicked: chName.colorSelected(index === 10 ? 0 : index + 1)
                }
            }
        }
    }

    Rectangle {
        id: iconButton
        objectName: "iconButton"
        readonly property bool shown: chName.viewModel ? chName.viewModel.iconPalletVisible : false
        x: 645
        y: 9
        width: 140
        height: 73
        radius: 3
        visible: chName.iconVisible
        color: shown ? "#22A1FF" : "#767676"
        border.color: "white"
        border.width: shown ? 2 : 0
        Item {
            id: iconBack
            width: 69
            height: 69
            y: (parent.height - height) / 2
            x: y
            clip: true
            Image {
                objectName: "iconButtonPicture"
                anchors.centerIn: parent
                width: 68
                height: 70
                source: chName.nowIconSource
                fillMode: Image.PreserveAspectFit
                smooth: false
            }
        }
        Text {
            x: iconBack.x + iconBack.width
            width: parent.width - 2 - x
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "ICON"
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 22
            color: iconButton.shown ? "black" : "white"
        }
        MouseArea {
            anchors.fill: parent
            onPressed: chName.setPalettes(false, !iconButton.shown, 2)
        }
    }

    Rectangle {
        id: iconPallet
        objectName: "iconPallet"
        x: 0
        y: chName.key1TopMargin
        width: 800
        height: colorPallet.height
        color: "black"
        visible: chName.viewModel ? chName.viewModel.iconPalletVisible : false
        MouseArea {
            anchors.fill: parent
        }

        readonly property int topRow: Math.floor(grid.contentY / 104)

        Rectangle {
            id: leftMenu
            x: 15
            width: 169
            height: parent.height
            radius: 3
            color: "#343434"
            Rectangle {
                width: parent.width
                height: 6
                radius: 3
                color: iconPallet.topRow < Icons.menu[1].row ? "#9A9A9A" : "transparent"
            }
            Column {
                id: menuColumn
                y: 3
                Repeater {
                    model: Icons.menu
                    Rectangle {
                        readonly property int endRow: index + 1 < Icons.menu.length ? Icons.menu[index + 1].row : 100
                        readonly property bool lit: iconPallet.topRow >= modelData.row && iconPallet.topRow < endRow
                        objectName: "menu_" + modelData.name
                        width: 169
                        height: (344 - 6) / 9
                        color: lit ? "#9A9A9A" : "transparent"
                        Text {
                            anchors.centerIn: parent
                            text: modelData.name
                            color: "white"
                            font.family: "Noto Sans"
                            font.bold: true
                            font.pixelSize: 18
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: grid.contentY = modelData.row * 104
                        }
                    }
                }
            }
        }

        GridView {
            id: grid
            objectName: "iconGrid"
            x: 195
            width: 603
            height: parent.height
            cellWidth: 120
            cellHeight: 104
            clip: true
            flickableDirection: Flickable.VerticalFlick
            snapMode: GridView.SnapToRow
            boundsBehavior: Flickable.StopAtBounds
            model: chName.iconList
            delegate: Item {
                objectName: "iconCell" + index
                width: 120
                height: 104
                Rectangle {
                    width: 110
                    height: 94
                    radius: 3
                    color: "transparent"
                    border.color: modelData.id === chName.nowIconNumber ? "#22A1FF" : "white"
                    border.width: modelData.id < 0 ? 0 : (modelData.id === chName.nowIconNumber ? 3 : 1)
                    Image {
                        x: (parent.width - width) / 2
                        y: 40 - height / 2
                        width: 68
                        height: 70
                        source: modelData.icon
                        fillMode: Image.PreserveAspectFit
                        smooth: false
                    }
                    Text {
                        objectName: "caption"
                        x: 4
                        y: parent.height - 5 - height
                        width: 102
                        height: 20
                        text: modelData.text
                        color: "white"
                        font.family: "Noto Sans"
                        font.bold: true
                        font.pixelSize: 17
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (modelData.id >= 0)
                            chName.iconSelected(modelData.id)
                    }
                }
            }
            ScrollIndicator.vertical: ScrollIndicator {
                contentItem: Rectangle {
                    implicitWidth: 5
                    implicitHeight: 100
                    radius: 2.5
                    color: "#686868"
                }
            }
        }
    }
}

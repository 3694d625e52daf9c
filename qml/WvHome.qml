import QtQuick
import WvDataManager 1.0
import WvViewManager 1.0
import "qrc:/remoteqml"
import "Common"
import "Home"
import "Home/WvHomeFrames.js" as HomeFrames

// One home page: the eight strips of one block, the white frame of the section
// under encoder control, the yellow entry frame, the bus select window and the
// error strip. The host gives blockIndex and isDisplayed; screenId, the shared
// frame and window state are read from the screen frame around it.
Item {
    id: home
    objectName: "home"
    width: 800
    height: 480

    property int blockIndex: 0
    property bool isDisplayed: false
    // The host may hold a hidden page's row back and ask for it later; a page
    // that is shown builds its row at once. A built row stays built.
    property bool rowWanted: true
    readonly property int rowStatus: id_block_loader.status
    onIsDisplayedChanged: if (isDisplayed) rowWanted = true
    Component.onCompleted: {
        if (isDisplayed)
            rowWanted = true
        if (m_windowOpenHere)
            m_windowBuilt = true
        if (m_anyError)
            m_errorStripBuilt = true
    }
    property var blockData: manager.blocks[blockIndex] ?? null
    readonly property var sendType: manager.sendType
    readonly property int m_selected_section: manager.selectedSection
    readonly property int m_sendsAreaMode: manager.sendsAreaMode

    readonly property int m_numScreens: manager.numScreens
    readonly property int m_layerKeyIndex: Math.floor(blockIndex / Math.max(1, m_numScreens))
    readonly property int m_layer: manager.layerKeyAssign[m_layerKeyIndex] ?? 13
    readonly property bool showSelectWindowButtons: selectButtonsRule(m_layer, m_numScreens, blockIndex,
                                                                     manager.customLayerAssign)
    readonly property bool m_windowOpenHere: bussSelectWindowEnabled && selectWindowScreen === screenId

    // 24-fader layers 2 and 4 do not exist; DCA and empty layers have no sends.
    function selectButtonsRule(layer, numScreens, block, custom) {
        if (numScreens === 3 && (layer === 2 || layer === 4))
            return false
        if (layer >= 0 && layer <= 4)
            return true
        if (layer < 6 || layer > 12)
            return false
        var entry = custom ? custom[layer - 6] : null
        var assign = entry ? entry.channelAssign : null
        if (!assign)
            return false
        var first = (block % numScreens) * 8
        for (var i = first; i < first + 8 && i < assign.length; ++i) {
            if (assign[i] < 0x600)
                return true
        }
        return false
    }

    function closeOrKeepSelectWindow() {
        if (!selectWindowPin) {
            bussSelectWindowEnabled = false
        } else if (bussSelectWindowEnabled && selectWindowScreen === screenId) {
            bussSelectWindowEnabled = manager.availableToShowBussSelectWindow(screenId)
        }
        // The view manager is gone for a moment at shutdown.
        if (isDisplayed && viewManager)
            viewManager.getViewModel(WvViewManager.KMainView, screenId).updateLedEncoder()
    }

    onBlockDataChanged: closeOrKeepSelectWindow()
    Connections {
        target: manager
        function onBlockIndexesChanged() { home.closeOrKeepSelectWindow() }
    }

    // 1. Takes every press no strip takes; from its first release on, clicks go
    // on to the click-only areas under the point (output face, name plate).
    MouseArea {
        id: id_background
        objectName: "homeBackground"
        anchors.fill: parent
        propagateComposedEvents: false
        onReleased: propagateComposedEvents = true
    }

    // 2. The block row. Built once and kept across recalls: a hidden row
    // follows the recalled values through its bindings, which costs far less
    // than unloading every hidden row and building it again afterwards.
    // The row is built once the first synchronisation has ended: built before,
    // it would follow every change the synchronisation makes. Meanwhile the
    // shown page shows the empty strips such a row shows.
    readonly property bool m_blocksFilled: manager.appInitializingScreen !== true
    Loader {
        id: id_block_loader
        objectName: "homeBlockLoader"
        anchors.fill: parent
        active: (home.rowWanted || home.isDisplayed) && home.m_blocksFilled
        asynchronous: !home.isDisplayed && !manager.disableOperation
        sourceComponent: Component {
            WvBlock {
                payload: home.m_layer === 13 ? manager.empty_blocks : home.blockData
                screen: screenId
                blockIndex: home.blockIndex
                showSelectWindowButtons: home.showSelectWindowButtons
            }
        }
        onLoaded: manager.loadedHome(home.blockIndex)
    }
    Repeater {
        model: home.isDisplayed && !home.m_blocksFilled ? 8 : 0
        Image {
            x: 100 * index + 2
            source: "qrc:/images/EmptyBack.png"
        }
    }

    // 3. White frame of the section under encoder control.
    Rectangle {
        objectName: "homeSelectFrame"
        x: 0
        width: 800
        y: homeSelectRect.y
        height: homeSelectRect.height
        visible: height > 0
        color: "transparent"
        border.color: "white"
        border.width: homeSelectRect.borderWidth
    }

    // 4. Bus select buttons: open the window, switch the all-sends view.
    Item {
        objectName: "homeSelectButtons"
        anchors.fill: parent
        visible: !home.m_windowOpenHere
        Image {
            objectName: "homeOpenSelect"
            x: 3
            y: 375
            width: 30
            height: 26
            source: "qrc:/images/Sends/OpenSelect.png"
            visible: home.showSelectWindowButtons && !manager.showSendAll
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (manager.selectedSection === WvDataManager.KSelectPan)
                        manager.selectedSection = WvDataManager.KSelectNone
                    bussSelectWindowEnabled = true
                    selectWindowScreen = screenId
                }
            }
        }
        Image {
            objectName: "homeAllSendSwitch"
            x: 767
            y: 375
            width: 30
            height: 26
            source: manager.showSendAll ? "qrc:/images/Sends/AllSendOn.png" : "qrc:/images/Sends/AllSendSwitch.png"
            visible: home.showSelectWindowButtons
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (manager.showSendAll) {
                        manager.showSendAll = false
                        manager.updateUserkeyLedHome4xSend()
                        return
                    }
                    var section = manager.selectedSection
                    if (section === WvDataManager.KSelectSends4X || section === WvDataManager.KSelectAutoMixer)
                        manager.selectedSection = WvDataManager.KSelectNone
                    manager.showSendAll = true
                    manager.sendsAreaMode = 0
                    bussSelectWindowEnabled = false
                    manager.updateUserkeyLedHome4xSend()
                }
            }
        }
    }

    // 5. Yellow entry frame.
    ZPYellowFrame {
        objectName: "homeYellowFrame"
        readonly property var m_index: g_YF_home_module_index
        readonly property bool m_all: manager.sendAllSelected
        readonly property bool m_autoMixer: home.m_selected_section === WvDataManager.KSelectAutoMixer
        visible: m_index !== null && m_index !== undefined
                 && HomeFrames.yellowFrameAllowed(home.m_sendsAreaMode, home.m_selected_section)
        x: (m_index ?? 0) * 100 + (m_autoMixer ? 37 : (m_all ? 24 : 0))
        width: m_autoMixer ? 39 : 100 - (m_all ? 24 : 0)
        y: m_autoMixer ? 248 : homeSelectRect.y
        height: m_autoMixer ? 126 : homeSelectRect.height
        border.width: m_all ? 2 : 3
        radius: 3
    }

    // 6. Bus select window: boxes of four sends, then the automatic-mixer and
    // audio-follow-video parts of the sends area. Built the first time it opens
    // on this page and kept from then on (with its tap count): most pages never
    // open it, and every page built it for the start.
    property bool m_windowBuilt: false
    onM_windowOpenHereChanged: if (m_windowOpenHere) m_windowBuilt = true
    Loader {
        objectName: "homeSelectWindowLoader"
        active: home.m_windowOpenHere || home.m_windowBuilt
        sourceComponent: id_windowComponent
    }
    Component {
        id: id_windowComponent
        Rectangle {
            id: id_window
            objectName: "homeSelectWindow"
            x: 1
            y: 375
            width: 798
            height: 63
            radius: 3
            color: "#A8A8A8"
            visible: home.m_windowOpenHere

            readonly property var m_sends: manager.sendsIndexes
            readonly property int mixNum: m_sends.length - 4
            readonly property int numOfEmpty: mixNum % 4 === 0 ? 0 : 4 - mixNum % 4
            readonly property int numOfBoxes: Math.floor((mixNum + 3) / 4) + 1
            property int debugCount: 0
            // The taps, with the pin set, that reach the debug elements: 1 automatic
            // mixer, 2 audio follow video.
            readonly property var m_debugSequence: [2, 1, 2, 1, 1, 2, 2, 1, 2]

            function closeUnlessPinned() {
                if (!selectWindowPin)
                    bussSelectWindowEnabled = false
            }
            function debugStep(button) {
                if (selectWindowPin && debugCount < m_debugSequence.length && m_debugSequence[debugCount] === button)
                    debugCount = debugCount + 1
                else
                    debugCount = 0
            }
            function rowName(fullIndex) {
                var names = manager.names
                if (!names)
                    return ""
                if (fullIndex < mixNum) {
                    var mix = names.mix[m_sends[fullIndex]]
                    return mix ? mix.name : ""
                }
                if (fullIndex >= mixNum + numOfEmpty && fullIndex < mixNum + numOfEmpty + 4) {
                    var fx = names.fxRtn[m_sends[fullIndex - numOfEmpty] - 22]
                    return fx ? String(fx.name).replace("FX RTN ", "FX ") : ""
                }
                return ""
            }
            function rowColour(fullIndex, highlighted) {
                if (!highlighted)
                    return "#676767"
                var fixed = WvDataManager.KSendsFix
                if (fullIndex < mixNum)
                    return home.sendType[m_sends[fullIndex]] === fixed ? "#8585DD" : mixSendLevelOrangeBarColorMinus
                if (fullIndex >= mixNum + numOfEmpty)
                    return fxSendLevelGreenBarColorMinus
                return home.sendType[21] === fixed ? "#8585DD" : mixSendLevelOrangeBarColorMinus
            }
            function chooseBox(b) {
                var section = manager.selectedSection
                if ((section === WvDataManager.KSelectSends4X && b !== _selectedBuss)
                        || section === WvDataManager.KSelectAutoMixer)
                    manager.selectedSection = WvDataManager.KSelectNone
                var mix = 1 + Math.floor(mixNum / 4)
                if (b < mix) {
                    _send4XIndex = m_sends[b * 4]
                    _scrY = b * 41 * 4
                } else {
                    _scrY = (manager.sends4xIndex?.[6] ?? 0) * 41
                    _send4XIndex = m_sends[mixNum]
                }
                closeUnlessPinned()
                manager.selectedSends4xBlocksIndex = b
                manager.updateUserkeyLedHome4xSend()
                manager.sendsAreaMode = 0
            }

            MouseArea { anchors.fill: parent } // the bar swallows its own taps

            Image {
                objectName: "homeSelectClose"
                x: 7
                y: 5
                width: 36
                height: 36
                source: "qrc:/images/Sends/CloseSelect.png"
                MouseArea { anchors.fill: parent; onClicked: bussSelectWindowEnabled = false }
            }
            Image {
                objectName: "homeSelectPin"
                x: 52
                y: 25
                width: 36
                height: 36
                source: selectWindowPin ? "qrc:/images/Sends/PinOn.png" : "qrc:/images/Sends/PinOff.png"
                MouseArea { anchors.fill: parent; onClicked: selectWindowPin = !selectWindowPin }
            }
            Row {
                x: 97
                y: 1
                spacing: 4
                Repeater {
                    objectName: "homeSelectBoxes"
                    model: id_window.numOfBoxes
                    Item {
                        id: id_box
                        objectName: "homeSelectBox" + index
                        width: 82
                        height: 62
                        readonly property int boxIndex: index
                        readonly property bool highlighted: index === _selectedBuss && manager.sendsAreaMode === 0
                        Column {
                            x: 1
                            y: 1
                            Repeater {
                                model: 4
                                Rectangle {
                                    readonly property int fullIndex: id_box.boxIndex * 4 + index
                                    objectName: "homeSelectRow" + index
                                    width: 80
                                    height: 15
                                    color: id_window.rowColour(fullIndex, id_box.highlighted)
                                    property alias text: id_rowText.text
                                    Text {
                                        id: id_rowText
                                        x: 3
                                        y: index < 2 ? -2 : -1
                                        width: 75
                                        height: 15
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        horizontalAlignment: Text.AlignLeft
                                        textFormat: Text.PlainText
                                        font.pixelSize: 12
                                        font.bold: true
                                        font.family: _fontFamilyName
                                        font.styleName: _fontStyleName
                                        onTruncatedChanged: {
                                            if (truncated) {
                                                font.family = _condFontFamilyName
                                                font.styleName = _condFontStyleName
                                            }
                                        }
                                        onTextChanged: {
                                            font.family = _fontFamilyName
                                            font.styleName = _fontStyleName
                                        }
                                        color: id_box.highlighted ? "#000000" : "#FFFFFF"
                                        text: id_window.rowName(parent.fullIndex)
                                    }
                                }
                            }
                        }
                        Rectangle {
                            anchors.fill: parent
                            color: "transparent"
                            border.width: 1
                            border.color: id_box.highlighted ? "black" : "transparent"
                            MouseArea { anchors.fill: parent; onClicked: id_window.chooseBox(id_box.boxIndex) }
                        }
                    }
                }
            }
            Image {
                objectName: "homeSelectAutoMixer"
                x: 700
                y: 2
                width: 44
                height: 60
                source: manager.sendsAreaMode === 1 ? "qrc:/kvImages/Home/AutoMixer/AUTOMIXER_on.png"
                                                   : "qrc:/kvImages/Home/AutoMixer/AUTOMIXER_off.png"
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        manager.sendsAreaMode = 1
                        id_window.closeUnlessPinned()
                        id_window.debugStep(1)
                    }
                }
            }
            Image {
                objectName: "homeSelectAfv"
                x: 750
                y: 2
                width: 44
                height: 60
                source: manager.sendsAreaMode === 2 ? "qrc:/kvImages/Home/AFV_on.png" : "qrc:/kvImages/Home/AFV_off.png"
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (manager.sendsAreaMode !== 2) {
                            manager.sendsAreaMode = 2
                            var section = manager.selectedSection
                            if (section === WvDataManager.KSelectSends4X || section === WvDataManager.KSelectAutoMixer) {
                                manager.selectedSection = WvDataManager.KSelectNone
                                manager.selectedHeight = 0
                            }
                        }
                        id_window.closeUnlessPinned()
                        id_window.debugStep(2)
                    }
                }
            }
            Item {
                objectName: "homeSelectDebug"
                anchors.fill: parent
                visible: id_window.debugCount === 9
                Rectangle {
                    x: 600
                    width: 50
                    height: 62
                    color: "pink"
                    Text { anchors.bottom: parent.bottom; text: "erase\nnext ack"; font.pixelSize: 10 }
                    MouseArea { anchors.fill: parent; onClicked: manager.debugEraseNextAck() }
                }
                Rectangle {
                    x: 650
                    width: 50
                    height: 62
                    color: "skyblue"
                    Text { anchors.bottom: parent.bottom; text: "change\nto idle"; font.pixelSize: 10 }
                    MouseArea { anchors.fill: parent; onClicked: manager.debugChangeToIdleMailboxMaster() }
                }
                Text { x: 610; text: "Debug mode\nno warranty."; font.pixelSize: 10 }
            }
        }
    }

    // 7. Error strip. Built when the first error arrives and kept from then
    // on: without errors it shows nothing.
    property bool m_errorStripBuilt: false
    readonly property bool m_anyError: errorCounts !== 0
    onM_anyErrorChanged: if (m_anyError) m_errorStripBuilt = true
    Loader {
        objectName: "homeErrorStripLoader"
        active: home.m_anyError || home.m_errorStripBuilt
        sourceComponent: WvErrorPopup {
            x: 0
            y: 0
            width: 800
            height: 40
            multipleLines: true
        }
    }
}

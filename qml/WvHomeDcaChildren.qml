import QtQuick

// Home screen over the DCA spill-over block of screen 0. The console screen
// root that hosts it is handed in as consoleRoot.
WvHome {
    id: home
    objectName: "mainview"

    property var consoleRoot: null
    property bool errorPopupOpening: consoleRoot ? consoleRoot.errorPopupOpening1 : false
    property int screenId: 0

    blockIndex: screenId
    isDisplayed: true
    blockData: manager.dcaBlocks !== undefined && manager.dcaBlocks ? manager.dcaBlocks[screenId] : null

    signal pageChangeWithChModuleIndexParamRequest(int screenId, int blockId, int moduleIndex, int channel,
                                                   var param, bool history)

    function pageChangeWithCh(blockId, moduleIndex, channel, history) {
        if (history === undefined) history = true
        console.debug("[WvHomeDcaChildren] pageChangeWithCh", blockId, moduleIndex, channel, history)
        if (consoleRoot)
            consoleRoot.pageChangeWithChModuleIndexParam(screenId, blockId, blockIndex, moduleIndex, channel, [],
                                                         history)
        if (manager.fullscreenMode && viewManager.isFullscreenTargetView(blockId))
            viewManager.setFullscreenHistory(channel >> 8, screenId, blockId)
    }

    function pageChangeWithParam(blockId, param, history) {
        if (history === undefined) history = true
        if (consoleRoot)
            consoleRoot.pageChangeWithParam(screenId, blockId, param, history)
    }

    function pageChangeWithChModuleIndexParam(blockId, moduleIndex, channel, param, history) {
        if (history === undefined) history = true
        pageChangeWithChModuleIndexParamRequest(screenId, blockId, moduleIndex, channel, param, history)
    }
}

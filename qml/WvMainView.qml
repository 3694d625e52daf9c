import QtQuick

// One home page: a black page holding the home screen of its block. The page
// changes of the home screen are handed to the host as requests.
Rectangle {
    id: root
    width: 800
    height: 480
    color: "black"

    property int screenId: -1
    property int _blockId: 0
    property string _mainScreen: "WvHome.qml"
    property int blockIndex: 0
    property bool errorPopupOpening: false
    property bool isDisplayed: false
    // Passed to the home screen: the host builds hidden pages after the start.
    property bool rowWanted: true
    readonly property int rowStatus: main.rowStatus

    signal pageChangeWithParamRequest(int screenId, int blockId, var param, bool history)
    signal pageChangeWithChModuleIndexRequest(int screenId, int blockId, int moduleIndex, int channel, bool history)
    signal pageChangeWithChModuleIndexParamRequest(int screenId, int blockId, int moduleIndex, int channel,
                                                   var param, bool history)

    function pageChange(blockId, history) {
        if (history === undefined) history = true
        pageChangeWithParamRequest(screenId, blockId, [], history)
    }

    function pageChangeWithParam(blockId, param, history) {
        if (history === undefined) history = true
        pageChangeWithParamRequest(screenId, blockId, param, history)
    }

    function pageChangeWithCh(blockId, moduleIndex, channel, history) {
        if (history === undefined) history = true
        pageChangeWithChModuleIndexRequest(screenId, blockId, moduleIndex, channel, history)
        if (manager.fullscreenMode && viewManager.isFullscreenTargetView(blockId))
            viewManager.setFullscreenHistory(channel >> 8, screenId, blockId)
    }

    function pageChangeWithChModuleIndexParam(blockId, moduleIndex, channel, param, history) {
        if (history === undefined) history = true
        pageChangeWithChModuleIndexParamRequest(screenId, blockId, moduleIndex, channel, param, history)
        if (manager.fullscreenMode && viewManager.isFullscreenTargetView(blockId))
            viewManager.setFullscreenHistory(channel >> 8, screenId, blockId)
    }

    WvHome {
        id: main
        objectName: "mainview"
        blockIndex: root.blockIndex
        isDisplayed: root.isDisplayed
        rowWanted: root.rowWanted
    }
}

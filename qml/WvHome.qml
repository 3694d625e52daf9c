import QtQuick
import "Common"

// Home screen of one block: the error strip over an empty page until the
// home screen proper replaces this file.
Item {
    id: home
    objectName: "mainview"
    width: 800
    height: 480

    property int blockIndex: 0
    property bool isDisplayed: false
    property var blockData: manager.blocks !== undefined && manager.blocks ? manager.blocks[blockIndex] : null

    WvErrorPopup {
        x: 0
        y: 0
        width: 800
        height: 40
        multipleLines: true
    }
}

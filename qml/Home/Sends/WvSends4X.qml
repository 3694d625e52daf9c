import QtQuick
import WvChannel 1.0
import WvDataManager 1.0
import "qrc:/remoteqml"

// Four sends of one strip, the rows of the page chosen in the bus select window.
// A touch selects a row, a second touch on the focused strip opens the send/pan
// screen, a drag turns the selected send.
Item {
    id: id_root
    objectName: "WvSends4X"
    width: 100
    height: 197

    property int chtype: CHANNEL.KTYPE_NoAsgn
    property int chid: 0
    property var bussFixed: []
    property var sendsIndexes: []
    property int selectedSection: manager.selectedSection
    property var payload: null
    property int index: 0
    property int screenId: 0
    // The page's first position and names, followed only while the rows are
    // shown: the hidden home pages catch up when they are shown again, so a
    // page change rebinds the rows of one page instead of every page.
    property int first4x: 0
    property var names4x: []
    Binding on first4x { when: id_root.visible; value: index4x1stForSends4x; restoreMode: Binding.RestoreNone }
    Binding on names4x { when: id_root.visible; value: namesForSends4x; restoreMode: Binding.RestoreNone }

    Column {
        x: 0
        y: 1
        Repeater {
            model: 4
            Item {
                id: id_row
                width: 100
                height: sends4xHeight
                readonly property int index4x: id_root.first4x + index
                readonly property int ix: id_root.sendsIndexes[index4x] ?? -1

                Send4xDelegate {
                    id: id_delegate
                    objectName: "send4xRow" + index
                    ix: id_row.ix
                    index4x: id_row.index4x
                    channelName: id_root.names4x[index] ?? ""
                    offsetY: sends4xHeight * index
                    module: id_root.payload
                    chtype: id_root.chtype
                    chid: id_root.chid
                    moduleIndex: id_root.index
                    screenId: id_root.screenId
                    bussFixed: id_root.bussFixed
                    sendsIndexes: id_root.sendsIndexes
                }
                ZMouseDragAssist {
                    objectName: "send4xTouch" + index
                    anchors.fill: parent
                    m_index_from_left: id_root.index
                    property bool f_selected: false

                    function func_pressed() {
                        var fixed = id_root.bussFixed[id_row.ix] === true
                        if (fixed) {
                            id_delegate.clickAction()
                            return
                        }
                        if (id_root.selectedSection === WvDataManager.KSelectSends4X
                                && g_selectedIndexIn4XView === id_row.index4x) {
                            if (g_YF_home_module_index === m_index_from_left)
                                f_selected = true
                        } else {
                            id_delegate.clickAction()
                            g_func_request_focus(m_index_from_left, WvDataManager.KSelectSends4X, id_row.index4x)
                        }
                        if (g_f_faderpin)
                            manager.hardsim("hsim_send4x_to_sendsonfadermodule", id_row.ix, 0)
                        g_YF_home_module_index = m_index_from_left
                    }
                    function func_nonmoved_release(mouse) {
                        if (f_selected) {
                            id_delegate.clickAction()
                            g_func_request_focus(m_index_from_left, WvDataManager.KSelectSends4X, id_row.index4x)
                        }
                        f_selected = false
                    }
                    function func_release() {
                        f_selected = false
                    }
                }
            }
        }
    }
    Rectangle {
        objectName: "sendsDivider"
        x: 7
        y: 0
        width: 1
        height: 166
        color: "#3c3c3c"
        border.color: "#3c3c3c"
        border.width: 1
    }
}

import QtQuick

// Debug information: the window's state, then one debug list, at the right edge.
Item {
    objectName: "debug_info"
    readonly property var m_lists: [
        zatta.didhackStrs,
        manager.meterManager.meterStrs,
        manager.rta.receiver.meterRtaStrs,
        manager.meterManager.meterGrStrs,
        manager.meterManager.meterAmStrs
    ]
    readonly property var m_list: m_lists[g_debugstr_type % g_num_debugstr_type]

    Column {
        anchors.right: parent.right
        ZDebugText {
            anchors.right: parent.right
            objectName: "debug_info_scale"
            text: "g_home_pt:" + g_home_pt
        }
        ZDebugText {
            anchors.right: parent.right
            text: "home画面の白い選択枠の位置 home_selectedSection:" + manager.selectedSection
        }
        ZDebugText {
            anchors.right: parent.right
            text: "viewManager.ulx_currentView:" + (viewManager ? viewManager.ulx_currentView : "")
        }
        ZDebugText {
            anchors.right: parent.right
            text: "m_g_appViewType:" + m_g_appViewType
        }
        ZDebugText {
            anchors.right: parent.right
            text: "id_mainWindow.width x .height:" + id_mainWindow.width + " x " + id_mainWindow.height
        }
        ZDebugText {
            anchors.right: parent.right
            text: "home画面 現在のmodule blocks:" + g_blkIndexes[0]
        }
        ZDebugText {
            anchors.right: parent.right
            text: "g_YF_home_selectedSection:" + g_YF_home_selectedSection
        }
        Item { width: 1; height: 12 }
        Repeater {
            objectName: "debug_info_list"
            model: m_list
            ZDebugText {
                anchors.right: parent.right
                text: modelData
            }
        }
    }
}

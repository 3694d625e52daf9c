import QtQuick
import WvViewManager 1.0
import WvDataManager 1.0
import "ZAreaTables.js" as Tables

// Entry-panel host of the bottom area: the panel of the screen shown, or a
// master strip's panel. Takes every touch on its area.
Item {
    id: id_root
    objectName: "kbinput"

    readonly property var m_viewTypes: {
        var map = {}
        for (var i = 0; i < Tables.panelRows.length; ++i) {
            var name = Tables.panelRows[i].view
            if (name !== undefined)
                map[name] = WvViewManager[name]
        }
        return map
    }
    readonly property QtObject m_recorder: manager ? manager.multiTrackRecorder : null
    readonly property QtObject m_routing: viewManager ? viewManager.getViewModel(WvViewManager.KKvRoutingView, 0) : null
    readonly property string m_panel: Tables.panelFor({
        masterfader: g_f_masterfader_kbinput,
        sendsonfader: g_f_sendsonfader_kbinput,
        faderpin: g_f_faderpin,
        view: m_g_currentViewType,
        viewTypes: m_viewTypes,
        noContrastLock: !g_f_keylock_ContrastBrightness,
        mtrIdle: m_recorder !== null && Tables.mtrIdle(m_recorder.transportStatus, m_recorder.formatProgress),
        portToPortTab: m_routing !== null && m_routing.tabIndex === 4,
        homeSection: manager !== null && manager.selectedSection !== WvDataManager.KSelectNone
    })
    readonly property bool m_f_master_panel: Tables.isMasterPanel(m_panel)
    readonly property bool m_f_home_panel: m_panel === "ZKbinputHome"

    onM_f_master_panelChanged: g_func_request_focus(null, null, null)
    onM_f_home_panelChanged: console.debug("active", m_f_home_panel)

    MouseArea {
        anchors.fill: parent
        onWheel: function (wheel) { wheel.accepted = true }
    }
    Loader {
        id: id_panel_loader
        objectName: "kbinput_panel_loader"
        anchors.fill: parent
        source: id_root.m_panel !== "" ? "qrc:/remoteqml/" + id_root.m_panel + ".qml" : ""
    }
}

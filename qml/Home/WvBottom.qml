import QtQuick
import WvDid 1.0
import WvChannel 1.0
import WvViewManager 1.0
import WvDataManager 1.0
import "qrc:/remoteqml"

// Bottom of a home strip: the pan above the name plate. A tap on the plate
// opens the module's overview (a DCA's name keyboard).
Item {
    id: id_root
    objectName: "WvBottom"
    width: 100
    height: 74

    property var moduleA: null
    readonly property var payload: moduleA ? moduleA.module : null
    property int chtype: CHANNEL.KTYPE_NoAsgn
    property int moduleIndex: 0
    property int m_module_index: 0

    // Pan holder at y 0, name plate at y 40, each in its place whether the other shows.
    Item {
        Item {
            objectName: "panHolder"
            x: -1
            width: 100
            height: 39
            visible: id_root.chtype < 4
            WvPan {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -1
                ratio: 1.0
                panlevel: id_root.moduleA ? id_root.moduleA.panBal : 100
                stereo: id_root.payload ? id_root.payload.value(DID.KDID_StAsgn) !== 0 : false
            }
            // A touch selects the pan row and focuses the strip; a second touch on the
            // focused strip opens its send/pan screen on the pan; a drag turns it.
            ZMouseDragAssist {
                objectName: "panTouch"
                anchors.fill: parent
                enabled: parent.visible
                m_granularity: 24.0
                m_index_from_left: id_root.m_module_index
                property bool m_f_before_selected: false
                property bool m_f_before_selected_module: false

                function selectPan() {
                    manager.selectedSection = WvDataManager.KSelectPan
                    manager.selectedHeight = _selectPanHeight
                }
                function func_pressed() {
                    m_f_before_selected = manager.selectedSection === WvDataManager.KSelectPan
                    m_f_before_selected_module = g_YF_home_module_index === m_index_from_left
                    if (!(m_f_before_selected && m_f_before_selected_module))
                        g_func_request_focus(null, null, null)
                    if (!m_f_before_selected)
                        selectPan()
                    g_func_request_focus(m_index_from_left, WvDataManager.KSelectPan, null)
                }
                function func_nonmoved_release(mouse) {
                    if (!(m_f_before_selected && m_f_before_selected_module))
                        return
                    var chid = (id_root.chtype << 8)
                            + ((id_root.payload ? id_root.payload.value(DID.KDID_ChannelId) : 0) & 0xff)
                    pageChangeWithChModuleIndexParam(WvViewManager.KEditSendPanView, id_root.m_module_index,
                                                     chid, [29])
                }
                function func_wheel_start() {
                    if (manager.selectedSection !== WvDataManager.KSelectPan)
                        selectPan()
                }
            }
        }
        WvName {
            objectName: "homeNamePlate"
            y: 40
            width: 94
            height: 35
            module: id_root.moduleA
            visible: id_root.chtype < 8 && id_root.chtype !== CHANNEL.KTYPE_FXSend
            // Takes no press: the page's background passes the click on.
            MouseArea {
                objectName: "namePlateClick"
                anchors.fill: parent
                onPressed: (mouse) => { mouse.accepted = false }
                onClicked: (mouse) => {
                    mouse.accepted = true
                    var chid = id_root.moduleA ? id_root.moduleA.chid : CHANNEL.KCHID_NoAsgn
                    if (id_root.chtype <= CHANNEL.KTYPE_MainLR) {
                        if (manager.fullscreenMode)
                            pageChangeFullscreen(screenId, chid)
                        else
                            pageChangeWithCh(WvViewManager.KEditOverviewView, id_root.moduleIndex, chid)
                    } else if (id_root.chtype === CHANNEL.KTYPE_DCA) {
                        pageChangeWithCh(WvViewManager.KKvEditKeyboardView, id_root.moduleIndex, chid)
                    }
                }
            }
        }
    }
}

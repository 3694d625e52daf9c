import QtQuick

// A user key while connected to a console, in its plain form: colour and LED
// as the console reports them.
Item {
    id: id_root
    property string m_keyname: ""
    property int m_numOfItem: 0
    property string m_label: ""
    property string m_label_user: ""
    property real m_user_width: 0
    property real m_user_height: 0
    property int m_ledstatus_from_rtos: 0
    property int m_colorId: 0
    // The last tap-tempo flash request that reached the key.
    property int m_flash_chid: -1
    property int m_flash_index: -1
    property real m_flash_opacity: 0.2

    signal pressed()
    signal released()

    readonly property QtObject m_assign: {
        var keys = manager && manager.userDefinedControls ? manager.userDefinedControls.userKey : null
        return keys && m_numOfItem < keys.length ? keys[m_numOfItem].assign : null
    }
    readonly property bool m_tapTempo: m_assign !== null && m_assign.keyFunc === 20
    // 0 and 6 are unlit; every other status shows lit.
    readonly property bool m_lit: m_ledstatus_from_rtos !== 0 && m_ledstatus_from_rtos !== 6

    function func_flash_override(chid, index) {
        m_flash_chid = chid
        m_flash_index = index
        if (!m_tapTempo || m_assign.param.length < 2)
            return
        if (0x200 + m_assign.param[0] === chid && m_assign.param[1] === index) {
            m_flash_opacity = 1.0
            id_flash_off.restart()
        }
    }
    Timer {
        id: id_flash_off
        interval: 50
        onTriggered: id_root.m_flash_opacity = 0.2
    }

    ZPTextButtonUserKeyFace {
        anchors.fill: parent
        m_keyname: id_root.m_keyname
        m_label: id_root.m_label
        m_label_user: id_root.m_label_user
        m_user_width: id_root.m_user_width
        m_user_height: id_root.m_user_height
        m_shownColorId: id_root.m_colorId
        m_opacity: id_root.m_tapTempo ? id_root.m_flash_opacity : (id_root.m_lit ? 1.0 : 0.2)
        m_pressed: id_touch.pressed
    }
    MouseArea {
        id: id_touch
        anchors.fill: parent
        onPressed: id_root.pressed()
        onReleased: id_root.released()
        onCanceled: id_root.released()
    }
}

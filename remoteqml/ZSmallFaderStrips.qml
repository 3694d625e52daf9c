import QtQuick
import WvDid 1.0
import WvChannel 1.0

// The eight strips of the shown block under the console screen (the window's
// small-fader loader); made with the areas, after a start.
Item {
    objectName: "small_fader"
    Repeater {
        model: 8
        ZModuleFaderPack {
            id: id_strip
            objectName: "strip_" + index
            m_mod: index < m_shownBlockModules.length ? m_shownBlockModules[index] : null
            x: index * 100 * g_home_pt
            width: 100 * g_home_pt
            height: parent.height
            // A hidden strip keeps its place.
            visible: m_chid !== CHANNEL.KCHID_NoAsgn && m_set !== null
                     && m_set.value(DID.KDID_Visible) !== 0 && m_shownLayerAssign < 13
            onSig_fader_moved: function (value) { manager.hardsim("hsim_faderlvl", m_chid, value) }
            onSig_fader_wheel: function (delta) { manager.hardsim("hsim_faderwheel", m_chid, delta) }
            onSig_sel_released: manager.hardsim("hsim_sel_key", m_chid, index)
            onSig_display_middlefader: {
                g_middlefader_index = index
                g_func_request_fader_kbinput("middle_fader")
            }
        }
    }
}

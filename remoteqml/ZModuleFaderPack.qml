import QtQuick
import WvDid 1.0
import WvChannel 1.0

// A fader strip of the window bound to one module: its values in, and the
// mute, solo and channel-icon presses out as the data manager's surface
// commands. The owner handles the fader, SEL and value-text signals.
ZZSmallFaderPack {
    property QtObject m_mod: null
    // A var: the binding follows every change the module announces.
    readonly property var m_set: m_mod ? m_mod.module : null
    property int m_chid: m_mod ? m_mod.chid : CHANNEL.KCHID_NoAsgn

    m_chid_dca: m_chid
    m_afv_status: m_mod ? m_mod.afvModuleStatus : 0
    m_modulecolor: m_set ? m_set.value(DID.KDID_ChColor) : 0
    m_bind_fader_value: m_mod ? m_mod.faderLevel : 0
    m_mute_led: m_set ? m_set.value(DID.KDID_MuteSw) : 0
    m_solo_led: m_set ? m_set.value(DID.KDID_SoloStat) : 0
    m_chicon_index: m_set ? m_set.value(DID.KDID_ChIcon) : 0
    m_sel_led: g_func_sel_led(m_chid)
    m_module_name: m_set ? m_set.string(DID.KDID_ModuleName) : ""
    m_ch_name: m_set ? m_set.string(DID.KDID_ChName) : ""
    onSig_toggled: manager.hardsim("hsim_mutesw", m_chid, 0)
    onSig_solo_pressed: manager.hardsim("hsim_solo", m_chid, m_solo_led ? 0 : 1)
    onSig_chicon_pressed: manager.hardsim("hsim_chicon_pressed", m_chid, 0)
}

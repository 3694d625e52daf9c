import QtQuick
import WvDid 1.0

// Entry panel of the sends-on-fader target's level: a MIX bus's fader, or an
// FX bus's input level.
ZKbinputMasterFader {
    objectName: "ZKbinputSendsOnFader"
    m_module: manager.getModule(manager.sendsOnFaderMix)
    m_level: !m_module ? 0 : m_f_fx_target ? m_module.fxInLevel : m_module.faderLevel
    m_command: m_f_fx_target ? "hsim_fxinput_level" : "hsim_faderlvl"
    m_f_updown: false
    m_f_focus_after_commit: false
    m_caption: "sends on fader"
    m_f_request: g_f_sendsonfader_kbinput
    function setRequest(arg_f) { g_f_sendsonfader_kbinput = arg_f }
}

import QtQuick
import WvDid 1.0

// Middle fader over the console screen, in its plain form: the strip it was
// opened with; closes itself by ending its loader.
ZZOverlayPlain {
    objectName: "middle_fader_area"
    readonly property int m_index: g_middlefader_index === null ? -1 : g_middlefader_index
    readonly property var m_module: m_index >= 0 && m_index < m_shownBlockModules.length ? m_shownBlockModules[m_index] : null
    m_title: "FADER " + (m_index + 1)
    m_channel_text: m_module && m_module.module ? m_module.module.string(DID.KDID_ChName) : ""
    onCloseClicked: id_middlefader_loader.active = false
    onNameClicked: g_func_request_fader_kbinput("large_fader_to_chedit")
}

import QtQuick

// The fader start level's own fader (the window's loader of it), after a start.
Item {
    objectName: "small_faderstartlevel"
    ZZSmallFader {
        objectName: "faderstartlevel_fader"
        readonly property QtObject m_vm: id_small_faderstartlevel_loader.m_udcViewModel
        x: 721 * g_home_pt
        y: 41 * g_home_pt
        width: 100 * g_home_pt
        height: parent.height - 61 * g_home_pt
        m_bind_fader_value: m_vm ? m_vm.faderPos : 0
        onSig_fader_moved: function (value) { m_vm.faderPos = value }
        onSig_fader_wheel: function (delta) { m_vm.faderPos = m_vm.faderPos + delta }
    }
    // Hides the fader's value digits.
    Rectangle {
        x: 749 * g_home_pt
        y: 116 * g_home_pt
        width: 51 * g_home_pt
        height: 43 * g_home_pt
        color: "#2c2c2c"
    }
}

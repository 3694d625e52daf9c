import QtQuick
import WvViewManager 1.0
import "qrc:/qml/wvutils.js" as Utils
import "ZZUtil.js" as ZZUtil

// Entry panel of the monitor page: the dimmers and the monitor level, or
// with the monitor-exclusive popup open the delay and the direct-out levels.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputMenuMonitor"
    m_viewType: WvViewManager.KSetupMonitorView

    readonly property QtObject monitor: manager.monitor
    readonly property bool m_f_popup: viewModel ? viewModel.showMonitorExclusivePopup : false
    readonly property int m_delayUnit: monitor ? monitor.delayUnit : 2
    readonly property real m_msec: monitor ? monitor.delayTime / 1000 : 0

    function hookKeypadOff() { g_func_request_keypad(false, false) }

    component DimmerSlot: ZKbinputChEditSlot {
        property int m_index: 0
        m_unit_text: "dB"
        m_validator_index: 10
        visible: !id_root.m_f_popup
        m_bind_text: id_root.monitor ? String(id_root.monitor.dimmerLevel[m_index] ?? 0) : ""
        onSig_enter: (text) => id_root.viewModel.setDimmerLevel_public(m_index, ZZUtil.typedInt(text, -40, 0))
    }
    component DirectOutSlot: ZKbinputChEditSlot {
        property int m_index: 0
        m_unit_text: "dB"
        m_validator_index: 10
        visible: id_root.m_f_popup
        m_bind_text: id_root.monitor ? Utils.levelLabel(id_root.monitor.directOutLevel[m_index] ?? 0) : ""
        onSig_enter: (text) => id_root.viewModel.setMonitorDirectOutVolume_public(m_index, Utils.getIndexFromString(text))
    }

    DimmerSlot { objectName: "dimmer1"; m_position: 2; m_index: 0 }
    DimmerSlot { objectName: "dimmer2"; m_position: 6; m_index: 1 }
    ZKbinputChEditSlot {
        objectName: "volume"
        m_position: 7
        m_unit_text: "dB"
        m_validator_index: 10
        visible: !id_root.m_f_popup
        m_bind_text: id_root.monitor ? Utils.levelLabel(id_root.monitor.volumeLevel) : ""
        onSig_enter: (text) => id_root.viewModel.setVolumeLevel_public(Utils.getIndexFromString(text))
    }
    ZKbinputChEditSlot {
        objectName: "delay"
        m_position: 1
        m_unit_text: ["meter", "feet"][id_root.m_delayUnit] ?? "msec"
        m_validator_index: 9
        visible: id_root.m_f_popup
        m_bind_text: {
            if (!id_root.viewModel)
                return ""
            if (id_root.m_delayUnit === 0)
                return id_root.viewModel.msecToMeter(id_root.m_msec).toFixed(1)
            if (id_root.m_delayUnit === 1)
                return id_root.viewModel.msecToFeet(id_root.m_msec).toFixed(1)
            return id_root.m_msec.toFixed(2)
        }
        onSig_enter: (text) => {
            const n = ZZUtil.leadingNumber(text)
            const value = isNaN(n) ? 0 : n
            if (id_root.m_delayUnit === 0)
                id_root.viewModel.setDelayUnitMeter_public(value)
            else if (id_root.m_delayUnit === 1)
                id_root.viewModel.setDelayUnitFeet_public(value)
            else if (id_root.m_delayUnit === 2)
                id_root.viewModel.setDelayUnitMsec_public(value)
        }
    }
    DirectOutSlot { objectName: "directOut1"; m_position: 3; m_index: 0 }
    DirectOutSlot { objectName: "directOut2"; m_position: 4; m_index: 1 }
}

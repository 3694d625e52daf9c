import QtQuick
import WvViewManager 1.0
import "ZZUtil.js" as ZZUtil

// Entry panel of an external I/O device's settings page: the pending stop and
// alert voltages while the DC-voltage popup is open.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputDanteIODeviceSettings"
    m_viewType: WvViewManager.KKvDanteIODeviceSettingsView

    readonly property QtObject device: ZZUtil.selectedDevice(manager, viewModel)
    readonly property bool m_f_shown: device !== null && device.preampControl <= 1
                                      && viewModel !== null && viewModel.dcvoltagePopup

    component VoltageSlot: ZKbinputChEditSlot {
        property int m_tenths: 0
        m_unit_text: "V"
        m_validator_index: 9
        visible: id_root.m_f_shown
        m_bind_text: (m_tenths / 10).toFixed(1)
        onSig_enter: (text) => {
            const n = ZZUtil.leadingNumber(text)
            id_root.viewModel.setVoltage_public(m_position, isNaN(n) ? 0 : Math.floor(ZZUtil.exactTimes(n, 10)))
        }
    }
    VoltageSlot { objectName: "stopVoltage"; m_position: 3; m_tenths: g_setStopVoltage }
    VoltageSlot { objectName: "alertVoltage"; m_position: 5; m_tenths: g_setAlertVoltage }
}

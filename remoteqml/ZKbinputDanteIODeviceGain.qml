import QtQuick
import WvViewManager 1.0
import "ZZUtil.js" as ZZUtil

// Entry panel of an external I/O device's gain page: the head-amp gains of
// the eight channels on show, as shown with reference level and pad.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputDanteIODeviceGain"
    m_viewType: WvViewManager.KKvDanteIODeviceGainView

    readonly property int m_offset: viewModel && !viewModel.selectedCh1_Ch8 ? 8 : 0
    // The device on show; null while its entry is missing.
    readonly property QtObject device: ZZUtil.selectedDevice(manager, viewModel)
    readonly property bool m_f_right: device !== null && device.preampControl <= 1
    readonly property int m_correction: !device ? 0
        : device.isVirtual ? ZZUtil.refLevelCorrection(manager.preferences.analogReferenceLevel,
                                                       manager.preferences.digitalReferenceLevel)
                           : ZZUtil.refLevelCorrection(device.analogRefLevel, device.digitalRefLevel)

    Repeater {
        model: 8
        ZKbinputChEditSlot {
            required property int index
            readonly property int m_ch: index + id_root.m_offset
            objectName: "gain" + index
            m_position: index
            m_unit_text: ""
            m_validator_index: 8
            visible: id_root.m_f_right
            m_bind_text: {
                if (!id_root.device)
                    return ""
                const g = (id_root.device.gain[m_ch] ?? 0) + id_root.m_correction
                          - (id_root.device.pad[m_ch] === true ? 20 : 0)
                return g > 0 ? "+" + g : String(g)
            }
            onSig_enter: (text) => {
                const step = ZZUtil.typedInt(text, -1000, 1000) - ZZUtil.typedInt(m_bind_text, -1000, 1000)
                if (step !== 0)
                    id_root.viewModel.handleEncoderEvent_public(index, step)
            }
        }
    }
}

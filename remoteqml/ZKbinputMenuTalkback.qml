import QtQuick
import WvDid 1.0
import WvViewManager 1.0
import WvInputSource 1.0
import "qrc:/qml/wvutils.js" as Utils
import "ZZUtil.js" as ZZUtil

// Entry panel of the talkback page: the talkback input's gain (moved by the
// typed difference), the trim, the three dimmers and the two external levels.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputMenuTalkback"
    m_viewType: WvViewManager.KSetupTalkbackView

    readonly property QtObject talkBack: manager.talkBack
    readonly property QtObject m_src: talkBack ? talkBack.inputSrc : null
    readonly property QtObject m_prefs: manager.preferences
    function srcValue(did) { return m_src && m_src.data ? m_src.data.value(did) : 0 }
    readonly property bool m_f_aoip: srcValue(DID.KDID_InputSourceType) === InputSource.KTYPE_AOIP
    readonly property var m_stagebox: m_f_aoip ? ZZUtil.talkbackStageBox(manager, m_src.getNumber(m_src.routerIn), m_prefs)
                                               : null
    readonly property int m_gain: m_stagebox !== null ? m_stagebox.gain
                                  : srcValue(DID.KDID_PreAmpGain)
                                    + ZZUtil.refLevelCorrection(m_prefs.analogReferenceLevel, m_prefs.digitalReferenceLevel)
    readonly property bool m_f_pad: m_stagebox !== null ? m_stagebox.pad : srcValue(DID.KDID_PAD_ON_OFF) !== 0

    function hookKeypadOff() { g_func_request_keypad(false, false) }

    component IntSlot: ZKbinputChEditSlot {
        property int m_value: 0
        m_unit_text: "dB"
        m_validator_index: 10
        m_bind_text: String(m_value)
    }
    component LevelSlot: ZKbinputChEditSlot {
        property int m_value: 0
        m_unit_text: "dB"
        m_validator_index: 10
        m_bind_text: Utils.levelLabel(m_value)
    }

    IntSlot {
        objectName: "gain"
        m_position: 0
        visible: id_root.srcValue(DID.KDID_AnalogGain) !== 0 || id_root.m_stagebox !== null
        m_value: id_root.m_gain - (id_root.m_f_pad ? 20 : 0)
        onSig_enter: (text) => {
            const num = ZZUtil.leadingNumber(text)
            const delta = Math.trunc((isNaN(num) ? 0 : num) - ZZUtil.typedInt(m_bind_text, -1000, 1000))
            id_root.viewModel.setAnalogGain_public_delta(delta)
        }
    }
    IntSlot {
        objectName: "trim"
        m_position: 1
        m_value: id_root.talkBack ? id_root.talkBack.digitalTrim : 0
        onSig_enter: (text) => id_root.viewModel.setTalkBackDigitalTrim_public(ZZUtil.typedInt(text, -20, 20))
    }
    IntSlot {
        objectName: "dimmerTarget"
        m_position: 3
        m_value: id_root.talkBack ? id_root.talkBack.dimmerLevel_tgt : 0
        onSig_enter: (text) => id_root.viewModel.setTargetDimmerLevel_public(ZZUtil.typedInt(text, -40, 0))
    }
    IntSlot {
        objectName: "dimmerMon1"
        m_position: 4
        m_value: id_root.talkBack ? id_root.talkBack.dimmerLevel_mon1 : 0
        onSig_enter: (text) => id_root.viewModel.setMonitor1DimmerLevel_public(ZZUtil.typedInt(text, -40, 0))
    }
    IntSlot {
        objectName: "dimmerMon2"
        m_position: 5
        m_value: id_root.talkBack ? id_root.talkBack.dimmerLevel_mon2 : 0
        onSig_enter: (text) => id_root.viewModel.setMonitor2DimmerLevel_public(ZZUtil.typedInt(text, -40, 0))
    }
    LevelSlot {
        objectName: "ext1"
        m_position: 6
        m_value: id_root.talkBack ? id_root.talkBack.volumeExt1 : 0
        onSig_enter: (text) => id_root.viewModel.setVolumeExt1_public(Utils.getIndexFromString(text))
    }
    LevelSlot {
        objectName: "ext2"
        m_position: 7
        m_value: id_root.talkBack ? id_root.talkBack.volumeExt2 : 0
        onSig_enter: (text) => id_root.viewModel.setVolumeExt2_public(Utils.getIndexFromString(text))
    }
}

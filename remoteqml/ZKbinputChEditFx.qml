import QtQuick
import WvDid 1.0
import WvViewManager 1.0
import "qrc:/qml/wvutils.js" as Utils
import "ZZUtil.js" as ZZUtil

// Entry panel of the effect screen: the effect type's parameters on page 1
// and its input, mix and output levels on the type's level page.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputChEditFx"
    m_viewType: WvViewManager.KKvEditFxView

    readonly property int m_page: viewModel ? viewModel.selectedSection : 1
    readonly property int m_fxType: v(DID.KDID_FxType)
    readonly property QtObject m_fxParams: manager.kvFxParams
    readonly property var m_units: m_fxParams ? m_fxParams.fxUnitList : []
    // Page of the levels by effect type.
    readonly property var m_levelPage: [1, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1]
    readonly property bool m_f_levels: m_page === (m_levelPage[m_fxType] ?? 1)

    // The unit list follows the effect type, so a type change relabels the slots at once.
    onM_fxTypeChanged: m_fxParams.setfxUnitList_app(m_fxType)
    Component.onCompleted: m_fxParams.setfxUnitList_app(m_fxType)

    Repeater {
        model: 8
        ZKbinputChEditSlot {
            id: id_param
            required property int index
            objectName: "param" + index
            m_position: index
            m_unit_text: id_root.m_units[index] ?? ""
            m_validator_index: 11
            visible: id_root.m_page === 1 && id_root.m_fxParams.paramExist_app(id_root.m_fxType, index)
                     && !(id_root.m_f_levels && (index === 0 || index === 6 || index === 7))
            m_bind_text: id_root.payload && id_root.m_fxParams.paramExist_app(id_root.m_fxType, index)
                         ? id_root.m_fxParams.doubleToText_app(id_root.payload.doubleValue(DID.KDID_FxParam1 + index),
                                                               id_root.m_fxType, index)
                         : ""
            onSig_enter: (text) => id_root.viewModel.setFxParamValue_app(text, id_root.m_fxType, index)
        }
    }
    ZKbinputChEditSlot {
        objectName: "inputLevel"
        m_position: 0
        m_unit_text: "dB"
        m_validator_index: 0
        visible: id_root.m_f_levels
        m_bind_text: id_root.module ? Utils.levelLabel(id_root.module.fxInLevel) : ""
        onSig_enter: (text) => id_root.viewModel.setInputLevel_public(Utils.getIndexFromString(text))
    }
    ZKbinputChEditSlot {
        objectName: "mixLevel"
        m_position: 6
        m_unit_text: "%"
        m_validator_index: 8
        visible: id_root.m_f_levels
        m_bind_text: id_root.module ? String(Math.trunc(id_root.module.fxMixLevel)) : ""
        onSig_enter: (text) => {
            const n = Math.trunc(ZZUtil.leadingNumber(text))
            id_root.viewModel.setMixLevel_public(isNaN(n) ? 0 : n)
        }
    }
    ZKbinputChEditSlot {
        objectName: "outputLevel"
        m_position: 7
        m_unit_text: "dB"
        m_validator_index: 0
        visible: id_root.m_f_levels
        m_bind_text: id_root.module ? Utils.levelLabel(id_root.module.fxOutLevel) : ""
        onSig_enter: (text) => id_root.viewModel.setOutputLevel_public(Utils.getIndexFromString(text))
    }
}

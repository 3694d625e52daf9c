import QtQuick
import WvViewManager 1.0
import "ZZUtil.js" as ZZUtil

// Entry panel of the multitrack recorder's menu page: triangles for the start
// and end levels (or pre- and post-roll), and the end time of live recording.
ZKbinputChEditFrame {
    id: id_root
    objectName: "ZKbinputMtrMenu"
    m_viewType: WvViewManager.KKvMultiTrackRecorderView

    readonly property QtObject mtr: manager.multiTrackRecorder
    readonly property bool m_f_endTimeSelected: g_YF_chedit_index_from_left === 7
    m_f_keypad: m_f_endTimeSelected

    m_keypadOff.visible: m_f_editing

    // Each press re-sends the recorder's value, also the unchanged level in overdub mode.
    component StepSlot: ZKbinputChEditSlot {
        signal sig_stepped()
        m_f_field: false
        m_f_triangles: false
        ZKbinputSankakuDown {
            objectName: "mtrDown"
            visible: !id_root.m_f_endTimeSelected
            onClicked: { manager.updateEncoderValJouGeButton(m_position, -1); parent.sig_stepped() }
        }
        ZKbinputSankakuUp {
            objectName: "mtrUp"
            visible: !id_root.m_f_endTimeSelected
            onClicked: { manager.updateEncoderValJouGeButton(m_position, 1); parent.sig_stepped() }
        }
    }

    StepSlot {
        objectName: "startLevel"
        m_position: 5
        onSig_stepped: id_root.viewModel.sendSetStartLevelCmd(id_root.mtr.startLevel)
    }
    StepSlot {
        objectName: "endLevel"
        m_position: 6
        onSig_stepped: id_root.viewModel.sendSetEndLevelCmd(id_root.mtr.endLevel)
    }
    StepSlot {
        objectName: "endTime"
        m_position: 7
        m_f_field: true
        m_unit_text: "s"
        m_validator_index: 10
        visible: id_root.mtr.mtrMode
        m_bind_text: String(id_root.mtr.endTime)
        onSig_stepped: id_root.viewModel.sendSetEndTimeCmd(id_root.mtr.endTime)
        // The page sends the end time when its display changes; nothing is sent here.
        onSig_enter: (text) => id_root.mtr.endTime = ZZUtil.typedInt(text, 1, 60)
    }
}

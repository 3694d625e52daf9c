import QtQuick

// Option card of one virtual slot of the offline editor.
ZMenuComboBox {
    id: control
    property int m_slot_index: 0
    property int m_slot: 0

    // Entry -> KvSlotSetting::SlotType.
    readonly property var m_types: [0, 5, 6, 4, 1, 3, 7, 8]

    function cpp2ui(arg_slottype) {
        var i = m_types.indexOf(arg_slottype)
        return i < 0 ? undefined : i
    }
    function ui2cpp(arg_index) {
        return (arg_index >= 0 && arg_index < m_types.length) ? m_types[arg_index] : undefined
    }

    model: ["None", "XR-JB16 (AES)", "XR-GH16/Q (Analog OUT)", "XR-LA64 (Dante)",
        "XR-KE64/C (MADI)", "XR-KE64/F (MADI)", "XR-WT32", "XR-VN21"]
    onM_slotChanged: {
        var i = cpp2ui(m_slot)
        if (i !== undefined)
            currentIndex = i
    }
    Component.onCompleted: {
        var i = cpp2ui(m_slot)
        if (i !== undefined)
            currentIndex = i
    }
    onCurrentIndexChanged: {
        var t = ui2cpp(currentIndex)
        if (t !== undefined)
            manager.hardsim("hsim_virtual_slot_setting", m_slot_index, t)
    }
}

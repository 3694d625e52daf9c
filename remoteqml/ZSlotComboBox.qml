import QtQuick
import QtQuick.Controls

// Option card of one virtual slot of the offline editor.
ComboBox {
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
    width: 250 * g_home_pt
    height: 40 * g_home_pt
    z: 9998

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

    background: Rectangle {
        color: "#E4E4E4"
        border.color: "#707070"
        border.width: 1
        radius: 3 * g_home_pt
    }
    contentItem: ZText {
        leftPadding: 14 * g_home_pt
        rightPadding: control.indicator.width + control.spacing
        text: control.displayText
        font.pixelSize: 14 * g_home_pt
        color: "black"
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    indicator: Image {
        x: control.width - width - 20 * g_home_pt
        y: (control.height - height) / 2
        source: "qrc:/remoteimage/zmenu_triangle_down.png"
    }
    delegate: ItemDelegate {
        width: control.width
        highlighted: control.highlightedIndex === index
        contentItem: ZText {
            text: modelData
            font.pixelSize: 14 * g_home_pt
            color: "black"
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
    popup.z: 99999
}

import QtQuick

// Yellow focus frame around a box while its text field has the keyboard focus.
Rectangle {
    id: id_waku
    property Item m_trg_visible: parent
    property Item m_trg_waku: parent

    x: m_trg_waku && m_trg_waku !== parent ? m_trg_waku.x : 0
    y: m_trg_waku && m_trg_waku !== parent ? m_trg_waku.y : 0
    width: m_trg_waku ? m_trg_waku.width : 0
    height: m_trg_waku ? m_trg_waku.height : 0
    color: "transparent"
    border.color: "#FFFF00"
    border.width: 4 * g_pt
    visible: m_trg_visible ? m_trg_visible.activeFocus : false
}

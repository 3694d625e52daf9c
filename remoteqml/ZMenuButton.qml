import QtQuick

// Text button of the application menu, its popups and the window's dialogs.
ZPTextButton {
    width: 130 * g_home_pt
    height: 44 * g_home_pt
    m_Rectangle.radius: 5 * g_home_pt
    m_Rectangle.border.color: "#707070"
    m_Rectangle.border.width: g_home_pt
    m_Rectangle.color: "#E4E4E4"
    m_color: "black"
    m_id_text.font.pixelSize: 18 * g_home_pt
}

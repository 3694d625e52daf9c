import QtQuick
import WvViewManager 1.0

// Entry panel of the two-track recorder page: nothing to type, only the frame.
ZKbinputChEditFrame {
    objectName: "ZKbinputMenuRecplay"
    m_viewType: WvViewManager.KKvRecPlayView
    function hookKeypadOff() { g_func_request_keypad(false, false) }
}

import QtQuick
import WvViewManager 1.0

// Entry panel of the output screen: nothing to type, only the frame.
ZKbinputChEditFrame {
    objectName: "ZKbinputChEditOutput"
    m_viewType: WvViewManager.KEditOutputView
    m_f_keypad: false
    function hookKeypadOff() { g_func_request_keypad(false, false) }
}

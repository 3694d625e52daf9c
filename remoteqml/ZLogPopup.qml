import QtQuick
import QtQuick.Controls

// The log screen over the whole window.
Popup {
    id: id_popup_logscreen
    objectName: "popup_logscreen"
    padding: 0
    margins: 0
    width: g_width
    height: g_height
    BPLogScreen {
        objectName: "logscreen"
        z: 99998
        width: g_width
        height: g_height
        onCloseRequested: id_popup_logscreen.close()
    }
}

import QtQuick

// Value field of the window: as the plain field, but while it is edited the
// window's focus catcher is up, so a click anywhere ends the edit.
ZTextInputNoFocusRobber {
    id: id_input

    // The bound value comes back before the focus goes, so the end of editing
    // that the focus loss reports finds nothing to commit.
    function cancelEdit() {
        text = m_bind_text
        focus = false
    }

    onActiveFocusChanged: {
        if (activeFocus) {
            focusRobber.victim = id_input
            focusRobber.visible = true
        } else {
            focusRobber.visible = false
        }
    }
}

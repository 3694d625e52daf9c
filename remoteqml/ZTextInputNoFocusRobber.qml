import QtQuick

// Single-line input: selects all on focus, restores on cancel, commits once
// on Enter/Return or loss of focus through enterOrReturn().
TextInput {
    id: id_input
    property bool m_f_kuuhaku_modoshi: true
    property string m_bind_text: ""
    property bool f_nairinsa: false
    property bool m_f_empty: false
    // True while eor() itself drops the focus, so that the end of editing
    // this causes finds the guard still set.
    property bool m_f_in_eor: false

    function enterOrReturn() {}
    function hookFocusTrue() {}
    function hookFocusFalse() {}

    function cancelEdit() {
        focus = false
        text = m_bind_text
    }

    function eor() {
        if (f_nairinsa)
            return
        f_nairinsa = true
        if (text === m_bind_text) {
            focus = false
            return
        }
        if (text === "" && m_f_kuuhaku_modoshi) {
            text = m_bind_text
            focus = false
            return
        }
        if (m_f_empty && !m_f_kuuhaku_modoshi)
            text = ""
        m_f_in_eor = true
        focus = false
        m_f_in_eor = false
        enterOrReturn()
        f_nairinsa = false
    }

    text: m_bind_text
    font.family: _fontFamilyName
    font.styleName: _fontStyleName
    validator: RegularExpressionValidator { regularExpression: /[^"]*/ }

    Component.onCompleted: cursorPosition = 0

    onActiveFocusChanged: {
        if (activeFocus) {
            m_f_empty = (text === "")
            selectAll()
            hookFocusTrue()
        } else {
            if (text === "" && m_f_kuuhaku_modoshi)
                text = m_bind_text
            else if (m_f_empty && !m_f_kuuhaku_modoshi)
                text = ""
            hookFocusFalse()
        }
        if (!m_f_in_eor)
            f_nairinsa = false
    }

    Keys.onEscapePressed: cancelEdit()
    Keys.onEnterPressed: {
        console.debug("Keys.onEnterPressed")
        eor()
    }
    Keys.onReturnPressed: {
        console.debug("Keys.onReturnPressed")
        eor()
    }
    onEditingFinished: {
        console.debug("onEditingFinished")
        eor()
    }
    onTextEdited: m_f_empty = (text === "")
}

import QtQuick
import QtTest

// Helpers of the screen-panel tests: the shown fields by slot, and typing
// into a slot as the screen selects it.
TestCase {
    when: windowShown
    property Item scope: null
    property Item panel: null

    // Names of the shown fields per position, "" where none shows; "+" marks triangles.
    function shown(names) {
        const out = ["", "", "", "", "", "", "", ""]
        for (const name of names) {
            const found = []
            collect(panel, name, found)
            for (const slot of found) {
                if (!visibleUpTo(slot))
                    continue
                const up = findChild(slot, "up")
                out[slot.m_position] += name + (up && up.visible ? "+" : "")
            }
        }
        return out
    }
    function collect(item, name, out) {
        for (let i = 0; i < item.children.length; ++i) {
            const c = item.children[i]
            if (c.objectName === name)
                out.push(c)
            collect(c, name, out)
        }
    }
    function visibleUpTo(item) {
        for (let i = item; i && i !== panel; i = i.parent) {
            if (!i.visible)
                return false
        }
        return true
    }
    // Selects position `pos` as the screen does, types `text` (keys; "±" is the keypad's sign) and Enter.
    function typeAt(pos, text) {
        scope.g_YF_chedit_index_from_left = pos
        tryVerify(() => scope.g_selected_textinput && scope.g_selected_textinput.activeFocus, 1000,
                  "a field at " + pos + " edits")
        for (const ch of text) {
            if (ch === "±")
                mouseClick(findChild(panel, "key_sign"))
            else if (ch >= "0" && ch <= "9")
                keyClick(Qt.Key_0 + Number(ch))
            else
                keyClick({ "-": Qt.Key_Minus, "+": Qt.Key_Plus, ".": Qt.Key_Period }[ch] ?? Qt["Key_" + ch])
        }
        keyClick(Qt.Key_Return)
        compare(scope.g_YF_chedit_index_from_left, null, "Enter ends the entry")
    }
    // The shown items of that name, by encoder position.
    function shownNamed(name) {
        const found = []
        collect(panel, name, found)
        const out = {}
        for (const item of found) {
            if (visibleUpTo(item))
                out[Math.floor(item.mapToItem(panel, 0, 0).x / 100)] = item
        }
        return out
    }
    function setterCalls() { return scope.calls.filter(c => ["keypad", "focus"].indexOf(c[0]) < 0) }
    function fieldText(name) {
        const found = []
        collect(panel, name, found)
        const shownOnes = found.filter(s => visibleUpTo(s))
        return shownOnes.length ? shownOnes[0].m_bind_text : undefined
    }
}

import QtQuick
import QtTest
import "qrc:/remoteqml"

OverlayScope {
    id: scope

    ZTextInput {
        id: field
        x: 10
        y: 10
        width: 120
        height: 30
        m_bind_text: "0.00"
        property var commits: []
        function enterOrReturn() { commits.push(text) }
    }

    TestCase {
        name: "ZTextInput"
        when: windowShown

        function init() {
            field.focus = false
            field.m_f_kuuhaku_modoshi = true
            field.text = field.m_bind_text
            field.commits = []
        }
        function edit(typed) {
            field.forceActiveFocus()
            compare(field.selectedText, field.text, "all selected on focus")
            verify(scope.focusRobber.visible)
            keyClick(Qt.Key_Delete)
            for (const ch of typed)
                keySequence(ch)
        }

        function test_endOfEdit_data() {
            return [
                { tag: "unchanged Enter", kuuhaku: true, typed: null, key: Qt.Key_Return, commits: [], text: "0.00" },
                { tag: "emptied, bound value back", kuuhaku: true, typed: "", key: Qt.Key_Enter, commits: [], text: "0.00" },
                { tag: "emptied, empty commits", kuuhaku: false, typed: "", key: Qt.Key_Return, commits: [""], text: "" },
                { tag: "changed Enter", kuuhaku: true, typed: "-10", key: Qt.Key_Enter, commits: ["-10"], text: "-10" },
                { tag: "Escape restores", kuuhaku: true, typed: "-5", key: Qt.Key_Escape, commits: [], text: "0.00" },
                { tag: "no double quote", kuuhaku: true, typed: "1\"2", key: Qt.Key_Return, commits: ["12"], text: "12" },
            ]
        }
        function test_endOfEdit(data) {
            field.m_f_kuuhaku_modoshi = data.kuuhaku
            if (data.typed === null) {
                field.forceActiveFocus()
                verify(scope.focusRobber.visible)
            } else {
                edit(data.typed)
            }
            keyClick(data.key)
            verify(!field.activeFocus)
            verify(!scope.focusRobber.visible)
            compare(field.commits, data.commits)
            compare(field.text, data.text)
        }

        function test_clickElsewhereCommitsOnce() {
            edit("-3")
            mouseClick(scope, 500, 500)
            verify(!field.activeFocus)
            compare(field.commits, ["-3"])
        }
    }
}

import QtQuick
import QtTest
import WvDid 1.0
import "qrc:/remoteqml"

// The channel-edit panel frame on a panel of three slots: two sharing
// position 2 on different pages, and a pan slot at 5 without triangles.
KbinputScope {
    id: scope

    Component {
        id: panelComponent
        ZKbinputChEditFrame {
            id: frame
            property int page: 0
            property var entered: []
            width: 800
            height: 268
            ZKbinputChEditSlot {
                objectName: "a"
                m_position: 2
                visible: frame.page === 0
                m_bind_text: "1.0"
                onSig_enter: (t) => frame.entered.push(["a", t, g_YF_chedit_index_from_left])
            }
            ZKbinputChEditSlot {
                objectName: "b"
                m_position: 2
                visible: frame.page === 1
                m_bind_text: "2.0"
                onSig_enter: (t) => frame.entered.push(["b", t])
            }
            ZKbinputChEditSlot {
                objectName: "pan"
                m_position: 5
                m_f_pan: true
                m_f_triangles: false
                m_bind_text: "C"
            }
            ZKbinputChEditSlot {
                objectName: "knee"
                m_position: 6
                m_f_field: false
            }
        }
    }
    Component { id: outputComponent; ZKbinputChEditOutput { width: 800; height: 268 } }

    TestCase {
        name: "ChEditFrame"
        when: windowShown

        property var panel: null

        function init() {
            scope.g_YF_chedit_index_from_left = null
            scope.g_selected_textinput = null
            panel = createTemporaryObject(panelComponent, scope)
            scope.clearCalls()
        }
        function part(slotName, name) { return findChild(findChild(panel, slotName), name) }
        function select(slotName) {
            mouseClick(part(slotName, "fieldClick"))
            tryVerify(() => scope.g_selected_textinput && scope.g_selected_textinput.activeFocus)
        }

        function test_layout() {
            compare(findChild(panel, "a").x, 200)
            compare(findChild(panel, "a").height, 40)
            compare(findChild(panel, "pan").x, 500)
            compare(findChild(panel, "keypad").y, 30)
            const bar = findChild(panel, "channelBar")
            compare(bar.y + bar.height, 268, "the channel bar stands on the bottom edge")
        }

        function test_selectTypeEnter() {
            verify(!findChild(panel, "keypad").visible)
            verify(part("a", "up").visible)
            select("a")
            compare(scope.g_YF_chedit_index_from_left, 2)
            verify(findChild(panel, "a").m_f_selected)
            verify(part("a", "focusFrame").visible)
            verify(findChild(panel, "keypad").visible)
            compare(findChild(panel, "keypad").m_textinput, scope.g_selected_textinput)
            compare(scope.g_f_panbal_kbinput, false)
            verify(!part("a", "up").visible && !part("a", "down").visible, "no triangles while editing")
            mouseClick(findChild(panel, "key_7"))
            keyClick(Qt.Key_Return)
            compare(panel.entered, [["a", "7", 2]], "the setter runs before the selection clears")
            compare(scope.g_YF_chedit_index_from_left, null)
            verify(!findChild(panel, "keypad").visible)
        }

        function test_cancel() {
            select("a")
            keyClick(Qt.Key_5)
            keyClick(Qt.Key_Escape)
            compare(scope.g_YF_chedit_index_from_left, null)
            // An unchanged text is a cancel too.
            select("a")
            keyClick(Qt.Key_Return)
            compare(scope.g_YF_chedit_index_from_left, null)
            compare(panel.entered, [])
        }

        function test_pageChangeKeepsSelection() {
            select("a")
            panel.page = 1
            verify(!findChild(panel, "a").m_f_selected, "a hidden slot leaves editing")
            verify(findChild(panel, "b").m_f_selected)
            tryVerify(() => scope.g_selected_textinput && scope.g_selected_textinput.activeFocus)
            compare(scope.g_selected_textinput.text, "2.0")
            keyClick(Qt.Key_3)
            keyClick(Qt.Key_Return)
            compare(panel.entered, [["b", "3"]])
        }

        function test_panFieldAndTriangles() {
            verify(!part("pan", "up").visible)
            select("pan")
            compare(scope.g_f_panbal_kbinput, true)
            keyClick(Qt.Key_Escape)
            mouseClick(part("a", "up"))
            mouseClick(part("a", "down"))
            compare(scope.callsNamed("button"), [[2, 1], [2, -1]])
        }

        function test_kneeShowsKeypadOnly() {
            scope.g_YF_chedit_index_from_left = 6
            verify(!findChild(panel, "knee").m_f_selected)
            verify(!part("knee", "field").visible)
            verify(findChild(panel, "keypad").visible)
            compare(findChild(panel, "keypad").m_textinput, null)
            verify(!part("knee", "up").visible)
            mouseClick(findChild(panel, "key_esc"))
            compare(scope.g_YF_chedit_index_from_left, null)
            verify(part("knee", "up").visible)
            mouseClick(part("knee", "up"))
            compare(scope.callsNamed("button"), [[6, 1]])
        }

        function test_keypadOff() {
            select("a")
            mouseClick(findChild(panel, "keypadOff"))
            compare(scope.callsNamed("keypad"), [[false, undefined]])
            compare(scope.g_YF_chedit_index_from_left, null)
        }

        function test_output() {
            const out = createTemporaryObject(outputComponent, scope)
            scope.g_YF_chedit_index_from_left = 3
            verify(!findChild(out, "keypad").visible)
            verify(findChild(out, "channelBar").visible)
            mouseClick(findChild(out, "keypadOff"))
            compare(scope.callsNamed("keypad"), [[false, false]])
        }
    }
}

import QtQuick
import QtTest

// Each function passes by itself but makes QML warn once; the guard must fail
// the executable. Run one function at a time (see tests/support/CMakeLists.txt).
TestCase {
    name: "Warns"
    // Binding errors made while the test file itself is still being created are
    // only reported when that creation ends, and dropped if their object is gone.
    when: windowShown

    Component {
        id: unknownName
        Item { property int n: guardProbeMissingName + 1 }
    }
    Component {
        id: wrongType
        Item {
            property var text: "guard-probe text"
            property int n: text
        }
    }

    function test_consoleWarn() {
        console.warn("guard-probe console.warn")
    }

    function test_consoleError() {
        console.error("guard-probe console.error")
    }

    function test_bindingReferenceError() {
        verify(createTemporaryObject(unknownName, null))
    }

    function test_bindingTypeError() {
        verify(createTemporaryObject(wrongType, null))
    }
}

import QtQuick
import QtTest

// Passes without a QML warning: the guard must let it through.
TestCase {
    name: "Clean"

    Component {
        id: probe
        Item { property int n: 3 }
    }

    function test_quiet() {
        console.log("a log line is not a warning")
        const item = createTemporaryObject(probe, null)
        compare(item.n, 3)
    }
}

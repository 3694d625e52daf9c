import QtQuick
import QtTest
import "qrc:/remoteqml/ZDebugHex.js" as Hex

// The debug tools' reading of typed DIDs and values.
TestCase {
    name: "DebugHex"

    function test_parse_data() {
        return [
            { tag: "eight digits, above 2^31", text: "e1000000", value: 0xe1000000 },
            { tag: "upper case", text: "ABC", value: 0xabc },
            { tag: "one digit", text: "0", value: 0 },
            { tag: "empty", text: "", value: null },
            { tag: "not hexadecimal", text: "zz", value: null },
            { tag: "trailing junk", text: "12g", value: null },
            { tag: "prefix", text: "0x12", value: null },
            { tag: "nine digits", text: "123456789", value: null },
            { tag: "sign", text: "-1", value: null }
        ]
    }
    function test_parse(row) {
        compare(Hex.parse(row.text), row.value)
    }

    function test_password_data() {
        return [
            { tag: "group only", did: 0xf217, password: true },
            { tag: "group and index", did: 0xf2170003, password: true },
            { tag: "neighbour group", did: 0xf2160000, password: false },
            { tag: "index 0xf217 of another group", did: 0xe100f217, password: false }
        ]
    }
    function test_password(row) {
        compare(Hex.isPassword(row.did), row.password)
    }
}

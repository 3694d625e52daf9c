import QtQuick 2.15
import QtTest 1.2
import WvDid 1.0

TestCase {
    name: "DidFromQml"

    function test_enum() {
        compare(DID.KDID_FaderLvl, 0xE1D1)
        compare(DID.KDID_Invalid, 0xFFFF)
        compare(DID.IndicatorOn, 1)
    }

    function test_contextObject() {
        compare(did.sendLevelCh(22), 0xE206)
        compare(did.sendPanMixCh(24), 0xE228)
        compare(did.gEQMix(0), 0xE170)
        compare(did.sendPanMixIndex(DID.KDID_SendPanMix0203), 1)
        compare(did.geq().length, 22)
    }
}

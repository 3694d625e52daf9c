import QtQuick

// A module as the strips read it: send levels and switches, its data set and id.
QtObject {
    property int chid: 65535
    property int faderLevel: 0
    property int afvModuleStatus: 0
    // Data set: value(did) and string(did) by DID number. Like the real one it
    // announces a change only through moduleChanged; reading it binds to nothing.
    readonly property var m_values: new Map()
    readonly property var m_strings: new Map()
    property QtObject module: QtObject {
        function value(did) { return m_values.get(did) ?? 0 }
        function string(did) { return m_strings.get(did) ?? "" }
    }
    function setValue(did, v) {
        m_values.set(did, v)
        moduleChanged()
    }
    function setString(did, v) {
        m_strings.set(did, v)
        moduleChanged()
    }
    property int sendLvl01: 0
    property int sendLvl02: 0
    property int sendLvl03: 0
    property int sendLvl04: 0
    property int sendLvl05: 0
    property int sendLvl06: 0
    property int sendLvl07: 0
    property int sendLvl08: 0
    property int sendLvl09: 0
    property int sendLvl10: 0
    property int sendLvl11: 0
    property int sendLvl12: 0
    property int sendLvl13: 0
    property int sendLvl14: 0
    property int sendLvl15: 0
    property int sendLvl16: 0
    property int sendLvl17: 0
    property int sendLvl18: 0
    property int sendLvl19: 0
    property int sendLvl20: 0
    property int sendLvl21: 0
    property int sendLvl22: 0
    property int sendLvlFx1: 0
    property int sendLvlFx2: 0
    property int sendLvlFx3: 0
    property int sendLvlFx4: 0
    property bool sendSwMix01: false
    property bool sendSwMix02: false
    property bool sendSwMix03: false
    property bool sendSwMix04: false
    property bool sendSwMix05: false
    property bool sendSwMix06: false
    property bool sendSwMix07: false
    property bool sendSwMix08: false
    property bool sendSwMix09: false
    property bool sendSwMix10: false
    property bool sendSwMix11: false
    property bool sendSwMix12: false
    property bool sendSwMix13: false
    property bool sendSwMix14: false
    property bool sendSwMix15: false
    property bool sendSwMix16: false
    property bool sendSwMix17: false
    property bool sendSwMix18: false
    property bool sendSwMix19: false
    property bool sendSwMix20: false
    property bool sendSwMix21: false
    property bool sendSwMix22: false
    property bool sendSwMixFx1: false
    property bool sendSwMixFx2: false
    property bool sendSwMixFx3: false
    property bool sendSwMixFx4: false
}

import QtQuick

// The module properties the overview's columns read, and a parameter set
// answering from `values` (DID -> value).
QtObject {
    property var values: ({})
    property int revision: 0
    property QtObject module: QtObject {
        function value(did) { return revision >= 0 ? (values[did] ?? 0) : 0 }
    }
    function set(did, v) {
        var m = values
        m[did] = v
        values = m
        revision++
    }
    property bool eqSwitch: true
    property int eqGainLO: 0
    property int eqGainLM: 0
    property int eqGainHM: 0
    property int eqGainHI: 0
    property int eqFreqLO: 20
    property int eqFreqLM: 50
    property int eqFreqHM: 80
    property int eqFreqHI: 110
    property int eqQLO: 20
    property int eqQLM: 20
    property int eqQHM: 20
    property int eqQHI: 20
    property bool eqBandSwLO: true
    property bool eqBandSwLM: true
    property bool eqBandSwHM: true
    property bool eqBandSwHI: true
    property int eqTypeLO: 0
    property int eqTypeHI: 0
    property bool dyn1Sw: true
    property int dyn1Type: 0
    property bool dyn2Sw: true
    property int dyn2Type: 0
}

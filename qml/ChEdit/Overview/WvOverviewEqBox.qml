import QtQuick
import WvDid 1.0
import WvChannel 1.0
import KvInputEqGraph 1.0
import "qrc:/qml/Home/GateEQ/EqGraphS.js" as Eq

// The EQ box of the overview graphs: the module's four bands, and the
// high-pass slope of an input channel, in 34 x 20.
Rectangle {
    id: box
    objectName: "eqBox"
    width: 34
    height: 20

    property var module: null
    property var payload: null
    // Counts the module's changes, for the parameter-set values.
    property int revision: 0

    readonly property bool eqOn: module ? module.eqSwitch === true : false

    function value(did) {
        return revision >= 0 && payload ? payload.value(did) : 0
    }
    // dB of a gain step and Hz of a frequency step; a step off the table reads as 0 dB / 1 kHz.
    function gainDb(step) {
        return Eq.eqGain[step + Eq.eqGainOffset] ?? 0
    }
    function freqHz(index) {
        var f = Eq.eqFreq[index]
        return f ? f[1] : 1000
    }
    function m(name) {
        return module ? module[name] : 0
    }

    color: "#0f4167"
    border.width: 1
    border.color: eqOn ? "#2f6d96" : "#145681"
    clip: true

    KvInputEqGraph {
        objectName: "curve"
        x: 1
        y: 1
        width: 32
        height: 18
        activated: box.eqOn
        lowGain: box.gainDb(box.m("eqGainLO"))
        lowMidGain: box.gainDb(box.m("eqGainLM"))
        highMidGain: box.gainDb(box.m("eqGainHM"))
        highGain: box.gainDb(box.m("eqGainHI"))
        lowFreq: box.freqHz(box.m("eqFreqLO"))
        lowMidFreq: box.freqHz(box.m("eqFreqLM"))
        highMidFreq: box.freqHz(box.m("eqFreqHM"))
        highFreq: box.freqHz(box.m("eqFreqHI"))
        lowQ: box.m("eqQLO")
        lowMidQ: box.m("eqQLM")
        highMidQ: box.m("eqQHM")
        highQ: box.m("eqQHI")
        lowBand: box.m("eqBandSwLO") === true
        lowMidBand: box.m("eqBandSwLM") === true
        highMidBand: box.m("eqBandSwHM") === true
        highBand: box.m("eqBandSwHI") === true
        lowType: box.m("eqTypeLO")
        highType: box.m("eqTypeHI")
        // Only input channels have a high-pass filter.
        lowCutFilter: box.value(DID.KDID_HPF_OnOff) !== 0 && box.value(DID.KDID_ChannelType) === CHANNEL.KTYPE_CH
        hpfFreq: box.freqHz(box.value(DID.KDID_InputCHHPF))
        greyColor: "#13537c"
        strokeColor: "#22a1ff"
        fill: false
    }
}

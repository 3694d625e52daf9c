import QtQuick
import WvDid 1.0
import WvChannel 1.0
import KvInputEqGraph 1.0
import "EqGraphS.js" as Eq

// EQ of a module as a thumbnail: the four-band response in a 76 x 42 frame,
// with its on/off title above.
Item {
    id: eq
    objectName: "WvEQ"
    width: 83
    height: 44

    property bool activated: false
    property var payload: null
    property bool isTop: false
    property real gr: 0
    // The host may hand a counter of the set's changes; reading it keeps the
    // payload-driven values current.
    property int revision: 0

    property int eqGainLO: value(DID.KDID_EqGainLO)
    property int eqFreqLO: value(DID.KDID_EqFreqLO)
    property int eqQLO: value(DID.KDID_EqQLO)
    property int eqBandSwLO: value(DID.KDID_EQBandSwLO)
    property int eqTypeLO: value(DID.KDID_EqTypeLO)
    property int eqGainLM: value(DID.KDID_EqGainLM)
    property int eqFreqLM: value(DID.KDID_EqFreqLM)
    property int eqQLM: value(DID.KDID_EqQLM)
    property int eqBandSwLM: value(DID.KDID_EQBandSwLM)
    property int eqGainHM: value(DID.KDID_EqGainHM)
    property int eqFreqHM: value(DID.KDID_EqFreqHM)
    property int eqQHM: value(DID.KDID_EqQHM)
    property int eqBandSwHM: value(DID.KDID_EQBandSwHM)
    property int eqGainHI: value(DID.KDID_EqGainHI)
    property int eqFreqHI: value(DID.KDID_EqFreqHI)
    property int eqQHI: value(DID.KDID_EqQHI)
    property int eqBandSwHI: value(DID.KDID_EQBandSwHI)
    property int eqTypeHI: value(DID.KDID_EqTypeHI)

    readonly property int t: isTop ? 1 : 0

    function value(did) {
        return revision >= 0 && payload ? payload.value(did) : 0
    }
    // dB of a gain step and Hz of a frequency index; a step off the table reads as 0 dB / 1 kHz.
    function gainDb(step) {
        return Eq.eqGain[step + Eq.eqGainOffset] ?? 0
    }
    function freqHz(index) {
        var f = Eq.eqFreq[index]
        return f ? f[1] : 1000
    }

    Rectangle {
        objectName: "background"
        y: eq.t
        width: 76
        height: 42
        color: eq.activated ? "#0F3281" : "#051946"
        Rectangle {
            objectName: "centreLine"
            y: 21
            width: 76
            height: 1
            color: eq.activated ? "#707070" : "#3C3C3C"
        }
    }
    KvInputEqGraph {
        objectName: "curve"
        x: 1
        y: eq.t + 1
        width: 75
        height: 42
        activated: eq.activated
        lowGain: eq.gainDb(eq.eqGainLO)
        lowFreq: eq.freqHz(eq.eqFreqLO)
        lowQ: eq.eqQLO
        lowMidGain: eq.gainDb(eq.eqGainLM)
        lowMidFreq: eq.freqHz(eq.eqFreqLM)
        lowMidQ: eq.eqQLM
        highMidGain: eq.gainDb(eq.eqGainHM)
        highMidFreq: eq.freqHz(eq.eqFreqHM)
        highMidQ: eq.eqQHM
        highGain: eq.gainDb(eq.eqGainHI)
        highFreq: eq.freqHz(eq.eqFreqHI)
        highQ: eq.eqQHI
        lowBand: eq.eqBandSwLO !== 0
        lowMidBand: eq.eqBandSwLM !== 0
        highMidBand: eq.eqBandSwHM !== 0
        highBand: eq.eqBandSwHI !== 0
        lowType: eq.eqTypeLO
        highType: eq.eqTypeHI
        // Only input channels have a high-pass filter.
        lowCutFilter: eq.value(DID.KDID_HPF_OnOff) !== 0 && eq.value(DID.KDID_ChannelType) === CHANNEL.KTYPE_CH
        hpfFreq: eq.freqHz(eq.value(DID.KDID_InputCHHPF))
    }
    Rectangle {
        objectName: "frame"
        y: eq.t
        width: 76
        height: 42
        color: "transparent"
        border.width: 1
        border.color: eq.activated ? "#0E4F90" : "#0E2490"
    }
    Image {
        objectName: "title"
        x: -1
        y: eq.isTop ? -13 : (eq.activated ? -15 : -26)
        source: eq.isTop ? (eq.activated ? "qrc:/images/GateEQ/EQ_On_Text.png" : "qrc:/images/GateEQ/EQ_Off_Top_Text.png")
                         : (eq.activated ? "qrc:/images/GateEQ/EQ_On_Text.png" : "qrc:/images/GateEQ/EQ_Off_Text.png")
    }
}

import QtQuick
import WvDid 1.0
import KvGateGraph 1.0
import KvExpanderGraph 1.0
import KvDeEsserGraph 1.0

// Dynamics 1 of a module as a thumbnail: gate, expander or de-esser curve in a
// 40 x 40 square, a gain-reduction bar beside it and the kind's label.
Item {
    id: gate
    objectName: "WvGate"
    width: 82
    height: 44

    property real gr: 0
    property bool activated: false
    property var payload: null
    property var isTop
    property int dyn1Type: value(DID.KDID_Dyn1Type)
    property int gateThreshold: value(DID.KDID_GateThreshold)
    property int gateRange: value(DID.KDID_GateRange)
    property int expanderThreshold: value(DID.KDID_ExpanderThreshold)
    property int expanderRatio: value(DID.KDID_ExpanderRatio)
    property int expanderKnee: value(DID.KDID_ExpanderKnee)
    property int deesserThreshold: value(DID.KDID_DeesserThreshold)
    property int deesserCenterFreq: value(DID.KDID_DeesserCenterFreq)
    property int deesserCenterQ: value(DID.KDID_DeesserCenterQ)
    property color graphcolor: activated ? "#a1e224" : "#1e2c1a"
    property color barcolor: activated ? "#ffff00" : "#292929"

    // The host may hand a counter of the set's changes; reading it keeps the
    // payload-driven values current.
    property int revision: 0

    readonly property var labelPrefixes: ["qrc:/images/GateEQ/Gate_", "qrc:/images/GateEQ/EXP_",
                                          "qrc:/images/GateEQ/DeEss_"]

    function value(did) {
        return revision >= 0 && payload ? payload.value(did) : 0
    }

    Item {
        id: graph
        objectName: "graph"
        x: 28
        y: 2
        width: 49
        height: 40
    }
    Loader {
        id: graphItem
        objectName: "graphItem"
        x: 28
        y: 2
        width: 40
        height: 40
        sourceComponent: [gateComponent, expanderComponent, deesserComponent][gate.dyn1Type] ?? null
    }
    WvGrBar {
        x: 70
        y: 2
        gr: gate.gr
        activated: gate.activated
        barcolor: gate.barcolor
    }
    Rectangle {
        id: graphFrame
        objectName: "graphFrame"
        x: 27
        y: 1
        width: 42
        height: 42
        color: "transparent"
        border.color: "#334009"
    }
    Rectangle {
        objectName: "barBox"
        x: 68
        y: 1
        width: 8
        height: 42
        color: "transparent"
        border.color: "#334009"
    }
    Image {
        objectName: "label"
        x: 26 - width
        y: -2
        readonly property string prefix: gate.labelPrefixes[gate.dyn1Type] ?? ""
        source: prefix === "" ? "" : prefix + (gate.activated ? "On_Text.png" : "Off_Text.png")
    }

    Component {
        id: gateComponent
        KvGateGraph {
            objectName: "gateCurve"
            fillColor: gate.graphcolor
            thresh: gate.gateThreshold
            range: gate.gateRange
        }
    }
    Component {
        id: expanderComponent
        KvExpanderGraph {
            objectName: "expanderCurve"
            width: 40
            height: 40
            opacity: 1
            fillColor: gate.graphcolor
            lineWidth: 0
            thresh: gate.expanderThreshold
            ratio: gate.expanderRatio
            knee: gate.expanderKnee
        }
    }
    Component {
        id: deesserComponent
        Item {
            KvDeEsserGraph {
                objectName: "deesserCurve"
                y: -3
                width: 42
                height: 38
                fillColor: gate.graphcolor
                strokeColor: "transparent"
                lowGain: gate.deesserThreshold / -2
                lowFreq: gate.deesserCenterFreq * 100 + 1000
                lowQ: gate.deesserCenterQ + 27
                Rectangle {
                    objectName: "deesserLine"
                    y: 18
                    width: 40
                    height: 1
                    color: parent.fillColor
                }
            }
        }
    }
}

import QtQuick
import WvDid 1.0
import KvCompGraph 1.0
import KvGateGraph 1.0
import KvDuckerGraph 1.0
import KvExpanderGraph 1.0
import KvDeEsserGraph 1.0
import "qrc:/qml/Common/WvUtils.js" as Utils

// One dynamics curve of a tab: 0 compressor, 1 gate, 2 ducker, 3 expander,
// 4 de-esser; any other type shows nothing.
Loader {
    id: graph
    width: 18
    height: 18

    property bool activated: false
    property color barcolor: "white"
    property color bordercolor: "white"
    property int type: -1
    property var module: null
    property int deessWidth: 27
    readonly property var payload: module ? module.module : null

    function value(did) {
        return payload ? payload.value(did) : 0
    }

    sourceComponent: [compComponent, gateComponent, duckerComponent, expanderComponent, deesserComponent][type] || null

    Component {
        id: compComponent
        Item {
            clip: true
            KvCompGraph {
                width: graph.width
                height: graph.height
                fillColor: graph.barcolor
                lineWidth: 0
                thresh: graph.value(DID.KDID_CompThresh)
                ratio: graph.value(DID.KDID_CompRatio)
                gain: graph.value(DID.KDID_CompGain)
                automake: graph.value(DID.KDID_CompAutomake)
                knee: Utils.compNewKneeToOldKnee(graph.value(DID.KDID_CompKnee))
            }
        }
    }
    Component {
        id: gateComponent
        KvGateGraph {
            width: graph.width
            height: graph.height
            fillColor: graph.barcolor
            thresh: graph.value(DID.KDID_GateThreshold)
            range: graph.value(DID.KDID_GateRange)
        }
    }
    Component {
        id: duckerComponent
        KvDuckerGraph {
            width: graph.width
            height: graph.height
            fillColor: graph.barcolor
            threshStep: graph.value(DID.KDID_DuckerThreshold)
            attenuationStep: graph.value(DID.KDID_DuckerAttenuation)
        }
    }
    Component {
        id: expanderComponent
        // Drawn at opacity 0: the EXPANDER tab's box stays empty.
        Item {
            width: graph.width
            height: graph.width
            clip: true
            opacity: 0
            KvExpanderGraph {
                width: graph.width
                height: graph.width
                fillColor: graph.barcolor
                lineWidth: 0
                thresh: graph.value(DID.KDID_ExpanderThreshold)
                ratio: graph.value(DID.KDID_ExpanderRatio)
                knee: graph.value(DID.KDID_ExpanderKnee)
            }
        }
    }
    Component {
        id: deesserComponent
        Item {
            KvDeEsserGraph {
                y: 4
                width: graph.deessWidth
                height: 14
                fillColor: graph.barcolor
                strokeColor: "transparent"
                lowGain: graph.value(DID.KDID_DeesserThreshold) / -2
                lowFreq: graph.value(DID.KDID_DeesserCenterFreq) * 100 + 1000
                lowQ: graph.value(DID.KDID_DeesserCenterQ) + 27
            }
            Rectangle {
                y: 7
                width: 26
                height: 1
                color: graph.barcolor
            }
        }
    }
}

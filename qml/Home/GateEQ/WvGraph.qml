import QtQuick
import WvDid 1.0
import KvCompGraph 1.0
import KvGateGraph 1.0
import KvDuckerGraph 1.0
import KvExpanderGraph 1.0
import KvDeEsserGraph 1.0
import "../../Common/WvUtils.js" as Utils

// The whole-kind dynamics thumbnail that the gate and compressor thumbnails
// replaced: a 40 x 40 curve by `type` and a gain-reduction bar.
Item {
    id: id_root
    width: 49
    height: 40
    smooth: false

    property bool activated: false
    property real level: 0
    property int type: 0
    property var payload: null
    property int revision: 0
    property int graphoffset: 42
    property color graphcolor: activated ? "green" : "grey"
    property color barcolor: activated ? "#ffff00" : "#292929"
    property color bordercolor: activated ? Qt.rgba(0.105, 0.348, 0.523, 1) : Qt.rgba(0.443, 0.439, 0.439, 1)

    function value(did) {
        return revision >= 0 && payload ? payload.value(did) : 0
    }

    Loader {
        objectName: "graphItem"
        width: 40
        height: 40
        sourceComponent: [compComponent, gateComponent, duckerComponent, expanderComponent, null,
                          deesserComponent][id_root.type] ?? null
    }
    WvGrBar {
        x: id_root.graphoffset
        gr: id_root.level
        activated: id_root.activated
        barcolor: id_root.barcolor
    }

    Component {
        id: compComponent
        Item {
            clip: true
            KvCompGraph {
                width: parent.width
                height: parent.height
                fillColor: id_root.graphcolor
                thresh: id_root.value(DID.KDID_CompThresh)
                ratio: id_root.value(DID.KDID_CompRatio)
                gain: id_root.value(DID.KDID_CompGain)
                automake: id_root.value(DID.KDID_CompAutomake) !== 0
                knee: Utils.compNewKneeToOldKnee(id_root.value(DID.KDID_CompKnee))
            }
        }
    }
    Component {
        id: gateComponent
        KvGateGraph {
            fillColor: id_root.graphcolor
            thresh: id_root.value(DID.KDID_GateThreshold)
            range: id_root.value(DID.KDID_GateRange)
        }
    }
    Component {
        id: duckerComponent
        KvDuckerGraph {
            fillColor: id_root.graphcolor
            threshStep: id_root.value(DID.KDID_DuckerThreshold)
            attenuationStep: id_root.value(DID.KDID_DuckerAttenuation)
        }
    }
    Component {
        id: expanderComponent
        KvExpanderGraph {
            width: 40
            height: 40
            fillColor: id_root.graphcolor
            lineWidth: 0
            thresh: id_root.value(DID.KDID_ExpanderThreshold)
            ratio: id_root.value(DID.KDID_ExpanderRatio)
            knee: id_root.value(DID.KDID_ExpanderKnee)
        }
    }
    Component {
        id: deesserComponent
        Item {
            KvDeEsserGraph {
                y: -3
                width: 42
                height: 38
                fillColor: id_root.graphcolor
                strokeColor: "transparent"
                lowGain: id_root.value(DID.KDID_DeesserThreshold) / -2
                lowFreq: id_root.value(DID.KDID_DeesserCenterFreq) * 100 + 1000
                lowQ: id_root.value(DID.KDID_DeesserCenterQ) + 27
                Rectangle {
                    y: 18
                    width: 40
                    height: 1
                    color: parent.fillColor
                }
            }
        }
    }
}

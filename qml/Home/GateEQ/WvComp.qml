import QtQuick
import WvDid 1.0
import KvCompGraph 1.0
import KvDuckerGraph 1.0
import "../../Common/WvUtils.js" as Utils

// Dynamics 2 of a module as a thumbnail: compressor or ducker curve in a
// 40 x 40 square, a gain-reduction bar beside it, the kind's label and a mark
// while the insert is on.
Item {
    id: comp
    objectName: "WvComp"
    width: 82
    height: 44

    property real gr: 0
    property bool activated: false
    property var payload: null
    property var isTop
    property int dyn2Type: value(DID.KDID_Dyn2Type)
    property color graphcolor: activated ? "#00cc79" : "#073922"
    property color barcolor: activated ? "#ffff00" : "#292929"
    property int compThresh: value(DID.KDID_CompThresh)
    property int compRatio: value(DID.KDID_CompRatio)
    property int compGain: value(DID.KDID_CompGain)
    property int compKnee: value(DID.KDID_CompKnee)
    property int compAutomake: value(DID.KDID_CompAutomake)
    property int duckerThreshold: value(DID.KDID_DuckerThreshold)
    property int duckerAttenuation: value(DID.KDID_DuckerAttenuation)
    // The host may hand a counter of the set's changes; reading it keeps the
    // payload-driven values current.
    property int revision: 0

    readonly property var labelPrefixes: ["qrc:/images/GateEQ/Comp_", "qrc:/images/GateEQ/DUCK_"]

    function value(did) {
        return revision >= 0 && payload ? payload.value(did) : 0
    }

    Item {
        objectName: "graph"
        x: 28
        y: 3
        width: 49
        height: 40
    }
    Loader {
        id: graphItem
        objectName: "graphItem"
        x: 28
        y: 3
        width: 40
        height: 40
        sourceComponent: [compComponent, duckerComponent][comp.dyn2Type] ?? null
    }
    WvGrBar {
        x: 70
        y: 3
        gr: comp.gr
        activated: comp.activated
        barcolor: comp.barcolor
    }
    Rectangle {
        id: graphFrame
        objectName: "graphFrame"
        x: 27
        y: 2
        width: 42
        height: 42
        color: "transparent"
        border.color: "#073922"
    }
    Rectangle {
        objectName: "barBox"
        x: 68
        y: 2
        width: 8
        height: 42
        color: "transparent"
        border.color: "#073922"
    }
    Image {
        objectName: "label"
        x: 26 - width
        y: -1
        readonly property string prefix: comp.labelPrefixes[comp.dyn2Type] ?? ""
        source: prefix === "" ? "" : prefix + (comp.activated ? "On_Text.png" : "Off_Text.png")
    }
    Rectangle {
        objectName: "insertMark"
        x: 3
        y: comp.height - 4 - height
        width: 12
        height: 14
        radius: 1
        color: "#22A1FF"
        visible: comp.value(DID.KDID_InsertSw) !== 0
        // A small black capital I.
        Rectangle { x: 5; y: 3; width: 2; height: 8; color: "black" }
        Rectangle { x: 3; y: 2; width: 6; height: 1; color: "black" }
        Rectangle { x: 3; y: 11; width: 6; height: 1; color: "black" }
    }

    Component {
        id: compComponent
        Item {
            clip: true
            KvCompGraph {
                objectName: "compCurve"
                width: parent.width
                height: parent.height
                fillColor: comp.graphcolor
                thresh: comp.compThresh
                ratio: comp.compRatio
                gain: comp.compGain
                automake: comp.compAutomake !== 0
                knee: Utils.compNewKneeToOldKnee(comp.compKnee)
            }
        }
    }
    Component {
        id: duckerComponent
        KvDuckerGraph {
            objectName: "duckerCurve"
            fillColor: comp.graphcolor
            threshStep: comp.duckerThreshold
            attenuationStep: comp.duckerAttenuation
        }
    }
}

import QtQuick
import WvDid 1.0
import WvChannel 1.0
import WvViewManager 1.0
import "../Common"

// Graphs and level meter of a home strip: three mini-graphs by channel type,
// the mono or stereo meter with its ticks, and the scale on the strip that
// carries it.
Item {
    id: id_root
    objectName: "WvMeters"
    width: 100
    height: 135

    enum GraphType { KGraphEmpty = 0, KGraphGate = 1, KGraphEQ = 2, KGraphGEQ = 3, KGraphComp = 4 }

    property var module: null
    property int idx: 0
    property int index: 0
    property var payload: null
    property int revision: 0
    property int screen: 0
    property bool gauge: false
    property bool vis: false
    property int chtype: CHANNEL.KTYPE_NoAsgn
    property int chid: 0
    readonly property bool stereo: revision >= 0 && payload ? payload.value(DID.KDID_Link) !== 0 : false
    readonly property var hm: manager.meterManager?.homeScreenMeter[screen * 8 + idx] ?? null

    // Graph kinds of rows 0-2 by channel type 0-5; other types are empty.
    readonly property var m_graphTable: [
        [WvMeters.KGraphGate, WvMeters.KGraphEQ, WvMeters.KGraphComp],
        [WvMeters.KGraphEmpty, WvMeters.KGraphEQ, WvMeters.KGraphEmpty],
        [WvMeters.KGraphEmpty, WvMeters.KGraphEQ, WvMeters.KGraphEmpty],
        [WvMeters.KGraphEQ, WvMeters.KGraphGEQ, WvMeters.KGraphComp],
        [WvMeters.KGraphEQ, WvMeters.KGraphGEQ, WvMeters.KGraphComp],
        [WvMeters.KGraphEmpty, WvMeters.KGraphEQ, WvMeters.KGraphEmpty]]
    readonly property var m_cellHeights: [46, 46, 43, 45, 44]
    readonly property var m_paths: ["qrc:/qml/Home/GateEQ/WvEmpty.qml", "qrc:/qml/Home/GateEQ/WvGate.qml",
                                    "qrc:/qml/Home/GateEQ/WvEQ.qml", "qrc:/qml/Home/GateEQ/WvGEQ.qml",
                                    "qrc:/qml/Home/GateEQ/WvComp.qml"]

    function graphKind(row) {
        var kinds = m_graphTable[chtype]
        return kinds ? kinds[row] : WvMeters.KGraphEmpty
    }

    // Home scale: level in dB to bar height in pixels of the 126-pixel gauge.
    function homeScale(l) {
        if (l < -70) return 0
        if (l < -60) return 5
        if (l < -40) return 5 + Math.trunc(1.1 * (l + 60))
        if (l < -24) return 27 + Math.trunc(1.38 * (l + 40))
        if (l < -20) return 49 + Math.trunc(2.75 * (l + 24))
        if (l < -18) return 60 + Math.trunc(2.5 * (l + 20))
        if (l < -16) return 65 + Math.trunc(2.5 * (l + 18))
        if (l < -14) return 70 + Math.trunc(3 * (l + 16))
        if (l < -12) return 76 + Math.trunc(3 * (l + 14))
        if (l < -9) return 82 + Math.trunc(3.33 * (l + 12))
        if (l < -3) return 92 + Math.trunc(3.67 * (l + 9))
        if (l < 0) return 114 + Math.trunc(4 * (l + 3))
        return 126
    }
    function referenceTickY(point) {
        switch (point) {
        case 3: return 67
        case 2: return 62
        case 1: return 56
        }
        return 72
    }
    function headroomY(headroom) {
        switch (headroom) {
        case 0: return 34
        case 1: return 50
        case 2: return 56
        case 3: return 61
        case 4: return 66
        }
        return 0
    }
    // A meter value that the meter object does not carry reads as silence.
    function meterValue(meter, name, fallback) {
        var v = meter ? meter[name] : undefined
        return v === undefined ? fallback : v
    }
    function viewFor(kind) {
        switch (kind) {
        case WvMeters.KGraphGate: return WvViewManager.KEditGateView
        case WvMeters.KGraphComp: return WvViewManager.KEditCompView
        case WvMeters.KGraphEQ: return WvViewManager.KEditEqView
        case WvMeters.KGraphGEQ: return WvViewManager.KEditGEqView
        }
        return -1
    }

    // ---- 1. scale picture
    WvMeterGauge {
        x: -4
        y: 15
        visible: id_root.gauge
    }

    // ---- 2. graph column
    Column {
        objectName: "graphColumn"
        x: 7
        width: 83
        visible: id_root.vis
        Repeater {
            model: 3
            Item {
                id: id_cell
                objectName: "graphCell" + index
                readonly property int row: index
                readonly property int kind: id_root.graphKind(index)
                property var graph: null
                width: 83
                height: id_root.m_cellHeights[kind]

                function createGraph() {
                    if (graph) {
                        graph.destroy()
                        graph = null
                    }
                    var component = Qt.createComponent(id_root.m_paths[kind], Component.PreferSynchronous)
                    if (component.status !== Component.Ready) {
                        console.log("[WvMeters] graph not ready:", component.status, component.errorString())
                        return
                    }
                    var getters = id_cell.graphProperties()
                    var initial = {}
                    for (var key in getters)
                        initial[key] = getters[key]()
                    graph = component.createObject(id_cell, initial)
                    if (!graph)
                        return
                    for (var name in getters)
                        graph[name] = Qt.binding(getters[name])
                }
                // Each of the graph's properties with the function that keeps it.
                function graphProperties() {
                    var m = function () { return id_root.module }
                    var hm = function () { return id_root.hm }
                    var props = { payload: function () { return id_root.payload },
                                  revision: function () { return id_root.revision } }
                    var fromModule = function (names) {
                        names.forEach(function (name) {
                            props[name] = function () { return m() ? m()[name] : 0 }
                        })
                    }
                    var top = row === 0
                    switch (kind) {
                    case WvMeters.KGraphGate:
                        props.activated = function () { return m() ? m().dyn1Sw : false }
                        props.gr = function () { return id_root.meterValue(hm(), "gateGR", 0) }
                        fromModule(["dyn1Type", "gateThreshold", "gateRange", "expanderThreshold", "expanderRatio",
                                    "expanderKnee", "deesserThreshold", "deesserCenterFreq", "deesserCenterQ"])
                        break
                    case WvMeters.KGraphEQ:
                        props.activated = function () { return m() ? m().eqSwitch : false }
                        props.gr = function () { return 0 }
                        props.isTop = function () { return top }
                        fromModule(["eqGainLO", "eqFreqLO", "eqQLO", "eqBandSwLO", "eqTypeLO", "eqGainLM", "eqFreqLM",
                                    "eqQLM", "eqBandSwLM", "eqGainHM", "eqFreqHM", "eqQHM", "eqBandSwHM", "eqGainHI",
                                    "eqFreqHI", "eqQHI", "eqBandSwHI", "eqTypeHI"])
                        break
                    case WvMeters.KGraphComp:
                        props.activated = function () { return m() ? m().dyn2Sw : false }
                        props.gr = function () { return id_root.meterValue(hm(), "compGR", 0) }
                        fromModule(["dyn2Type", "compThresh", "compRatio", "compGain", "compKnee", "compAutomake",
                                    "duckerThreshold", "duckerAttenuation"])
                        break
                    case WvMeters.KGraphGEQ:
                        props.payload = function () {
                            var n = id_root.chtype === CHANNEL.KTYPE_MainLR ? 22 : id_root.chid
                            var geq = manager.geq?.[n]
                            return geq ? geq.geqCh : null
                        }
                        props.activated = function () {
                            return id_root.revision >= 0 && !!id_root.payload
                                   && id_root.payload.value(DID.KDID_GEQSwitch) !== 0
                        }
                        props.gr = function () { return 0 }
                        props.isTop = function () { return top }
                        break
                    default:
                        props.activated = function () { return false }
                        props.gr = function () { return 0 }
                        props.isTop = function () { return top }
                    }
                    return props
                }
                onKindChanged: createGraph()
                Component.onCompleted: createGraph()
                Component.onDestruction: {
                    if (graph)
                        graph.destroy()
                }

                MouseArea {
                    objectName: "graphTap"
                    anchors.fill: parent
                    z: 1
                    onClicked: {
                        var view = id_root.viewFor(id_cell.kind)
                        if (view >= 0 && id_root.module)
                            pageChangeWithCh(view, id_root.idx, id_root.module.chid)
                    }
                }
            }
        }
    }

    // ---- 3. scale ticks
    Repeater {
        model: [18, 40, 105, 127, id_root.referenceTickY(manager.meterPoint)]
        Rectangle {
            objectName: "meterTick"
            x: id_root.stereo ? 89 : 85
            y: modelData
            width: 3
            height: 1
            color: "white"
            visible: id_root.vis
        }
    }

    // ---- 4. level meter
    Loader {
        objectName: "levelMeterLoader"
        active: id_root.chtype !== CHANNEL.KTYPE_DCA && id_root.revision >= 0 && !!id_root.payload
                && id_root.payload.value(DID.KDID_Visible) !== 0
        sourceComponent: Item {
            WvMeter {
                id: id_left
                objectName: "levelMeterL"
                x: id_root.stereo ? 85 : 88
                y: 1
                width: id_root.stereo ? 4 : 8
                height: 132
                overloadHeight: 3
                overloadMargin: 3
                backgroundColor: "#292929"
                level: id_root.meterValue(id_root.hm ? id_root.hm.meterL : null, "level", -100)
                peakhold: id_root.meterValue(id_root.hm ? id_root.hm.meterL : null, "peak", -100)
                overload: id_root.meterValue(id_root.hm ? id_root.hm.meterL : null, "overLoad", false)
                overloadEmphasis: id_root.meterValue(id_root.hm ? id_root.hm.meterL : null, "overLoadReal", false)
                referenceLevelY: id_root.headroomY(manager.meterHeadroomDisp)
                function convertHeight(l) { return id_root.homeScale(l) }
            }
            // The right meter exists only while the module is linked.
            Loader {
                active: id_root.stereo
                sourceComponent: id_rightMeter
            }
            Component {
                id: id_rightMeter
                WvMeter {
                    objectName: "levelMeterR"
                    x: id_left.x + 7
                    y: id_left.y
                    width: 4
                    height: id_left.height
                    overloadHeight: 3
                    overloadMargin: 3
                    backgroundColor: "#292929"
                    level: id_root.meterValue(id_root.hm ? id_root.hm.meterR : null, "level", -100)
                    peakhold: id_root.meterValue(id_root.hm ? id_root.hm.meterR : null, "peak", -100)
                    overload: id_root.meterValue(id_root.hm ? id_root.hm.meterR : null, "overLoad", false)
                    overloadEmphasis: id_root.meterValue(id_root.hm ? id_root.hm.meterR : null, "overLoadReal", false)
                    referenceLevelY: id_left.referenceLevelY
                    function convertHeight(l) { return id_root.homeScale(l) }
                }
            }
        }
    }
}

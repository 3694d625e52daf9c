import QtQuick
import WvDid 1.0
import WvRouter 1.0
import WvInputSource 1.0
import WvViewManager 1.0
import WvChEditOverviewViewModel 1.0
import Triangle 1.0
import "qrc:/qml/ChEdit/Menu"
import "qrc:/qml/Common"
import "qrc:/qml/Home" as Home
import "qrc:/qml/Home/Input" as HomeInput
import "qrc:/qml/Home/Input/WvInputRules.js" as Rules
import "qrc:/remoteqml"
import "OverViewLibary.js" as Lib

// The OVERVIEW tab: the module's whole signal path in up to seven columns laid
// out by channel type and by the console's DELAY POINT and DIRECT OUT POINT,
// the encoder target of each column, the top band, the sends and pan at the
// right, the metering point, insert point and return-gain popups and the
// module menu. The columns only show; every touch ends here as a view-model
// call or a change of view.
Item {
    id: screen
    objectName: "WvChEditOverviewView"
    y: 77
    width: 800
    height: 405

    // Set by the channel-edit frame.
    property var viewModel: null
    property var module: null
    property var inputSrc: null
    property int chid: 0
    property var meter: null
    property var payload: null
    property int referenceLevel: 0
    property int meterHeadroom: 0
    property int delayUnit: 0
    property int delayPoint: 1
    property int dirOutPoint: 0
    property var router: null
    property var routerList: []
    property var bussFixed: []
    property var moduleCopy: null

    signal modulePasteError()

    // Encoder targets (WvChEditOverviewViewModel::OpTarget).
    readonly property int kNone: WvChEditOverviewViewModel.KNone
    readonly property int kInputGain: WvChEditOverviewViewModel.KInputGain
    readonly property int kDirectOutTrim: WvChEditOverviewViewModel.KDirectOutTrim
    readonly property int kDigitalTrim: WvChEditOverviewViewModel.KDigitalTrim
    readonly property int kHpfFreq: WvChEditOverviewViewModel.KHpfFreq
    readonly property int kInsertSendReturn: WvChEditOverviewViewModel.KInsertSendReturn
    readonly property int kDelayTime: WvChEditOverviewViewModel.KDelayTime
    readonly property int kFaderLevel: WvChEditOverviewViewModel.KFaderLevel
    readonly property int kPanBalance: WvChEditOverviewViewModel.KPanBalance

    // ---- values of the module -------------------------------------------------
    // Read through the module so that a binding follows its moduleChanged.
    function v(did) {
        var m = module ? module.module : null
        return m ? m.value(did) : 0
    }
    function srcV(src, did) {
        var d = src ? src.data : null
        return d ? d.value(did) : 0
    }
    readonly property int _channelType: v(DID.KDID_ChannelType)
    readonly property int chType: _channelType
    readonly property int _channelId: v(DID.KDID_ChannelId)
    readonly property int stereoLink: v(DID.KDID_Link)
    readonly property bool linked: stereoLink !== 0
    readonly property int routerIn: inputSrc ? inputSrc.routerIn : 0
    readonly property var moduleR: _channelType === 1 ? module : (viewModel && module ? viewModel.getModule(chid + 1) : null)
    readonly property var inputSourceR: _channelType === 1 ? (module ? module.inputSrcR : null)
                                                           : (moduleR ? moduleR.inputSrc : null)
    property int componentType: 0
    property bool initialized: false
    // Counts changes of the module's and the sources' data sets, for the columns
    // that read them through functions.
    property int revision: 0
    Connections {
        target: screen.module
        ignoreUnknownSignals: true
        function onModuleChanged() { screen.revision++ }
    }
    Connections {
        target: screen._channelType === 1 ? null : screen.moduleR
        ignoreUnknownSignals: true
        function onModuleChanged() { screen.revision++ }
    }
    Connections {
        target: screen.inputSrc
        ignoreUnknownSignals: true
        function onDataChanged() { screen.revision++ }
    }
    Connections {
        target: screen.inputSourceR
        ignoreUnknownSignals: true
        function onDataChanged() { screen.revision++ }
    }
    // Column kind of each slot; before the first layout the input channel's.
    property var slotKinds: ["input", "directOut", "dtrim", "hpf", "insert", "delay", "fader"]

    readonly property var prefs: manager.preferences
    readonly property int consoleOffset: prefs ? Rules.referenceOffset(prefs.analogReferenceLevel,
                                                                       prefs.digitalReferenceLevel) : 0

    // ---- metering point --------------------------------------------------------
    readonly property int meterPoint: {
        switch (_channelType) {
        case 0: return manager.meterPointCh
        case 1: return manager.meterPointSt
        case 2: return manager.meterPointFxRtn
        case 3: return bussFixed && bussFixed[_channelId] === true ? manager.meterPointMixGroup : manager.meterPointMixAux
        case 4: return manager.meterPointMixAux
        }
        return -1
    }
    // The marker lit for each point of each type.
    readonly property var meterMarkers: [
        ["input", "hpf", "insPreEq", "insPostEq", "insPostComp", "faderPost"],
        ["input", "eqPre", "faderPre", "faderPost"],
        ["fxPre", "fxPost", "faderPre", "faderPost"],
        ["bus", "mixPostEq", "mixPostGeq", "faderPre", "faderPost", "output"],
        ["bus", "mixPostEq", "mixPostGeq", "faderPre", "faderPost", "output"]
    ]
    readonly property string meterMarker: (meterMarkers[_channelType] || [])[meterPoint] || ""

    function setMeteringPoint(point) {
        if (!viewModel)
            return
        switch (_channelType) {
        case 0: viewModel.setMeteringPointCh(point); break
        case 1: viewModel.setMeteringPointSt(point); break
        case 2: viewModel.setMeteringPointFxRtn(point); break
        case 3:
            if (bussFixed && bussFixed[_channelId] === true)
                viewModel.setMeteringPointMixGroup(point)
            else
                viewModel.setMeteringPointMixAux(point)
            break
        case 4: viewModel.setMeteringPointMixAux(point); break
        }
    }

    // ---- layout -----------------------------------------------------------------------
    // Slots and targets of an input channel by DELAY POINT * 3 + DIRECT OUT POINT.
    readonly property var chLayouts: [
        { code: 3, kinds: ["input", "directOut", "delay", "dtrim", "hpf", "insert", "fader"] },
        { code: 4, kinds: ["input", "delay", "dtrim", "hpf", "directOut", "insert", "fader"] },
        { code: 5, kinds: ["input", "delay", "dtrim", "hpf", "insert", "fader", "directOut"] },
        { code: 0, kinds: ["input", "directOut", "dtrim", "hpf", "insert", "delay", "fader"] },
        { code: 1, kinds: ["input", "dtrim", "hpf", "directOut", "insert", "delay", "fader"] },
        { code: 2, kinds: ["input", "dtrim", "hpf", "insert", "delay", "fader", "directOut"] }
    ]
    readonly property var kindTargets: ({ input: kInputGain, directOut: kDirectOutTrim, delay: kDelayTime,
                                          dtrim: kDigitalTrim, hpf: kHpfFreq, insert: kInsertSendReturn,
                                          fader: kFaderLevel })

    function typeChOrder(lcdKnobPositions, dirOutPoint, delayPoint) {
        var valid = delayPoint >= 0 && delayPoint <= 1 && dirOutPoint >= 0 && dirOutPoint <= 2
        if (!valid) {
            // Nothing to show for an unknown point; the top band, sends and menu stay.
            slotKinds = ["empty", "empty", "empty", "empty", "empty", "empty", "empty"]
            return false
        }
        var layout = chLayouts[delayPoint * 3 + dirOutPoint]
        for (var i = 0; i < 7; ++i)
            lcdKnobPositions[i] = kindTargets[layout.kinds[i]]
        lcdKnobPositions[7] = kPanBalance
        componentType = layout.code
        slotKinds = layout.kinds
        return true
    }

    function chTypeSelector(channelType, dirOutPoint, delayPoint) {
        var list = [kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone]
        switch (channelType) {
        case 0:
            typeChOrder(list, dirOutPoint, delayPoint)
            break
        case 1:
            list = [kInputGain, kNone, kDigitalTrim, kNone, kNone, kNone, kFaderLevel, kPanBalance]
            componentType = 6
            slotKinds = ["input", "empty", "dtrim", "empty", "eq", "empty", "fader"]
            break
        case 2:
            list = [kNone, kNone, kNone, kNone, kNone, kNone, kFaderLevel, kPanBalance]
            componentType = 7
            slotKinds = ["fxBg", "fx", "empty", "empty", "empty", "eq", "fader"]
            break
        case 3:
        case 4:
            list = [kNone, kInsertSendReturn, kNone, kDelayTime, kFaderLevel, kNone, kNone,
                    channelType === 3 ? kPanBalance : kNone]
            componentType = 8
            slotKinds = ["bus", "insert", "mixEq", "delay", "fader", "phase", "output"]
            break
        default:
            // An unknown type keeps the columns it has and drives nothing.
            break
        }
        if (viewModel)
            viewModel.lcdKnobPosition = list
        g_func_overviewOrder(list)
    }

    function relayout() {
        if (initialized)
            chTypeSelector(_channelType, dirOutPoint, delayPoint)
    }
    onViewModelChanged: relayout()
    // Another channel: the return-gain popup closes.
    onChidChanged: {
        if (viewModel)
            viewModel.showReturnGainPopup = false
        refreshInsert()
    }
    on_ChannelIdChanged: {
        relayout()
        refreshInsert()
    }
    on_ChannelTypeChanged: {
        insertPointPopupLoader.close()
        relayout()
        refreshInsert()
    }
    onDirOutPointChanged: relayout()
    onDelayPointChanged: relayout()

    Component.onCompleted: {
        chTypeSelector(_channelType, dirOutPoint, delayPoint)
        initialized = true
    }
    Component.onDestruction: initialized = false

    // ---- parts made elsewhere, loaded by file -----------------------------------------
    // A part whose file is not there yet stands as an empty slot, logged once.
    property var _parts: ({})
    function part(name) {
        var c = _parts[name]
        if (c === undefined) {
            c = Qt.createComponent("qrc:/qml/ChEdit/Overview/" + name + ".qml", Component.PreferSynchronous)
            if (c.status !== Component.Ready) {
                console.log("[Overview] no part", name, c.errorString())
                c = null
            }
            _parts[name] = c
        }
        return c
    }
    function bindAll(item, name, table) {
        for (var p in table) {
            if (p in item)
                item[p] = Qt.binding(table[p])
            else
                console.log("[Overview]", name, "has no property", p)
        }
    }
    function connectAll(item, name, table) {
        for (var s in table) {
            if (item[s] && item[s].connect)
                item[s].connect(table[s])
            else
                console.log("[Overview]", name, "has no signal", s)
        }
    }
    readonly property var columnFiles: ({
        input: "WvOverviewInput", directOut: "WvOverviewDirectOut", delay: "WvDelayTimeModule",
        dtrim: "WvOverviewDTrim", hpf: "WvOverviewHpf", insert: "WvOverviewInsert", fader: "WvOverviewFader",
        fx: "WvOverviewFX", bus: "WvOverviewMixBuss", mixEq: "WvOverviewMIXEq", phase: "WvOverviewPhi",
        output: "WvOverviewOutput", eq: "WvOverviewEq"
    })
    function columnComponent(kind) {
        if (kind === "empty")
            return emptySlot
        if (kind === "fxBg")
            return fxBackground
        return part(columnFiles[kind]) || emptySlot
    }
    function orderPos(target) {
        return g_overviewOrderList.get(target).mPos
    }

    // What each column kind is given and what its touches do.
    function wireColumn(kind, item) {
        var name = columnFiles[kind]
        switch (kind) {
        case "input":
            bindAll(item, name, {
                inputSourceObj: () => inputSrc, inputSourceObjR: () => inputSourceR,
                padOn: () => srcV(inputSrc, DID.KDID_PAD_ON_OFF) !== 0,
                padOnR: () => srcV(inputSourceR, DID.KDID_PAD_ON_OFF) !== 0,
                inputLgain: () => srcV(inputSrc, DID.KDID_PreAmpGain) - consoleOffset,
                inputRgain: () => inputSourceR ? srcV(inputSourceR, DID.KDID_PreAmpGain) - consoleOffset : 0,
                stereoLink: () => linked, isInput: () => true,
                routerType: () => srcV(inputSrc, DID.KDID_InputSourceType),
                srcNum: () => srcV(inputSrc, DID.KDID_InputSourceNumber),
                routerTypeR: () => srcV(inputSourceR, DID.KDID_InputSourceType),
                srcNumR: () => srcV(inputSourceR, DID.KDID_InputSourceNumber),
                analogOn: () => srcV(inputSrc, DID.KDID_AnalogGain) !== 0,
                analogOnR: () => srcV(inputSourceR, DID.KDID_AnalogGain) !== 0,
                lgreen: () => meter ? meter.signalLedL === true : false,
                lorange: () => meter ? meter.overLedL === true : false,
                rgreen: () => meter ? meter.signalLedR === true : false,
                rorange: () => meter ? meter.overLedR === true : false,
                componentType: () => componentType, meteringOn: () => meterMarker === "input",
                isInputA: () => module ? module.isAInputAB === true : false
            })
            connectAll(item, name, {
                linkButtonClicked: openInputPort,
                phantomButtonClicked: (flg) => viewModel.setPhantomPower(flg),
                phantomButtonRClicked: (flg) => viewModel.setPhantomPowerR(flg),
                padButtonClicked: (flg) => viewModel.setPad(flg),
                padButtonRClicked: (flg) => viewModel.setPadR(flg)
            })
            break
        case "directOut":
            bindAll(item, name, {
                directOutOn: () => v(DID.KDID_DirOutAsgn) !== 0, dataValue: () => v(DID.KDID_DirOutLevel),
                stereoLink: () => linked, componentType: () => componentType,
                channelType: () => _channelType, channelId: () => _channelId
            })
            connectAll(item, name, {
                directOutButtonClicked: (flg) => viewModel.setDirectOut(flg),
                linkButtonClicked: () => changeEditView(WvViewManager.KDirectOutTerminalSelectView)
            })
            break
        case "dtrim":
        case "phase":
            bindAll(item, name, {
                lPhiOn: () => v(DID.KDID_PhaseSw) !== 0, rPhiOn: () => v(DID.KDID_PhaseSw2) !== 0,
                stereoLink: () => linked
            })
            if (kind === "dtrim")
                bindAll(item, name, {
                    inputGain: () => v(DID.KDID_DTrimLvl) - 100,
                    inputGainR: () => _channelType === 1 ? v(DID.KDID_DTrimLvl_StInR) - 100
                                                          : (moduleR && moduleR.module ? moduleR.module.value(DID.KDID_DTrimLvl) - 100 : 0),
                    componentType: () => componentType
                })
            connectAll(item, name, {
                lPhiClicked: (flg) => viewModel.setPhaseSw(true, flg),
                rPhiClicked: (flg) => viewModel.setPhaseSw(false, flg)
            })
            break
        case "hpf":
            bindAll(item, name, {
                enable: () => v(DID.KDID_HPF_OnOff) !== 0, step: () => v(DID.KDID_InputCHHPF),
                componentType: () => componentType, meteringOn: () => meterMarker === "hpf"
            })
            connectAll(item, name, { hpfButtonClicked: (flg) => viewModel.setHpfSw(flg) })
            break
        case "insert":
            bindAll(item, name, {
                instPoint: () => v(DID.KDID_InsertPoint), instEnable: () => v(DID.KDID_InsertSw) !== 0,
                instVis: () => _channelType === 0 || _channelType === 3 || _channelType === 4,
                onMix: () => _channelType === 3 || _channelType === 4,
                module: () => module, payload: () => module ? module.module : null,
                stereoLink: () => linked, componentType: () => componentType,
                preEqMeteringOn: () => meterMarker === "insPreEq",
                postEqMeteringOn: () => meterMarker === "insPostEq",
                postCompMeteringOn: () => meterMarker === "insPostComp"
            })
            runInsertLookups(item)
            connectAll(item, name, {
                instButtonClicked: (flg) => viewModel.setInsertSw(flg),
                sendButtonClicked: () => changeEditView(WvViewManager.KInsertSendTerminalSelectView),
                returnButtonClicked: () => changeEditView(WvViewManager.KInsertReturnTerminalSelectView)
            })
            break
        case "delay":
            bindAll(item, name, {
                delayOn: () => v(DID.KDID_DelaySw) !== 0, unit: () => delayUnit,
                msec: () => v(DID.KDID_SmpDelay) / 1000,
                meter: () => viewModel ? viewModel.msecToMeter(v(DID.KDID_SmpDelay) / 1000) : 0,
                feet: () => viewModel ? viewModel.msecToFeet(v(DID.KDID_SmpDelay) / 1000) : 0,
                m_index_from_left: () => orderPos(kDelayTime)
            })
            connectAll(item, name, {
                timeUnitChanged: (unit) => viewModel.setDelayUnit(unit),
                delayStatusChanged: (status) => viewModel.setDelaySw(status)
            })
            break
        case "fader":
            bindAll(item, name, {
                muteEnable: () => v(DID.KDID_MuteSw) !== DID.IndicatorOff,
                muteBlink: () => prefs !== null && prefs.muteButtonBlink === true
                                 && v(DID.KDID_MuteSw) >= DID.IndicatorBlink,
                componentType: () => componentType, level: () => module ? module.faderLevel : 0,
                delayPoint: () => delayPoint, chType: () => _channelType, chid: () => chid,
                preFaderMeteringvisible: () => _channelType >= 1 && _channelType <= 4,
                preFaderMeteringOn: () => meterMarker === "faderPre",
                postFaderMeteringOn: () => meterMarker === "faderPost"
            })
            connectAll(item, name, { muteButtonClicked: () => manager.hardsim("hsim_mutesw", chid, 1) })
            break
        case "fx":
            bindAll(item, name, {
                chId: () => _channelId, preMeteringOn: () => meterMarker === "fxPre",
                postMeteringOn: () => meterMarker === "fxPost"
            })
            connectAll(item, name, { fxButtonClicked: () => changeEditView(WvViewManager.KKvEditFxView) })
            break
        case "bus":
            bindAll(item, name, {
                chId: () => _channelId, chType: () => _channelType, stereoLink: () => linked,
                meteringOn: () => meterMarker === "bus"
            })
            break
        case "mixEq":
            bindAll(item, name, {
                _channelType: () => _channelType, module: () => module, payload: () => module ? module.module : null,
                postEqMeteringOn: () => meterMarker === "mixPostEq",
                postGeqMeteringOn: () => meterMarker === "mixPostGeq"
            })
            break
        case "eq":
            bindAll(item, name, {
                module: () => module, payload: () => module ? module.module : null,
                preEqMeteringVisible: () => _channelType === 1, preEqMeteringOn: () => meterMarker === "eqPre"
            })
            break
        case "output":
            bindAll(item, name, {
                channelType: () => _channelType, channelId: () => _channelId, module: () => module,
                stereoLink: () => linked, meteringOn: () => meterMarker === "output"
            })
            connectAll(item, name, { linkButtonClicked: openOutputPort, outputButtonClicked: openOutputPort })
            break
        }
    }

    function openInputPort() {
        viewManager.setLastCallerInputSourceView(WvViewManager.KEditOverviewView)
        viewManager.setLastCallerOutputPortSelectView(WvViewManager.KEditOverviewView)
        changeEditView(WvViewManager.KEditInputSourceView)
    }
    function openOutputPort() {
        viewManager.setLastCallerOutputPortSelectView(WvViewManager.KEditOverviewView)
        viewManager.setLastCallerInputSourceView(WvViewManager.KEditOverviewView)
        changeEditView(WvViewManager.KEditOutputTerminalView)
    }

    // The insert column's return and send ports, return first; again on a change
    // of the routing, the link, the channel or its type and index.
    function runInsertLookups(item) {
        if (!item || !router || !inputSrc)
            return
        item.updateInsertReturn(router, inputSrc, _channelType, _channelId)
        item.updateInsertSend(router, inputSrc, _channelType, _channelId)
    }
    function insertColumn() {
        var i = slotKinds.indexOf("insert")
        var slot = i >= 0 ? slots.itemAt(i) : null
        return slot && slot.kind === "insert" && slot.status === Loader.Ready && slot.sourceComponent !== emptySlot
               ? slot.item : null
    }
    function refreshInsert() {
        runInsertLookups(insertColumn())
    }
    onRouterListChanged: refreshInsert()
    onStereoLinkChanged: refreshInsert()
    onInputSrcChanged: refreshInsert()

    // ---- top band ---------------------------------------------------------------------
    Loader {
        objectName: "overviewBackground"
        // The band places itself in screen coordinates.
        y: -77
        sourceComponent: screen.part("WvOverViewBG")
    }

    Repeater {
        id: slots
        model: 7
        Loader {
            id: slot
            required property int index
            readonly property string kind: screen.slotKinds[index]
            objectName: "overviewSlot" + index
            x: 3 + 100 * index
            y: 189 - 77
            width: 94
            height: 291
            sourceComponent: screen.columnComponent(kind)
            onLoaded: {
                if (sourceComponent === emptySlot || sourceComponent === fxBackground)
                    return
                if ("revision" in item)
                    item.revision = Qt.binding(() => screen.revision)
                screen.wireColumn(kind, item)
            }
        }
    }

    Component {
        id: emptySlot
        Item {
            objectName: "overviewEmptySlot"
            width: 94
            height: 291
            Rectangle {
                y: 211
                width: 94
                height: 79
                radius: 3
                color: "transparent"
                border.color: "#707070"
            }
        }
    }
    Component {
        id: fxBackground
        Item {
            objectName: "overviewFxBackground"
            width: 94
            height: 291
            Image {
                objectName: "fxSendMuteImage"
                y: 9
                source: "qrc:/images/Edit/Overview/FX-SEND-MUTE_" + (screen.v(DID.KDID_FxBypassSw) !== 0 ? "ON.png" : "OFF.png")
            }
            Rectangle {
                y: 211
                width: 94
                height: 79
                radius: 3
                color: "transparent"
                border.color: "#707070"
            }
        }
    }

    WvOverviewMeteringPoint {
        id: meteringPoint
        chType: screen._channelType
        dataType: screen.meterPoint
        popup: meteringPopup.opened
        onClicked: {
            if (meteringPopup.opened)
                meteringPopup.close()
            else
                meteringPopup.open()
        }
    }
    WvOverviewMeteringPointPopup {
        id: meteringPopup
        x: 0
        y: 48 - 77
        chType: screen._channelType
        onType: screen.meterPoint
        onButtonClicked: (type) => {
            screen.setMeteringPoint(type)
            close()
        }
        onOpened: {
            popupCloser.popup = meteringPopup
            popupCloser.addInvalidArea(10, 126, 55, 55)
        }
        onClosed: screen.releaseCloser(meteringPopup)
    }

    Loader {
        objectName: "overviewMeter"
        x: 77
        y: 81 - 77
        sourceComponent: screen.part("WvOverviewInputMeter")
        onLoaded: screen.bindAll(item, "WvOverviewInputMeter", {
            stereoLink: () => screen.linked, referenceLevel: () => screen.referenceLevel,
            meterHeadroom: () => screen.meterHeadroom,
            level_l: () => screen.meter && screen.meter.preMeterL ? screen.meter.preMeterL.level : 0,
            peakhold_l: () => screen.meter && screen.meter.preMeterL ? screen.meter.preMeterL.peak : 0,
            overload_l: () => screen.meter && screen.meter.preMeterL ? screen.meter.preMeterL.overLoad : false,
            overloadEmphasis_l: () => screen.meter && screen.meter.preMeterL ? screen.meter.preMeterL.overLoadReal : false,
            level_r: () => screen.meter && screen.meter.preMeterR ? screen.meter.preMeterR.level : 0,
            peakhold_r: () => screen.meter && screen.meter.preMeterR ? screen.meter.preMeterR.peak : 0,
            overload_r: () => screen.meter && screen.meter.preMeterR ? screen.meter.preMeterR.overLoad : false,
            overloadEmphasis_r: () => screen.meter && screen.meter.preMeterR ? screen.meter.preMeterR.overLoadReal : false
        })
    }

    Image {
        objectName: "muteGroupButton"
        x: 135
        y: 83 - 77
        width: 82
        height: 40
        source: "qrc:/images/Edit/Overview/muteGroup.png"
        MouseArea {
            anchors.fill: parent
            onClicked: pageChangeWithParam(WvViewManager.KDcaMuteGrpSetupView, [1])
        }
    }
    Loader {
        objectName: "overviewMuteGroups"
        x: 220
        y: 0
        sourceComponent: screen.part("WvMuteGroupSettings")
        onLoaded: {
            screen.bindAll(item, "WvMuteGroupSettings", {
                chid: () => screen.chid, viewModel: () => screen.viewModel, module: () => screen.module
            })
            screen.connectAll(item, "WvMuteGroupSettings", {
                statusChanged: (number, status) => screen.viewModel.setMuteGroupAssign(number, status)
            })
        }
    }
    Image {
        objectName: "dcaButton"
        x: 135
        y: 141 - 77
        width: 82
        height: 40
        source: "qrc:/images/Edit/Overview/dca.png"
        MouseArea {
            anchors.fill: parent
            onClicked: pageChangeWithParam(WvViewManager.KDcaMuteGrpSetupView, [0])
        }
    }
    Loader {
        objectName: "overviewDcas"
        x: 220
        y: 133 - 77
        sourceComponent: screen.part("WvDcaSettings")
        onLoaded: {
            screen.bindAll(item, "WvDcaSettings", {
                chid: () => screen.chid, viewModel: () => screen.viewModel, dca: () => manager.dca
            })
            screen.connectAll(item, "WvDcaSettings", {
                statusChanged: (number, status) => screen.viewModel.setDcaAssign(number, status)
            })
        }
    }
    Image {
        objectName: "recallSafeButton"
        readonly property bool on: screen.v(DID.KDID_ModuleRecallSafeStatus) !== 0
        x: 705
        y: 84 - 77
        width: 90
        height: 40
        source: on ? "qrc:/images/Edit/Overview/Snapshot_ON.png" : "qrc:/images/Edit/Overview/Snapshot_OFF.png"
        MouseArea {
            anchors.fill: parent
            onClicked: screen.viewModel.setSnapshotRecallSafe(!parent.on)
        }
    }

    // ---- right column ------------------------------------------------------------------
    Loader {
        id: insertPointButtonLoader
        objectName: "overviewInsertPointButton"
        x: 705
        y: 139 - 77
        active: screen._channelType === 0
        visible: active
        sourceComponent: screen.part("WvInsertPointButton")
        onLoaded: {
            screen.bindAll(item, "WvInsertPointButton", {
                type: () => screen.v(DID.KDID_InsertPoint), popup: () => insertPointPopupLoader.opened
            })
            screen.connectAll(item, "WvInsertPointButton", { clicked: () => insertPointPopupLoader.toggle() })
        }
    }
    Loader {
        id: insertPointPopupLoader
        objectName: "overviewInsertPointPopup"
        x: 671
        y: 9 - 77
        sourceComponent: screen.part("WvInsertPointPopup")
        readonly property bool opened: item ? item.opened === true : false
        function close() {
            if (item && item.opened)
                item.close()
        }
        function toggle() {
            if (!item)
                return
            if (item.opened) {
                item.close()
            } else {
                item.open()
                popupCloser.popup = item
                var b = insertPointButtonLoader
                popupCloser.addInvalidArea(b.x, b.y + 77, b.item ? b.item.width : 90, b.item ? b.item.height : 44)
            }
        }
        onLoaded: {
            screen.bindAll(item, "WvInsertPointPopup", { type: () => screen.v(DID.KDID_InsertPoint) })
            screen.connectAll(item, "WvInsertPointPopup", {
                buttonClicked: (type) => {
                    screen.viewModel.setInsertPoint(type)
                    item.close()
                },
                closed: () => screen.releaseCloser(item)
            })
        }
    }

    Image {
        objectName: "sendsButton"
        x: 705
        y: 208 - 77
        width: 90
        height: 36
        source: "qrc:/images/Edit/Overview/sends.png"
        MouseArea {
            anchors.fill: parent
            onClicked: changeEditView(WvViewManager.KEditSendPanView)
        }
    }
    Loader {
        objectName: "overviewSends"
        x: 698
        y: 250 - 77
        sourceComponent: screen.part("WvSendsAll")
        onLoaded: {
            screen.bindAll(item, "WvSendsAll", {
                module: () => screen.module, payload: () => screen.module ? screen.module.module : null,
                chtype: () => screen._channelType, chid: () => screen.chid,
                stereoLink: () => manager.link, sendtype: () => manager.sendType
            })
            screen.connectAll(item, "WvSendsAll", {
                clicked: (mixerIndex) => changeEditViewWithMix(WvViewManager.KEditSendPanView, screen.chid, mixerIndex)
            })
        }
    }

    Home.WvPan {
        id: pan
        objectName: "overviewPan"
        x: 703
        y: 443 - 77
        visible: screen._channelType !== 4
        ratio: 1.0
        panlevel: screen.module ? screen.module.panBal : 100
        stereo: screen.v(DID.KDID_StAsgn) !== 0
        selected: false
        borderWidth: 1
        borderColor: "#707070"
        valueLeftMargin: 1
        valueTopMargin: 1
        bussAssignRightMargin: 3

        ZMouseDragAssist {
            id: panDrag
            objectName: "overviewPanTouch"
            anchors.fill: parent
            m_index_from_left: 7
            property bool wasSelected: false
            function func_pressed() {
                wasSelected = g_YF_chedit_index_from_left === 7
                g_YF_chedit_index_from_left = 7
            }
            function func_nonmoved_release(mouse) {
                if (wasSelected)
                    changeEditViewWithMix(WvViewManager.KEditSendPanView, screen.chid, 29)
            }
        }
        ZPYellowFrame {
            objectName: "overviewPanFrame"
            anchors.fill: parent
            visible: !g_f_faderpin && g_YF_chedit_index_from_left === 7
        }
    }

    // ---- insert return gain ----------------------------------------------------------
    Item {
        id: returnGainItem
        objectName: "returnGainItem"
        readonly property int insertPosition: screen.viewModel ? screen.viewModel.lcdKnobPosition.indexOf(screen.kInsertSendReturn) : -1
        readonly property bool onMix: screen._channelType === 3 || screen._channelType === 4
        readonly property bool danteAt96k: manager.internalDante ? manager.internalDante.samplingRate === true : false
        readonly property int danteFs: danteAt96k ? 96 : 48
        x: insertPosition * 100 + 2
        y: 189 - 77
        visible: insertPosition !== -1

        // Router output of the insert return of a side; -1 where the type has none.
        function returnOutput(right) {
            if (!screen.router)
                return -1
            var n = screen._channelId + (right ? 2 : 1)
            switch (screen._channelType) {
            case 0: return screen.router.routerOut(ROUTER.KOUT_TYPE_INSRTN_CH, n)
            case 3: return screen.router.routerOut(ROUTER.KOUT_TYPE_INSRTN_MIX, n)
            case 4: return screen.router.routerOut(ROUTER.KOUT_TYPE_INSRTN_MAIN, n)
            }
            return -1
        }
        // Everything shown of one side's return source.
        function side(right) {
            var s = { routerIn: 0, source: null, kind: InputSource.KTYPE_NONE, number: 0, hasGain: false,
                      isQL16: false, pad: false, gain: 0, offset: 0, noControl: false, mounted: false }
            var out = returnOutput(right)
            var list = screen.routerList
            if (out < 0 || !list || out >= list.length)
                return s
            s.routerIn = list[out]
            var statics = manager.inputSrcStatic
            s.source = s.routerIn > 0 ? manager.getInputSource(s.routerIn) : null
            s.kind = statics ? statics.getType(s.routerIn) : InputSource.KTYPE_NONE
            s.number = statics ? statics.getNumber(s.routerIn) : 0
            s.pad = screen.srcV(s.source, DID.KDID_PAD_ON_OFF) !== 0
            s.offset = screen.consoleOffset
            s.gain = s.source ? screen.srcV(s.source, DID.KDID_PreAmpGain) - s.offset : 0
            // The right side's stage box counts only while the pair is linked.
            var box = Rules.stageBox(s.kind, s.number, !right || screen.linked, manager, null)
            var dev = box.exDevice
            // A box the console could not log into is not treated as mounted.
            s.mounted = Math.floor(64 * 48 / danteFs) >= s.number && dev !== null && box.danteIndex >= 0
                        && box.inputQl16index + 1 >= 1 && !dev.loginFailed
            s.isQL16 = s.mounted && (danteAt96k ? Rules.isDanteKind(s.kind) && s.number <= 32
                                                : s.kind === InputSource.KTYPE_AOIP)
            if (s.isQL16) {
                s.offset = Rules.referenceOffset(box.ql_refLevel, box.ql_digitalRefLevel)
                s.gain = box.ql_gain - s.offset
                s.pad = box.ql_pad
                s.noControl = !box.ql_preAmpControl
            }
            s.hasGain = s.kind === InputSource.KTYPE_ML || s.isQL16
            return s
        }
        // Re-read whenever the routing, the link, the channel, the sources or the
        // Dante state change (the reads inside side() are what the binding follows).
        readonly property var sides: [side(false), screen.linked ? side(true) : emptySide]
        readonly property var emptySide: ({ routerIn: 0, source: null, kind: InputSource.KTYPE_NONE, number: 0,
                                            hasGain: false, isQL16: false, pad: false, gain: 0, offset: 0,
                                            noControl: false, mounted: false })
        readonly property bool hasAnalogGainL: sides[0].hasGain
        readonly property bool hasAnalogGainR: screen.linked && sides[1].hasGain
        readonly property string textL: Rules.gainText(sides[0].gain, true, sides[0].pad)
        readonly property string textR: Rules.gainText(sides[1].gain, true, sides[1].pad)
        readonly property bool open: screen.viewModel ? screen.viewModel.showReturnGainPopup : false
        readonly property int leftIndex: onMix ? insertPosition + 1 : (screen.linked ? insertPosition - 2 : insertPosition - 1)
        readonly property int rightIndex: leftIndex + 1

        function knobSpan(s) {
            return (s.gain - 12 + s.offset) * -88.89
        }

        // For the remote's entry panel.
        readonly property string mirror: [hasAnalogGainL, hasAnalogGainR, textL, textR, leftIndex, rightIndex].join("|")
        function writeMirror() {
            snpChEditOverviewReturnAnalogGainL_visible = hasAnalogGainL
            snpChEditOverviewReturnAnalogGainR_visible = hasAnalogGainR
            snpChEditOverviewReturnAnalogGainL_text = textL
            snpChEditOverviewReturnAnalogGainR_text = textR
            snpChEditOverviewReturnAnalogGainL_left_index = leftIndex
            snpChEditOverviewReturnAnalogGainR_left_index = rightIndex
        }
        onMirrorChanged: writeMirror()
        Component.onCompleted: writeMirror()

        Item {
            id: openButton
            objectName: "returnGainPopupOpenButton"
            x: returnGainItem.onMix ? 83 : -47
            y: 149
            width: 60
            height: 52
            enabled: returnGainItem.hasAnalogGainL || returnGainItem.hasAnalogGainR
            onEnabledChanged: {
                if (screen.viewModel)
                    screen.viewModel.showReturnGainPopup = false
            }

            Image {
                objectName: "returnGainIcon"
                visible: openButton.enabled
                source: returnGainItem.onMix ? "qrc:/kvImages/ChEdit/Overview/insertReturnGainIconMix.png"
                                             : "qrc:/kvImages/ChEdit/Overview/insertReturnGainIcon.png"
                Rectangle {
                    x: returnGainItem.onMix ? 55 : 42
                    y: 21
                    width: 10
                    height: 10
                    color: "#343434"
                    Triangle {
                        objectName: "returnGainTriangle"
                        anchors.centerIn: parent
                        width: 6
                        height: 6
                        color: "white"
                        rotation: returnGainItem.open ? 180 : 0
                    }
                }
                Text {
                    objectName: "returnGainText"
                    x: returnGainItem.onMix ? 13 : 1
                    y: 33
                    width: 54
                    height: 18
                    text: screen.linked ? (returnGainItem.hasAnalogGainL ? returnGainItem.textL : "-") + " / "
                                          + (returnGainItem.hasAnalogGainR ? returnGainItem.textR : "-")
                                        : returnGainItem.textL
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: text.length > 8 ? _condFontFamilyName : _fontFamilyName
                    font.styleName: text.length > 8 ? _condFontStyleName : _fontStyleName
                    font.pixelSize: 12
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: screen.viewModel.showReturnGainPopup = !returnGainItem.open
            }
        }

        Image {
            id: returnPopup
            objectName: "returnGainPopup"
            visible: returnGainItem.open
            x: returnGainItem.onMix ? 100 : (screen.linked ? -200 : -100)
            y: 200
            source: "qrc:/kvImages/ChEdit/Overview/insertReturnGainPopup_" + (returnGainItem.onMix ? "L_" : "R_")
                    + (screen.linked ? "stereo" : "mono") + ".png"
            // Touches on the popup go no further.
            MouseArea { anchors.fill: parent }

            Rectangle {
                objectName: "setToLineButton"
                width: 86
                height: 30
                y: 13
                x: (returnPopup.width - width) / 2 - (screen.linked ? 4 : 0)
                radius: 3
                color: lineTouch.pressed ? "#22A1FF" : "#767676"
                Text {
                    anchors.fill: parent
                    text: "Set to\nLINE LEVEL"
                    textFormat: Text.PlainText
                    color: lineTouch.pressed ? "#000000" : "#FFFFFF"
                    font.family: "Noto Sans"
                    font.bold: true
                    font.pixelSize: 12
                    lineHeight: 0.9
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                MouseArea {
                    id: lineTouch
                    anchors.fill: parent
                    onClicked: screen.viewModel.setToLine()
                }
            }

            Repeater {
                model: 2
                Item {
                    id: gainSide
                    required property int index
                    readonly property var s: returnGainItem.sides[index]
                    readonly property bool shown: index === 0 ? returnGainItem.hasAnalogGainL : returnGainItem.hasAnalogGainR
                    readonly property int encoder: index === 0 ? returnGainItem.leftIndex : returnGainItem.rightIndex
                    objectName: index === 0 ? "returnGainL" : "returnGainR"
                    x: 100 * index
                    visible: shown

                    Text {
                        objectName: "returnGainSideText"
                        x: 21
                        y: 44
                        width: 54
                        height: 17
                        text: index === 0 ? returnGainItem.textL : returnGainItem.textR
                        textFormat: Text.PlainText
                        color: "black"
                        font.family: "Noto Sans"
                        font.bold: true
                        font.pixelSize: 12
                        horizontalAlignment: Text.AlignHCenter
                    }
                    HomeInput.WvKnob {
                        objectName: "returnGainKnob"
                        x: 37
                        y: 62
                        stereo: true
                        ql16_noPreAmpControl: gainSide.s.isQL16 && gainSide.s.noControl
                        spanAngle: returnGainItem.knobSpan(gainSide.s)
                        Rectangle {
                            objectName: "returnGainPadDot"
                            x: gainSide.s.pad ? 0 : 20
                            y: 1
                            width: 2
                            height: 2
                            color: "black"
                        }
                    }
                    ZMouseDragAssist {
                        objectName: "returnGainDrag"
                        x: gainSide.index === 0 ? 0 : -2
                        y: 43
                        width: 98
                        height: 47
                        m_index_from_left: gainSide.encoder
                        // An encoder outside the eight takes no notches.
                        enabled: gainSide.encoder >= 0 && gainSide.encoder <= 7
                        function func_pressed() {
                            g_YF_chedit_index_from_left = gainSide.encoder
                        }
                        ZPYellowFrame {
                            anchors.fill: parent
                            visible: !g_f_faderpin && g_YF_chedit_index_from_left === gainSide.encoder
                        }
                    }
                }
            }
        }
    }

    // ---- popups ---------------------------------------------------------------------
    // Presses outside the metering point or insert point popup close it and go on.
    WvPopupCloseManager {
        id: popupCloser
        objectName: "overviewPopupCloser"
        x: 0
        y: -77
        width: 800
        height: 482
        visible: popup !== undefined && popup !== null
    }
    function releaseCloser(p) {
        if (popupCloser.popup === p)
            popupCloser.popup = undefined
        popupCloser.resetArea()
    }

    function menuClicked() {
        menuHost.toggle()
    }

    WvChEditMenuHost {
        id: menuHost
        objectName: "menuHost"
        menuY: 42 - 77
        closerY: 40 - 77
        chid: screen.module ? screen.module.chid : -1
        moduleCopy: screen.moduleCopy
        paramCopy: null
        paramType: WvChEditMenu.Input
        libraryViews: [WvViewManager.KLibraryModule_Input, WvViewManager.KLibraryModule_Input,
                       WvViewManager.KLibraryModule_FxRtn, WvViewManager.KLibraryModule_Output,
                       WvViewManager.KLibraryModule_Output]
        onModulePasteError: screen.modulePasteError()
        menuItemList: [
            { type: WvChEditMenu.CopyCh, name: "Copy MODULE" },
            { type: WvChEditMenu.PasteCh, name: "Paste MODULE" },
            { type: WvChEditMenu.UndoPasteCh, name: "UNDO Paste MODULE" },
            { type: WvChEditMenu.RedoPasteCh, name: "REDO Paste MODULE" },
            { type: WvChEditMenu.ResetCh, name: "Reset MODULE" },
            { type: WvChEditMenu.ChLibrary, name: "MODULE Library", jumpIcon: true }
        ]
        bgHeight: MODULE_RESET ? 300 : 245
    }
}

import QtQuick
import WvDid 1.0
import WvChannel 1.0
import WvRouter 1.0
import WvInputSource 1.0
import "qrc:/qml/ChEdit/Overview"
import "../overview"

// Review sheet of the overview's columns with fixed values, grabbed by
// tools/make-screenshots.sh until the overview screen places them. The
// stand-in scope of the column tests gives the names they read.
OverviewScope {
    id: sheet
    width: 1000
    height: 760

    Rectangle { anchors.fill: parent; color: "#1a1a1a" }
    component Caption: Text { color: "#c0c0c0"; font.pixelSize: 11 }

    function dataSet(values) {
        return { value: function (did) { return values[did] ?? 0 } }
    }
    function source(values) {
        return { data: dataSet(values), getRouterIn: function (t, n) { return manager.inputSrcStatic.getRouterIn(t, n) } }
    }
    ModuleStandIn {
        id: chModule
        eqGainLO: 60
        eqGainLM: -90
        eqGainHM: 120
        eqGainHI: -40
        dyn1Type: 0
        dyn2Type: 0
        Component.onCompleted: {
            set(DID.KDID_ChannelType, CHANNEL.KTYPE_CH)
            set(DID.KDID_HPF_OnOff, 1)
            set(DID.KDID_InputCHHPF, 30)
            set(DID.KDID_GateThreshold, 40)
            set(DID.KDID_GateRange, 30)
            set(DID.KDID_CompThresh, 40)
            set(DID.KDID_CompRatio, 10)
        }
    }
    ModuleStandIn {
        id: offModule
        eqSwitch: false
        dyn1Sw: false
        dyn1Type: 2
        dyn2Sw: false
        dyn2Type: 1
        Component.onCompleted: set(DID.KDID_ChannelType, CHANNEL.KTYPE_MIX)
    }
    Component.onCompleted: {
        manager.geq = [geqObject]
        manager.externalDante.mountedDeviceDanteIndex = [0]
        manager.externalDante.exDanteDevice = [{ gain: [30, 44], pad: [false, true], phantom: [true, false],
                                                 preampControl: 1, analogRefLevel: 4, digitalRefLevel: -20,
                                                 isVirtual: false, loginFailed: 0 }]
        manager.externalDante.exDanteRoutingIn = [{ mountIndex: 0, ch: 0 }, { mountIndex: 0, ch: 1 }]
        var r = manager.router
        r.setRouter(r.routerOut(ROUTER.KOUT_TYPE_ANAOUT, 3), 345)
        r.setRouter(r.routerOut(ROUTER.KOUT_TYPE_AOIP, 7), 345)
        r.setRouter(r.routerOut(ROUTER.KOUT_TYPE_USB, 12), manager.inputSrcStatic.getRouterIn(InputSource.KTYPE_MIX, 1))
        g_overviewOrderList.setProperty(3, "mPos", 1)
        g_YF_chedit_index_from_left = 1
    }
    QtObject { id: geqObject; property var geqCh: [0, 30, 60, 90, 120, 60, 0, -60, -120, -180, 0, 40, 80, 120, 80, 40,
                                                   0, -40, -80, 0, 20, 40, 60, 80, 100, 80, 60, 40, 20, 0, 0] }

    // Row 1: a mono local CH, EQ columns of ST IN and MIX, the bus output.
    Row {
        x: 10
        y: 10
        spacing: 6
        WvOverviewInput {
            inputSourceObj: sheet.source({})
            routerType: InputSource.KTYPE_ML
            srcNum: 3
            analogOn: true
            inputLgain: 38
            padOn: true
            lgreen: true
            meteringOn: true
        }
        WvOverviewDTrim { inputGain: 12; lPhiOn: true }
        WvOverviewHpf { step: 34 }
        WvOverviewDirectOut { directOutOn: true; dataValue: -35 }
        Item {
            width: 110
            height: 291
            WvOverviewGraph { x: 0; y: 43; module: chModule; payload: chModule.module }
            WvOverviewGraph { x: 0; y: 83; module: offModule; payload: offModule.module }
        }
        WvOverviewEq { width: 94; height: 291; module: chModule; payload: chModule.module }
        WvOverviewMIXEq { module: chModule; payload: chModule.module }
        WvOverviewOutput { channelType: CHANNEL.KTYPE_MIX; channelId: 0 }
    }
    // Row 2: a linked stage-box pair, stereo trim, HPF off, direct out off, bus phase, meters.
    Row {
        x: 10
        y: 320
        spacing: 6
        WvOverviewInput {
            inputSourceObj: sheet.source({})
            inputSourceObjR: sheet.source({})
            stereoLink: true
            routerType: InputSource.KTYPE_AOIP
            srcNum: 1
            routerTypeR: InputSource.KTYPE_AOIP
            srcNumR: 2
            rorange: true
        }
        WvOverviewDTrim { stereoLink: true; inputGain: -20; inputGainR: 40; rPhiOn: true }
        WvOverviewHpf { step: 68; enable: false; componentType: 1 }
        WvOverviewDirectOut { dataValue: 200; stereoLink: true }
        WvOverviewPhi { width: 94; height: 291; stereoLink: true; lPhiOn: true }
        WvOverviewMIXEq { module: offModule; payload: offModule.module; _channelType: CHANNEL.KTYPE_MainLR }
        Item {
            width: 60
            height: 291
            WvOverviewInputMeter { level_l: -18; peakhold_l: -9; meterHeadroom: 0 }
            WvOverviewInputMeter { x: 24; stereoLink: true; level_l: -6; level_r: 2; overload_r: true; referenceLevel: 0 }
        }
    }
    // Port buttons: stereo ST IN, input B, long name, stage-box mono and stereo.
    Row {
        x: 10
        y: 640
        spacing: 12
        WvOverviewLinkButton { stereoLink: true; type: InputSource.KTYPE_ST_IN; srcNum: 3; typeR: InputSource.KTYPE_ST_IN; srcNumR: 4 }
        WvOverviewLinkButton { isInputA: false; portName: sheet.port({ fixedShortName: "AN 5", userName: "Kick" }) }
        WvOverviewLinkButton { portName: sheet.port({ fixedShortName: "AN 6", userName: "Background vocals left" }) }
        WvOverviewLinkButton {
            type: InputSource.KTYPE_AOIP
            srcNum: 5
            portName: sheet.port({ isMounted: true, isVirtual: true, unitId: 35, sbPortNum: 5,
                                   fixedShortName: "DA 5", fixedSbShortName: "#3-4 5", userName: "Snare" })
        }
        WvOverviewLinkButton {
            stereoLink: true
            type: InputSource.KTYPE_AOIP
            srcNum: 17
            typeR: InputSource.KTYPE_AOIP
            srcNumR: 18
            portName: sheet.port({ isMounted: true, unitId: 255, sbPortNum: 16 })
            portNameR: sheet.port({ isMounted: true, unitId: 15, sbPortNum: 1 })
        }
        WvOverviewLinkButton { titleText: "OUTPUT"; isInput: false; type: ROUTER.KOUT_TYPE_ANAOUT; srcNum: 3; multiAssigned: true; portName: sheet.port({ fixedShortName: "AN OUT 3" }) }
    }
}

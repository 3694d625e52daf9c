import QtQuick
import WvDid 1.0
import KvInputEqGraph 1.0
import "qrc:/qml/Common"
import "qrc:/qml/Home/GateEQ/EqGraphS.js" as Eq

// The eight tabs under the channel-edit title bar. Which tabs show, and where,
// depends only on the channel type; most carry a live miniature of the module.
Item {
    id: strip
    width: 800
    height: 43

    enum Type {
        Overview, Input, Fx, Gate, Eq, GEq, Comp, Send, Pan, Output, FxBypass,
        LibraryEQ, LibraryModule_Input, LibraryModule_Output, LibraryModule_FxRtn,
        LibraryGate, LibraryComp, LibraryGEQ, LibraryFx, None
    }

    property var module: null
    property var payload: null
    property int itemType: WvChEditTab.None
    // Bumped by the frame on every module change, so values are read again.
    property int revision: 0
    readonly property int _channelType: value(DID.KDID_ChannelType, -1)

    // Tab per slot 0-7 for CH, ST IN, FX RTN, MIX and MAIN L/R; -1 leaves a slot empty.
    readonly property var layouts: [
        [WvChEditTab.Overview, -1, WvChEditTab.Input, WvChEditTab.Gate, WvChEditTab.Eq, WvChEditTab.Comp, WvChEditTab.Send, WvChEditTab.Pan],
        [WvChEditTab.Overview, -1, WvChEditTab.Input, -1, WvChEditTab.Eq, -1, WvChEditTab.Send, WvChEditTab.Pan],
        [WvChEditTab.Overview, WvChEditTab.FxBypass, WvChEditTab.Fx, -1, WvChEditTab.Eq, -1, WvChEditTab.Send, WvChEditTab.Pan],
        [WvChEditTab.Overview, -1, WvChEditTab.Eq, WvChEditTab.GEq, WvChEditTab.Comp, WvChEditTab.Send, WvChEditTab.Pan, WvChEditTab.Output],
        [WvChEditTab.Overview, -1, WvChEditTab.Eq, WvChEditTab.GEq, WvChEditTab.Comp, WvChEditTab.Send, -1, WvChEditTab.Output]
    ]
    // Slot of each tab type for the current channel type, -1 when hidden.
    property var slotOf: []

    signal tabClicked(int itemType)

    function value(did, fallback) {
        return payload && revision >= 0 ? payload.value(did) : fallback
    }
    // Module values by name, read from the data set so a null module draws defaults.
    readonly property var didOf: ({
        dyn1Type: DID.KDID_Dyn1Type, dyn2Type: DID.KDID_Dyn2Type, dyn1Sw: DID.KDID_Dyn1Sw, dyn2Sw: DID.KDID_Dyn2Sw,
        eqSwitch: DID.KDID_EQSwitch, panBal: DID.KDID_PanBal,
        eqGainLO: DID.KDID_EqGainLO, eqFreqLO: DID.KDID_EqFreqLO, eqQLO: DID.KDID_EqQLO, eqBandSwLO: DID.KDID_EQBandSwLO,
        eqGainLM: DID.KDID_EqGainLM, eqFreqLM: DID.KDID_EqFreqLM, eqQLM: DID.KDID_EqQLM, eqBandSwLM: DID.KDID_EQBandSwLM,
        eqGainHM: DID.KDID_EqGainHM, eqFreqHM: DID.KDID_EqFreqHM, eqQHM: DID.KDID_EqQHM, eqBandSwHM: DID.KDID_EQBandSwHM,
        eqGainHI: DID.KDID_EqGainHI, eqFreqHI: DID.KDID_EqFreqHI, eqQHI: DID.KDID_EqQHI, eqBandSwHI: DID.KDID_EQBandSwHI,
        eqTypeLO: DID.KDID_EqTypeLO, eqTypeHI: DID.KDID_EqTypeHI
    })
    function mod(name, fallback) {
        var d = didOf[name]
        return payload && d !== undefined && revision >= 0 ? payload.value(d) : fallback
    }
    function selectTabItem(type) {
        itemType = type
        tabClicked(type)
    }
    function layout() {
        var slots = []
        for (var t = 0; t <= WvChEditTab.FxBypass; ++t)
            slots.push(-1)
        var list = _channelType >= 0 && _channelType < layouts.length ? layouts[_channelType] : []
        for (var k = 0; k < list.length; ++k) {
            if (list[k] >= 0)
                slots[list[k]] = k
        }
        slotOf = slots
    }
    function tabFor(type) {
        return tabRow.itemAt(type)
    }
    on_ChannelTypeChanged: layout()
    Component.onCompleted: layout()

    readonly property var tabDefs: [
        { onColor: "#22a1ff", text: "OVERVIEW" },
        { onColor: "#22a1ff", text: "INPUT" },
        { onColor: "#97ED58", text: "FX" },
        { onColor: "#82B51F", text: "", textCut: 30 },
        { onColor: "#22a1ff", text: "EQ", textCut: 52 },
        { onColor: "#D9D900", text: "GEQ", textCut: 48 },
        { onColor: "#25BE70", text: "", textCut: 30 },
        { onColor: "#FF865A", text: "SEND" },
        { onColor: "#FFFF05", text: "PAN" },
        { onColor: "#22a1ff", text: "OUTPUT" },
        { onColor: "#be0000", text: "FX SEND\nMUTE" }
    ]
    readonly property int dyn1Type: mod("dyn1Type", 0)
    readonly property int dyn2Type: mod("dyn2Type", 0)
    readonly property bool fxBypassOn: value(DID.KDID_FxBypassSw, 0) !== 0

    function tabText(type) {
        if (type === WvChEditTab.Gate)
            return ["GATE", "EXPANDER", "DE-ESSER"][dyn1Type] || "ERROR"
        if (type === WvChEditTab.Comp)
            return ["COMP", "DUCKER"][dyn2Type] || "ERROR"
        return tabDefs[type].text
    }
    function isLit(type) {
        if (type === WvChEditTab.FxBypass)
            return fxBypassOn
        if (type === WvChEditTab.Send || type === WvChEditTab.Pan)
            return itemType === WvChEditTab.Send || itemType === WvChEditTab.Pan
        return itemType === type
    }
    // 0 regular, 1 condensed, 2 extra-condensed.
    function tabFont(type) {
        if (type === WvChEditTab.Gate)
            return dyn1Type === 1 ? 2 : (dyn1Type === 2 ? 1 : 0)
        return 0
    }

    Repeater {
        id: tabRow
        model: 11
        Item {
            id: tab
            required property int index
            readonly property int slot: strip.slotOf.length > index ? strip.slotOf[index] : -1
            readonly property bool lit: strip.isLit(index)
            readonly property color bgColor: lit ? strip.tabDefs[index].onColor : "#343434"
            readonly property color textColor: lit ? (index === WvChEditTab.FxBypass ? "#FFFFFF" : "black") : "#767676"
            readonly property alias label: tabText
            readonly property alias box: tabBox
            objectName: "tab" + index
            visible: slot >= 0
            x: 3 + 100 * Math.max(0, slot)
            width: 94
            height: 43

            Rectangle {
                id: tabBox
                y: 3
                width: 94
                height: 32
                radius: 3
                color: tab.bgColor

                Text {
                    id: tabText
                    x: tab.index === WvChEditTab.Pan ? 2 : 0
                    y: tab.index === WvChEditTab.Pan ? 6 : 0
                    width: tab.index === WvChEditTab.Pan ? implicitWidth : 94 - (strip.tabDefs[tab.index].textCut || 0)
                    height: tab.index === WvChEditTab.Pan ? implicitHeight : 32
                    horizontalAlignment: tab.index === WvChEditTab.Pan ? Text.AlignLeft : Text.AlignHCenter
                    verticalAlignment: tab.index === WvChEditTab.Pan ? Text.AlignTop : Text.AlignVCenter
                    text: strip.tabText(tab.index)
                    textFormat: Text.PlainText
                    color: tab.textColor
                    font.bold: true
                    font.pixelSize: tab.index === WvChEditTab.FxBypass ? 14 : 15
                    lineHeight: tab.index === WvChEditTab.FxBypass ? 0.68 : 1
                    font.family: ["Noto Sans", _condFontFamilyName, _extCondFontFamilyName][strip.tabFont(tab.index)]
                    font.styleName: ["", _condFontStyleName, _extCondFontStyleName][strip.tabFont(tab.index)]
                }

                Loader {
                    active: tab.visible
                    sourceComponent: {
                        switch (tab.index) {
                        case WvChEditTab.Gate: return gateBox
                        case WvChEditTab.Comp: return compBox
                        case WvChEditTab.Eq: return eqBox
                        case WvChEditTab.GEq: return geqBox
                        case WvChEditTab.Pan: return panBox
                        default: return null
                        }
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: tab.visible
                onClicked: {
                    if (tab.index === WvChEditTab.FxBypass)
                        strip.tabClicked(WvChEditTab.FxBypass)
                    else
                        strip.selectTabItem(tab.index)
                }
            }
        }
    }

    Component {
        id: gateBox
        Rectangle {
            readonly property bool on: strip.mod("dyn1Sw", 0) !== 0
            x: 64; y: 2; width: 28; height: 28
            color: "#1c1c1c"
            border.width: 1
            border.color: "#4C6434"
            WvChEditTabGraph {
                width: 28; height: 28
                module: strip.module
                type: strip.dyn1Type === 0 ? 1 : (strip.dyn1Type === 1 ? 3 : 4)
                activated: parent.on
                barcolor: parent.on ? "#82b51f" : "#4c6434"
                bordercolor: barcolor
            }
        }
    }
    Component {
        id: compBox
        Rectangle {
            readonly property bool on: strip.mod("dyn2Sw", 0) !== 0
            x: 64; y: 2; width: 28; height: 28
            color: "#1c1c1c"
            border.width: 1
            border.color: "#094E32"
            WvChEditTabGraph {
                width: 28; height: 28
                module: strip.module
                type: strip.dyn2Type === 0 ? 0 : 2
                activated: parent.on
                barcolor: parent.on ? "#25BE70" : "#094e32"
                bordercolor: barcolor
            }
        }
    }
    Component {
        id: eqBox
        Rectangle {
            id: eqFrame
            readonly property bool on: strip.mod("eqSwitch", 0) !== 0
            function gainDb(step) { return Eq.eqGain[step + Eq.eqGainOffset] ?? 0 }
            function freqHz(index) {
                var f = Eq.eqFreq[index]
                return f ? f[1] : 1000
            }
            x: 44; y: 2; width: 49; height: 28
            color: on ? "#0F4167" : "#1C1C1C"
            border.width: 1
            border.color: "#145681"
            KvInputEqGraph {
                x: 1; y: 1; width: 48; height: 26
                activated: eqFrame.on
                lowGain: eqFrame.gainDb(strip.mod("eqGainLO", 0))
                lowFreq: eqFrame.freqHz(strip.mod("eqFreqLO", 0))
                lowQ: strip.mod("eqQLO", 0)
                lowMidGain: eqFrame.gainDb(strip.mod("eqGainLM", 0))
                lowMidFreq: eqFrame.freqHz(strip.mod("eqFreqLM", 0))
                lowMidQ: strip.mod("eqQLM", 0)
                highMidGain: eqFrame.gainDb(strip.mod("eqGainHM", 0))
                highMidFreq: eqFrame.freqHz(strip.mod("eqFreqHM", 0))
                highMidQ: strip.mod("eqQHM", 0)
                highGain: eqFrame.gainDb(strip.mod("eqGainHI", 0))
                highFreq: eqFrame.freqHz(strip.mod("eqFreqHI", 0))
                highQ: strip.mod("eqQHI", 0)
                lowBand: strip.mod("eqBandSwLO", 0) != 0
                lowMidBand: strip.mod("eqBandSwLM", 0) != 0
                highMidBand: strip.mod("eqBandSwHM", 0) != 0
                highBand: strip.mod("eqBandSwHI", 0) != 0
                lowType: strip.mod("eqTypeLO", 0)
                highType: strip.mod("eqTypeHI", 0)
                lowCutFilter: strip.value(DID.KDID_HPF_OnOff, 0) !== 0 && strip._channelType === 0
                hpfFreq: eqFrame.freqHz(strip.value(DID.KDID_InputCHHPF, 0))
                strokeColor: eqFrame.on ? "#22a1ff" : "#145681"
                fillColor: strokeColor
                darkGreyColor: "#1C1C1C"
                fill: true
            }
        }
    }
    Component {
        id: geqBox
        Rectangle {
            id: geqFrame
            readonly property bool on: strip.value(DID.KDID_GEQSwitch, 0) !== 0
            readonly property var entry: {
                var list = manager.geq
                var i = strip._channelType === 3 ? strip.value(DID.KDID_ChannelId, 0) : 22
                return list && i >= 0 && i < list.length ? list[i] : null
            }
            x: 44; y: 2; width: 48; height: 28
            color: on ? "#3C3C07" : "#1C1C1C"
            border.width: 1
            border.color: "#747400"
            Rectangle {
                x: 1; y: 12; width: 46; height: 2
                color: geqFrame.on ? "#707070" : "#3c3c3c"
            }
            Item {
                x: 1; y: 1; width: 46; height: 26
                WvGEQGraph {
                w: 46; h: 26
                barWidth: 1
                barStartX: 7
                dotHeight: 2
                en: geqFrame.on
                data: geqFrame.entry ? geqFrame.entry.geqCh : []
                barColor: geqFrame.on ? "#72723b" : "#292929"
                dotColor: geqFrame.on ? "#ffff00" : "#72723b"
                }
            }
        }
    }
    Component {
        id: panBox
        WvChEditTabPan {
            x: 35; y: 2; width: 57; height: 28
            panlevel: strip.mod("panBal", 100)
        }
    }
}

import QtQuick

// Stand-in window of the screen panels: the value mirrors the console screens
// publish, a manager with the settings the panels read, and a view model that
// records every setter call as [name, arguments...].
KbinputScope {
    id: scope

    property string snpChEditAFV_OnLevel: "-10.0"
    property string snpChEditAFV_OffLevel: "-\u221e"
    property string snpChEditAFV_WaitTime: "0.3"
    property string snpChEditAFV_RiseTime: "1.0"
    property string snpChEditAFV_HoldTime: "2.0"
    property string snpChEditAFV_FallTime: "0.0"
    property bool snpTalkback2Visible: true
    property string snpTalkback2Level: "+3"
    property var g_snpChEditAutoMixer: []
    property var g_snpPtoP: []
    property int g_setStopVoltage: 110
    property int g_setAlertVoltage: 115

    function record(name, args) { calls.push([name].concat(Array.prototype.slice.call(args))) }

    viewModel: QtObject {
        property int selectedSection: 0
        property bool prePostSetting: false
        property bool isWeightEncoder: true
        property bool showMonitorExclusivePopup: false
        property int currentCh: 770
        property int tabType: 1
        property int selectedFrameRow: 0
        property var selectedRowChidList: []
        property bool selectedCh1_Ch8: true
        property int selectedDanteIndex: 0
        property bool dcvoltagePopup: true
        function getModule(chid) { return scope.manager.modules[chid] ?? null }
        function msecToMeter(ms) { return Math.round(ms * 343.6 * 10 / 1000) / 10 }
        function msecToFeet(ms) { return Math.round(ms * 343.6 * 10 / 1000 / 0.3048) / 10 }
        function handleEncoderEvent_public() { scope.record("turn", arguments) }
        function handleSection0Pan_public() { scope.record("sendPan", arguments) }
        function handleSection0Send_public() { scope.record("sendLevel", arguments) }
        function handleSection3EncoderEvent_public() { scope.record("section3", arguments) }
        function setFxParamValue_app() { scope.record("fxParam", arguments) }
        function setInputLevel_public() { scope.record("fxIn", arguments) }
        function setMixLevel_public() { scope.record("fxMix", arguments) }
        function setOutputLevel_public() { scope.record("fxOut", arguments) }
        function setDimmerLevel_public() { scope.record("dimmer", arguments) }
        function setVolumeLevel_public() { scope.record("volume", arguments) }
        function setMonitorDirectOutVolume_public() { scope.record("directOut", arguments) }
        function setDelayUnitMeter_public() { scope.record("meter", arguments) }
        function setDelayUnitFeet_public() { scope.record("feet", arguments) }
        function setDelayUnitMsec_public() { scope.record("msec", arguments) }
        function setAnalogGain_public_delta() { scope.record("gainDelta", arguments) }
        function setTalkBackDigitalTrim_public() { scope.record("trim", arguments) }
        function setTargetDimmerLevel_public() { scope.record("dimTarget", arguments) }
        function setMonitor1DimmerLevel_public() { scope.record("dimMon1", arguments) }
        function setMonitor2DimmerLevel_public() { scope.record("dimMon2", arguments) }
        function setVolumeExt1_public() { scope.record("ext1", arguments) }
        function setVolumeExt2_public() { scope.record("ext2", arguments) }
        function setSoloLevel_public() { scope.record("solo", arguments) }
        function setOscLevel_public() { scope.record("osc", arguments) }
        function setFaderDID_public() { scope.record("faderDid", arguments) }
        function setPanDID_public() { scope.record("panDid", arguments) }
        function setFaderLevel_public() { scope.record("faderLevel", arguments) }
        function setFxInputFaderLevel_public() { scope.record("fxInputLevel", arguments) }
        function setChLContrast_public() { scope.record("contrastL", arguments) }
        function setChCContrast_public() { scope.record("contrastC", arguments) }
        function setChRContrast_public() { scope.record("contrastR", arguments) }
        function setLcdFanSpeed_public() { scope.record("fan", arguments) }
        function setLcdBrightness_public() { scope.record("lcd", arguments) }
        function setChBrightness_public() { scope.record("chBright", arguments) }
        function setLedBrightness_public() { scope.record("led", arguments) }
        function setLampBrightness_public() { scope.record("lamp", arguments) }
        function setLevel_public() { scope.record("attenuator", arguments) }
        function sendSetStartLevelCmd() { scope.record("startCmd", arguments) }
        function sendSetEndLevelCmd() { scope.record("endCmd", arguments) }
        function sendSetEndTimeCmd() { scope.record("endTimeCmd", arguments) }
        function setVoltage_public() { scope.record("voltage", arguments) }
    }

    manager: QtObject {
        property var editModule: []
        property var blocks: []
        property var modules: ({})
        property var link: []
        property var panLink: []
        property var bussFixed: []
        property int numScreens: 2
        property var slot: []
        property QtObject externalDante: null
        property QtObject internalDante: null
        property QtObject kvFxParams: QtObject {
            property var fxUnitList: []
            // Parameter positions of reverb and stereo reverb, as the effect tables give them.
            readonly property var params: ({ 0: [2, 3, 4], 1: [1, 2, 3, 4, 5, 6, 7] })
            function setfxUnitList_app(type) {
                fxUnitList = type === 0 ? ["", "", "msec", "sec", "%", "", "", ""]
                                        : ["", "msec", "sec", "%", "dB", "Hz", "dB", "Hz"]
            }
            function paramExist_app(type, pos) { return (params[type] ?? []).indexOf(pos) >= 0 }
            function doubleToText_app(value, type, pos) { return value.toFixed(1) }
        }
        property QtObject preferences: QtObject {
            property int analogReferenceLevel: 4
            property int digitalReferenceLevel: -20
            property int chLContrast: 10
            property int chCContrast: 20
            property int chRContrast: 30
            property bool fanControl: false
            property int fanSpeed: 30
            property int lcdBrightness: 1
            property int chBrightness: 2
            property int ledBrightness: 3
            property int lampBrightness: 4
        }
        property QtObject monitor: QtObject {
            property var dimmerLevel: [-10, -20]
            property int volumeLevel: 816
            property var directOutLevel: [0, 816]
            property int delayUnit: 2
            property int delayTime: 8870
        }
        property QtObject talkBack: QtObject {
            property QtObject inputSrc: null
            property int digitalTrim: 3
            property int digitalTrim_RTB: 3
            property int dimmerLevel_tgt: -10
            property int dimmerLevel_mon1: -20
            property int dimmerLevel_mon2: -30
            property int volumeExt1: 816
            property int volumeExt2: 0
        }
        property QtObject solo: QtObject { property int level: 816 }
        property QtObject oscillator: QtObject { property int level: -10 }
        property QtObject multiTrackRecorder: QtObject {
            property bool mtrMode: true
            property int startLevel: -128
            property int endLevel: -48
            property int endTime: 10
        }
        function getCtrlState() { return false }
        function getClipboard() { return "" }
        function updateEncoderValJouGeButton(slot, step) { scope.calls.push(["button", slot, step]) }
    }
}

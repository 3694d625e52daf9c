import QtQuick
import WvDid 1.0
import WvChannel 1.0
import WvViewManager 1.0
import "WvInputRules.js" as Rules

// Input section of an input channel or stereo input on a home strip: port
// name, gain as digit pictures, gain or trim knob, LEDs and the phase, pad,
// +48V and HPF icons, for one side or both sides of a pair. Stage-box ports
// take their gain, pad, phantom and reference levels from the stage box.
Item {
    id: id_root
    objectName: "WvInput"
    width: 96
    height: 72

    // ---- set by the host
    property int chtype: CHANNEL.KTYPE_NoAsgn
    property var payload: null
    property var payloadR: null
    property var inputSource: null
    property var inputSourceR: null
    property bool lgreen: false
    property bool lorange: false
    property bool rgreen: false
    property bool rorange: false
    property bool isDTrimStereo: false
    property bool isAInputAB: true
    // Counts the module's changes: what reads the data sets follows it.
    property int revision: 0

    // ---- values with their default bindings
    property var viewmodel: viewManager.getViewModel(WvViewManager.KMainView, screenId)
    readonly property bool stereoInput: chtype === CHANNEL.KTYPE_STIN
    property string inputsourceName: revision >= 0 && payload ? payload.string(DID.KDID_InputSource) : ""
    property int inputsourceType: sourceValue(inputSource, DID.KDID_InputSourceType)
    property int inputsourceNumber: sourceValue(inputSource, DID.KDID_InputSourceNumber)
    property int inputsourceTypeR: sourceValue(inputSourceR, DID.KDID_InputSourceType)
    property int inputsourceNumberR: sourceValue(inputSourceR, DID.KDID_InputSourceNumber)
    property bool stereo: value(payload, DID.KDID_Link) !== 0 || stereoInput
    property var portName: portNameOf(inputSource)
    property var portNameR: portNameOf(inputSourceR)
    property bool isVirtual: portName ? portName.isVirtual === true : false
    property bool isVirtualR: portNameR ? portNameR.isVirtual === true : false

    readonly property var box: Rules.stageBox(inputsourceType, inputsourceNumber, true, manager, portName)
    readonly property var boxR: Rules.stageBox(inputsourceTypeR, inputsourceNumberR, stereo, manager, portNameR)
    readonly property int inputSourceIndex: box.inputSourceIndex
    readonly property var exDanteRouting: box.exDanteRouting
    readonly property int mountIndex: box.mountIndex
    readonly property int danteIndex: box.danteIndex
    readonly property var exDevice: box.exDevice
    readonly property int inputQl16index: box.inputQl16index
    readonly property int ql_gain: box.ql_gain
    readonly property bool ql_pad: box.ql_pad
    readonly property bool ql_phantom: box.ql_phantom
    readonly property bool ql_preAmpControl: box.ql_preAmpControl
    readonly property int ql_refLevel: box.ql_refLevel
    readonly property int ql_digitalRefLevel: box.ql_digitalRefLevel
    readonly property bool isQL16: box.isQL16
    readonly property bool isQLSelected: box.isQLSelected
    readonly property bool noPreAmpControl: box.noPreAmpControl
    readonly property bool isQL16R: boxR.isQL16
    readonly property bool isQLSelectedR: boxR.isQLSelected
    readonly property bool noPreAmpControlR: boxR.noPreAmpControl

    property bool isAnalog: sourceValue(inputSource, DID.KDID_AnalogGain) !== 0 || isQL16
    property bool isAnalogR: !!inputSourceR && (sourceValue(inputSourceR, DID.KDID_AnalogGain) !== 0 || isQL16R)
    property int gainValue: isQLSelected ? ql_gain : sourceValue(inputSource, DID.KDID_PreAmpGain)
    property int gainValueR: isQLSelectedR ? boxR.ql_gain : sourceValue(inputSourceR, DID.KDID_PreAmpGain)
    property int dTrim: value(payload, DID.KDID_DTrimLvl)
    property int dTrimR: stereoInput ? value(payload, DID.KDID_DTrimLvl_StInR)
                                     : payloadR ? value(payloadR, DID.KDID_DTrimLvl) : dTrim
    property bool pad: isQLSelected ? ql_pad : sourceValue(inputSource, DID.KDID_PAD_ON_OFF) !== 0
    property bool phantom: isQLSelected ? ql_phantom : sourceValue(inputSource, DID.KDID_PhantomSw) !== 0
    property bool padR: isQLSelectedR ? boxR.ql_pad : sourceValue(inputSourceR, DID.KDID_PAD_ON_OFF) !== 0
    property bool phantomR: isQLSelectedR ? boxR.ql_phantom : sourceValue(inputSourceR, DID.KDID_PhantomSw) !== 0
    property int inputgain: shownGain(isAnalog, isQLSelected, gainValue, box, dTrim)
    property int inputgainR: inputSourceR ? shownGain(isAnalogR, isQLSelectedR, gainValueR, boxR, dTrimR) : 0
    property bool lphi: value(payload, DID.KDID_PhaseSw) !== 0
    property bool rphi: value(payload, DID.KDID_PhaseSw2) !== 0
    property int hpf: value(payload, DID.KDID_HPF_OnOff)
    property bool oscActive: value(payload, DID.KDID_CH_OSC_INPUT_ON_OFF) !== 0
    property bool oscActiveR: stereoInput ? value(payload, DID.KDID_ChOscInOnOff_StInR) !== 0
                                          : payloadR ? value(payloadR, DID.KDID_CH_OSC_INPUT_ON_OFF) !== 0 : oscActive
    property color selectedFillBlueColor: wvInputSelectedFillColorBlue

    readonly property bool leftHasHeadAmp: inputsourceType === Rules.KTYPE_ML || isQL16
    readonly property bool rightHasHeadAmp: inputsourceTypeR === Rules.KTYPE_ML || isQL16R
    readonly property bool headAmpIcons: leftHasHeadAmp || (stereo && rightHasHeadAmp)
    readonly property color backgroundColor: manager.indicatorSelected ? selectedFillBlueColor : "#282828"

    function value(set, did) {
        return revision >= 0 && set ? set.value(did) : 0
    }
    // A value of an input source's data; 0 without a source.
    function sourceValue(source, did) {
        var data = source ? source.data : null
        return data ? data.value(did) : 0
    }
    function portNameOf(source) {
        var names = manager.names
        return source && names ? names.inputPortAt(source.routerIn) : null
    }
    function shownGain(analog, selected, gain, lookup, trim) {
        var prefs = manager.preferences
        return selected ? Rules.getInputGain(analog, lookup.ql_gain, lookup.ql_refLevel, lookup.ql_digitalRefLevel, trim)
                        : Rules.getInputGain(analog, gain, prefs ? prefs.analogReferenceLevel : 0,
                                             prefs ? prefs.digitalReferenceLevel : 0, trim)
    }
    function iconState(headAmp, on) {
        return headAmp && on ? "on" : "off"
    }
    // PAD_ or 48V_ picture: the left state, then the right state (mono: the left twice).
    function iconSource(prefix, left, right) {
        var l = iconState(leftHasHeadAmp, left)
        var r = stereo ? iconState(rightHasHeadAmp, right) : l
        return "qrc:/images/input/" + prefix + l + r + ".png"
    }
    // Plate text: regular font, then condensed, then extra-condensed at
    // smaller sizes until it fits (1 px at the least).
    function updateText(obj, size) {
        if (!obj || obj.width <= 0)
            return
        obj.font.pixelSize = size
        obj.font.family = _fontFamilyName
        obj.font.styleName = _fontStyleName
        if (obj.implicitWidth <= obj.width)
            return
        obj.font.family = _condFontFamilyName
        obj.font.styleName = _condFontStyleName
        if (obj.implicitWidth <= obj.width)
            return
        obj.font.family = _extCondFontFamilyName
        obj.font.styleName = _extCondFontStyleName
        while (obj.implicitWidth > obj.width && obj.font.pixelSize > 1)
            obj.font.pixelSize = obj.font.pixelSize - 1
    }

    // The console's encoder lights follow whether this console may turn the gain.
    property bool m_completed: false
    onNoPreAmpControlChanged: if (m_completed) viewmodel.updateLedEncoder(true)
    onNoPreAmpControlRChanged: if (m_completed) viewmodel.updateLedEncoder(true)
    Component.onCompleted: m_completed = true

    Rectangle {
        objectName: "inputBackground"
        x: 2
        y: 2
        width: 94
        height: 70
        color: id_root.backgroundColor
    }
    Loader {
        objectName: "namePlate"
        sourceComponent: id_root.oscActive && id_root.oscActiveR ? monoPlate
                       : !id_root.stereo ? (id_root.isQL16 ? stageBoxPlate : monoPlate)
                       : splitPlate
    }
    Loader {
        objectName: "knobArea"
        sourceComponent: !id_root.stereo || (!id_root.isAnalog && !id_root.isDTrimStereo) ? monoKnob : stereoKnob
    }
    WvLevelIndicator {
        objectName: "ledsL"
        x: 4
        y: 34
        green: id_root.lgreen
        orange: id_root.lorange
    }
    WvLevelIndicator {
        objectName: "ledsR"
        x: 84
        y: 34
        green: id_root.rgreen
        orange: id_root.rorange
        visible: id_root.stereo
    }
    Image {
        objectName: "phaseL"
        x: 4
        y: 58
        source: id_root.lphi ? "qrc:/images/input/phi-ON.png" : "qrc:/images/input/phi-OFF.png"
    }
    Image {
        objectName: "padIcon"
        x: 24
        y: 58
        visible: id_root.headAmpIcons
        source: id_root.iconSource("PAD_", id_root.pad, id_root.padR)
    }
    Image {
        objectName: "phantomIcon"
        x: 51
        y: 58
        visible: id_root.headAmpIcons
        source: id_root.iconSource("48V_", id_root.phantom, id_root.phantomR)
    }
    Loader {
        objectName: "phaseRLoader"
        x: 76
        y: 58
        active: id_root.stereo
        sourceComponent: Image {
            objectName: "phaseR"
            source: id_root.rphi ? "qrc:/images/input/phi-ON.png" : "qrc:/images/input/phi-OFF.png"
        }
    }
    Loader {
        objectName: "hpfLoader"
        x: 65
        y: 41
        active: !id_root.stereoInput
        sourceComponent: Image {
            objectName: "hpfIcon"
            source: id_root.hpf === 1 ? "qrc:/images/input/HPF-ON.png" : "qrc:/images/input/HPF-OFF.png"
        }
    }

    // ---- name plates
    Component {
        id: monoPlate
        Rectangle {
            objectName: "monoPlate"
            x: 2
            y: 2
            width: 94
            height: 14
            color: id_root.isAInputAB ? "transparent" : "white"
            Text {
                id: id_monoText
                objectName: "plateText"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: id_root.isAInputAB ? "#8b8b8b" : "black"
                textFormat: Text.PlainText
                text: id_root.oscActive ? "OSC" : (id_root.portName ? id_root.portName.name : "")
                onTextChanged: id_root.updateText(id_monoText, 13)
                Component.onCompleted: id_root.updateText(id_monoText, 13)
            }
        }
    }
    Component {
        id: stageBoxPlate
        Rectangle {
            objectName: "stageBoxPlate"
            width: 94
            height: 70
            color: id_root.backgroundColor
            Rectangle {
                x: 2
                y: 2
                width: 94
                height: 14
                color: id_root.isAInputAB ? "transparent" : "white"
                Text {
                    id: id_boxText
                    objectName: "plateText"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: id_root.isAInputAB ? "#8b8b8b" : "black"
                    textFormat: Text.PlainText
                    text: id_root.portName ? id_root.portName.name : ""
                    onTextChanged: id_root.updateText(id_boxText, 13)
                    Component.onCompleted: id_root.updateText(id_boxText, 13)
                }
            }
            Image {
                objectName: "vMark"
                x: 2
                y: 17
                width: 16
                height: 16
                visible: id_root.isVirtual
                source: "qrc:/images/Edit/Input/Vmark.png"
            }
        }
    }
    Component {
        id: splitPlate
        Item {
            objectName: "splitPlate"
            Repeater {
                model: 2
                Rectangle {
                    id: id_side
                    readonly property bool isRight: index === 1
                    readonly property bool osc: isRight ? id_root.oscActiveR : id_root.oscActive
                    readonly property var port: isRight ? id_root.portNameR : id_root.portName
                    objectName: isRight ? "plateR" : "plateL"
                    x: isRight ? 50 : 2
                    y: 1
                    width: 46
                    height: 14
                    color: id_root.isAInputAB ? "transparent" : "white"
                    Rectangle {
                        objectName: "virtualMark"
                        width: 8
                        height: 14
                        radius: 3
                        color: "#FFFF01"
                        border.color: "#000000"
                        border.width: id_root.isAInputAB ? 0 : 1
                        visible: (id_side.isRight ? id_root.isVirtualR : id_root.isVirtual) && !id_side.osc
                    }
                    Text {
                        id: id_sideText
                        objectName: "plateText"
                        anchors.fill: parent
                        verticalAlignment: Text.AlignVCenter
                        color: id_root.isAInputAB ? "#8b8b8b" : "black"
                        textFormat: Text.PlainText
                        text: id_side.osc ? "OSC" : (id_side.port ? id_side.port.shortName : "")
                        onTextChanged: id_root.updateText(id_sideText, 12)
                        Component.onCompleted: id_root.updateText(id_sideText, 12)
                    }
                }
            }
            Rectangle {
                x: 48
                width: 2
                height: 15
                color: "#000000"
            }
        }
    }

    // ---- knob areas
    Component {
        id: monoKnob
        Item {
            objectName: "monoKnobArea"
            WvGainText {
                x: id_root.isAnalog ? 45 : 64
                y: id_root.isAnalog ? 13 : 11
                inputgain: id_root.inputgain
                isAnalog: id_root.isAnalog
                pad: id_root.pad
            }
            Image {
                objectName: "trimTriangle"
                x: 55
                y: 23
                width: 11
                height: 10
                visible: !id_root.isAnalog
                source: "qrc:/images/input/triangle.png"
            }
            WvKnob {
                objectName: "knob"
                x: 27
                y: 22
                z: 1
                analog: id_root.isAnalog
                stereo: false
                ql16_noPreAmpControl: id_root.noPreAmpControl
                spanAngle: Rules.knobSpan(id_root.isAnalog, id_root.gainValue, id_root.dTrim)
                Rectangle {
                    objectName: "padMark"
                    x: id_root.pad ? 3 : 27
                    y: 2
                    width: 2
                    height: 2
                    color: "white"
                    visible: id_root.isAnalog
                }
            }
        }
    }
    Component {
        id: stereoKnob
        Item {
            objectName: "stereoKnobArea"
            Image {
                objectName: "stereoKnobBackground"
                x: 15
                y: 32
                width: 49
                height: 24
                visible: id_root.isAnalog && id_root.isAnalogR
                source: "qrc:/images/input/BG_GAIN_st.png"
            }
            WvGainText {
                objectName: "gainTextL"
                x: id_root.isAnalog ? -18 : 2
                y: id_root.isAnalog ? 13 : 11
                inputgain: id_root.inputgain
                isAnalog: id_root.isAnalog
                pad: id_root.pad
            }
            WvGainText {
                objectName: "gainTextR"
                x: 40
                y: id_root.isAnalogR ? 13 : 11
                naturalWidths: true
                inputgain: id_root.inputgainR
                isAnalog: id_root.isAnalogR
                pad: id_root.padR
            }
            Repeater {
                model: 2
                WvKnob {
                    id: id_sideKnob
                    readonly property bool isRight: index === 1
                    readonly property bool sideAnalog: isRight ? id_root.isAnalogR : id_root.isAnalog
                    readonly property bool sidePad: isRight ? id_root.padR : id_root.pad
                    objectName: isRight ? "knobR" : "knobL"
                    x: isRight ? 41 : 16
                    y: 33
                    z: 1
                    _analogStereo: true
                    stereo: true
                    analog: sideAnalog
                    ql16_noPreAmpControl: isRight ? id_root.noPreAmpControlR : id_root.noPreAmpControl
                    spanAngle: isRight ? Rules.knobSpan(sideAnalog, id_root.gainValueR, id_root.dTrimR)
                                     : Rules.knobSpan(sideAnalog, id_root.gainValue, id_root.dTrim)
                    Rectangle {
                        objectName: "padMark"
                        x: id_sideKnob.sidePad ? 1 : 19
                        y: 0
                        width: 2
                        height: 2
                        color: "white"
                        visible: id_sideKnob.sideAnalog
                    }
                    Image {
                        objectName: "trimTriangle"
                        x: 20
                        y: 2
                        width: 6
                        height: 5
                        visible: !id_sideKnob.sideAnalog
                        source: "qrc:/images/input/triangle.png"
                    }
                }
            }
        }
    }
}

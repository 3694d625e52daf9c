import QtQuick
import WvDid 1.0
import WvChannel 1.0

// Input section of an input channel or stereo input on a home strip. Plain
// form: the background plate and the gain of each side as text.
Item {
    id: id_root
    objectName: "WvInput"
    width: 96
    height: 72

    property int chtype: CHANNEL.KTYPE_NoAsgn
    property var payload: null
    property var payloadR: null
    property bool lorange: false
    property bool lgreen: false
    property bool rorange: false
    property bool rgreen: false
    property var inputSource: null
    property var inputSourceR: null
    property bool isDTrimStereo: false
    property bool isAInputAB: true
    // Counts the module's changes: what reads the data sets follows it.
    property int revision: 0

    readonly property bool stereo: isDTrimStereo || chtype === CHANNEL.KTYPE_STIN
    readonly property int inputgain: shownGain(inputSource, payload ? value(payload, DID.KDID_DTrimLvl) : 100)
    readonly property int inputgainR: !inputSourceR ? 0
        : shownGain(inputSourceR, chtype === CHANNEL.KTYPE_STIN
                    ? value(payload, DID.KDID_DTrimLvl_StInR) : (payloadR ? value(payloadR, DID.KDID_DTrimLvl) : 100))
    readonly property bool m_analog: isAnalog(inputSource)
    readonly property bool m_analogR: isAnalog(inputSourceR)

    function value(set, did) {
        return revision >= 0 && set ? set.value(did) : 0
    }
    function isAnalog(source) {
        return source && source.data ? source.data.value(DID.KDID_AnalogGain) !== 0 : false
    }
    // Console reference levels: the dB by which a stored analog gain is shown lower.
    function referenceOffset(a, d) {
        if (a === 6) return 9
        if (a === 4) return d === -18 ? 2 : d === -16 ? 4 : d === -14 ? 6 : 0
        if (a === 0) return d === -18 ? 6 : 4
        return 0
    }
    // Analog: whole dB after the reference offset and the pad; digital: the trim in half dB.
    function shownGain(source, dTrim) {
        if (!isAnalog(source))
            return dTrim - 100
        var prefs = manager.preferences
        var gain = source.data.value(DID.KDID_PreAmpGain)
                   - (prefs ? referenceOffset(prefs.analogReferenceLevel, prefs.digitalReferenceLevel) : 0)
        return source.data.value(DID.KDID_PAD_ON_OFF) !== 0 ? gain - 20 : gain
    }
    function gainText(g, analog) {
        var text = analog ? String(g) : (g / 2).toFixed(1)
        return g > 0 ? "+" + text : text
    }

    Rectangle {
        objectName: "inputBackground"
        x: 2
        y: 2
        width: 94
        height: 70
        color: manager.indicatorSelected ? wvInputSelectedFillColorBlue : "#282828"
    }
    Text {
        objectName: "inputGainText"
        x: id_root.stereo ? 4 : 2
        y: 24
        width: id_root.stereo ? 44 : 94
        horizontalAlignment: id_root.stereo ? Text.AlignLeft : Text.AlignHCenter
        color: "white"
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        font.pixelSize: 18
        textFormat: Text.PlainText
        text: id_root.inputSource ? id_root.gainText(id_root.inputgain, id_root.m_analog) : ""
    }
    Text {
        objectName: "inputGainTextR"
        x: 50
        y: 24
        width: 44
        visible: id_root.stereo
        color: "white"
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        font.pixelSize: 18
        textFormat: Text.PlainText
        text: id_root.inputSourceR ? id_root.gainText(id_root.inputgainR, id_root.m_analogR) : ""
    }
}

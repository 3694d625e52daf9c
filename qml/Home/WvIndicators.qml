import QtQuick
import WvDid 1.0
import WvChannel 1.0
import WvRouter 1.0
import WvDataManager 1.0
import WvViewManager 1.0
import "qrc:/remoteqml"
import "Input"

// Top section of a home strip: the input section, an effect-return summary,
// the output ports of a bus or an empty DCA plate, by channel type.
Item {
    id: id_root
    width: 100
    height: 74

    enum IndicatorType { Normal = 0, Output = 1, FXRTN = 2, QL16 = 3, Dca = 4, None = 5 }

    property int m_module_index: 0
    property var payload: null
    property int chid: 0
    property int chtype: CHANNEL.KTYPE_NoAsgn
    property var inputSource: null
    property var inputSourceR: null
    property var homeScreenMeter: null
    // The strip's module and its right partner (null while the data are incomplete).
    property var module: null
    property var moduleR: null
    // Counts the module's changes: what reads the data set follows it.
    property int revision: 0
    readonly property bool stereoLink: value(DID.KDID_Link) !== 0
    readonly property int type: typeOf(chtype)

    function value(did) {
        return revision >= 0 && payload ? payload.value(did) : 0
    }
    function typeOf(t) {
        switch (t) {
        case CHANNEL.KTYPE_CH:
        case CHANNEL.KTYPE_STIN:
            return WvIndicators.Normal
        case CHANNEL.KTYPE_MIX:
        case CHANNEL.KTYPE_MainLR:
            return WvIndicators.Output
        case CHANNEL.KTYPE_FXRTN:
            return WvIndicators.FXRTN
        case CHANNEL.KTYPE_DCA:
            return WvIndicators.Dca
        }
        return WvIndicators.None
    }
    function meterFlag(name) {
        return homeScreenMeter ? homeScreenMeter[name] === true : false
    }

    // Fits a text into its width: normal font, then condensed, then
    // extra-condensed one pixel smaller at a time, down to 6 px.
    function updateText(obj, orgFontSize) {
        if (!obj || obj.width === 0)
            return
        obj.font.pixelSize = orgFontSize
        obj.font.family = _fontFamilyName
        obj.font.styleName = _fontStyleName
        if (obj.contentWidth <= obj.width)
            return
        obj.font.family = _condFontFamilyName
        obj.font.styleName = _condFontStyleName
        if (obj.contentWidth <= obj.width)
            return
        obj.font.family = _extCondFontFamilyName
        obj.font.styleName = _extCondFontStyleName
        while (obj.contentWidth > obj.width && obj.font.pixelSize > 6)
            obj.font.pixelSize = obj.font.pixelSize - 1
    }

    Loader {
        id: id_face
        objectName: "indicatorFace"
        x: 0
        y: 0
        sourceComponent: {
            switch (id_root.type) {
            case WvIndicators.Normal: return inputComponent
            case WvIndicators.FXRTN: return fxrtnComponent
            case WvIndicators.Output: return outputComponent
            case WvIndicators.Dca: return dcaComponent
            }
            return null
        }
    }

    // The first touch selects the row and focuses the strip, a second plain one
    // on the focused strip opens its screen, a drag or wheel turns its encoder.
    component IndicatorTouch: ZMouseDragAssist {
        property int m_view: 0
        property bool m_f_before_selected: false
        property bool m_f_before_selected_module: false
        anchors.fill: parent
        m_index_from_left: id_root.m_module_index

        function selectRow() {
            manager.selectedSection = WvDataManager.KSelectIndicators
            manager.selectedHeight = _selectIndicatorHeight
        }
        function func_pressed() {
            m_f_before_selected = manager.selectedSection === WvDataManager.KSelectIndicators
            m_f_before_selected_module = g_YF_home_module_index === m_index_from_left
            if (!(m_f_before_selected && m_f_before_selected_module))
                g_func_request_focus(null, null, null)
            if (!m_f_before_selected)
                selectRow()
            g_func_request_focus(m_index_from_left, WvDataManager.KSelectIndicators, null)
        }
        function func_nonmoved_release(mouse) {
            if (m_f_before_selected && m_f_before_selected_module)
                pageChangeWithCh(m_view, id_root.m_module_index, (id_root.chtype << 8) + (id_root.chid & 0xff))
        }
        function func_wheel_start() {
            if (manager.selectedSection !== WvDataManager.KSelectIndicators)
                selectRow()
        }
    }

    Component {
        id: inputComponent
        Item {
            width: 96
            height: 72
            WvInput {
                objectName: "homeInput"
                chtype: id_root.chtype
                payload: id_root.payload
                revision: id_root.revision
                payloadR: id_root.stereoLink && id_root.chtype === CHANNEL.KTYPE_CH
                          ? (manager.getModule(id_root.chid + 1)?.module ?? null) : null
                lorange: id_root.meterFlag("overLedL")
                lgreen: id_root.meterFlag("signalLedL")
                rorange: id_root.meterFlag("overLedR")
                rgreen: id_root.meterFlag("signalLedR")
                inputSource: id_root.inputSource
                inputSourceR: id_root.inputSourceR
                isDTrimStereo: id_root.stereoLink
                isAInputAB: id_root.module ? id_root.module.isAInputAB : true
            }
            IndicatorTouch {
                objectName: "indicatorTouch"
                m_view: WvViewManager.KEditInputView
            }
        }
    }

    Component {
        id: fxrtnComponent
        Rectangle {
            id: id_fx
            objectName: "fxrtnFace"
            x: 2
            y: 2
            width: 94
            height: 70
            color: manager.indicatorSelected ? wvInputSelectedFillColorBlue : "#282828"

            // Type text, parameter name and offset from FX PARAM 1, by effect type 0-11.
            readonly property var m_table: [
                ["REVERB", "Rev time", 3], ["STEREO\nREVERB", "Rev time", 2], ["PLATE\nREVERB", "Rev time", 3],
                ["GATE\nREVERB", "Gate time", 3], ["MONO\nDELAY", "Delay time", 1], ["STEREO\nDELAY", "Delay time", 1],
                ["PING-PONG\nDELAY", "Delay time", 1], ["DELAY\nLCR", "", 0], ["CHORUS", "Rate", 0],
                ["FLANGER", "Rate", 1], ["PHASER", "Rate", 1], ["PITCH\nSHIFTER", "Pitch 1", 1]]
            readonly property int fxType: id_root.value(DID.KDID_FxType)
            readonly property var m_row: m_table[fxType] ?? ["", "", 0]
            readonly property real repValue: id_root.revision >= 0 && id_root.payload
                                             ? id_root.payload.doubleValue(DID.KDID_FxParam1 + m_row[2]) : 0
            readonly property string valueText: fxValueText(fxType, repValue, m_row[2])
            readonly property real thumbX: 77 * Math.max(0, Math.min(1, repValue))

            function fxValueText(t, v, offset) {
                if (t === 7 || t < 0 || t > 11)
                    return ""
                if (t === 11) {
                    var n = ((24 - (-24)) * v + (-24)).toFixed(0)
                    if (!n.startsWith("-"))
                        n = "+" + n
                    return n === "+0" || n === "-0" ? "0" : n
                }
                var text = String(manager.kvFxParams.doubleToText(v, t, offset)).replace(/\s+/g, "")
                if (text === "-0")
                    text = "0"
                if (t >= 3 && t <= 6)
                    text = text.slice(0, -2)
                return text
            }

            Text {
                objectName: "fxTitle"
                x: -1
                y: -2
                width: 94
                height: 16
                horizontalAlignment: Text.AlignHCenter
                font.family: _fontFamilyName
                font.styleName: _fontStyleName
                font.pixelSize: 13
                color: "#8b8b8b"
                text: "FX " + (id_root.value(DID.KDID_ChannelId) + 1)
            }
            Rectangle {
                objectName: "fxTypeBand"
                y: 18
                width: 94
                height: 23
                color: id_root.value(DID.KDID_FxBypassSw) !== 0 ? "#be0000" : "transparent"
                Text {
                    objectName: "fxTypeText"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 12
                    font.family: _fontFamilyName
                    font.styleName: _fontStyleName
                    font.pixelSize: 13
                    color: "white"
                    text: id_fx.m_row[0]
                }
            }
            Text {
                id: id_paramName
                objectName: "fxParamName"
                x: 1
                y: 40
                width: 94
                height: 17
                verticalAlignment: Text.AlignVCenter
                font.family: _condFontFamilyName
                font.styleName: _condFontStyleName
                font.pixelSize: 12
                color: "#8B8B8B"
                text: id_fx.m_row[1]
            }
            Text {
                objectName: "fxParamValue"
                anchors.right: parent.right
                anchors.rightMargin: 1
                anchors.baseline: id_paramName.baseline
                visible: id_fx.fxType !== 7
                font: id_paramName.font
                color: "#8B8B8B"
                textFormat: Text.PlainText
                text: id_fx.valueText
            }
            Rectangle {
                id: id_track
                objectName: "fxBarTrack"
                x: 5
                y: 61
                width: 82
                height: 7
                color: "black"
                visible: id_fx.m_row[1] !== ""
                readonly property bool m_centred: id_fx.fxType === 11
                readonly property real m_start: m_centred ? (id_fx.repValue > 0.5 ? width / 2 : id_fx.thumbX + 5) : 1
                readonly property real m_end: m_centred ? (id_fx.repValue > 0.5 ? id_fx.thumbX : width / 2) : id_fx.thumbX
                Rectangle {
                    objectName: "fxBarFill"
                    x: id_track.m_start
                    width: id_track.m_end - id_track.m_start
                    height: 5
                    anchors.verticalCenter: parent.verticalCenter
                    visible: width > 0
                    color: "#ADEA6D"
                }
                Rectangle {
                    objectName: "fxBarThumb"
                    x: id_fx.thumbX
                    width: 5
                    height: 12
                    anchors.bottom: parent.bottom
                    color: "#ADEA6D"
                    border.width: 1
                    border.color: "Black"
                }
            }
            IndicatorTouch {
                objectName: "indicatorTouch"
                anchors.margins: -2
                m_view: WvViewManager.KKvEditFxView
            }
        }
    }

    Component {
        id: outputComponent
        Rectangle {
            id: id_out
            objectName: "outputFace"
            x: 2
            y: 2
            width: 94
            height: 61
            color: manager.indicatorSelected ? "#6B91AE" : "#8b8b8b"
            property var list: []
            property var listR: []
            readonly property bool stereo: id_root.stereoLink

            // Router outputs fed by router input r, in kind order, at most four.
            function scan(r) {
                var router = manager.router
                if (r <= 0 || !router)
                    return []
                return Array.from(router.outputsFedBy(r, [ROUTER.KOUT_TYPE_ANAOUT, ROUTER.KOUT_TYPE_RECORDER,
                                                          ROUTER.KOUT_TYPE_AOIP, ROUTER.KOUT_TYPE_SLOT1,
                                                          ROUTER.KOUT_TYPE_SLOT2, ROUTER.KOUT_TYPE_USB], 4))
            }
            function updateOutputList() {
                var t = id_root.value(DID.KDID_ChannelType)
                if (t !== CHANNEL.KTYPE_MIX && t !== CHANNEL.KTYPE_MainLR)
                    return
                var bus = (id_root.chtype << 8) + (id_root.chid & 0xff)
                list = scan(manager.getRouterInFromChid(bus))
                if (stereo)
                    listR = scan(manager.getRouterInFromChid(bus + 1))
            }
            function update() {
                list = []
                listR = []
                updateOutputList()
            }
            onStereoChanged: update()
            Component.onCompleted: update()
            Connections {
                target: manager.router
                function onRoutersChanged() { id_out.update() }
            }

            Rectangle {
                x: 47
                width: 2
                height: 61
                color: "black"
                visible: id_out.stereo
            }
            Repeater {
                model: 2
                Column {
                    id: id_column
                    readonly property bool rightSide: index === 1
                    readonly property var ports: rightSide ? id_out.listR : id_out.list
                    x: rightSide ? 49 : 0
                    y: -1
                    spacing: 3
                    visible: !rightSide || id_out.stereo
                    Repeater {
                        model: 3
                        Item {
                            readonly property int port: id_column.ports[index] ?? -1
                            readonly property var portName: port >= 0 ? (manager.names?.outputPortAt(port) ?? null) : null
                            readonly property bool mono: !id_out.stereo
                            readonly property bool virtualPort: portName ? portName.isVirtual === true : false
                            objectName: "outputRow" + index
                            width: mono ? 94 : 47
                            height: 14
                            property alias text: id_portText.text
                            Rectangle {
                                x: 0
                                y: 2
                                width: 6
                                height: 10
                                radius: 3
                                color: "#FFFF01"
                                visible: !parent.mono && parent.virtualPort
                            }
                            Image {
                                x: id_portText.x - 12
                                width: 12
                                height: 12
                                anchors.verticalCenter: parent.verticalCenter
                                source: "qrc:/images/Edit/Input/Vmark.png"
                                visible: parent.mono && parent.virtualPort
                            }
                            Text {
                                id: id_portText
                                readonly property real fitWidth: parent.mono && parent.virtualPort ? 82 : parent.width
                                x: parent.mono ? (parent.width - contentWidth + (parent.virtualPort ? 12 : 0)) / 2 : 0
                                width: fitWidth
                                height: 14
                                verticalAlignment: Text.AlignVCenter
                                color: "black"
                                textFormat: Text.PlainText
                                text: parent.portName ? (parent.mono ? parent.portName.name : parent.portName.shortName) : ""
                                onTextChanged: id_root.updateText(id_portText, 12)
                                onWidthChanged: id_root.updateText(id_portText, 12)
                                Component.onCompleted: id_root.updateText(id_portText, 12)
                            }
                        }
                    }
                }
            }
            Image {
                objectName: "outputMoreL"
                x: id_out.stereo ? 18 : 36
                y: 53
                source: "qrc:/images/input/another.png"
                visible: id_out.list.length >= 4
            }
            Image {
                objectName: "outputMoreR"
                x: 68
                y: 53
                source: "qrc:/images/input/another.png"
                visible: id_out.stereo && id_out.listR.length >= 4
            }
            // Takes no press: the page's background passes the click on.
            MouseArea {
                objectName: "outputClick"
                anchors.fill: parent
                onPressed: (mouse) => { mouse.accepted = false }
                onClicked: (mouse) => {
                    mouse.accepted = true
                    pageChangeWithCh(WvViewManager.KEditOutputView, id_root.m_module_index,
                                     (id_root.value(DID.KDID_ChannelType) << 8) + (id_root.value(DID.KDID_ChannelId) & 0xff))
                }
            }
        }
    }

    Component {
        id: dcaComponent
        Rectangle {
            objectName: "dcaFace"
            x: 2
            y: 2
            width: 94
            height: 70
            color: manager.indicatorSelected ? wvInputSelectedFillColorBlue : "#282828"
        }
    }
}

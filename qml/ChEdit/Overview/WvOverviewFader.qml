import QtQuick
import WvChannel 1.0
import WvDcaFaderUtil 1.0
import WvViewManager 1.0
import WvChEditOverviewViewModel 1.0
import "qrc:/qml/kvQml"
import "qrc:/qml/Home/AutoMixer"

// Fader column of the overview: automatic-mixer group, AFV switch and its
// trigger, the AFV jump, MUTE, the fader metering marks and the effective
// fader level (own fader plus every governing DCA) as text and bar. Reads
// module, viewModel, changeEditView and screenId from the screen hosting it.
Item {
    id: id_root
    objectName: "WvOverviewFader"
    width: 94
    height: 291

    property bool muteEnable: true
    property bool muteBlink: false
    property int componentType: 0
    property int level: 0
    property int delayPoint: 0
    property int chType: 0
    property int chid: 0
    property bool preFaderMeteringvisible: false
    property bool preFaderMeteringOn: false
    property bool postFaderMeteringOn: false

    signal muteButtonClicked(bool flg)

    readonly property bool fxRtn: chType === CHANNEL.KTYPE_FXRTN
    readonly property bool directOutNext: componentType === 2 || componentType === 5
    readonly property bool chInputDelay: chType === CHANNEL.KTYPE_CH && delayPoint === 0
    readonly property var mixer: manager.autoMixer
    readonly property int amGroup: mixer && mixer.chGroup[chid] !== undefined ? mixer.chGroup[chid] : 0
    readonly property bool amOn: mixer ? mixer.isOn && amGroup !== 0 && mixer.isGroupOn[amGroup - 1] === true : false

    readonly property bool afvOn: module ? module.afvModuleEnable === true : false
    readonly property int afvStatus: module ? module.afvModuleStatus : 0
    readonly property int afvPort: module ? module.afvPortNum : 255
    readonly property var afvDevice: afvMountedDevice(afvPort)

    // The external Dante device whose GPIO port n is, or null (no such slot or none mounted).
    function afvMountedDevice(n) {
        if (n < 8 || n > 39 || !manager.externalDante)
            return null
        var index = manager.externalDante.mountedDeviceDanteIndex[Math.floor((n - 8) / 8)]
        if (index === undefined || index < 0)
            return null
        return manager.externalDante.exDanteDevice[index] ?? null
    }
    // Trigger source of the AFV switch: own GPIO, foot switch or a mounted device's GPIO.
    function getGPIOPortText(n) {
        if (n === 254)
            return "FOOT SW"
        if (n < 0 || n > 253)
            return "---"
        if (n < 8)
            return "INT " + (n + 1)
        var device = afvMountedDevice(n)
        var unit = device ? (Math.floor(device.unitId / 16) + 1) + "-" + (device.unitId % 16 + 1) : "---"
        return "#" + unit + " " + (n % 8 + 1)
    }

    WvDcaFaderUtil {
        id: dcaUtil
        ch: id_root.chid
        dca: manager.dca
        dcaHierarchy: manager.dcaHierarchy
        srcLevel: id_root.level
        readonly property var dca1: manager.getModule(CHANNEL.KCHID_DCA1)
        readonly property var dca2: manager.getModule(CHANNEL.KCHID_DCA1 + 1)
        readonly property var dca3: manager.getModule(CHANNEL.KCHID_DCA1 + 2)
        readonly property var dca4: manager.getModule(CHANNEL.KCHID_DCA1 + 3)
        readonly property var dca5: manager.getModule(CHANNEL.KCHID_DCA1 + 4)
        readonly property var dca6: manager.getModule(CHANNEL.KCHID_DCA1 + 5)
        readonly property var dca7: manager.getModule(CHANNEL.KCHID_DCA1 + 6)
        readonly property var dca8: manager.getModule(CHANNEL.KCHID_DCA1 + 7)
        dca1Level: dca1 ? dca1.faderLevel : 0
        dca2Level: dca2 ? dca2.faderLevel : 0
        dca3Level: dca3 ? dca3.faderLevel : 0
        dca4Level: dca4 ? dca4.faderLevel : 0
        dca5Level: dca5 ? dca5.faderLevel : 0
        dca6Level: dca6 ? dca6.faderLevel : 0
        dca7Level: dca7 ? dca7.faderLevel : 0
        dca8Level: dca8 ? dca8.faderLevel : 0
        // A running timer already ends on the newest label: at most one text per 50 ms.
        onLabelChanged: if (!timer.running) timer.start()
    }
    Timer {
        id: timer
        interval: 50
        onTriggered: dataText.text = dcaUtil.label
    }
    Component.onCompleted: timer.start()

    component Marker: Item {
        property bool on: false
        width: 20
        height: id_root.fxRtn ? 43 : 51
        y: id_root.fxRtn ? 12 : 4
        clip: true
        Image {
            source: parent.on ? "qrc:/images/Edit/Overview/metering_on.png"
                              : "qrc:/images/Edit/Overview/metering_off.png"
        }
    }

    Image {
        objectName: "signalArrow"
        x: id_root.chInputDelay ? 15 : -16
        y: id_root.directOutNext ? 50 : 55
        width: (id_root.directOutNext ? 127 : 104) - (id_root.chInputDelay ? 31 : 0)
        height: sourceSize.height
        source: id_root.directOutNext ? "qrc:/images/Edit/Overview/arrow2.png"
                                      : "qrc:/images/Edit/Overview/arrow3.png"
        visible: !id_root.fxRtn
    }
    Marker {
        objectName: "preFaderMarker"
        x: id_root.chType >= CHANNEL.KTYPE_FXRTN && id_root.chType <= CHANNEL.KTYPE_MainLR ? -18 : -149
        on: id_root.preFaderMeteringOn
        visible: id_root.preFaderMeteringvisible
    }
    Marker {
        objectName: "postFaderMarker"
        x: 76
        on: id_root.postFaderMeteringOn
    }
    Image {
        x: 29
        y: 49
        width: 17
        height: 163
        source: "qrc:/images/Edit/Overview/phi_BG_mono.png"
    }

    Rectangle {
        id: id_afv
        objectName: "afvArea"
        x: 2.5
        y: 73
        width: 70
        height: 36
        radius: 3
        color: !id_root.afvOn ? "#767676" : (id_root.afvStatus >= 1 && id_root.afvStatus <= 3 ? "#FB6457" : "#22A1FF")
        readonly property color ink: id_root.afvOn ? "#000000" : "#FFFFFF"
        Text {
            width: 35
            height: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "AFV"
            textFormat: Text.PlainText
            color: id_afv.ink
            font.family: _fontFamilyName
            font.styleName: _fontStyleName
            font.pixelSize: 15
        }
        Text {
            objectName: "afvState"
            x: 35
            width: 35
            height: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: id_root.afvOn ? "ON" : "OFF"
            textFormat: Text.PlainText
            color: id_afv.ink
            font.family: _fontFamilyName
            font.styleName: _fontStyleName
            font.pixelSize: 12
        }
        Text {
            id: id_trigger
            objectName: "afvTrigger"
            y: 18
            width: 70
            height: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: id_root.getGPIOPortText(id_root.afvPort)
            textFormat: Text.PlainText
            color: id_afv.ink
            font.family: _fontFamilyName
            font.styleName: _fontStyleName
            font.pixelSize: 14
        }
        Image {
            objectName: "virtualMark"
            width: 12
            height: 12
            anchors.verticalCenter: id_trigger.verticalCenter
            source: "qrc:/images/Edit/Input/Vmark.png"
            visible: id_root.afvDevice !== null && id_root.afvDevice.isVirtual === true
        }
        MouseArea {
            objectName: "afvButton"
            anchors.fill: parent
            onClicked: viewModel.setAfvModuleEnable(!id_root.afvOn)
        }
    }

    Image {
        objectName: "afvJump"
        x: 2.5
        y: 121
        width: 70
        height: 36
        source: "qrc:/images/Edit/Overview/afv.png"
        MouseArea {
            objectName: "afvJumpArea"
            anchors.fill: parent
            onReleased: changeEditView(WvViewManager.KAfvSettingView)
        }
    }

    Rectangle {
        id: id_mute
        objectName: "muteSwitch"
        x: 2.5
        y: 169
        width: 70
        height: 36
        radius: 3
        color: id_root.muteEnable && (!id_root.muteBlink || viewManager.blinkState) ? "#be0000" : "#767676"
        Text {
            x: (parent.width - width) / 2
            y: 1
            width: 46
            height: 22
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "MUTE"
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.family: _fontFamilyName
            font.styleName: _fontStyleName
            font.pixelSize: 16
        }
        Text {
            objectName: "muteState"
            x: (parent.width - width) / 2
            y: 18
            width: 22
            height: 17
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: id_root.muteEnable ? "ON" : "OFF"
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.family: _fontFamilyName
            font.styleName: _fontStyleName
            font.pixelSize: 12
        }
        // Unmuting waits for a release inside; muting acts at the press.
        MouseArea {
            objectName: "muteArea"
            anchors.fill: parent
            onPressed: (mouse) => {
                if (!id_root.muteEnable) {
                    id_root.muteButtonClicked(true)
                    mouse.accepted = false
                }
            }
            onReleased: (mouse) => {
                if (mouse.x >= 0 && mouse.x < width && mouse.y >= 0 && mouse.y < height)
                    id_root.muteButtonClicked(false)
            }
        }
    }

    Loader {
        objectName: "autoMixerLoader"
        x: 9
        y: 6
        width: 66
        height: 40
        active: {
            manager.link // CH 16 joins only while unlinked
            return id_root.mixer ? id_root.mixer.isEnableAutoMixer(id_root.chid) : false
        }
        sourceComponent: Item {
            KvAutoMixerChGroupButton {
                objectName: "autoMixerButton"
                x: 0
                width: 66
                height: 40
                group: id_root.amGroup
                isOn: id_root.amOn
                autoMixerIndex: id_root.chid
                groupText.font.letterSpacing: 0
                groupText.width: 24

                Rectangle {
                    objectName: "topBadge"
                    x: 2
                    y: 22
                    width: 30
                    height: 16
                    radius: 2
                    readonly property bool on: id_root.mixer.isTopPriorityOn
                    color: on ? "#22A1FF" : "#4B4B4B"
                    border.width: on ? 1 : 0
                    border.color: "black"
                    visible: id_root.mixer.topPriorityGroup === id_root.amGroup - 1
                    Text {
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: "TOP"
                        textFormat: Text.PlainText
                        color: parent.on ? "black" : "#B7B7B7"
                        font.family: _fontFamilyName
                        font.styleName: _fontStyleName
                        font.pixelSize: 10
                    }
                }
                Rectangle {
                    objectName: "priorityBadge"
                    x: 34
                    y: 22
                    width: 30
                    height: 16
                    radius: 2
                    color: "#22A1FF"
                    border.width: 1
                    border.color: "black"
                    visible: id_root.mixer.chPriority[id_root.chid] === true && id_root.amGroup !== 0
                             && id_root.mixer.isGroupPriorityOn[id_root.amGroup - 1] === true
                             && id_root.mixer.isGroupOn[id_root.amGroup - 1] === true
                    Text {
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: "P"
                        textFormat: Text.PlainText
                        color: "black"
                        font.family: _fontFamilyName
                        font.styleName: _fontStyleName
                        font.pixelSize: 10
                    }
                }
            }
            // Switch symbol under the button: the lever stands while the group is on.
            Rectangle { objectName: "switchBarL"; x: 49; y: 41; width: 3; height: 8; color: id_root.amOn ? "white" : "#333333" }
            Rectangle { objectName: "switchBarR"; x: 57; y: 41; width: 3; height: 8; color: id_root.amOn ? "white" : "#333333" }
            Rectangle { objectName: "switchLever"; x: 52; y: 40; width: 5; height: 14; color: "black"; visible: id_root.amOn }
        }
    }

    Image {
        id: faderLevelFrame
        objectName: "faderLevelFrame"
        y: 211
        width: 94
        height: 79
        source: "qrc:/images/Edit/Overview/directOutBG.png"
    }
    Text {
        objectName: "faderLevelTitle"
        x: 9
        y: 212
        width: 76
        height: 17
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "FADER LEVEL"
        textFormat: Text.PlainText
        color: "#FFFFFF"
        opacity: id_root.muteEnable ? 0.4 : 1
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        font.pixelSize: 12
    }
    Text {
        id: dataText
        objectName: "dataText"
        x: 20
        y: 228
        width: 44
        height: 23
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: "#898989"
        visible: text !== "-∞"
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        font.pixelSize: 17
    }
    Text {
        x: 71
        y: 235
        width: 14
        height: 14
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: "dB"
        textFormat: Text.PlainText
        color: "#898989"
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        font.pixelSize: 10
    }
    Image {
        objectName: "minusInfinite"
        x: 35
        y: 236
        width: 29
        height: 11
        source: "qrc:/images/Common/digits/15W/minusInfinite.png"
        visible: dataText.text === "-∞"
    }
    KvLevel {
        objectName: "levelBar"
        x: 2
        y: 266
        width: 90
        height: 9
        antialiasing: false
        level: dcaUtil.level
        zeroX: 70
        levelW: dcaUtil.isZero ? 70 : Math.trunc(dcaUtil.level * 89 / 1024)
        bgBorderColor: id_root.muteEnable ? "#0e3e62" : "#1868A4"
        bgBorderZeroColor: id_root.muteEnable ? "#0e3e62" : "#2D95E3"
        minusColor: id_root.muteEnable ? "#146199" : "#22A1FF"
        plusColor: id_root.muteEnable ? "#254724" : faderLevelBarColorPlus
        indicatorColor: id_root.muteEnable ? "#999999" : "white"
    }

    Item {
        y: 211
        width: 94
        height: 79
        WvOverviewDragArea {
            id: id_drag
            objectName: "faderDrag"
            target: WvChEditOverviewViewModel.KFaderLevel
        }
        // HOME held: a click sets the fader to 0 dB.
        Connections {
            target: id_drag.dragArea
            function onReleased(mouse) {
                if (!id_drag.dragArea.m_f_moved && manager.isHomePressed())
                    viewManager.getViewModel(WvViewManager.KMainView, screenId).setFaderLevelToZero(id_root.chid)
            }
        }
    }
}

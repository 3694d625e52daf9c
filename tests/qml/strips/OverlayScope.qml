import QtQuick

// Stand-in window scope of the fader overlays: the strips' scope plus the
// window names the overlays, the value fields and the name plates read.
StripScope {
    id: scope
    width: 1000
    height: 748

    property real g_lcd_width: 800
    property real g_kbinput_height: 268
    property var g_fader_mode: 0
    property var g_sendsOnFaderMix_chid: 0xFFFF
    property bool g_f_panbal_kbinput: true
    property int m_g_currentViewChId: 0xFFFF
    property string _condFontFamilyName: "Noto Sans"
    property string _condFontStyleName: "Condensed Bold"
    property string _extCondFontFamilyName: "Noto Sans"
    property string _extCondFontStyleName: "ExtraCondensed Bold"
    property var moduleNameList: []
    property var moduleNameUpperList: []
    property color uiColorOff: "#000000"
    property color uiColorSkyBlue: "#09a2d1"
    property color uiColorGreen: "#037a55"
    property color uiColorLightGreen: "#4eb528"
    property color uiColorYellow: "#ada902"
    property color uiColorOrange: "#cc5f37"
    property color uiColorRed: "#be0000"
    property color uiColorPink: "#b7267c"
    property color uiColorViolet: "#6b1dc4"
    property color uiColorWhite: "#ffffff"

    // The window's focus catcher: a click on it takes the focus from its victim.
    MouseArea {
        id: focusRobber
        property var victim: null
        visible: false
        z: 999
        anchors.fill: parent
        onClicked: {
            visible = false
            if (victim)
                victim.focus = false
        }
    }
    property alias focusRobber: focusRobber
}

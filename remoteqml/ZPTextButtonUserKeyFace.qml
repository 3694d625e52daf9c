import QtQuick

// What the offline and the online user key share: the inputs, the tap-tempo
// flash and the face (the fill in the key's colour at its opacity, the key
// name, the function text or the user's name). The keys add their signals
// and how they light.
Item {
    id: id_root
    property string m_keyname: ""
    property int m_numOfItem: 0
    property string m_label: ""
    property string m_label_user: ""
    property real m_user_width: 0
    property real m_user_height: 0
    property int m_ledstatus_from_rtos: 0
    property int m_colorId: 0
    // Colour id shown and the opacity while no tap tempo flashes.
    property int m_shownColorId: m_colorId
    property real m_lit_opacity: 0.2
    // The last tap-tempo flash request that reached the key.
    property int m_flash_chid: -1
    property int m_flash_index: -1
    property real m_flash_opacity: 0.2
    readonly property bool m_pressed: id_touch.pressed

    signal sig_press()
    signal sig_release()

    readonly property QtObject m_assign: {
        var keys = udc ? udc.userKey : null
        return keys && m_numOfItem < keys.length ? keys[m_numOfItem].assign : null
    }
    readonly property bool m_tapTempo: m_assign !== null && m_assign.keyFunc === 20
    readonly property real m_opacity: m_tapTempo ? m_flash_opacity : m_lit_opacity

    // Flashes with the console screen's tap-tempo indicator of that FX and tap.
    function func_flash_override(chid, index) {
        m_flash_chid = chid
        m_flash_index = index
        if (!m_tapTempo || m_assign.param.length < 2)
            return
        if (0x200 + m_assign.param[0] === chid && m_assign.param[1] === index) {
            m_flash_opacity = 1.0
            id_flash_off.restart()
        }
    }
    Timer {
        id: id_flash_off
        interval: 50
        onTriggered: id_root.m_flash_opacity = 0.2
    }

    readonly property var m_colours: ["#5A5A5A", uiColorBlue, uiColorSkyBlue, uiColorGreen, uiColorLightGreen,
        uiColorYellow, uiColorOrange, uiColorRed, uiColorPink, uiColorViolet, uiColorWhite]
    readonly property bool m_white: m_shownColorId === 10

    Rectangle {
        objectName: "userkey_face"
        x: 2 * g_pt
        width: parent.width - 3 * g_pt
        height: parent.height - 2 * g_pt
        radius: 3 * g_pt
        color: "#282828"
        border.color: "black"
        border.width: g_pt
        clip: true
        Rectangle {
            objectName: "userkey_fill"
            anchors.fill: parent
            radius: parent.radius
            color: id_root.m_shownColorId >= 0 && id_root.m_shownColorId <= 10
                   ? id_root.m_colours[id_root.m_shownColorId] : id_root.m_colours[0]
            opacity: id_root.m_opacity
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: g_pt
            font.family: _fontFamilyName
            font.styleName: _fontStyleName
            font.bold: true
            font.pixelSize: 12 * g_pt
            color: id_root.m_white ? "#111111" : "#EEEEEE"
            textFormat: Text.PlainText
            text: id_root.m_keyname
        }
        Text {
            objectName: "userkey_label"
            anchors.fill: parent
            anchors.margins: g_pt
            visible: id_root.m_label_user === ""
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignBottom
            font.family: _extCondFontFamilyName
            font.styleName: _extCondFontStyleName
            font.bold: true
            font.pixelSize: 36 * g_pt
            minimumPixelSize: 7 * g_pt
            fontSizeMode: Text.Fit
            elide: Text.ElideRight
            color: id_root.m_white ? "black" : "white"
            textFormat: Text.PlainText
            text: id_root.m_label
        }
        Text {
            objectName: "userkey_user_name"
            y: parent.height - height - g_pt
            width: id_root.m_user_width
            height: id_root.m_user_height
            visible: id_root.m_label_user !== ""
            font.family: _extCondFontFamilyName
            font.styleName: _extCondFontStyleName
            font.bold: true
            font.pixelSize: 36 * g_pt
            minimumPixelSize: 7 * g_pt
            fontSizeMode: Text.Fit
            color: id_root.m_white ? "black" : "white"
            textFormat: Text.PlainText
            text: id_root.m_label_user
        }
        ZPPressedRect {
            visible: id_root.m_pressed
        }
    }
    MouseArea {
        id: id_touch
        anchors.fill: parent
        onPressed: id_root.sig_press()
        onReleased: id_root.sig_release()
        onCanceled: id_root.sig_release()
    }
}

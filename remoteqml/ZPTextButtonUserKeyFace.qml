import QtQuick

// Face shared by the offline and the online user key: the fill in the key's
// colour at its opacity, the key name, the function text or the user's name.
Item {
    id: id_root
    property string m_keyname: ""
    property string m_label: ""
    property string m_label_user: ""
    property real m_user_width: 0
    property real m_user_height: 0
    property int m_shownColorId: 0
    property real m_opacity: 0.2
    property bool m_pressed: false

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
}

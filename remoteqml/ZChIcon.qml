import QtQuick

// Channel icon, or without one the channel name, failing that the module name.
Image {
    id: id_root
    property int m_icon_index: 666
    property bool m_hanten: false
    property string m_module_name: ""
    property string m_chName: ""

    width: 40 * g_home_pt
    height: 30 * g_home_pt
    fillMode: Image.PreserveAspectCrop
    source: "qrc:/remoteimage/chicon/00.png"

    function d2(j) {
        return ("0" + j).slice(-2)
    }
    function loadFile() {
        const folder = m_hanten ? "qrc:/remoteimage/chicon_hanten/" : "qrc:/remoteimage/chicon/"
        if (m_icon_index < 0 || m_icon_index > 67)
            source = folder + "00.png"
        else
            source = folder + d2(m_icon_index) + ".png"
    }
    onM_icon_indexChanged: loadFile()
    onM_hantenChanged: loadFile()

    Text {
        objectName: "moduleNameText"
        anchors.fill: parent
        anchors.margins: g_home_pt
        visible: id_root.m_icon_index === 0 && id_root.m_chName === ""
        text: zatta.moduleName2linesZ(id_root.m_module_name)
        textFormat: Text.PlainText
        fontSizeMode: Text.Fit
        font.pixelSize: 18 * g_home_pt
        minimumPixelSize: 4 * g_home_pt
        font.bold: true
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: id_root.m_hanten ? "black" : "#9a9a9a"
    }
    Text {
        objectName: "chNameText"
        anchors.fill: parent
        anchors.margins: g_home_pt
        visible: id_root.m_icon_index === 0 && id_root.m_chName !== ""
        text: id_root.m_chName
        textFormat: Text.PlainText
        fontSizeMode: Text.Fit
        font.pixelSize: 18 * g_home_pt
        minimumPixelSize: 4 * g_home_pt
        font.bold: true
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: id_root.m_hanten ? "black" : "#9a9a9a"
    }
}

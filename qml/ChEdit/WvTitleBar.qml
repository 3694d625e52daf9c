import QtQuick
import "qrc:/qml/Common"

// Title bar of the channel-edit frame: page title, channel number and name on
// the channel colour, and six touch targets reported as signals.
Rectangle {
    id: bar
    width: 800
    height: 40

    enum ModuleButtonType { Overview = 0, SendOverview = 1, None = 2 }

    property string title: "CH EDIT (INPUT)"
    property string chName: "CH15"
    property string name: "AmbientM"
    readonly property alias nameRef: nameText
    readonly property alias numberRef: numberText
    property string titleFontFamily: _fontFamilyName
    property string titleFontStyle: _fontStyleName
    property int chid: 0
    property int chColor: 0
    property int moduleButtonType: WvTitleBar.SendOverview
    property string moduleButtonName: ""
    property bool moduleButtonNarrowFont: false
    property bool menuButtonIsCloseButton: false
    // Channel arrows are dimmed while the console faders have just changed GEQ band range.
    property bool arrowsDimmed: false

    readonly property var palette: ["#000000", "#0808a4", "#09a2d1", "#037a55", "#4eb528", "#ada902",
                                    "#cc5f37", "#be0000", "#b7267c", "#6b1dc4", "#ffffff"]
    readonly property color _textColor: chColor === 10 ? "black" : "white"
    readonly property color _bgColor: chColor === 0 ? "white" : "black"
    readonly property real arrowOpacity: arrowsDimmed ? 0.2 : 1

    signal backClicked()
    signal backChannelClicked()
    signal nextChannelClicked()
    signal menuClicked()
    signal moduleClicked()
    signal nameClicked()

    color: chColor >= 0 && chColor < palette.length ? palette[chColor] : palette[0]

    // Fits a text into its width: regular, then condensed, then extra-condensed.
    function fontFamilyCheck(textItem) {
        if (!textItem)
            return
        if (String(textItem.text).indexOf("Mute Grp") === 0) {
            textItem.font.family = _condFontFamilyName
            textItem.font.styleName = _condFontStyleName
            return
        }
        textItem.font.family = _fontFamilyName
        textItem.font.styleName = _fontStyleName
        if (textItem.implicitWidth > textItem.width) {
            textItem.font.family = _condFontFamilyName
            textItem.font.styleName = _condFontStyleName
            if (textItem.implicitWidth > textItem.width) {
                textItem.font.family = _extCondFontFamilyName
                textItem.font.styleName = _extCondFontStyleName
            }
        }
    }

    // Title font of the frame's view: the overview, send/pan and output titles
    // end before a shown module button; a ducker on a bus has a long title.
    function updateTitleFont(view, dynType) {
        var type = chid >> 8
        var narrow = false
        if (view === 14 || view === 3 || view === 4)
            narrow = moduleButtonType !== WvTitleBar.None
        else if (view === 7 && dynType === 1 && (type === 3 || type === 4))
            narrow = true
        titleFontFamily = narrow ? _extCondFontFamilyName : _fontFamilyName
        titleFontStyle = narrow ? _extCondFontStyleName : _fontStyleName
    }

    Rectangle {
        objectName: "backButton"
        width: 44; height: 40
        color: bar._bgColor
        opacity: backArea.pressed ? 0.4 : 0.7
        MouseArea { id: backArea; anchors.fill: parent; onClicked: bar.backClicked() }
    }
    Rectangle {
        x: 44; width: 322; height: 40
        color: bar._bgColor
        opacity: 0.5
    }
    Rectangle {
        objectName: "menuButton"
        x: 756; width: 44; height: 40
        color: bar._bgColor
        opacity: menuArea.pressed ? 0.4 : 0.7
        MouseArea { id: menuArea; anchors.fill: parent; onClicked: bar.menuClicked() }
    }
    Image {
        objectName: "menuIcon"
        x: 756 + (44 - width) / 2
        y: (40 - height) / 2
        source: bar.menuButtonIsCloseButton
                ? (bar.chColor === 0 ? "qrc:/images/Menu/icon_Close.png" : "qrc:/images/Menu/NetworkSetup/NetworkSetup/close.png")
                : (bar.chColor === 0 ? "qrc:/images/Edit/TitleBar/Menu_Black.png" : "qrc:/images/Edit/TitleBar/Menu.png")
    }
    Rectangle {
        objectName: "namePlate"
        x: 504; y: 4; width: 200; height: 33
        color: bar._bgColor
        opacity: 0.25
        MouseArea { anchors.fill: parent; onClicked: bar.nameClicked() }
    }
    Image {
        objectName: "backArrow"
        x: 10; y: 8
        source: bar.chColor === 0 ? "qrc:/images/Edit/TitleBar/BackArrow_Black.png" : "qrc:/images/Edit/TitleBar/BackArrow.png"
    }
    Text {
        id: titleText
        objectName: "titleText"
        x: 51; y: 14
        text: bar.title
        textFormat: Text.PlainText
        font.pixelSize: 20
        font.bold: true
        font.family: bar.titleFontFamily
        font.styleName: bar.titleFontStyle
        color: "white"
    }
    Image {
        id: prevArrow
        objectName: "prevArrow"
        x: 381.16; y: 9.09
        opacity: bar.arrowOpacity
        source: bar.chColor === 10 ? "qrc:/images/Edit/TitleBar/Back_Black.png" : "qrc:/images/Edit/TitleBar/Back.png"
        MouseArea {
            anchors.centerIn: parent
            width: 36; height: 38
            onClicked: if (bar.arrowOpacity === 1) bar.backChannelClicked()
        }
    }
    Text {
        id: numberText
        objectName: "numberText"
        x: 400; y: 9; width: 80; height: 27
        text: bar.chName
        textFormat: Text.PlainText
        font.pixelSize: 20
        font.bold: true
        color: bar._textColor
        onTextChanged: bar.fontFamilyCheck(numberText)
    }
    Text {
        id: nameText
        objectName: "nameText"
        x: 525; y: 0; width: 158; height: 41
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: bar.name
        textFormat: Text.PlainText
        font.pixelSize: 30
        font.bold: true
        color: bar._textColor
        onTextChanged: bar.fontFamilyCheck(nameText)
    }
    Image {
        objectName: "moduleButton"
        x: 224; y: 1; width: 70; height: 38
        visible: bar.moduleButtonType !== WvTitleBar.None
        source: "qrc:/images/Edit/TitleBar/module.png"
        Text {
            objectName: "moduleButtonName"
            visible: bar.moduleButtonType === WvTitleBar.Overview
            x: 3; y: 0; width: 70; height: 17
            text: bar.moduleButtonName
            textFormat: Text.PlainText
            font.pixelSize: 12; font.bold: true
            font.family: bar.moduleButtonNarrowFont ? _condFontFamilyName : _fontFamilyName
            font.styleName: bar.moduleButtonNarrowFont ? _condFontStyleName : _fontStyleName
            color: "white"
        }
        Text {
            visible: bar.moduleButtonType === WvTitleBar.Overview
            x: 3; y: 11; width: 32; height: 17
            text: "SEND"
            font.family: "Noto Sans"; font.pixelSize: 12; font.bold: true
            color: "white"
        }
        Text {
            visible: bar.moduleButtonType === WvTitleBar.Overview
            x: 3; y: 22; width: 63; height: 17
            text: "OVERVIEW"
            font.family: "Noto Sans"; font.pixelSize: 12; font.bold: true
            color: "white"
        }
        Text {
            visible: bar.moduleButtonType === WvTitleBar.SendOverview
            x: 9; y: 17; width: 52; height: 17
            text: "MODULE"
            font.family: "Noto Sans"; font.pixelSize: 12; font.bold: true
            color: "white"
        }
        MouseArea { anchors.fill: parent; onClicked: bar.moduleClicked() }
    }
    Image {
        id: nextArrow
        objectName: "nextArrow"
        x: 730.16; y: 9.09
        opacity: bar.arrowOpacity
        source: bar.chColor === 10 ? "qrc:/images/Edit/TitleBar/Next_Black.png" : "qrc:/images/Edit/TitleBar/Next.png"
        MouseArea {
            anchors.centerIn: parent
            width: 36; height: 38
            onClicked: if (bar.arrowOpacity === 1) bar.nextChannelClicked()
        }
    }
    WvErrorPopup {
        objectName: "titleErrorIndicator"
        x: 44; width: 322; height: 40
        module: true
    }

    Component.onCompleted: {
        fontFamilyCheck(nameText)
        fontFamilyCheck(numberText)
    }
}

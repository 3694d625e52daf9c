import QtQuick
import WvChannel 1.0

// First column of a MIX or MAIN overview: the bus and its input metering mark.
Item {
    id: id_root
    objectName: "WvOverviewMixBuss"
    width: 94
    height: 291

    property int chType: 0
    property int chId: 0
    property bool stereoLink: false
    property bool meteringOn: false

    function textSelect(chtype, chid) {
        if (chtype === CHANNEL.KTYPE_MIX)
            return "MIX " + (chid + 1) + (stereoLink ? "-" + (chid + 2) : "")
        if (chtype === CHANNEL.KTYPE_MainLR)
            return "MAIN L/R"
        return "Error"
    }

    component Label: Text {
        x: 6
        width: 58
        height: 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: "#F7F7F7"
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        font.pixelSize: 12
    }

    Image {
        x: (parent.width - width) / 2
        y: 33
        width: 70
        height: 52
        source: "qrc:/images/Edit/Overview/bussButton.png"
        Label { objectName: "busName"; y: 10; text: id_root.textSelect(id_root.chType, id_root.chId) }
        Label { y: 27; text: "BUS" }
    }
    Image {
        objectName: "meteringMark"
        x: 79
        y: 4
        source: id_root.meteringOn ? "qrc:/images/Edit/Overview/metering_on.png"
                                   : "qrc:/images/Edit/Overview/metering_off.png"
    }
    Rectangle {
        y: 211
        width: 94
        height: 79
        color: "transparent"
        radius: 3
        border.width: 1
        border.color: "#707070"
    }
}

import QtQuick

// Effect column of an FX return: "FXn" opens the effect screen; the FX SEND
// MUTE area over the screen's background flips the return's send mute.
// Reads viewModel from the screen hosting it.
Item {
    id: id_root
    objectName: "WvOverviewFX"
    width: 94
    height: 291

    property int chId: 0
    property bool preMeteringOn: false
    property bool postMeteringOn: false

    signal fxButtonClicked()

    component Marker: Item {
        property bool on: false
        y: 12
        width: 20
        height: 43
        clip: true
        Image {
            source: parent.on ? "qrc:/images/Edit/Overview/metering_on.png"
                              : "qrc:/images/Edit/Overview/metering_off.png"
        }
    }

    Marker { objectName: "preMarker"; x: -17; on: id_root.preMeteringOn }
    Marker { objectName: "postMarker"; x: 203; on: id_root.postMeteringOn }
    MouseArea {
        objectName: "fxButtonArea"
        x: 19
        y: 33
        width: 70
        height: 52
        onClicked: id_root.fxButtonClicked()
    }
    MouseArea {
        objectName: "fxSendMuteArea"
        x: -84
        y: 101
        width: 70
        height: 44
        onClicked: viewModel.toggleFxBypassSw()
    }
    Text {
        objectName: "unitName"
        x: 40
        y: 40
        width: 28
        height: 22
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "FX" + (id_root.chId + 1)
        textFormat: Text.PlainText
        color: "#F7F7F7"
        font.family: _fontFamilyName
        font.styleName: _fontStyleName
        font.pixelSize: 16
    }
    Rectangle {
        objectName: "boxOutline"
        y: 211
        width: 94
        height: 79
        color: "transparent"
        radius: 3
        border.width: 1
        border.color: "#707070"
        // Encoder 0 has no target on an FX return: a drag here changes nothing.
        WvOverviewDragArea {
            objectName: "fxDrag"
            position: 0
        }
    }
}

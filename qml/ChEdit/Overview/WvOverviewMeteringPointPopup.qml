import QtQuick
import QtQuick.Controls
import "OverViewLibary.js" as Lib

// The row of metering points of a channel type, the current one lit. Closes
// only by its bottom strip or by the page; drawn in the window's popup layer,
// so it scales itself by the window's factor.
Popup {
    id: root
    objectName: "WvOverviewMeteringPointPopup"

    property int chType: 0
    property int onType: 0
    readonly property int count: Lib.pointCount(chType)
    readonly property real scalePt: g_pt

    signal buttonClicked(int type)

    margins: 0
    padding: 0
    modal: false
    closePolicy: Popup.NoAutoClose
    width: background.implicitWidth * scalePt
    height: background.implicitHeight * scalePt
    background: Item {
        implicitWidth: bg.implicitWidth
        implicitHeight: bg.implicitHeight
    }

    contentItem: Item {
        Item {
            width: bg.implicitWidth
            height: bg.implicitHeight
            transform: Scale { xScale: root.scalePt; yScale: root.scalePt }

            Image {
                id: bg
                objectName: "meteringPopupBackground"
                source: "qrc:/images/Edit/Overview/meteringPointPopup_" + root.count + ".png"
                // Touches on the picture go no further.
                MouseArea { anchors.fill: parent }
            }
            MouseArea {
                objectName: "meteringPopupCloseStrip"
                x: 0
                y: bg.height - 21
                width: bg.width
                height: 21
                onClicked: root.close()
            }
            Grid {
                x: 15
                y: 16
                columns: 6
                columnSpacing: 12
                Repeater {
                    model: Lib.meterPointButtonUrl[root.chType] || []
                    Image {
                        id: pointButton
                        required property int index
                        required property string modelData
                        objectName: "meteringPoint" + index
                        width: 100
                        height: 36
                        source: modelData + (index === root.onType ? "_ON" : "") + (touch.pressed ? "_select" : "") + ".png"
                        MouseArea {
                            id: touch
                            anchors.centerIn: parent
                            width: 100
                            height: 40
                            onClicked: root.buttonClicked(pointButton.index)
                        }
                    }
                }
            }
        }
    }
}

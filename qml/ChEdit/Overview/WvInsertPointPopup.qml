import QtQuick
import QtQuick.Controls

// Choice of a CH's insert point in a speech bubble over its button. At rest
// the plates are the "_select" pictures, the current point's in blue; a pressed
// plate drops "_select" (the metering-point popup reads them the other way).
// It closes only by its own margin, by the screen or by the close manager.
Popup {
    id: id_root
    objectName: "WvInsertPointPopup"

    property int type: 0

    signal buttonClicked(int type)

    width: 137 * g_pt
    height: 143 * g_pt
    margins: 0
    padding: 0
    modal: false
    closePolicy: Popup.NoAutoClose

    background: Image {
        source: "qrc:/images/Edit/Overview/InsertPointPopup.png"
        // Nothing under the bubble takes its touches.
        MouseArea { anchors.fill: parent }
    }

    contentItem: Item {
        Item {
            width: 137
            height: 143
            transform: Scale { origin.x: 0; origin.y: 0; xScale: g_pt; yScale: g_pt }

            MouseArea {
                objectName: "marginArea"
                anchors.fill: parent
                onClicked: id_root.close()
            }
            Column {
                x: 15
                y: 14
                spacing: 12
                Repeater {
                    model: ["qrc:/images/Edit/Overview/PRE EQ", "qrc:/images/Edit/Overview/PRE FADER"]
                    Image {
                        objectName: "pointButton" + index
                        width: 100
                        height: 36
                        source: modelData + (index === id_root.type ? "_ON" : "")
                                + (id_area.pressed ? "" : "_select") + ".png"
                        MouseArea {
                            id: id_area
                            y: -2
                            width: 100
                            height: 40
                            onClicked: id_root.buttonClicked(index)
                        }
                    }
                }
            }
        }
    }
}

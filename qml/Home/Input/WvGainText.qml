import QtQuick
import "WvInputRules.js" as Rules

// A shown gain as five digit pictures filled from the right. The left (and
// mono) form draws every slot at a digit's width so the text ends at a fixed
// edge; the right form keeps each picture's own width.
Item {
    id: id_text
    objectName: "gainText"
    width: 32
    height: 23

    property int inputgain: 0
    property bool isAnalog: true
    property bool pad: false
    property bool naturalWidths: false

    readonly property string text: Rules.gainText(inputgain, isAnalog, pad)
    readonly property var slots: Rules.gainSlots(text)
    readonly property int slotHeight: isAnalog ? 23 : 18

    // Each slot starts one pixel left of the previous slot's right edge; all
    // share the height, so the first one's centring sets the common bottom.
    Row {
        y: (id_text.height - id_text.slotHeight) / 2
        spacing: -1
        Repeater {
            model: 5
            Image {
                objectName: "gainSlot" + index
                readonly property string ch: id_text.slots[index]
                source: Rules.slotPicture(ch, id_text.isAnalog)
                width: id_text.naturalWidths ? implicitWidth
                     : index === 3 && ch === "." ? 4 : (id_text.isAnalog ? 11 : 8)
                height: id_text.slotHeight
            }
        }
    }
}

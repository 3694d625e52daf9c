import QtQuick
import QtQuick.Controls

// A dialog frame of 339 x 150 design pixels. Frame and content are scaled by
// g_pt; the popup's own size stays in design pixels. No drop shadow: its
// given colour is transparent, and the effects module is not a dependency.
Popup {
    id: dialog
    width: 339
    height: 150
    topInset: 0
    leftInset: 0
    rightInset: 0
    bottomInset: 0
    margins: 0
    padding: 0
    spacing: 0

    background: Item {
        transform: Scale {
            origin.x: 0
            origin.y: 0
            xScale: g_pt
            yScale: g_pt
        }
        // Takes every press so that nothing beneath the dialog reacts.
        MouseArea {
            anchors.fill: parent
        }
        Rectangle {
            objectName: "dialogBackground"
            anchors.fill: parent
            color: KvDialogStyle.backgroundColor
            border.color: KvDialogStyle.borderHighlightColor
            border.width: 2
            radius: 5
        }
    }

    // The content takes the background's own Scale object, once: a transform
    // list has no change signal a binding could follow.
    Component.onCompleted: {
        if (contentItem)
            contentItem.transform = background.transform
    }
}

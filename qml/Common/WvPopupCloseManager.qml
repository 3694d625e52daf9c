import QtQuick

// Invisible layer that closes the one popup registered with it when the user
// touches outside it, except in up to invalidAreaMaxNum exempt rectangles
// (the controls that open or toggle that popup).
Item {
    id: root

    property var popup: undefined
    property int invalidAreaMaxNum: 3
    property var _invalidAreaList: []
    // true: keep the touches seen here; false: let them through.
    property bool mouseAccepted: false
    // true: close on the click (release); false: close on the press.
    property bool closeAtClicked: false

    MouseArea {
        id: popupCloseMouseArea
        objectName: "popupCloseMouseArea"
        anchors.fill: parent
        propagateComposedEvents: true
        onPressed: (mouse) => {
            mouse.accepted = root.mouseAccepted
            if (!root.closeAtClicked && !root.containsInvalidArea())
                root.closePopup()
        }
        onClicked: (mouse) => {
            mouse.accepted = root.mouseAccepted
            if (root.closeAtClicked && !root.containsInvalidArea())
                root.closePopup()
        }
    }

    Repeater {
        id: slots
        model: root.invalidAreaMaxNum
        Loader {
            active: false
            property rect area: Qt.rect(0, 0, 0, 0)
            readonly property bool holding: item ? item.holding : false
            x: area.x
            y: area.y
            width: area.width
            height: area.height
            sourceComponent: MouseArea {
                objectName: "invalidArea"
                property bool holding: false
                anchors.fill: parent
                propagateComposedEvents: true
                onPressed: holding = true
                onCanceled: holding = false
                onReleased: if (!containsMouse) holding = false
                // Handed on to what lies beneath; the hold ends once that is done.
                onClicked: (mouse) => {
                    mouse.accepted = false
                    Qt.callLater(function () { holding = false })
                }
            }
        }
    }

    function addInvalidArea(x, y, width, height) {
        if (_invalidAreaList.length >= invalidAreaMaxNum)
            return -1
        var slot = slots.itemAt(_invalidAreaList.length)
        slot.area = Qt.rect(x, y, width, height)
        slot.active = true
        _invalidAreaList = _invalidAreaList.concat([slot])
        return 0
    }

    function addInvalidItemArea(item) {
        return addInvalidArea(item.x, item.y, item.width, item.height)
    }

    function resetArea() {
        for (var i = 0; i < _invalidAreaList.length; ++i)
            _invalidAreaList[i].active = false
        _invalidAreaList = []
    }

    function containsInvalidArea() {
        for (var i = 0; i < _invalidAreaList.length; ++i) {
            if (_invalidAreaList[i].holding)
                return true
        }
        return false
    }

    // Cleared before the popup closes, so the host's close handler finds nothing to reset.
    function closePopup() {
        if (popup === undefined || popup === null)
            return
        resetArea()
        var p = popup
        popup = undefined
        p.close()
    }
}

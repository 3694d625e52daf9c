import QtQuick

// +48V switch: shows the bound state; a press held for a second asks for the
// opposite. Pictures follow whether this console controls the pre-amp.
Image {
    id: button
    objectName: "WvPhantomPowerButtonMono"

    property bool select: false
    property bool preampControl: false
    property string folder: "qrc:/images/Edit/Input/"
    property string type: "L"
    readonly property alias holding: holdTimer.running

    signal clicked(bool newPhantom)

    source: folder + (preampControl ? "48V_" : "48Vnpc_") + type + (select ? "_on.png" : "_off.png")

    Timer {
        id: holdTimer
        interval: 1000
        onTriggered: button.clicked(!button.select)
    }
    MouseArea {
        anchors.fill: parent
        onPressed: holdTimer.start()
        onReleased: holdTimer.stop()
        onCanceled: holdTimer.stop()
    }
}

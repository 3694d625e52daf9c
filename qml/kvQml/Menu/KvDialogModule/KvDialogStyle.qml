pragma Singleton
import QtQuick

// Colours and font shared by the dialogs, their buttons and the message bar.
QtObject {
    readonly property color textColor: "#000000"
    readonly property color backgroundColor: "#FFFFFF"
    readonly property color highlightColor: "#B2DEFF"
    readonly property color buttonColor: "#E4E4E4"
    readonly property color borderColor: "#707070"
    readonly property color borderHighlightColor: "#000000"
    readonly property font font: Qt.font({ family: "Noto Sans", pixelSize: 18, bold: true })
}

import QtQuick
import Triangle 1.0
import "qrc:/remoteqml"

// The on-screen keyboard of the naming screens: an 800 × 440 panel with one
// text field and five rows of keys. Enter hands the host the first maxChar
// characters; in immediate-input mode every edit is handed over at once.
Rectangle {
    id: keyboard
    width: 800
    height: 440
    y: 40
    color: "black"

    property bool m_immediateInput: false
    property bool isDanteTxRx: false
    property int maxInput: 36
    property int maxChar: 8
    property alias extension: extensionLabel.text
    property alias textBoxWidth: textBox.width
    property alias textBoxHeight: textBox.height
    property alias textBoxColor: textBox.color
    property int textBoxOffset: 0
    property bool capsLock: false
    property bool isShift: false
    property bool previousShift: false
    property int fileId: -1
    property string text: ""
    property Item inputText: field
    property alias inputTextOrg: field
    readonly property int repeatInteval: 100
    property bool noDot: false
    // Masks the field, keeps key presses out of the log and disables Copy.
    property bool passwordMode: false

    readonly property real keyWidth: 55
    readonly property real keyHeight: 62
    readonly property real keyGap: 8.5
    readonly property real keyPitch: keyWidth + 8
    readonly property real key1LeftMargin: 26
    readonly property real key1TopMargin: 91
    readonly property real copyPasteKeyWidth: 74
    readonly property real spaceKeyWidth: 295
    readonly property color darkKeyColor: "#333333"
    readonly property color lightKeyColor: "#58585A"
    readonly property color lockColor: "#E4E4E4"

    signal enterClicked(var str)
    signal trueEnterClicked()

    // Labels by [Shift off/on][Caps off/on]: index 2 × Shift + Caps.
    readonly property var rows: {
        function digits(plain, shifted) { return [plain, plain, shifted, shifted] }
        function letter(l) { const u = l.toUpperCase(); return [l, u, u, l] }
        function dark(plain, shifted) { return { labels: digits(plain, shifted), dark: true } }
        function light(labels) { return { labels: labels, dark: false } }
        const row1 = []
        const plain = "1234567890", shifted = "!@#$%&'()="
        for (let i = 0; i < 10; ++i)
            row1.push(light(digits(plain[i], shifted[i])))
        row1.push(dark("-", "+"))
        const letters = (s) => s.split("").map(c => light(letter(c)))
        return [
            { x: 26, keys: row1 },
            { x: 53.5, keys: letters("qwertyuiop") },
            { x: 89, keys: letters("asdfghjkl").concat([dark("[", "{"), dark("]", "}")]) },
            { x: 152, keys: letters("zxcvbnm").concat([dark(",", ";"), dark(".", "~"), dark("_", "^")]) }
        ]
    }
    readonly property int labelIndex: (isShift ? 2 : 0) + (capsLock ? 1 : 0)
    // Labels whose keys Dante names cannot use.
    readonly property string danteHidden: "!#$%&'()+[{]},;~_^"

    function rowY(r) { return key1TopMargin + (keyHeight + keyGap) * r }

    // First maxChar characters, never splitting a surrogate pair.
    function leading(str) {
        let cut = str.substring(0, maxChar)
        const last = cut.length ? cut.charCodeAt(cut.length - 1) : 0
        if (cut.length < str.length && last >= 0xD800 && last <= 0xDBFF)
            cut = cut.substring(0, cut.length - 1)
        return cut
    }
    function reportImmediate() {
        if (m_immediateInput)
            enterClicked(leading(inputText.text))
    }
    function enter() {
        enterClicked(leading(inputText.text))
        trueEnterClicked()
        afterTrueEnter()
    }
    // Runs after every listener of trueEnterClicked; a keyboard built on this one replaces it.
    function afterTrueEnter() {}
    function insertText(str) {
        inputText.insert(inputText.cursorPosition, str)
        reportImmediate()
    }
    function backspace() {
        const pos = inputText.cursorPosition
        if (pos > 0)
            inputText.remove(pos - 1, pos)
        reportImmediate()
    }
    function deleteForward() {
        const pos = inputText.cursorPosition
        if (pos < inputText.length)
            inputText.remove(pos, pos + 1)
        reportImmediate()
    }
    function moveCursor(step) {
        const pos = inputText.cursorPosition + step
        if (pos >= 0 && pos <= inputText.length)
            inputText.cursorPosition = pos
    }
    function copyText() {
        if (passwordMode)
            return
        if (inputText.selectedText.length > 0) {
            inputText.copy()
            return
        }
        const pos = inputText.cursorPosition
        inputText.selectAll()
        inputText.copy()
        inputText.deselect()
        inputText.cursorPosition = pos
    }
    function pasteText() {
        inputText.paste()
        reportImmediate()
    }
    function runRepeatCode(code) {
        switch (code) {
        case "bs": backspace(); break
        case "delete": deleteForward(); break
        case "left": moveCursor(-1); break
        case "right": moveCursor(1); break
        default: insertText(code)
        }
    }
    function startRepeat(code) {
        repeatTimer.code = code
        repeatTimer.restart()
    }
    function stopRepeat() {
        repeatTimer.stop()
    }
    function setCursorPositionToEnd() {
        field.cursorPosition = field.length
    }
    function onKeyPressed(event) {
        if (!passwordMode) {
            const code = event.key === Qt.Key_Shift ? "S " : event.key.toString(16)
            const mods = event.modifiers === Qt.NoModifier ? "0"
                                                           : (event.modifiers === Qt.ShiftModifier ? "S" : " ")
            console.log("pressed key=", code, "nativeScanCode=", event.nativeScanCode.toString(16),
                        "modifiers= ", mods, "text=", event.text)
        }
        if (m_immediateInput)
            field.enterFlag = true
    }

    onTextChanged: {
        field.cursorPosition = 0
        // The emptied field is an intermediate state: never reported.
        field.replacing = true
        field.text = ""
        field.replacing = false
        field.text = text.substring(0, maxInput)
        field.cursorPosition = field.length
    }
    onVisibleChanged: {
        if (visible)
            inputText.forceActiveFocus()
        else
            inputText.focus = false
    }
    Component.onCompleted: {
        if (visible)
            field.forceActiveFocus()
    }

    Timer {
        id: repeatTimer
        objectName: "repeatTimer"
        property string code: ""
        interval: keyboard.repeatInteval
        repeat: true
        triggeredOnStart: true
        onTriggered: keyboard.runRepeatCode(code)
    }

    // Takes what hits no key, so nothing beneath the keyboard reacts.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: (wheel) => { wheel.accepted = true }
    }

    Rectangle {
        id: textBox
        objectName: "textBox"
        x: keyboard.textBoxOffset + 15
        y: 23
        width: 770
        height: 45
        radius: 3
        color: "white"
        clip: true

        Rectangle {
            objectName: "overLimitShade"
            x: field.length > 0 ? field.contentWidth / field.length * keyboard.maxChar + 8 : 0
            width: Math.max(0, textBox.width - x)
            height: parent.height
            color: "#58000000"
            visible: field.length > keyboard.maxChar
        }

        TextInput {
            id: field
            objectName: "field"
            property bool enterFlag: false
            property bool replacing: false
            anchors.fill: parent
            leftPadding: 8
            rightPadding: 3
            verticalAlignment: TextInput.AlignVCenter
            font.family: "Noto Sans Mono"
            font.weight: Font.Normal
            font.pixelSize: 30
            color: "black"
            maximumLength: keyboard.maxInput
            echoMode: keyboard.passwordMode ? TextInput.Password : TextInput.Normal
            passwordCharacter: "*"
            selectByMouse: false
            validator: RegExpValidator {
                regExp: /[0-9A-Za-z \-\[\].,_=+{};~^!@#$%&'()`]*/
            }
            cursorDelegate: Rectangle {
                width: 2
                height: 33
                color: "black"
                visible: field.activeFocus
            }
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return) {
                    keyboard.enter()
                    event.accepted = true
                    return
                }
                keyboard.onKeyPressed(event)
                event.accepted = false
            }
            onTextChanged: {
                if (keyboard.noDot && text.startsWith(".")) {
                    remove(0, 1)
                    cursorPosition = 0
                    return
                }
                if (enterFlag && !replacing)
                    keyboard.enterClicked(keyboard.leading(text))
            }
        }

        Text {
            id: extensionLabel
            x: field.contentWidth + 8
            height: field.height
            verticalAlignment: Text.AlignVCenter
            font: field.font
            color: "#8E8E8E"
            textFormat: Text.PlainText
        }
    }

    // Character keys of rows 1 to 4.
    Repeater {
        model: keyboard.rows.length
        Item {
            id: rowItem
            readonly property var row: keyboard.rows[index]
            readonly property int rowIndex: index
            Repeater {
                model: rowItem.row.keys
                KvKeyboardNormalKey {
                    readonly property string label: modelData.labels[keyboard.labelIndex]
                    objectName: "key_" + modelData.labels[0]
                    x: rowItem.row.x + keyboard.keyPitch * index
                    y: keyboard.rowY(rowItem.rowIndex)
                    isDark: modelData.dark
                    visible: !(keyboard.isDanteTxRx && keyboard.danteHidden.indexOf(label) >= 0)
                    keyTop.text: label
                    onPressed: keyboard.insertText(label)
                    onPressAndHold: keyboard.startRepeat(label)
                    onReleased: {
                        keyboard.stopRepeat()
                        keyboard.previousShift = keyboard.isShift
                        if (!isDark)
                            keyboard.isShift = false
                    }
                    onCanceled: keyboard.stopRepeat()
                }
            }
        }
    }

    KvKeyboardNormalKey {
        objectName: "key_backspace"
        x: 719
        y: keyboard.rowY(0)
        isDark: true
        onPressed: keyboard.backspace()
        onPressAndHold: keyboard.startRepeat("bs")
        onReleased: {
            keyboard.stopRepeat()
            keyboard.isShift = keyboard.previousShift
        }
        onCanceled: keyboard.stopRepeat()
        Image {
            x: 6
            y: 6
            source: parent.pressed ? "qrc:/kvImages/Menu/Keyboard/bsKeyPushed.png"
                                   : "qrc:/kvImages/Menu/Keyboard/bsKey.png"
        }
    }
    KvKeyboardNormalKey {
        objectName: "key_delete"
        x: 719
        y: keyboard.rowY(1)
        isDark: true
        keyTop.text: "Delete"
        keyTop.x: 2
        keyTop.y: 2
        keyTop.font.pixelSize: 15
        onPressed: keyboard.deleteForward()
        onPressAndHold: keyboard.startRepeat("delete")
        onReleased: keyboard.stopRepeat()
        onCanceled: keyboard.stopRepeat()
    }

    // Caps lock and Shift: face by their state, while pressed by the state
    // before the press (the press has already toggled it).
    function lockFace(on, pressed) {
        return pressed ? (on ? "#292929" : "#b6b6b6") : (on ? lockColor : darkKeyColor)
    }
    function lockLabel(on, pressed) {
        return pressed ? (on ? "#DADADA" : "#242424") : (on ? "black" : "white")
    }
    KvKeyboardNormalKey {
        id: capsKey
        objectName: "key_caps"
        x: keyboard.key1LeftMargin
        y: keyboard.rowY(2)
        isDark: true
        color: keyboard.lockFace(keyboard.capsLock, pressed)
        keyTop.color: keyboard.lockLabel(keyboard.capsLock, pressed)
        keyTop.text: "Caps\nlock"
        keyTop.y: 2
        keyTop.lineHeight: 19
        keyTop.lineHeightMode: Text.FixedHeight
        keyTop.font.pixelSize: 17
        onPressed: keyboard.capsLock = !keyboard.capsLock
    }
    KvKeyboardNormalKey {
        objectName: "key_shift"
        x: keyboard.key1LeftMargin
        y: keyboard.rowY(3)
        width: keyboard.keyWidth + keyboard.keyPitch
        isDark: true
        color: keyboard.lockFace(keyboard.isShift, pressed)
        keyTop.color: keyboard.lockLabel(keyboard.isShift, pressed)
        keyTop.text: "Shift"
        keyTop.y: 2
        keyTop.lineHeight: 19
        keyTop.lineHeightMode: Text.FixedHeight
        keyTop.font.pixelSize: 17
        onPressed: keyboard.isShift = !keyboard.isShift
    }

    KvKeyboardNormalKey {
        objectName: "key_copy"
        x: keyboard.key1LeftMargin
        y: keyboard.rowY(4)
        width: keyboard.copyPasteKeyWidth
        isDark: true
        keyTop.text: "Copy"
        onPressed: keyboard.copyText()
    }
    KvKeyboardNormalKey {
        objectName: "key_paste"
        x: 108.5
        y: keyboard.rowY(4)
        width: keyboard.copyPasteKeyWidth
        isDark: true
        keyTop.text: "Paste"
        onPressed: keyboard.pasteText()
    }
    KvKeyboardNormalKey {
        id: spaceKey
        objectName: "key_space"
        x: 191
        y: keyboard.rowY(4)
        width: keyboard.spaceKeyWidth
        visible: !keyboard.isDanteTxRx
        keyTop.text: "Space"
        onPressed: keyboard.insertText(" ")
        onPressAndHold: keyboard.startRepeat(" ")
        onReleased: keyboard.stopRepeat()
        onCanceled: keyboard.stopRepeat()
    }
    KvKeyboardNormalKey {
        id: leftKey
        objectName: "key_left"
        x: spaceKey.x + spaceKey.width + keyboard.keyGap
        y: keyboard.rowY(4)
        isDark: true
        onPressed: keyboard.moveCursor(-1)
        onPressAndHold: keyboard.startRepeat("left")
        onReleased: keyboard.stopRepeat()
        onCanceled: keyboard.stopRepeat()
        Triangle { x: 7; y: 7; width: 14; height: 14; rotation: 90; color: "white" }
    }
    KvKeyboardNormalKey {
        id: rightKey
        objectName: "key_right"
        x: leftKey.x + leftKey.width + keyboard.keyGap
        y: keyboard.rowY(4)
        isDark: true
        onPressed: keyboard.moveCursor(1)
        onPressAndHold: keyboard.startRepeat("right")
        onReleased: keyboard.stopRepeat()
        onCanceled: keyboard.stopRepeat()
        Triangle { x: 7; y: 7; width: 14; height: 14; rotation: -90; color: "white" }
    }
    KvKeyboardNormalKey {
        objectName: "key_enter"
        x: rightKey.x + rightKey.width + keyboard.keyGap
        y: keyboard.rowY(4)
        width: 719 + keyboard.keyWidth - x
        isDark: true
        keyTop.text: "Enter"
        onPressed: keyboard.enter()
    }

    // Gives the active field focus at every press and lets the press go on.
    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => {
            keyboard.inputText.forceActiveFocus()
            mouse.accepted = false
        }
    }
}

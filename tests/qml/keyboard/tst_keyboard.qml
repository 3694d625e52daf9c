import QtQuick
import QtTest
import "qrc:/qml/kvQml"

Item {
    id: scope
    width: 800
    height: 480

    Component {
        id: keyboardComponent
        KvKeyboard {}
    }

    // A host's second field (the library keyboard's comment).
    TextInput {
        id: comment
        visible: false
    }

    // Sets and reads the system clipboard.
    TextInput {
        id: clip
        visible: false
    }

    TestCase {
        name: "KvKeyboard"
        when: windowShown

        function initTestCase() { debugLog.watch() }

        property var kb: null
        property var events: []

        function init() {
            failOnWarning(/.*/)
            kb = createTemporaryObject(keyboardComponent, scope)
            verify(kb)
            events = []
            kb.enterClicked.connect(s => events.push("enter:" + s))
            kb.trueEnterClicked.connect(() => events.push("true"))
            debugLog.clear()
        }
        function field() { return kb.inputTextOrg }
        function key(name) {
            const k = findChild(kb, "key_" + name)
            verify(k, "no key " + name)
            return k
        }
        function tap(names) {
            for (const n of names) {
                const k = key(n)
                verify(k.visible, n + " is hidden")
                mouseClick(k)
            }
        }
        function setClipboard(text) {
            clip.text = text
            clip.selectAll()
            clip.copy()
        }
        function clipboardText() {
            clip.text = ""
            clip.paste()
            return clip.text
        }

        function test_keyLabels_data() {
            return [
                { tag: "letter", key: "a", labels: ["a", "A", "A", "a"] },
                { tag: "digit ignores caps", key: "1", labels: ["1", "1", "!", "!"] },
                { tag: "seven", key: "7", labels: ["7", "7", "'", "'"] },
                { tag: "zero", key: "0", labels: ["0", "0", "=", "="] },
                { tag: "minus", key: "-", labels: ["-", "-", "+", "+"] },
                { tag: "bracket", key: "[", labels: ["[", "[", "{", "{"] },
                { tag: "dot", key: ".", labels: [".", ".", "~", "~"] },
                { tag: "underscore", key: "_", labels: ["_", "_", "^", "^"] },
            ]
        }
        // Labels by [Shift][Caps]: off/off, off/on, on/off, on/on.
        function test_keyLabels(data) {
            const k = key(data.key)
            for (let i = 0; i < 4; ++i) {
                kb.isShift = i >= 2
                kb.capsLock = (i % 2) === 1
                compare(k.keyTop.text, data.labels[i], "state " + i)
            }
        }

        function test_typing_data() {
            return [
                { tag: "shift acts once on a letter", keys: ["shift", "a", "b"], text: "Ab", shift: false },
                { tag: "shift stays over punctuation", keys: ["shift", "["], text: "{", shift: true },
                { tag: "shift then dot then letter", keys: ["shift", ".", "q"], text: "~Q", shift: false },
                { tag: "caps and shift: lower letters", keys: ["caps", "shift", "a"], text: "a", shift: false },
                { tag: "caps and shift: shifted digits", keys: ["caps", "shift", "1"], text: "!", shift: false },
                { tag: "caps stays", keys: ["caps", "q", "w"], text: "QW", shift: false },
                { tag: "backspace restores shift", keys: ["shift", "a", "backspace"], text: "", shift: true },
                { tag: "backspace before any character", keys: ["backspace"], text: "", shift: false },
                { tag: "space", keys: ["x", "space", "y"], text: "x y", shift: false },
            ]
        }
        function test_typing(data) {
            tap(data.keys)
            compare(field().text, data.text)
            compare(kb.isShift, data.shift)
        }

        function test_cursorKeysAtTheEnds_data() {
            return [
                { tag: "backspace at start", key: "backspace", cursor: 0, text: "abc", cursorAfter: 0 },
                { tag: "delete at end", key: "delete", cursor: 3, text: "abc", cursorAfter: 3 },
                { tag: "left at start", key: "left", cursor: 0, text: "abc", cursorAfter: 0 },
                { tag: "right at end", key: "right", cursor: 3, text: "abc", cursorAfter: 3 },
                { tag: "backspace inside", key: "backspace", cursor: 2, text: "ac", cursorAfter: 1 },
                { tag: "delete inside", key: "delete", cursor: 1, text: "ac", cursorAfter: 1 },
                { tag: "left inside", key: "left", cursor: 2, text: "abc", cursorAfter: 1 },
                { tag: "right inside", key: "right", cursor: 1, text: "abc", cursorAfter: 2 },
            ]
        }
        function test_cursorKeysAtTheEnds(data) {
            kb.text = "abc"
            field().cursorPosition = data.cursor
            tap([data.key])
            compare(field().text, data.text)
            compare(field().cursorPosition, data.cursorAfter)
        }

        function test_fullFieldTakesNothing() {
            kb.maxInput = 3
            kb.m_immediateInput = true
            kb.text = "abc"
            tap(["d", "space"])
            compare(field().text, "abc")
            compare(events, ["enter:abc", "enter:abc"])
        }

        function test_repeatTimer() {
            const t = findChild(kb, "repeatTimer")
            verify(t)
            compare(t.interval, 100)
            verify(t.repeat)
            verify(t.triggeredOnStart)
            compare(key("a").pressAndHoldInterval, 600)
        }

        // A hold runs the key's action once when the repeat starts, then at
        // every tick of the timer, until the release.
        function test_holdRepeats_data() {
            return [
                { tag: "letter", key: "a", text: "", cursor: 0, once: "a", twice: "aa" },
                { tag: "space", key: "space", text: "x", cursor: 1, once: "x ", twice: "x  " },
                { tag: "backspace", key: "backspace", text: "abc", cursor: 3, once: "ab", twice: "a" },
                { tag: "delete", key: "delete", text: "abc", cursor: 0, once: "bc", twice: "c" },
                { tag: "left", key: "left", text: "abc", cursor: 3, once: 2, twice: 1 },
                { tag: "right", key: "right", text: "abc", cursor: 0, once: 1, twice: 2 },
            ]
        }
        function test_holdRepeats(data) {
            const t = findChild(kb, "repeatTimer")
            kb.text = data.text
            field().cursorPosition = data.cursor
            const k = key(data.key)
            const probe = () => typeof data.once === "number" ? field().cursorPosition : field().text
            k.pressAndHold(null)
            verify(t.running)
            tryCompare(t, "running", true)
            tryVerify(() => probe() === data.once, 2000, "first repeat at the hold")
            t.triggered()
            compare(probe(), data.twice)
            k.released(null)
            verify(!t.running)
        }

        function test_keysThatDoNotRepeat_data() {
            return [{ tag: "caps", key: "caps" }, { tag: "shift", key: "shift" }, { tag: "copy", key: "copy" },
                    { tag: "paste", key: "paste" }, { tag: "enter", key: "enter" }]
        }
        function test_keysThatDoNotRepeat(data) {
            const t = findChild(kb, "repeatTimer")
            key(data.key).pressAndHold(null)
            verify(!t.running)
            // A repeating key on the same keyboard does start it.
            key("a").pressAndHold(null)
            verify(t.running)
            key("a").released(null)
        }

        function test_copyWithoutSelection() {
            kb.text = "Hello"
            field().cursorPosition = 2
            setClipboard("old")
            tap(["copy"])
            compare(clipboardText(), "Hello")
            compare(field().selectedText, "")
            compare(field().cursorPosition, 2)
            compare(events, [])
        }

        function test_copySelection() {
            kb.text = "Hello"
            field().select(1, 3)
            tap(["copy"])
            compare(clipboardText(), "el")
        }

        function test_paste_data() {
            return [
                { tag: "at the cursor", max: 36, text: "ad", cursor: 1, clip: "bc", result: "abcd", cursorAfter: 3 },
                { tag: "cut to the room left", max: 6, text: "abcd", cursor: 4, clip: "xyz12", result: "abcdxy",
                  cursorAfter: 6 },
                { tag: "refused character", max: 36, text: "abc", cursor: 3, clip: "de*f", result: "abc",
                  cursorAfter: 3 },
                { tag: "grave accent", max: 36, text: "", cursor: 0, clip: "a`b", result: "a`b", cursorAfter: 3 },
            ]
        }
        function test_paste(data) {
            kb.maxInput = data.max
            kb.m_immediateInput = true
            kb.text = data.text
            field().cursorPosition = data.cursor
            setClipboard(data.clip)
            tap(["paste"])
            compare(field().text, data.result)
            compare(field().cursorPosition, data.cursorAfter)
            compare(events, ["enter:" + data.result.substring(0, 8)])
        }

        function test_pasteReplacesSelection() {
            kb.text = "abcd"
            field().select(1, 3)
            setClipboard("XY")
            tap(["paste"])
            compare(field().text, "aXYd")
        }

        function test_noDotPaste() {
            kb.noDot = true
            setClipboard("..ab")
            tap(["paste"])
            compare(field().text, "ab")
            compare(field().cursorPosition, 0)
        }

        function test_noDotKey() {
            kb.noDot = true
            tap([".", "a", "."])
            compare(field().text, "a.")
        }

        function test_overLimitShade() {
            tap(["q", "w", "e", "r", "t", "y", "u", "i"])
            const shade = findChild(kb, "overLimitShade")
            verify(!shade.visible)
            tap(["o", "p"])
            verify(shade.visible)
            // The monospaced field puts the ninth character where the shade starts.
            const ninth = field().positionToRectangle(8).x + field().leftPadding
            verify(Math.abs(shade.x - ninth) < 0.5, shade.x + " against " + ninth)
            compare(shade.x + shade.width, findChild(kb, "textBox").width)
            tap(["enter"])
            compare(events, ["enter:qwertyui", "true"])
        }

        // A character outside the basic plane never loses half of itself at the cut.
        function test_enterCutsAtACharacterBoundary_data() {
            return [
                { tag: "pair across the cut", text: "abcdefg\u{1F600}x", sent: "abcdefg" },
                { tag: "pair before the cut", text: "abcdef\u{1F600}x", sent: "abcdef\u{1F600}" },
                { tag: "short", text: "ab\u{1F600}", sent: "ab\u{1F600}" },
            ]
        }
        function test_enterCutsAtACharacterBoundary(data) {
            kb.text = data.text
            tap(["enter"])
            compare(events, ["enter:" + data.sent, "true"])
        }

        function test_keysActOnTheActiveField() {
            comment.text = "Note"
            comment.cursorPosition = 4
            kb.inputText = comment
            tap(["s", "enter"])
            compare(comment.text, "Notes")
            compare(field().text, "")
            compare(events, ["enter:Notes", "true"])
        }

        function test_enterOnEmptyField() {
            tap(["enter"])
            compare(events, ["enter:", "true"])
        }

        function test_physicalEnter_data() {
            return [{ tag: "return", key: Qt.Key_Return }, { tag: "enter", key: Qt.Key_Enter }]
        }
        function test_physicalEnter(data) {
            kb.text = "Vox"
            keyClick(data.key)
            compare(events, ["enter:Vox", "true"])
            compare(field().text, "Vox")
        }

        function test_physicalCharacters_data() {
            return [
                { tag: "letter", ch: "a", text: "a" },
                { tag: "grave accent", ch: "`", text: "`" },
                { tag: "tilde", ch: "~", text: "~" },
                { tag: "asterisk refused", ch: "*", text: "" },
                { tag: "question mark refused", ch: "?", text: "" },
                { tag: "colon refused", ch: ":", text: "" },
            ]
        }
        function test_physicalCharacters(data) {
            keyClick(data.ch)
            compare(field().text, data.text)
        }

        function test_immediateReports() {
            kb.m_immediateInput = true
            tap(["a", "b", "backspace", "left", "delete"])
            compare(events, ["enter:a", "enter:ab", "enter:a", "enter:"])
        }

        // After a physical key the field reports its own changes too, but
        // never the emptied field of a replacement.
        function test_replacementAfterPhysicalKey() {
            kb.m_immediateInput = true
            keyClick("x")
            compare(events, ["enter:x"])
            events = []
            kb.text = "New"
            compare(events, ["enter:New"])
        }

        function test_physicalKeyLogLine() {
            keyClick("a")
            compare(debugLog.count("pressed key= 41 nativeScanCode="), 1)
            compare(debugLog.count("modifiers=  0 text= a"), 1)
            keyClick(Qt.Key_Shift)
            compare(debugLog.count("pressed key= S "), 1)
        }

        function test_text_data() {
            return [
                { tag: "replaces", max: 36, value: "Kick", field: "Kick" },
                { tag: "cut to maxInput", max: 5, value: "abcdefgh", field: "abcde" },
                { tag: "shown unchanged", max: 36, value: "a*b?", field: "a*b?" },
            ]
        }
        function test_text(data) {
            kb.maxInput = data.max
            kb.text = data.value
            compare(field().text, data.field)
            compare(field().cursorPosition, data.field.length)
        }

        function test_sameTextDoesNothing() {
            kb.text = "abc"
            tap(["d"])
            kb.text = "abc"
            compare(field().text, "abcd")
        }

        function test_differentTextMovesCursorEvenIfShown() {
            tap(["x", "y", "left", "left"])
            compare(field().cursorPosition, 0)
            kb.text = "xy"
            compare(field().text, "xy")
            compare(field().cursorPosition, 2)
        }

        function test_setCursorPositionToEnd() {
            kb.text = "abcd"
            field().cursorPosition = 1
            kb.setCursorPositionToEnd()
            compare(field().cursorPosition, 4)
        }

        function test_danteMode_data() {
            return [
                { tag: "shift off", shift: false, shown: ["1", "0", "-", "q", ".", "a"],
                  hidden: ["[", "]", ",", "_", "space"] },
                { tag: "shift on", shift: true, shown: ["2", "0", "q"],
                  hidden: ["1", "3", "4", "5", "6", "7", "8", "9", "-", "[", "]", ",", ".", "_", "space"] },
            ]
        }
        function test_danteMode(data) {
            kb.isDanteTxRx = true
            kb.isShift = data.shift
            for (const n of data.shown)
                verify(key(n).visible, n)
            for (const n of data.hidden)
                verify(!key(n).visible, n)
            if (data.shift) {
                compare(key("2").keyTop.text, "@")
                compare(key("0").keyTop.text, "=")
            }
            verify(key("left").visible)
            compare(key("left").x, 494.5)
        }

        function test_keyFaces_data() {
            return [
                { tag: "light", key: "a", face: "#58585a", pressedFace: "#464648", label: "#ffffff",
                  pressedLabel: "#dadada" },
                { tag: "dark", key: "-", face: "#333333", pressedFace: "#292929", label: "#ffffff",
                  pressedLabel: "#dadada" },
                { tag: "caps off", key: "caps", face: "#333333", pressedFace: "#292929", label: "#ffffff",
                  pressedLabel: "#dadada" },
                { tag: "shift on", key: "shift", on: true, face: "#e4e4e4", pressedFace: "#b6b6b6",
                  label: "#000000", pressedLabel: "#242424" },
                { tag: "caps on", key: "caps", on: true, face: "#e4e4e4", pressedFace: "#b6b6b6",
                  label: "#000000", pressedLabel: "#242424" },
            ]
        }
        function test_keyFaces(data) {
            if (data.on) {
                if (data.key === "caps")
                    kb.capsLock = true
                else
                    kb.isShift = true
            }
            const k = key(data.key)
            compare(String(k.color), data.face)
            compare(String(k.keyTop.color), data.label)
            mousePress(k)
            compare(String(k.color), data.pressedFace)
            compare(String(k.keyTop.color), data.pressedLabel)
            mouseRelease(k)
        }

        function test_layout_data() {
            return [
                { tag: "1", key: "1", x: 26, y: 91, w: 55 },
                { tag: "minus", key: "-", x: 656, y: 91, w: 55 },
                { tag: "backspace", key: "backspace", x: 719, y: 91, w: 55 },
                { tag: "q", key: "q", x: 53.5, y: 161.5, w: 55 },
                { tag: "delete", key: "delete", x: 719, y: 161.5, w: 55 },
                { tag: "a", key: "a", x: 89, y: 232, w: 55 },
                { tag: "caps", key: "caps", x: 26, y: 232, w: 55 },
                { tag: "z", key: "z", x: 152, y: 302.5, w: 55 },
                { tag: "shift", key: "shift", x: 26, y: 302.5, w: 118 },
                { tag: "copy", key: "copy", x: 26, y: 373, w: 74 },
                { tag: "paste", key: "paste", x: 108.5, y: 373, w: 74 },
                { tag: "space", key: "space", x: 191, y: 373, w: 295 },
                { tag: "left", key: "left", x: 494.5, y: 373, w: 55 },
                { tag: "right", key: "right", x: 558, y: 373, w: 55 },
                { tag: "enter", key: "enter", x: 621.5, y: 373, w: 152.5 },
            ]
        }
        function test_layout(data) {
            const k = key(data.key)
            compare(k.x, data.x)
            compare(k.y, data.y)
            compare(k.width, data.w)
            compare(k.height, 62)
        }

        function test_passwordMode() {
            kb.passwordMode = true
            keyClick("s")
            keyClick("e")
            compare(field().text, "se")
            compare(field().displayText, "**")
            compare(debugLog.count("pressed key="), 0)
            setClipboard("keep")
            tap(["copy"])
            compare(clipboardText(), "keep")
            tap(["paste"])
            compare(field().text, "sekeep")
        }

        function test_focusOnPress() {
            field().focus = false
            verify(!field().activeFocus)
            mouseClick(kb, 400, 430)
            verify(field().activeFocus)
        }

        function test_focusFollowsVisibility() {
            kb.visible = false
            verify(!field().activeFocus)
            kb.visible = true
            verify(field().activeFocus)
        }
    }
}

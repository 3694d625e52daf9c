#!/usr/bin/env python3
"""Writes a placeholder screen for every screen file of the view table
(qml/WvViewTable.js) that has no screen of its own yet, so the screen loader
never meets a missing file. A placeholder's object name is its view type's name.

Files that exist and were not written by this script are left alone; run it
again after the table changes. --check lists what would change and exits 1.
"""
import pathlib
import re
import sys

TOP = pathlib.Path(__file__).resolve().parent.parent
TABLE = TOP / "qml" / "WvViewTable.js"
MARKER = "// Placeholder screen written by tools/gen-placeholder-screens.py."
# Hand-written: the home page and the channel-edit frame.
SKIP = {"WvHome.qml", "ChEdit/WvChEditView.qml"}

ENTRY = re.compile(r'\{ type: (\d+), name: "(\w+)", file: "([^"]+)"(.*)\}')


def entries():
    for line in TABLE.read_text(encoding="utf-8").splitlines():
        m = ENTRY.search(line)
        if m:
            height = 440 if "height: 440" in m.group(4) else 480
            yield int(m.group(1)), m.group(2), m.group(3), height


def placeholder(name, height):
    return f"""{MARKER}
import QtQuick

Rectangle {{
    objectName: "{name}"
    width: 800
    height: {height}
    color: "transparent"

    Text {{
        anchors.centerIn: parent
        text: "{name}"
        textFormat: Text.PlainText
        color: "white"
    }}
}}
"""


def main():
    check = "--check" in sys.argv[1:]
    changed = []
    for _, name, rel, height in entries():
        if rel in SKIP:
            continue
        path = TOP / "qml" / rel
        text = placeholder(name, height)
        if path.exists():
            old = path.read_text(encoding="utf-8")
            if not old.startswith(MARKER) or old == text:
                continue
        changed.append(rel)
        if not check:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
    for rel in changed:
        print(("would write " if check else "wrote ") + rel)
    return 1 if (check and changed) else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the channel-name keyboard's pictures and icon table.

- kvImages/ChIcon/invs_<stem>.bmp: the 68 module icons, 34 x 35, one bit,
  white on black: a plain category glyph over a short tag, our own drawing.
- kvImages/Menu/Keyboard/bsKey.png, bsKeyPushed.png: the Backspace key face.
- qml/kvQml/KvChIcons.js: the icon grid (91 cells, five to a row) and its
  category menu, so the pictures and the table come from one list.

Run again after changing a picture or a name here:

    python3 tools/make-keyboard-images.py

`--check` writes everything to a temporary folder instead and fails when the
committed files differ from it.
"""
import filecmp
import importlib.util
import json
import os
import re
import struct
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ICON_DIR = os.path.join(TOP, "kvImages", "ChIcon")
KEY_DIR = os.path.join(TOP, "kvImages", "Menu", "Keyboard")
TABLE = os.path.join(TOP, "qml", "kvQml", "KvChIcons.js")

W, H = 34, 35

# Categories in grid order: (menu name, [(text, glyph, tag), ...]).
# Each category starts on a new row of five cells.
CATEGORIES = [
    ("Blank", [("Blank", "frame", "")]),
    ("Mic", [("Dynamic Mic", "mic", "DYN"), ("Wireless Mic", "wmic", "WL"), ("Condenser Mic", "cmic", "CND"),
             ("O.H. Mic", "ohmic", "OH"), ("O.H. Mic L", "ohmic", "OHL"), ("O.H. Mic R", "ohmic", "OHR"),
             ("Gooseneck Mic", "goose", "GN")]),
    ("Strings", [("E.Guitar (ST)", "guitar", "ST"), ("E.Guitar (LP)", "guitar", "LP"), ("A.Guitar", "guitar", "AG"),
                 ("E.Bass", "bass", "EB"), ("A.Bass", "bass", "AB"), ("Strings", "bass", "STR")]),
    ("Horns", [("Trumpet", "horn", "TP"), ("Trombone", "horn", "TB"), ("Saxophone", "sax", "SAX"),
               ("Flute", "flute", "FL"), ("Harmonica", "harp", "HM")]),
    ("Drums", [("Kick", "kick", "KK"), ("Snare", "drum", "SN"), ("Hi-Hat", "cymbal", "HH"), ("Tom L", "drum", "TL"),
               ("Tom R", "drum", "TR"), ("F.Tom", "drum", "FT"), ("Cymbal L", "cymbal", "CYL"),
               ("Cymbal R", "cymbal", "CYR"), ("Drum Kit", "kit", "KIT"), ("Percussion", "drum", "PRC")]),
    ("Key", [("Piano", "keys", "PNO"), ("Keyboard", "keys", "KEY")]),
    ("Others", [("FX", "box", "FX"), ("CD", "disc", "CD"), ("Smart Phone", "phone", "PH"), ("PC", "screen", "PC"),
                ("Video Camera", "camera", "CAM"), ("USB Stick", "stick", "USB"), ("SD Card", "card", "SD"),
                ("DI", "box", "DI"), ("Cassette Tape", "tape", "TAP"), ("Open Reel", "reel", "REL"),
                ("Rhythm Machine", "pads", "RM")]),
    ("Output", [("Speaker L", "speaker", "SPL"), ("Speaker R", "speaker", "SPR"), ("Wedge L", "wedge", "WGL"),
                ("Wedge R", "wedge", "WGR"), ("Line Array L", "array", "LAL"), ("Line Array R", "array", "LAR"),
                ("Guitar Amp 1", "amp", "GA1"), ("Guitar Amp 2", "amp", "GA2"), ("Bass Amp", "amp", "BA"),
                ("Headphone", "phones", "HP"), ("In Ear Monitor", "iem", "IEM"), ("Mixer", "mixer", "MIX")]),
    ("Icon", [("Male", "person", "M"), ("Female", "person", "F"), ("Choir", "group", "CHR"),
              ("Audience", "group", "AUD"), ("Star 1", "star", "1"), ("Star 2", "star", "2"),
              ("Heart 1", "heart", "1"), ("Heart 2", "heart", "2"), ("Pin", "pin", ""), ("Caution", "caution", "!"),
              ("Smile", "smile", ""), ("Cat", "cat", ""), ("Koala", "koala", ""), ("Note", "note", "")]),
]

# Icons whose file names are shorter than their text gives.
SHORT_STEMS = {"Strings": "String", "Saxophone": "Saxphone", "Cymbal R": "Cymbal", "USB Stick": "USB",
               "SD Card": "SD", "Cassette Tape": "Cassette"}

ROWS = 19  # the grid always shows 19 rows; the last stays empty


def stem(text):
    return SHORT_STEMS.get(text) or re.sub(r"[ .\-()]", "", text)


# 3 x 5 letters for the tags.
FONT = {
    "A": ["010", "101", "111", "101", "101"], "B": ["110", "101", "110", "101", "110"],
    "C": ["011", "100", "100", "100", "011"], "D": ["110", "101", "101", "101", "110"],
    "E": ["111", "100", "110", "100", "111"], "F": ["111", "100", "110", "100", "100"],
    "G": ["011", "100", "101", "101", "011"], "H": ["101", "101", "111", "101", "101"],
    "I": ["111", "010", "010", "010", "111"], "K": ["101", "101", "110", "101", "101"],
    "L": ["100", "100", "100", "100", "111"], "M": ["101", "111", "111", "101", "101"],
    "N": ["110", "101", "101", "101", "101"], "O": ["010", "101", "101", "101", "010"],
    "P": ["110", "101", "110", "100", "100"], "R": ["110", "101", "110", "101", "101"],
    "S": ["011", "100", "010", "001", "110"], "T": ["111", "010", "010", "010", "010"],
    "U": ["101", "101", "101", "101", "111"], "W": ["101", "101", "111", "111", "101"],
    "X": ["101", "101", "010", "101", "101"], "Y": ["101", "101", "010", "010", "010"],
    "1": ["010", "110", "010", "010", "111"], "2": ["110", "001", "010", "100", "111"],
    "!": ["010", "010", "010", "000", "010"],
}


class Bits:
    def __init__(self):
        self.px = [[0] * W for _ in range(H)]

    def dot(self, x, y, on=1):
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = on

    def rect(self, x, y, w, h, on=1):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.dot(xx, yy, on)

    def frame(self, x, y, w, h):
        self.rect(x, y, w, 1)
        self.rect(x, y + h - 1, w, 1)
        self.rect(x, y, 1, h)
        self.rect(x + w - 1, y, 1, h)

    def disc(self, cx, cy, r, on=1):
        for yy in range(cy - r, cy + r + 1):
            for xx in range(cx - r, cx + r + 1):
                if (xx - cx) ** 2 + (yy - cy) ** 2 <= r * r + r // 2:
                    self.dot(xx, yy, on)

    def ring(self, cx, cy, r, t=1):
        self.disc(cx, cy, r)
        self.disc(cx, cy, r - t, 0)

    def line(self, x0, y0, x1, y1, t=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            self.rect(x - t // 2, y - t // 2, t, t)

    def poly(self, points):
        for yy in range(H):
            for xx in range(W):
                inside = False
                j = len(points) - 1
                for i, (xi, yi) in enumerate(points):
                    xj, yj = points[j]
                    if (yi > yy + 0.5) != (yj > yy + 0.5) and \
                            xx + 0.5 < (xj - xi) * (yy + 0.5 - yi) / (yj - yi) + xi:
                        inside = not inside
                    j = i
                if inside:
                    self.dot(xx, yy)

    def tag(self, text):
        width = len(text) * 4 - 1
        x = (W - width) // 2
        for ch in text:
            for row, bits in enumerate(FONT[ch]):
                for col, b in enumerate(bits):
                    if b == "1":
                        self.dot(x + col, 28 + row)
            x += 4

    def bmp(self, path):
        # 1-bit BMP, bottom-up rows padded to four bytes; palette black, white.
        row_bytes = ((W + 31) // 32) * 4
        data = b""
        for y in range(H - 1, -1, -1):
            row = bytearray(row_bytes)
            for x in range(W):
                if self.px[y][x]:
                    row[x // 8] |= 0x80 >> (x % 8)
            data += bytes(row)
        palette = b"\x00\x00\x00\x00\xff\xff\xff\x00"
        offset = 14 + 40 + len(palette)
        header = b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset)
        info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 1, 0, len(data), 2835, 2835, 2, 2)
        with open(path, "wb") as f:
            f.write(header + info + palette + data)


def draw_glyph(b, glyph):
    """Category glyphs in the upper 26 rows."""
    if glyph == "frame":
        for i in range(4, 30, 3):
            b.dot(i, 4)
            b.dot(i, 29)
            b.dot(4, i)
            b.dot(29, i)
    elif glyph in ("mic", "wmic", "ohmic", "goose"):
        if glyph == "ohmic":
            b.line(5, 24, 22, 8, 2)
            b.disc(25, 6, 5)
        elif glyph == "goose":
            b.rect(8, 22, 18, 3)
            b.line(17, 22, 17, 14, 2)
            b.line(17, 14, 22, 8, 2)
            b.disc(24, 6, 4)
        else:
            b.disc(17, 7, 6)
            b.rect(15, 13, 5, 12)
            if glyph == "wmic":
                b.line(17, 24, 17, 26)
                b.line(22, 16, 26, 12)
    elif glyph == "cmic":
        b.rect(12, 2, 10, 14)
        for y in range(4, 15, 3):
            b.rect(13, y, 8, 1, 0)
        b.rect(15, 16, 4, 9)
    elif glyph in ("guitar", "bass"):
        b.disc(12, 19, 6)
        b.disc(17, 13, 4)
        b.line(17, 13, 28, 2, 2 if glyph == "guitar" else 3)
        b.disc(12, 19, 2, 0)
    elif glyph in ("horn", "sax", "flute", "harp"):
        if glyph == "horn":
            b.rect(4, 11, 18, 3)
            b.poly([(20, 12), (30, 4), (30, 21)])
        elif glyph == "sax":
            b.line(12, 2, 12, 20, 3)
            b.line(12, 20, 20, 24, 3)
            b.poly([(18, 24), (28, 12), (30, 18)])
        elif glyph == "flute":
            b.line(2, 20, 31, 6, 2)
            for x in (10, 15, 20, 25):
                b.dot(x, 16 - (x - 10) // 2 - 1, 0)
        else:
            b.rect(3, 9, 28, 9)
            for x in range(5, 30, 3):
                b.rect(x, 11, 2, 5, 0)
    elif glyph in ("kick", "drum", "cymbal", "kit"):
        if glyph == "kick":
            b.ring(17, 13, 11, 2)
            b.disc(17, 13, 3)
        elif glyph == "drum":
            b.rect(6, 8, 22, 14)
            b.rect(8, 10, 18, 10, 0)
            b.line(6, 8, 27, 8)
        elif glyph == "cymbal":
            b.poly([(3, 12), (17, 6), (31, 12)])
            b.rect(16, 12, 2, 13)
        else:
            b.ring(17, 18, 7, 2)
            b.rect(2, 10, 8, 6)
            b.rect(24, 10, 8, 6)
            b.line(4, 4, 12, 6)
            b.line(22, 6, 30, 4)
    elif glyph == "keys":
        b.frame(2, 6, 30, 18)
        for x in range(6, 30, 4):
            b.rect(x, 7, 1, 16)
        for x in (5, 9, 17, 21, 25):
            b.rect(x, 7, 2, 9)
    elif glyph in ("box", "disc", "phone", "screen", "camera", "stick", "card", "tape", "reel", "pads"):
        if glyph == "box":
            b.frame(5, 4, 24, 20)
            b.disc(11, 14, 2)
            b.disc(23, 14, 2)
        elif glyph == "disc":
            b.ring(17, 13, 11, 2)
            b.ring(17, 13, 4, 1)
        elif glyph == "phone":
            b.frame(11, 1, 12, 24)
            b.rect(14, 21, 6, 2)
        elif glyph == "screen":
            b.frame(4, 2, 26, 17)
            b.rect(14, 19, 6, 3)
            b.rect(9, 22, 16, 2)
        elif glyph == "camera":
            b.rect(3, 8, 20, 14)
            b.poly([(23, 15), (31, 9), (31, 21)])
            b.disc(12, 15, 3, 0)
        elif glyph == "stick":
            b.rect(6, 9, 16, 10)
            b.frame(22, 11, 8, 6)
        elif glyph == "card":
            b.poly([(9, 2), (21, 2), (26, 7), (26, 25), (9, 25)])
            b.rect(11, 4, 2, 4, 0)
            b.rect(15, 4, 2, 4, 0)
        elif glyph == "tape":
            b.frame(3, 5, 28, 19)
            b.ring(11, 13, 4)
            b.ring(23, 13, 4)
        elif glyph == "reel":
            b.ring(9, 12, 7)
            b.ring(25, 12, 7)
            b.line(9, 19, 25, 19)
        else:
            for r in range(3):
                for c in range(4):
                    b.rect(4 + c * 7, 4 + r * 7, 5, 5)
    elif glyph in ("speaker", "wedge", "array", "amp", "phones", "iem", "mixer"):
        if glyph == "speaker":
            b.frame(8, 1, 18, 25)
            b.disc(17, 7, 3)
            b.ring(17, 17, 6, 2)
        elif glyph == "wedge":
            b.poly([(3, 24), (31, 24), (31, 16), (12, 8), (3, 8)])
            b.disc(9, 16, 3, 0)
        elif glyph == "array":
            for i in range(5):
                b.rect(7 + i, 2 + i * 5, 20 - i, 4)
        elif glyph == "amp":
            b.frame(3, 4, 28, 21)
            b.rect(3, 4, 28, 5)
            b.ring(17, 17, 5)
        elif glyph == "phones":
            b.ring(17, 15, 12, 2)
            b.rect(4, 15, 28, 12, 0)
            b.rect(3, 15, 6, 10)
            b.rect(25, 15, 6, 10)
        elif glyph == "iem":
            b.disc(12, 12, 6)
            b.line(15, 17, 24, 25, 2)
        else:
            b.frame(2, 4, 30, 21)
            for x in range(6, 30, 5):
                b.rect(x, 7, 1, 15)
                b.rect(x - 1, 9 + (x % 7), 3, 3)
    elif glyph in ("person", "group"):
        if glyph == "person":
            b.disc(17, 7, 5)
            b.poly([(6, 25), (9, 15), (25, 15), (28, 25)])
        else:
            for cx in (8, 17, 26):
                b.disc(cx, 9, 4)
                b.rect(cx - 4, 15, 9, 10)
    elif glyph == "star":
        b.poly([(17, 1), (21, 10), (31, 10), (23, 16), (26, 26), (17, 20), (8, 26), (11, 16), (3, 10), (13, 10)])
    elif glyph == "heart":
        b.disc(11, 9, 6)
        b.disc(23, 9, 6)
        b.poly([(5, 11), (29, 11), (17, 25)])
    elif glyph == "pin":
        b.disc(17, 10, 8)
        b.poly([(10, 14), (24, 14), (17, 30)])
        b.disc(17, 10, 3, 0)
    elif glyph == "caution":
        b.poly([(17, 1), (32, 25), (2, 25)])
        b.rect(16, 8, 2, 10, 0)
        b.rect(16, 20, 2, 2, 0)
    elif glyph in ("smile", "cat", "koala"):
        if glyph == "cat":
            b.poly([(5, 2), (13, 9), (5, 12)])
            b.poly([(29, 2), (21, 9), (29, 12)])
        if glyph == "koala":
            b.disc(6, 8, 6)
            b.disc(28, 8, 6)
        b.disc(17, 16, 12 if glyph != "koala" else 11)
        b.disc(12, 13, 2, 0)
        b.disc(22, 13, 2, 0)
        if glyph == "koala":
            b.rect(15, 15, 5, 7, 0)
        else:
            b.rect(11, 21, 13, 2, 0)
    elif glyph == "note":
        b.disc(11, 25, 5)
        b.rect(15, 3, 2, 22)
        b.line(16, 3, 26, 11, 2)
    else:
        raise SystemExit("no glyph " + glyph)


def icons():
    os.makedirs(ICON_DIR, exist_ok=True)
    written = set()
    for _, entries in CATEGORIES:
        for text, glyph, tag in entries:
            b = Bits()
            draw_glyph(b, glyph)
            if tag:
                b.tag(tag)
            name = "invs_" + stem(text) + ".bmp"
            assert name not in written, name
            written.add(name)
            b.bmp(os.path.join(ICON_DIR, name))
    for old in os.listdir(ICON_DIR):
        if old not in written:
            os.remove(os.path.join(ICON_DIR, old))
    return len(written)


def backspace_keys():
    spec = importlib.util.spec_from_file_location("placeholders", os.path.join(TOP, "tools", "make-placeholder-images.py"))
    placeholders = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(placeholders)
    placeholders.OUT = KEY_DIR
    os.makedirs(KEY_DIR, exist_ok=True)
    for name, colour in (("bsKey.png", "#ffffff"), ("bsKeyPushed.png", "#dadada")):
        # A left-pointing tag outline with a cross inside, 43 x 50 (the key less its 6-unit margins).
        c = placeholders.Canvas(43, 50)
        ink = placeholders.rgba(colour)
        left, right, top, bottom, mid = 4, 38, 14, 36, 25
        for y in range(top, bottom + 1):
            reach = abs(y - mid)
            x0 = left + (mid - top - reach) * 0 + reach * 10 // 11
            c.rect(x0, y, 2, 1, ink)
        c.rect(14, top, right - 14 + 1, 2, ink)
        c.rect(14, bottom - 1, right - 14 + 1, 2, ink)
        c.rect(right - 1, top, 2, bottom - top + 1, ink)
        for d in range(-6, 7):
            c.rect(25 + d, mid + d - 1, 2, 2, ink)
            c.rect(25 + d, mid - d - 1, 2, 2, ink)
        c.save(name)


def table():
    cells = []
    menu = []
    for name, entries in CATEGORIES:
        menu.append({"name": name, "row": len(cells) // 5})
        for text, _, _ in entries:
            n = sum(1 for cell in cells if cell["id"] >= 0)
            cells.append({"id": n, "text": text, "icon": "qrc:/kvImages/ChIcon/invs_" + stem(text) + ".bmp"})
        while len(cells) % 5:
            cells.append({"id": -1, "text": "", "icon": ""})
    while len(cells) < (ROWS - 1) * 5 + 1:
        cells.append({"id": -1, "text": "", "icon": ""})
    lines = ["// Written by tools/make-keyboard-images.py: the module icons of the",
             "// channel-name keyboard, five cells to a row, and the rows where the",
             "// menu's categories start.", ".pragma library", "", "var cells = ["]
    lines += ["    " + json.dumps(cell) + "," for cell in cells]
    lines += ["]", "", "var menu = ["]
    lines += ["    " + json.dumps(entry) + "," for entry in menu]
    lines += ["]", ""]
    with open(TABLE, "w") as f:
        f.write("\n".join(lines))
    return len(cells)


def check():
    global ICON_DIR, KEY_DIR, TABLE
    committed = (ICON_DIR, KEY_DIR, TABLE)
    with tempfile.TemporaryDirectory() as tmp:
        ICON_DIR = os.path.join(tmp, "ChIcon")
        KEY_DIR = os.path.join(tmp, "Keyboard")
        TABLE = os.path.join(tmp, "KvChIcons.js")
        icons()
        table()
        backspace_keys()
        stale = []
        for made, kept in ((ICON_DIR, committed[0]), (KEY_DIR, committed[1])):
            names = sorted(os.listdir(made))
            if not os.path.isdir(kept) or sorted(os.listdir(kept)) != names:
                stale.append(kept)
                continue
            stale += [os.path.join(kept, n) for n in names
                      if not filecmp.cmp(os.path.join(made, n), os.path.join(kept, n), shallow=False)]
        if not os.path.exists(committed[2]) or not filecmp.cmp(TABLE, committed[2], shallow=False):
            stale.append(committed[2])
    for path in stale:
        print("not current: " + os.path.relpath(path, TOP))
    return 1 if stale else 0


def main():
    if "--check" in sys.argv[1:]:
        return check()
    count = icons()
    cells = table()
    backspace_keys()
    print("%d icons, %d cells" % (count, cells))
    return 0


if __name__ == "__main__":
    sys.exit(main())

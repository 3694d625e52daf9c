#!/usr/bin/env python3
"""Writes the remote window's placeholder pictures into remoteimage/.

Simple geometric pictures of this project's own making, at the sizes the
window lays them out with. Run again after changing a picture here:

    python3 tools/make-placeholder-images.py
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import glyphpaths  # noqa: E402

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(TOP, "remoteimage")


def rgba(hex_colour, alpha=255):
    h = hex_colour.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.w = width
        self.h = height
        self.px = [list(fill) * width for _ in range(height)]

    def rect(self, x, y, w, h, colour):
        for yy in range(max(0, y), min(self.h, y + h)):
            row = self.px[yy]
            for xx in range(max(0, x), min(self.w, x + w)):
                row[xx * 4:xx * 4 + 4] = colour

    def vgradient(self, top, bottom):
        for yy in range(self.h):
            t = yy / max(1, self.h - 1)
            c = [int(top[i] + (bottom[i] - top[i]) * t) for i in range(4)]
            self.px[yy] = c * self.w

    def disc(self, cx, cy, r, colour):
        for yy in range(max(0, cy - r), min(self.h, cy + r + 1)):
            for xx in range(max(0, cx - r), min(self.w, cx + r + 1)):
                if (xx - cx) ** 2 + (yy - cy) ** 2 <= r * r:
                    self.px[yy][xx * 4:xx * 4 + 4] = colour

    def save(self, name, palette=False, grey=False):
        """Writes RGBA; with palette, one byte a pixel (same colours, a quarter to inflate)
        for the large pictures a window shows first; with grey, one byte a pixel of an
        opaque grey picture, which decodes without a colour table to look up."""
        def chunk(tag, data):
            body = tag + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n"
        colours = {}
        if palette:
            for row in self.px:
                for i in range(0, len(row), 4):
                    colours.setdefault(tuple(row[i:i + 4]), len(colours))
            if len(colours) > 256:
                raise SystemExit("%s: %d colours do not fit a palette" % (name, len(colours)))
            raw = b"".join(b"\x00" + bytes(colours[tuple(row[i:i + 4])] for i in range(0, len(row), 4))
                           for row in self.px)
            png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 3, 0, 0, 0))
            png += chunk(b"PLTE", b"".join(bytes(c[:3]) for c in colours))
            if any(c[3] != 255 for c in colours):
                png += chunk(b"tRNS", bytes(c[3] for c in colours))
        elif grey:
            if any(row[i] != row[i + 1] or row[i] != row[i + 2] or row[i + 3] != 255
                   for row in self.px for i in range(0, len(row), 4)):
                raise SystemExit("%s: not an opaque grey picture" % name)
            raw = b"".join(b"\x00" + bytes(row[0::4]) for row in self.px)
            png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 0, 0, 0, 0))
        else:
            raw = b"".join(b"\x00" + bytes(row) for row in self.px)
            png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9))
        png += chunk(b"IEND", b"")
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(png)


def strips(c, x0, y0, count, pitch, width, height, colour):
    """A row of fader-strip shapes: a slot and a knob per strip."""
    for i in range(count):
        x = x0 + i * pitch
        c.rect(x, y0, width, height, colour)
        c.rect(x + width // 2 - 1, y0 + 20, 3, height - 40, rgba("#0a0a0a"))
        c.rect(x + width // 2 - 10, y0 + height // 2, 21, 30, rgba("#5a5a5a"))


def main_bg():
    c = Canvas(1024, 748)
    c.vgradient(rgba("#303030"), rgba("#1c1c1c"))
    c.rect(119, 0, 800, 480, rgba("#000000"))
    c.rect(924, 0, 100, 748, rgba("#262626"))
    strips(c, 124, 492, 8, 100, 92, 250, rgba("#242424"))
    c.save("main_bg.png", palette=True)


def main_bg_intermediate():
    c = Canvas(1024, 16)
    c.vgradient(rgba("#1c1c1c"), rgba("#1a1a1a"))
    c.rect(924, 0, 100, 16, rgba("#262626"))
    c.save("main_bg_intermediate.png", palette=True)


def main_bg_bottom():
    c = Canvas(1024, 12)
    c.vgradient(rgba("#1a1a1a"), rgba("#0c0c0c"))
    c.save("main_bg_bottom.png", palette=True)


def back0_sawedoff():
    # The right column and the strips, dimmed, as seen behind the connection screen.
    c = Canvas(907, 748, rgba("#0d0d0d"))
    c.rect(807, 0, 100, 748, rgba("#151515"))
    for i in range(6):
        c.rect(815, 20 + i * 60, 84, 48, rgba("#1d1d1d"))
    strips(c, 7, 492, 8, 100, 92, 250, rgba("#141414"))
    c.save("back0_sawedoff.png", grey=True)


def zsselect_text():
    # Title mark: three bars of rising height beside a ring.
    c = Canvas(226, 120)
    for i, h in enumerate((30, 54, 78)):
        c.rect(20 + i * 22, 100 - h, 14, h, rgba("#adbdff"))
    c.disc(150, 60, 40, rgba("#adbdff"))
    c.disc(150, 60, 30, (0, 0, 0, 0))
    c.rect(110, 104, 96, 4, rgba("#7e7e7e"))
    c.save("zsselect_text.png", palette=True)


def splash():
    c = Canvas(480, 300)
    c.vgradient(rgba("#2c2c2c"), rgba("#0d0d0d"))
    for i, h in enumerate((60, 100, 140)):
        c.rect(150 + i * 40, 220 - h, 26, h, rgba("#41ccff"))
    c.save("splash.png")


def zmenu_batten():
    # A close cross on a grey disc.
    c = Canvas(44, 44)
    c.disc(22, 22, 20, rgba("#707070"))
    for d in range(-12, 13):
        c.rect(22 + d - 2, 22 + d - 2, 4, 4, rgba("#ffffff"))
        c.rect(22 + d - 2, 22 - d - 2, 4, 4, rgba("#ffffff"))
    c.save("zmenu_batten.png")


def zmenu_triangle_down():
    c = Canvas(16, 10)
    for row in range(10):
        half = 8 - int(row * 0.8)
        c.rect(8 - half, row, 2 * half, 1, rgba("#404040"))
    c.save("zmenu_triangle_down.png")


def svg(name, width, height, body):
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s</svg>\n'
            % (width, height, width, height, body))
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


_BOLD = None


def bold_text(text, x, y, size, colour, anchor="start"):
    """Bold label as an outline: the connection screen shows it before any font is needed."""
    global _BOLD
    if _BOLD is None:
        _BOLD = glyphpaths.Font(glyphpaths.find_font("NotoSans-Bold.ttf"))
    return glyphpaths.text_path(_BOLD, text, x, y, size, colour, anchor)


def model_mark(colour, faders, dp):
    """A small console outline with its fader count, optionally marked "dp"."""
    body = '<rect x="1" y="1" width="58" height="22" rx="3" fill="none" stroke="%s" stroke-width="2"/>\n' % colour
    for i in range(6):
        body += '<rect x="%d" y="6" width="3" height="12" fill="%s"/>\n' % (6 + i * 5, colour)
    body += bold_text(str(faders), 54, 17, 12, colour, "end")
    if dp:
        body += bold_text("dp", 30, 36, 11, colour, "middle")
    return body


def svgs():
    black = "#000000"
    svg("zsselect_black16.svg", 60, 24, model_mark(black, 16, False))
    svg("zsselect_black24.svg", 60, 24, model_mark(black, 24, False))
    svg("zsselect_black16dp.svg", 60, 38, model_mark(black, 16, True))
    svg("zsselect_black24dp.svg", 60, 38, model_mark(black, 24, True))
    for shade, colour in (("black", black), ("gray", "#b4b4b4")):
        for faders, name in ((16, "16-16dp"), (24, "24-24dp")):
            body = model_mark(colour, faders, False)
            body += bold_text("/dp", 61, 17, 11, colour)
            svg("zsselect-%s%s.svg" % (shade, name), 82, 24, body)


# ---- widget pictures: trim knobs, mark digits, digit glyphs, speech balloon ----

def save_at(canvas, relpath):
    """Saves a canvas below the repository top (images/, kvImages/)."""
    path = os.path.join(TOP, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    folder, name = os.path.split(path)
    global OUT
    kept, OUT = OUT, folder
    try:
        canvas.save(name)
    finally:
        OUT = kept


# 3 x 6 mark digits, one string per row ("#" ink).
MARK_DIGITS = {
    1: [".#.", "##.", ".#.", ".#.", ".#.", "###"],
    2: ["##.", "..#", "..#", ".#.", "#..", "###"],
    3: ["##.", "..#", ".#.", "..#", "..#", "##."],
    4: ["#.#", "#.#", "#.#", "###", "..#", "..#"],
    5: ["###", "#..", "##.", "..#", "..#", "##."],
    6: [".##", "#..", "##.", "#.#", "#.#", ".#."],
    7: ["###", "..#", "..#", ".#.", ".#.", ".#."],
    8: [".#.", "#.#", ".#.", "#.#", "#.#", ".#."],
}


def mark_digits():
    for folder, colour in (("MUTE", (255, 66, 0, 255)), ("DCA", (255, 254, 0, 255))):
        for n, rows in MARK_DIGITS.items():
            c = Canvas(3, 6)
            for y, row in enumerate(rows):
                for x, ch in enumerate(row):
                    if ch == "#":
                        c.rect(x, y, 1, 1, colour)
            save_at(c, "images/Common/digits/%s/%d.png" % (folder, n))
        c = Canvas(3, 1)
        c.rect(0, 0, 3, 1, colour)
        save_at(c, "images/Common/digits/%s/hyphen.png" % folder)


# Seven segments (a top, b top right, c bottom right, d bottom, e bottom left,
# f top left, g middle) of the 15W digits.
SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd",
            "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def glyph_15w():
    white = (255, 255, 255, 255)
    soft = (255, 255, 255, 120)
    top, mid, bottom = 7, 12, 17  # the ink of a digit lies in rows 7-17
    for d, segs in SEGMENTS.items():
        w = 10 if d == "1" else 9
        c = Canvas(w, 23)
        x0, x1 = 1, w - 3
        parts = {"a": (x0, top, x1 - x0 + 2, 2), "g": (x0, mid - 1, x1 - x0 + 2, 2),
                 "d": (x0, bottom - 1, x1 - x0 + 2, 2), "f": (x0, top, 2, mid - top + 1),
                 "b": (x1, top, 2, mid - top + 1), "e": (x0, mid, 2, bottom - mid + 1),
                 "c": (x1, mid, 2, bottom - mid + 1)}
        if d == "1":
            parts["b"] = (5, top, 2, mid - top + 1)
            parts["c"] = (5, mid, 2, bottom - mid + 1)
            c.rect(3, top + 1, 2, 2, soft)
        for s in segs:
            c.rect(*parts[s], white)
        save_at(c, "images/Common/digits/15W/%s.png" % d)
    c = Canvas(6, 23)
    c.rect(0, 11, 6, 2, white)
    save_at(c, "images/Common/digits/15W/minus.png")
    c = Canvas(9, 23)
    c.rect(1, 11, 7, 2, white)
    c.rect(4, 8, 2, 8, white)
    save_at(c, "images/Common/digits/15W/plus.png")
    c = Canvas(5, 23)
    c.rect(1, 15, 3, 3, white)
    save_at(c, "images/Common/digits/15W/period.png")
    c = Canvas(15, 23)
    for cx in (4, 10):
        c.disc(cx, 12, 3, white)
        c.disc(cx, 12, 1, (0, 0, 0, 0))
    save_at(c, "images/Common/digits/15W/infinite.png")


def trim_knobs():
    for name, size in (("DTrim_Knob.png", 33), ("DTrim_Knob_1.png", 32)):
        c = Canvas(size, size)
        mid = size // 2
        c.disc(mid, mid, size // 2 - 1, rgba("#1a1a1a"))
        c.disc(mid, mid, size // 2 - 6, rgba("#5c5c5c"))
        c.disc(mid, mid, size // 2 - 8, rgba("#474747"))
        save_at(c, "images/Common/" + name)


def question():
    c = Canvas(28, 28)
    c.disc(14, 14, 13, (9, 162, 209, 255))
    white = (255, 255, 255, 255)
    c.rect(10, 6, 8, 2, white)
    c.rect(17, 7, 2, 6, white)
    c.rect(13, 12, 5, 2, white)
    c.rect(13, 13, 2, 4, white)
    c.rect(13, 19, 2, 2, white)
    save_at(c, "kvImages/question.png")


SHADOW = [80, 69, 58, 45, 34, 23, 14, 8, 4, 2]
HALO = [14, 8, 4, 2]  # from the outline outwards


def balloon_frames():
    black = (0, 0, 0, 255)
    white = (255, 255, 255, 255)

    c = Canvas(2, 8)
    for i, a in enumerate(reversed(HALO)):
        c.rect(0, 2 + i, 2, 1, (0, 0, 0, a))
    c.rect(0, 6, 2, 2, black)
    save_at(c, "kvImages/SpeachBaloonTop.png")

    c = Canvas(8, 1)
    for i, a in enumerate(reversed(HALO)):
        c.rect(2 + i, 0, 1, 1, (0, 0, 0, a))
    c.rect(6, 0, 2, 1, black)
    save_at(c, "kvImages/SpeachBaloonCenterL.png")

    c = Canvas(14, 1)
    c.rect(0, 0, 2, 1, black)
    for i, a in enumerate(SHADOW):
        c.rect(2 + i, 0, 1, 1, (0, 0, 0, a))
    save_at(c, "kvImages/SpeachBaloonCenterR.png")

    c = Canvas(1, 34)
    c.rect(0, 0, 1, 2, black)
    for i, a in enumerate(SHADOW):
        c.rect(0, 2 + i, 1, 1, (0, 0, 0, a))
    save_at(c, "kvImages/SpeachBaloonBottom.png")

    def corner(w, h, cx, cy, r, quadrant):
        """A rounded outline corner about (cx, cy): white inside, 2-pixel black ring."""
        cv = Canvas(w, h)
        for y in range(h):
            for x in range(w):
                dx, dy = x + 0.5 - cx, y + 0.5 - cy
                inside = (dx * quadrant[0] >= 0) and (dy * quadrant[1] >= 0)
                if not inside:
                    continue
                d = (dx * dx + dy * dy) ** 0.5
                if d <= r - 2:
                    cv.px[y][x * 4:x * 4 + 4] = white
                elif d <= r:
                    cv.px[y][x * 4:x * 4 + 4] = black
        return cv

    # Top left: the outline ends in rows 6-7 and columns 6-7; the arc has radius 5.
    c = corner(12, 12, 11, 11, 5, (-1, -1))
    for i in range(12):
        for y in range(6, 8):
            if i >= 11:
                c.rect(i, y, 1, 1, black)
    save_at(c, "kvImages/SpeachBaloonTopL.png")

    # Top right: outline rows 6-7 turning into columns 4-5; shadow columns 6-15 from row 6.
    c = corner(18, 22, 0, 11, 5, (1, -1))
    c.rect(4, 12, 2, 10, black)
    for y in range(6, 22):
        strength = min(1.0, (y - 5) / 13)
        for i, a in enumerate(SHADOW):
            c.rect(6 + i, y, 1, 1, (0, 0, 0, int(a * strength)))
    save_at(c, "kvImages/SpeachBaloonTopR.png")

    # Bottom right: columns 4-5 turning into rows 4-5; white inside at the top left.
    c = corner(18, 38, 0, 0, 5, (1, 1))
    for k in range(10):
        a = SHADOW[k]
        c.rect(6 + k, 0, 1, 6 + k, (0, 0, 0, a))
        c.rect(0, 6 + k, 6 + k + 1, 1, (0, 0, 0, a))
    save_at(c, "kvImages/SpeachBaloonBottomR.png")

    # Bottom left: columns 6-7 turning into rows 4-5; white inside at the top right.
    c = corner(23, 38, 12, 0, 5, (-1, 1))
    c.rect(12, 4, 11, 2, black)
    for i, a in enumerate(SHADOW):
        c.rect(8, 6 + i, 15, 1, (0, 0, 0, a))
    save_at(c, "kvImages/SpeachBaloonBottomL.png")

    # The tail: outline rows 0-1 open across columns 15-34, edges to a tip at (24, 20).
    c = Canvas(50, 34)
    c.rect(0, 0, 15, 2, black)
    c.rect(35, 0, 15, 2, black)
    c.rect(15, 0, 20, 2, white)
    for i, a in enumerate(SHADOW):
        c.rect(0, 2 + i, 15, 1, (0, 0, 0, a))
        c.rect(35, 2 + i, 15, 1, (0, 0, 0, a))
    for y in range(2, 21):
        t = (y - 1) / 19
        left = 15 + t * 9.5
        right = 34 - t * 9.5
        xl, xr = int(left), int(right + 0.5)
        c.rect(xl + 2, y, max(0, xr - xl - 3), 1, white)
        c.rect(xl, y, 2, 1, black)
        c.rect(xr - 1, y, 2, 1, black)
        for i, a in enumerate(SHADOW[:6]):
            c.rect(xr + 1 + i, y, 1, 1, (0, 0, 0, a))
    save_at(c, "kvImages/SpeachBaloonBottomC.png")


def widget_pictures():
    mark_digits()
    glyph_15w()
    trim_knobs()
    question()
    balloon_frames()


# ---- console-screen popups, error strip and menu title bar (images/, kvImages/)

def at(rel):
    path = os.path.join(TOP, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def triangle(c, pts, colour):
    (x0, y0), (x1, y1), (x2, y2) = pts
    def side(ax, ay, bx, by, px, py):
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax)
    for yy in range(max(0, int(min(y0, y1, y2))), min(c.h, int(max(y0, y1, y2)) + 1)):
        for xx in range(max(0, int(min(x0, x1, x2))), min(c.w, int(max(x0, x1, x2)) + 1)):
            px, py = xx + 0.5, yy + 0.5
            d0 = side(x0, y0, x1, y1, px, py)
            d1 = side(x1, y1, x2, y2, px, py)
            d2 = side(x2, y2, x0, y0, px, py)
            if (d0 >= 0 and d1 >= 0 and d2 >= 0) or (d0 <= 0 and d1 <= 0 and d2 <= 0):
                c.px[yy][xx * 4:xx * 4 + 4] = colour


def warning_sign(c, x, y, w, h):
    """Yellow triangle with a black exclamation mark in the box x, y, w, h."""
    triangle(c, [(x + w / 2, y), (x + w, y + h), (x, y + h)], rgba("#ffcc00"))
    bar = max(1, w // 10)
    c.rect(x + w // 2 - bar // 2, y + h * 3 // 10, bar, h * 4 // 10, rgba("#000000"))
    c.rect(x + w // 2 - bar // 2, y + h * 8 // 10, bar, max(1, h // 10), rgba("#000000"))


def chevron(c, w, h, colour, left):
    t = max(1, w // 4)
    for yy in range(h):
        off = abs(yy - (h - 1) / 2) * (w - t) / max(1, (h - 1) / 2)
        xs = int(round(off)) if left else int(round(w - t - off))
        c.rect(xs, yy, t, 1, colour)


def arrow(c, w, h, colour, left):
    head = h // 2 + 1
    if left:
        triangle(c, [(0, h / 2), (head, 0), (head, h)], colour)
        c.rect(head, h // 2 - max(1, h // 5), w - head, max(2, h * 2 // 5), colour)
    else:
        triangle(c, [(w, h / 2), (w - head, 0), (w - head, h)], colour)
        c.rect(0, h // 2 - max(1, h // 5), w - head, max(2, h * 2 // 5), colour)


def hang(name, buttons):
    c = Canvas(510, 184)
    c.rect(9, 9, 501, 175, rgba("#000000", 60))
    c.rect(0, 0, 492, 166, rgba("#000000"))
    c.rect(2, 2, 488, 162, rgba("#ffffff"))
    warning_sign(c, 20, 24, 44, 38)
    c.rect(84, 34, 380, 6, rgba("#404040"))
    c.rect(84, 60, 300, 6, rgba("#c30000"))
    for bx in buttons:
        c.rect(bx, 114, 86, 32, rgba("#707070"))
        c.rect(bx + 1, 115, 84, 30, rgba("#e4e4e4"))
    c.save(at("images/Common/ErrorPopup/" + name))


def popup_pictures():
    c = Canvas(100, 100)
    warning_sign(c, 4, 8, 92, 84)
    c.save(at("images/Common/alert_l.png"))

    c = Canvas(69, 15, rgba("#000000"))
    warning_sign(c, 3, 2, 13, 11)
    c.save(at("images/Common/ErrorPopup/warning.png"))
    c = Canvas(56, 31, rgba("#000000"))
    warning_sign(c, 3, 2, 15, 13)
    c.save(at("images/Common/ErrorPopup/warning_d.png"))

    for name, left in (("close.png", True), ("open.png", False)):
        c = Canvas(11, 10)
        chevron(c, 11, 10, rgba("#ffff00"), left)
        c.save(at("images/Common/ErrorPopup/" + name))
    for name, left in (("back.png", True), ("next.png", False)):
        c = Canvas(15, 10)
        arrow(c, 15, 10, rgba("#e00000"), left)
        c.save(at("images/Common/ErrorPopup/" + name))
    hang("hang1.png", [200])
    hang("hang2.png", [150, 250])

    c = Canvas(26, 31)
    arrow(c, 26, 31, rgba("#ffffff"), True)
    c.save(at("images/Edit/TitleBar/BackArrow.png"))

    c = Canvas(44, 40, rgba("#273744"))
    for i in range(16):
        c.rect(14 + i, 12 + i, 2, 2, rgba("#ffffff"))
        c.rect(28 - i, 12 + i, 2, 2, rgba("#ffffff"))
    c.save(at("kvImages/close.png"))

    c = Canvas(32, 28)
    warning_sign(c, 0, 0, 32, 28)
    c.save(at("kvImages/Menu/MediaManage/caution.png"))


# ---- right column keys and the snapshot arrow ----------------------------------
def key_svg(name, width, height, label, lit, accent="#41ccff"):
    """A rounded key face with its label; lit keys carry a coloured bar."""
    face = "#4a4a4a" if lit else "#2e2e2e"
    body = ('<rect x="1" y="1" width="%d" height="%d" rx="4" fill="%s" stroke="#111111" stroke-width="2"/>\n'
            % (width - 2, height - 2, face))
    if lit:
        body += '<rect x="6" y="4" width="%d" height="4" rx="2" fill="%s"/>\n' % (width - 12, accent)
    lines = label.split("\n")
    for i, line in enumerate(lines):
        y = height / 2 + 4 + (i - (len(lines) - 1) / 2) * 11
        body += ('<text x="%d" y="%.1f" text-anchor="middle" font-family="sans-serif" font-weight="bold" '
                 'font-size="9" fill="#dddddd">%s</text>\n' % (width // 2, y, line))
    svg(name, width, height, body)


def right_column_keys():
    key_svg("main_appmenu.svg", 94, 40, "MENU  \u2261", False)
    key_svg("main_home.svg", 44, 45, "HOME", False)
    key_svg("main_menu.svg", 44, 45, "MENU", False)
    key_svg("main_button_off.svg", 44, 45, "DEBUG", False)
    key_svg("main_solo_clear_on.svg", 44, 45, "SOLO\nCLEAR", True, "#e8d200")
    key_svg("main_solo_clear_off.svg", 44, 45, "SOLO\nCLEAR", False)
    key_svg("main_large_fader_on.svg", 44, 64, "LARGE\nFADER", True)
    key_svg("main_large_fader_off.svg", 44, 64, "LARGE\nFADER", False)
    key_svg("main_sends_on_fader_on.svg", 44, 45, "SENDS\nON\nFADER", True, "#f08a24")
    key_svg("main_sends_on_fader.svg", 44, 45, "SENDS\nON\nFADER", False)
    key_svg("main_fader-pin.svg", 44, 45, "FADER\nPIN", True)
    key_svg("main_fader-pin_off.svg", 44, 45, "FADER\nPIN", False)
    key_svg("MASTER_down.svg", 44, 45, "MASTER\n\u25bc", False)
    key_svg("MASTER_up.svg", 44, 45, "MASTER\n\u25b2", False)


def zmenu_disconnect():
    # A plug pulled out of its socket, above the menu's "Disconnect" button.
    ink = "#2c2c2c"
    body = ('<rect x="2" y="11" width="12" height="14" rx="2" fill="%s"/>\n'
            '<rect x="14" y="14" width="6" height="3" fill="%s"/>\n'
            '<rect x="14" y="19" width="6" height="3" fill="%s"/>\n'
            '<rect x="30" y="11" width="12" height="14" rx="2" fill="none" stroke="%s" stroke-width="2"/>\n'
            '<rect x="42" y="16" width="6" height="4" fill="%s"/>\n'
            '<path d="M22 6 L28 30" stroke="#c02020" stroke-width="2.5" stroke-linecap="round"/>\n'
            % (ink, ink, ink, ink, ink))
    svg("zmenu-disconnect.svg", 50, 36, body)


def main_snapshot_yajirusi():
    # A small right-pointing arrow.
    c = Canvas(11, 11)
    for col in range(5):
        c.rect(3 + col, 1 + col, 1, 9 - 2 * col, rgba("#202020"))
    c.save("main_snapshot_yajirusi.png")


# ---- knob slider, knob and channel-edit buttons (images/, kvImages/) ----

def filter_icon(c, rising):
    """A small filter curve: flat band, then a slope at the left (high pass)
    or at the right (high damp)."""
    ink = rgba("#9f9f9f")
    for xx in range(c.w):
        if rising:
            yy = 2 if xx >= 7 else min(c.h - 1, 2 + (7 - xx))
        else:
            yy = 2 if xx <= 9 else min(c.h - 1, 2 + (xx - 9))
        c.rect(xx, yy, 1, 2, ink)


def control_pictures():
    c = Canvas(17, 10)
    filter_icon(c, True)
    save_at(c, "kvImages/ChEdit/Fx/HIPASS.png")
    c = Canvas(17, 10)
    filter_icon(c, False)
    save_at(c, "kvImages/ChEdit/Fx/HI DAMP.png")
    # Library: three stacked cards.
    c = Canvas(27, 18)
    for i, shade in enumerate(("#6a6a6a", "#8a8a8a", "#b4b4b4")):
        c.rect(2 + 3 * i, 2 + 3 * i, 17, 10, rgba("#1e1e1e"))
        c.rect(3 + 3 * i, 3 + 3 * i, 15, 8, rgba(shade))
    save_at(c, "images/Edit/Gate/gate_library.png")
    # Link mark: two interlocked rings.
    c = Canvas(10, 10)
    c.disc(3, 5, 3, rgba("#919191"))
    c.disc(3, 5, 1, (0, 0, 0, 0))
    c.disc(6, 5, 3, rgba("#919191"))
    c.disc(6, 5, 1, (0, 0, 0, 0))
    save_at(c, "images/Edit/Gate/library_link.png")
    # Knob face: dark ring with a grey cap; the arc is drawn over the ring.
    c = Canvas(34, 34)
    c.disc(17, 17, 16, rgba("#151515"))
    c.disc(17, 17, 11, rgba("#4a4a4a"))
    c.disc(17, 17, 9, rgba("#3a3a3a"))
    save_at(c, "images/Menu/MonitorSetup/MonitorSolo/KnobBackground.png")
    # Knob pointer: a white bar, dark at its foot at the knob's centre.
    c = Canvas(4, 17)
    c.rect(0, 0, 4, 17, rgba("#000000"))
    c.rect(1, 1, 2, 9, rgba("#ffffff"))
    save_at(c, "images/Menu/MonitorSetup/MonitorSolo/Rect_DimmerLevel.png")
# ---- fader overlays, lock key, sends-on-fader page ------------------------------
def fader_overlay_backgrounds():
    # Stretched to the height of the overlay's strips part; the bottom closes it.
    c = Canvas(800, 16)
    c.vgradient(rgba("#202020"), rgba("#1d1d1d"))
    for i in range(1, 8):
        c.rect(i * 100, 0, 1, 16, rgba("#2c2c2c"))
    c.save("main_bg_fader_intermediate.png")
    c = Canvas(800, 12)
    c.vgradient(rgba("#1d1d1d"), rgba("#0a0a0a"))
    c.save("main_bg_fader_bottom.png")


def lock_key_symbol():
    # A key: round bow with a hole, a shaft and two bits.
    c = Canvas(16, 19)
    c.disc(8, 5, 5, rgba("#e6e6e6"))
    c.disc(8, 5, 2, (0, 0, 0, 0))
    c.rect(7, 9, 3, 10, rgba("#e6e6e6"))
    c.rect(10, 13, 3, 2, rgba("#e6e6e6"))
    c.rect(10, 16, 4, 2, rgba("#e6e6e6"))
    c.save("locksetup_key.png")


def close_white():
    c = Canvas(16, 16)
    for i in range(16):
        c.rect(i, i, 2, 1, rgba("#ffffff"))
        c.rect(14 - i, i, 2, 1, rgba("#ffffff"))
    c.save(at("kvImages/closeWhite.png"))


def all_layer_meter_backdrops():
    # Cells of the meter band with a scale slot per channel; the page shows the top 50.
    for name, cells in (("AllLayer_D16.png", [50] * 16), ("AllLayer_D24.png", [33, 33, 33, 34] * 6)):
        c = Canvas(800, 346, rgba("#0c0c0c"))
        x = 0
        for i, w in enumerate(cells):
            c.rect(x, 0, w, 346, rgba("#161616" if i % 2 == 0 else "#121212"))
            c.rect(x + w - 1, 0, 1, 346, rgba("#262626"))
            x += w
        c.rect(0, 36, 800, 1, rgba("#303030"))
        save_at(c, "images/Menu/Meter/" + name)


def kbinput_triangles():
    for name, pts in (("kbinput_key_up.svg", "20,10 33,30 7,30"), ("kbinput_key_down.svg", "7,10 33,10 20,30")):
        svg(name, 40, 40, '<rect x="1" y="1" width="38" height="38" rx="5" fill="#3b3b3b"/>\n'
            '<polygon points="%s" fill="#d0d0d0"/>\n' % pts)


def kbinput_keys():
    # Keypad keys of the entry panels: backspace outline, the tall enter key and the cursor keys.
    svg("backspace-outline.svg", 23, 18, '<path d="M7,1 H21 Q22,1 22,2 V16 Q22,17 21,17 H7 L1,9 Z" '
        'fill="none" stroke="black" stroke-width="1.6"/>\n'
        '<path d="M11,5 L17,13 M17,5 L11,13" stroke="black" stroke-width="1.6"/>\n')
    svg("kbinput_enter.svg", 50, 101, '<rect x="0" y="0" width="50" height="101" rx="7" fill="#959595"/>\n'
        '<path d="M34,38 V58 H16" fill="none" stroke="black" stroke-width="3"/>\n'
        '<polygon points="10,58 18,52 18,64" fill="black"/>\n')
    for name, pts in (("kbinput_key_left.svg", "18,22 30,14 30,30"), ("kbinput_key_right.svg", "32,22 20,14 20,30")):
        svg(name, 50, 44, '<rect x="0" y="0" width="50" height="44" rx="7" fill="#959595"/>\n'
            '<polygon points="%s" fill="black"/>\n' % pts)


def overlay_pictures():
    kbinput_keys()
    fader_overlay_backgrounds()
    lock_key_symbol()
    close_white()
    all_layer_meter_backdrops()
    kbinput_triangles()


# ---- channel-edit frame: title bar, module menu, paste error -------------------
def rounded(c, x, y, w, h, r, colour):
    c.rect(x + r, y, w - 2 * r, h, colour)
    c.rect(x, y + r, w, h - 2 * r, colour)
    for cx, cy in ((x + r, y + r), (x + w - r - 1, y + r), (x + r, y + h - r - 1), (x + w - r - 1, y + h - r - 1)):
        c.disc(cx, cy, r, colour)


def chedit_pictures():
    c = Canvas(26, 31)
    arrow(c, 26, 31, rgba("#000000"), True)
    c.save(at("images/Edit/TitleBar/BackArrow_Black.png"))
    for name, left, colour in (("Back.png", True, "#ffffff"), ("Back_Black.png", True, "#000000"),
                               ("Next.png", False, "#ffffff"), ("Next_Black.png", False, "#000000")):
        c = Canvas(16, 22)
        chevron(c, 16, 22, rgba(colour), left)
        c.save(at("images/Edit/TitleBar/" + name))
    for name, colour in (("Menu.png", "#ffffff"), ("Menu_Black.png", "#000000")):
        c = Canvas(26, 22)
        for k in range(3):
            c.rect(0, 2 + 8 * k, 26, 3, rgba(colour))
        c.save(at("images/Edit/TitleBar/" + name))
    c = Canvas(70, 38)
    rounded(c, 0, 0, 70, 38, 4, rgba("#3a3a3a"))
    rounded(c, 1, 1, 68, 36, 3, rgba("#5a5a5a"))
    c.save(at("images/Edit/TitleBar/module.png"))

    def cross(c, x0, y0, n, colour):
        for i in range(n):
            c.rect(x0 + i, y0 + i, 2, 2, colour)
            c.rect(x0 + n - 1 - i, y0 + i, 2, 2, colour)
    for name, colour in (("images/Menu/icon_Close.png", "#000000"),
                         ("images/Menu/NetworkSetup/NetworkSetup/close.png", "#ffffff")):
        c = Canvas(22, 22)
        cross(c, 1, 1, 19, rgba(colour))
        save_at(c, name)
    for name, fill in (("Close.png", "#4a4a4a"), ("Close_push.png", "#2a2a2a")):
        c = Canvas(44, 44)
        rounded(c, 2, 2, 40, 40, 4, rgba(fill))
        cross(c, 12, 12, 19, rgba("#ffffff"))
        save_at(c, "images/Edit/Menu/" + name)
    for name, fill, edge in (("Rect.png", "#4d4d4d", "#6a6a6a"), ("Rect_push.png", "#2b2b2b", "#6a6a6a"),
                             ("Rect_not.png", "#2e2e2e", "#3a3a3a"), ("Rect_reaction.png", "#22a1ff", "#7fcaff"),
                             ("Rect_select.png", "#ffffff", "#bababa"), ("Rect_select_push.png", "#c3c3c3", "#bababa")):
        c = Canvas(206, 44)
        rounded(c, 0, 0, 206, 44, 4, rgba(edge))
        rounded(c, 1, 1, 204, 42, 3, rgba(fill))
        save_at(c, "images/Edit/Menu/" + name)
    c = Canvas(12, 42)
    chevron(c, 12, 20, rgba("#ffffff"), False)
    c.px = c.px[-11:] + c.px[:-11]
    save_at(c, "images/Edit/Menu/Jump_icon.png")
    c = Canvas(223, 90)
    rounded(c, 0, 0, 223, 90, 5, rgba("#bababa"))
    rounded(c, 2, 2, 219, 86, 4, rgba("#363636"))
    save_at(c, "images/Edit/Menu/ON_CANCEL_tab.png")
    for name, fill in (("button.png", "#e4e4e4"), ("button_push.png", "#c3c3c3")):
        c = Canvas(90, 44)
        rounded(c, 0, 0, 90, 44, 5, rgba("#707070"))
        rounded(c, 1, 1, 88, 42, 4, rgba(fill))
        save_at(c, "images/Edit/Menu/" + name)
    c = Canvas(32, 28)
    warning_sign(c, 0, 0, 32, 28)
    save_at(c, "images/Edit/SendPan/Error_mark.png")


def main():
    os.makedirs(OUT, exist_ok=True)
    main_bg()
    main_bg_intermediate()
    main_bg_bottom()
    back0_sawedoff()
    zsselect_text()
    splash()
    zmenu_batten()
    zmenu_triangle_down()
    zmenu_disconnect()
    svgs()
    widget_pictures()
    popup_pictures()
    right_column_keys()
    main_snapshot_yajirusi()
    control_pictures()
    overlay_pictures()
    chedit_pictures()
    return 0


if __name__ == "__main__":
    sys.exit(main())

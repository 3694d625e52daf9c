#!/usr/bin/env python3
"""Writes the pictures of the home strips' sends area and pan section: the pan
backgrounds and MAIN badges, the send bars, the SEND/PAN buttons, the PRE and
fixed-mode badges, and the glyph sets of the pan and send-level texts.

The glyphs are bold figures drawn from a 5 x 7 dot font scaled to each set's
ink box, our own drawing. Run again after changing a picture here:

    python3 tools/make-sends-images.py
"""
import math
import sys

from picturekit import load

P = load("placeholders", "make-placeholder-images.py")
Canvas, rgba, at, triangle = P.Canvas, P.rgba, P.at, P.triangle

CLEAR = (0, 0, 0, 0)
BLACK = rgba("#000000")
WHITE = rgba("#ffffff")

# 5 x 7 dots, "#" ink.
FONT = {
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": ["###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "d": ["....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "/": ["....#", "...#.", "...#.", "..#..", ".#...", ".#...", "#...."],
    "-": [".....", ".....", ".....", "#####", ".....", ".....", "....."],
    "+": [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
}


def glyph(c, ch, x, y, w, h, colour):
    """Draws character `ch` scaled to a w x h ink box at (x, y)."""
    rows = FONT[ch]
    sw, sh = len(rows[0]), len(rows)
    for yy in range(h):
        row = rows[min(sh - 1, yy * sh // h)]
        for xx in range(w):
            if row[min(sw - 1, xx * sw // w)] == "#":
                c.rect(x + xx, y + yy, 1, 1, colour)


def text(c, s, x, y, h, colour, advance=None):
    """A word in capitals of height h, letters 5 (I 3) wide, one pixel apart."""
    for ch in s:
        w = 3 if ch == "I" else (advance or 5)
        glyph(c, ch, x, y, w, h, colour)
        x += w + 1
    return x


def text_width(s, advance=5):
    return sum((3 if ch == "I" else advance) + 1 for ch in s) - 1


# ---- pan section ----

def pan_back(ground_top, ground, centre):
    c = Canvas(94, 39)
    for y in range(39):
        t = min(1.0, y / 20)
        colour = tuple(int(ground_top[i] + (ground[i] - ground_top[i]) * t) for i in range(3)) + (255,)
        c.rect(0, y, 94, 1, colour)
    # The arc slot: upper edge at row 18 in the middle, row 28 at x 7 and x 87.
    grey = rgba("#7a7a7a")
    for x in range(7, 88):
        d = (x - 47) / 40.0
        top = int(round(18 + 10 * d * d))
        c.rect(x, top - 1, 1, 1, grey)
        c.rect(x, top, 1, 5, CLEAR)
        c.rect(x, top + 5, 1, 1, grey)
    c.rect(47, 17, 1, 6, WHITE)
    if centre:
        triangle(c, [(44, 4), (51, 4), (47, 13)], BLACK)
        triangle(c, [(45, 5), (50, 5), (47, 12)], rgba("#FFFF00"))
    else:
        triangle(c, [(45, 5), (50, 5), (47, 12)], rgba("#585858"))
    return c


def pan_pictures():
    plain = (rgba("#3C3C3C"), rgba("#000000"))
    chosen = (rgba("#345A77"), rgba("#0A314D"))
    for name, (top, ground) in (("NoSelected", plain), ("Selected", chosen)):
        pan_back(top, ground, False).save(at("kvImages/Home/panBack%s.png" % name))
        pan_back(top, ground, True).save(at("kvImages/Home/panBack%sCenter.png" % name))
    for name, box, ink in (("on", "#BF0000", WHITE), ("off", "#5C5C5C", BLACK)):
        c = Canvas(34, 14, rgba(box))
        text(c, "MAIN", (34 - text_width("MAIN")) // 2, 4, 7, ink)
        c.save(at("images/Pan/MAIN_HOME_%s.png" % name))


# ---- glyph sets ----

# Pan glyphs: set -> (colour, height, widths of digits, C, L, R, first and last ink row).
PAN_SETS = {
    "15G": ("#C3C3C3", 20, (9, 10, 9, 10), 5, 15),
    "14G": ("#9F9F9F", 19, (9, 9, 8, 10), 5, 14),
    "14B": ("#000000", 19, (9, 9, 8, 10), 5, 14),
}


def pan_glyphs():
    for name, (colour, height, widths, top, bottom) in PAN_SETS.items():
        for ch in "0123456789CLR":
            w = {"C": widths[1], "L": widths[2], "R": widths[3]}.get(ch, widths[0])
            c = Canvas(w, height)
            glyph(c, ch, 1, top, w - 2, bottom - top + 1, rgba(colour))
            c.save(at("images/Common/PanDigits/%s/pan_%s.png" % (name, ch)))
    Canvas(1, 18).save(at("images/input/fromText/dummy.png"))


def infinity(c, y, colour):
    for cx in (3, 9):
        for a in range(0, 360, 6):
            px = cx + 3 * math.cos(math.radians(a))
            py = y + 3 * math.sin(math.radians(a))
            c.rect(int(round(px)), int(round(py)), 2, 1, colour)


def send_glyphs():
    names = {"-": "minus", "+": "plus"}
    for folder, colour, dbcolour, infname, infh in (("white", WHITE, rgba("#BEBEBE"), "send_inf", 15),
                                                    ("black", BLACK, BLACK, "send_infinite", 17)):
        base = "images/Sends/sendsDigits/%s/" % folder
        for ch in "0123456789-+":
            c = Canvas(7, 17)
            glyph(c, ch, 1, 4, 5, 9, colour)
            c.save(at(base + "send_%s.png" % names.get(ch, ch)))
        c = Canvas(4, 17)
        c.rect(1, 11, 2, 2, colour)
        c.save(at(base + "send_dot.png"))
        c = Canvas(13, infh)
        infinity(c, 8, colour)
        c.save(at(base + infname + ".png"))
        c = Canvas(14, 14)
        glyph(c, "d", 1, 3, 5, 8, dbcolour)
        glyph(c, "B", 7, 3, 5, 8, dbcolour)
        c.save(at(base + "send_dB.png"))


# ---- sends area ----

BARS = {
    "AllSends_on": ("#A83800", "#A88409"),
    "AllSends_on_Selected": ("#FB8245", "#FBE645"),
    "AllSendsFx_on": ("#01816D", "#51AC03"),
    "AllSendsFx_on_Selected": ("#58EDAE", "#E2FF81"),
    "AllSends_off": ("#585858", "#6E6E6E"),
    "AllSends_off_Selected": ("#898989", "#ADAAAA"),
}


def bars():
    for name, (minus, plus) in BARS.items():
        c = Canvas(62, 4, rgba(minus))
        c.rect(49, 0, 13, 4, rgba(plus))
        c.save(at("images/Sends/APP/%s.png" % name))
    for name, ground, mark in (("on", "#7474CB", "#8a8a2a"), ("off", "#363672", "#4a4a18")):
        c = Canvas(62, 4, rgba(ground))
        c.rect(49, 1, 2, 2, rgba(mark))
        c.rect(51, 1, 10, 2, BLACK)
        c.save(at("images/Sends/APP/AllSends_FixedMode_%s.png" % name))
    Canvas(69, 6).save(at("images/Sends/APP/emptySingleSlot.png"))


def button(w, h, caption, ink):
    c = Canvas(w, h, rgba("#3C3C3C"))
    c.rect(1, 1, w - 2, h - 2, rgba("#191919"))
    text(c, caption, (w - text_width(caption)) // 2, (h - 7) // 2, 7, ink)
    return c


def pill(w, h, colour):
    c = Canvas(w, h)
    r = h // 2
    c.rect(r, 0, w - 2 * r, h, colour)
    c.disc(r, r, r - 1, colour)
    c.disc(w - r - 1, r, r - 1, colour)
    return c


def sends_pictures():
    grey = rgba("#9a9a9a")
    button(59, 26, "SEND/PAN", grey).save(at("images/Sends/SendPanCompact.png"))
    button(94, 26, "SEND/PAN", grey).save(at("images/MIX_FX_OVERVIEW.png"))
    c = Canvas(23, 17)
    text(c, "PRE", 2, 5, 7, rgba("#22A1FF"))
    c.save(at("kvImages/Home/PRE.png"))
    c = pill(45, 16, rgba("#715DEA"))
    text(c, "ON", (45 - text_width("ON")) // 2, 4, 7, BLACK)
    c.save(at("images/Sends/FixedMode_on.png"))
    c = pill(45, 16, rgba("#343434"))
    text(c, "OFF", (45 - text_width("OFF")) // 2, 4, 7, rgba("#8a8a8a"))
    c.save(at("images/Sends/FixedMode_off.png"))
    c = Canvas(4, 5)
    triangle(c, [(0, 0), (3, 2), (0, 4)], WHITE)
    c.save(at("images/Sends/triangle.png"))


def main():
    pan_pictures()
    pan_glyphs()
    send_glyphs()
    bars()
    sends_pictures()
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the pictures of the overview tab's insert, delay, fader, FX and bus
columns and of its sends column (images/Edit/Overview/, images/Sends/), with
the few small marks these columns borrow (jump icon, popup triangles).

Our own simple drawings, made with the shapes of make-placeholder-images.py
and the letters of make-input-images.py. Run again after changing a picture:

    python3 tools/make-overview-column-images.py
"""
import sys

from picturekit import load as _load

P = _load("placeholders", "make-placeholder-images.py")
I = _load("inputimages", "make-input-images.py")
Canvas, rgba, save_at, triangle = P.Canvas, P.rgba, P.save_at, P.triangle

FONT = I.FONT
FONT.update({
    "3": ["111", "001", "011", "001", "111"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "9": ["111", "101", "111", "001", "111"], "/": ["001", "001", "010", "100", "100"],
})

OV = "images/Edit/Overview/"
WHITE = rgba("#ffffff")
DIM = rgba("#5a5a5a")
BLACK = rgba("#000000")
BLUE = rgba("#22A1FF")
GREY = rgba("#767676")


def label(c, x, y, text, colour, sy=2):
    I.label(c, x, y, text, colour, sy)


def centred(c, text, y, colour, sy=2, x0=0, w=None):
    w = c.w if w is None else w
    label(c, x0 + (w - I.text_width(text)) // 2, y, text, colour, sy)


def plate(w, h, fill, radius=3):
    c = Canvas(w, h)
    c.rect(radius, 0, w - 2 * radius, h, fill)
    c.rect(0, radius, w, h - 2 * radius, fill)
    for cx, cy in ((radius, radius), (w - radius - 1, radius), (radius, h - radius - 1),
                   (w - radius - 1, h - radius - 1)):
        c.disc(cx, cy, radius, fill)
    return c


def head_right(c, x, y, colour):
    """Arrowhead pointing right with its tip at x, centred on row y."""
    triangle(c, [(x + 1, y + 0.5), (x - 5, y - 4), (x - 5, y + 5)], colour)


# ---- main path and insert loop

def main_paths():
    # Along the middle row, with gaps where the insert's mini graph stands.
    c = Canvas(257, 15)
    c.rect(0, 6, 119, 3, WHITE)
    c.rect(138, 6, 119, 3, WHITE)
    P.save_at(c, OV + "arrow6.png")
    for name, head in (("arrow_insert_group.png", True), ("arrow_insert_group_noHead.png", False)):
        c = Canvas(132, 15)
        for x0, x1 in ((0, 7), (27, 39), (73, 85), (105, 132 - (6 if head else 0))):
            c.rect(x0, 6, x1 - x0, 3, WHITE)
        if head:
            head_right(c, 131, 7, WHITE)
        P.save_at(c, OV + name)


def loop(name, w, h, tap_out, tap_in, send_y, ret_y, ret_x, colour):
    """Send line from the main path down the left into the SEND button (arrowhead),
    return line from the RETURN button up the right back into the path."""
    c = Canvas(w, h)
    c.rect(tap_out, 0, 2, 6, colour)
    left = 3
    c.rect(min(left, tap_out), 5, abs(tap_out - left) + 2, 2, colour)
    c.rect(left, 5, 2, send_y - 4, colour)
    c.rect(left, send_y, 16, 2, colour)
    head_right(c, 20, send_y, colour)
    right = w - 3
    c.rect(ret_x, ret_y, right - ret_x + 1, 2, colour)
    c.rect(right - 1, 10, 2, ret_y - 8, colour)
    c.rect(min(tap_in, right), 10, abs(right - tap_in) + 1, 2, colour)
    c.rect(tap_in, 0, 2, 11, colour)
    P.save_at(c, OV + name)


def insert_loops():
    for suffix, colour in (("", WHITE), ("_off", DIM)):
        loop("arrow_insert_PreEQ%s.png" % suffix, 109, 118, 22, 28, 58, 112, 91, colour)
        loop("arrow_insert_PreFader%s.png" % (suffix or "_on"), 109, 118, 100, 106, 58, 112, 91, colour)
    loop("arrow_insert_mix_on.png", 101, 108, 5, 96, 58, 100, 92, WHITE)
    loop("arrow_insert_mix_off.png", 101, 107, 5, 96, 58, 100, 92, DIM)


def insert_point():
    c = Canvas(90, 44, GREY)
    c.rect(4, 4, 82, 1, rgba("#a8a8a8"))
    c.rect(4, 19, 82, 1, rgba("#a8a8a8"))
    P.save_at(c, OV + "InsertPointButton.png")
    # Speech bubble pointing down at the button below it.
    c = Canvas(137, 143)
    c.rect(0, 0, 137, 128, BLACK)
    c.rect(2, 2, 133, 124, WHITE)
    triangle(c, [(56, 127), (81, 127), (68.5, 142)], BLACK)
    triangle(c, [(59, 125), (78, 125), (68.5, 139)], WHITE)
    P.save_at(c, OV + "InsertPointPopup.png")
    # At rest the insert popup shows the _select plates; the metering popup the
    # plain ones. Either way the current point is blue and a press changes the shade.
    shades = {"": rgba("#b4b4b4"), "_select": GREY, "_ON": rgba("#7cc8ff"), "_ON_select": BLUE}
    for text in ("PRE EQ", "PRE FADER"):
        for suffix, fill in shades.items():
            c = plate(100, 36, fill)
            centred(c, text, 13, BLACK)
            P.save_at(c, OV + text + suffix + ".png")
    for name, down in (("dyn_triangle.png", False), ("dyn_triangle_down.png", True)):
        c = Canvas(8, 7)
        pts = [(0, 0), (8, 0), (4, 7)] if down else [(0, 7), (8, 7), (4, 0)]
        triangle(c, pts, WHITE)
        P.save_at(c, "images/Edit/Gate/" + name)


# ---- delay

def delay():
    for state, fill, ink in (("on", BLUE, BLACK), ("off", GREY, WHITE)):
        c = plate(70, 44, fill)
        centred(c, "DELAY", 8, ink)
        centred(c, state.upper(), 26, ink)
        P.save_at(c, OV + "DELAY_%s.png" % state)
    c = plate(90, 192, rgba("#262626"))
    centred(c, "DELAY TIME", 8, rgba("#bcbcbc"))
    P.save_at(c, OV + "delayTime_BG.png")
    for unit, tag in (("meter", "M"), ("feet", "FT"), ("msec", "MS")):
        for state, fill, ink in (("on", rgba("#e6e6e6"), rgba("#3c3c3c")), ("off", rgba("#3c3c3c"), rgba("#9a9a9a"))):
            c = plate(70, 37, fill)
            label(c, 68 - I.text_width(tag), 30, tag, ink, 1)
            P.save_at(c, OV + "%s_%s.png" % (unit, state))


# ---- fader, FX and bus columns

def columns():
    c = plate(70, 36, GREY)
    centred(c, "AFV", 6, WHITE)
    centred(c, "SETTING", 22, WHITE, 1)
    jump_icon(c, 57, 3, WHITE)
    P.save_at(c, OV + "afv.png")
    c = plate(70, 52, rgba("#3a3a3a"))
    I.frame(c, 0, 0, 70, 52, rgba("#8a8a8a"))
    P.save_at(c, OV + "bussButton.png")
    c = Canvas(29, 11)
    c.rect(0, 4, 6, 2, WHITE)
    for cx in (12, 22):
        c.disc(cx, 5, 4, WHITE)
        c.disc(cx, 5, 2, (0, 0, 0, 0))
    P.save_at(c, "images/Common/digits/15W/minusInfinite.png")


def jump_icon(c, x, y, colour):
    """A small box with an arrow to the top right, 10 x 11."""
    I.frame(c, x, y + 2, 8, 9, colour)
    c.rect(x + 4, y, 6, 1, colour)
    c.rect(x + 9, y, 1, 6, colour)
    for i in range(5):
        c.rect(x + 4 + i, y + 5 - i, 1, 1, colour)


def jump_icons():
    c = Canvas(10, 11)
    jump_icon(c, 0, 0, BLACK)
    P.save_at(c, "images/Menu/NetworkSetup/NetworkSetup/kv_jump_icon_black.png")


# ---- sends column

def link_gauge():
    """The bus numbers beside the 26 rows of the sends column (MIX 1-22, FX 1-4)."""
    c = Canvas(71, 190)
    y = 4
    for idx in range(26):
        h = 14 if idx == 21 else (10 if idx < 20 and idx % 4 == 3 else 6)
        text = str(idx + 1) if idx < 22 else str(idx - 21)
        ink = rgba("#9a9a9a") if idx < 22 else rgba("#4ab0ff")
        if idx % 2 == 0 or idx >= 20:
            label(c, 16 - I.text_width(text), y, text, ink, 1)
        y += h
    c.rect(0, 165, 3, 1, rgba("#4ab0ff"))
    P.save_at(c, "images/Sends/LINK_0250.png")


def main():
    main_paths()
    insert_loops()
    insert_point()
    delay()
    columns()
    jump_icons()
    link_gauge()
    return 0


if __name__ == "__main__":
    sys.exit(main())

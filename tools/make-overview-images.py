#!/usr/bin/env python3
"""Writes the pictures of the channel-edit overview's columns
(images/Edit/Overview/ and a few of images/Edit/Input/): port-button plates,
stage-box plate, multi mark, phase, trim, HPF and direct-out pictures.

Our own simple drawings, made with the shapes of make-placeholder-images.py.
Run again after changing a picture here:

    python3 tools/make-overview-images.py
"""
import math
import sys

from picturekit import load as _load

P = _load("placeholders", "make-placeholder-images.py")
I = _load("inputimages", "make-input-images.py")
Canvas, rgba, save_at = P.Canvas, P.rgba, P.save_at
label, text_width = I.label, I.text_width
I.FONT.setdefault("+", ["000", "010", "111", "010", "000"])

OVERVIEW = "images/Edit/Overview/"


def frame(c, x, y, w, h, colour):
    c.rect(x, y, w, 1, colour)
    c.rect(x, y + h - 1, w, 1, colour)
    c.rect(x, y, 1, h, colour)
    c.rect(x + w - 1, y, 1, h, colour)


def jump_mark(c, x, y, colour):
    """A 7 x 7 square with an arrow out of its top-right corner."""
    frame(c, x, y + 2, 6, 6, colour)
    c.rect(x + 3, y, 5, 1, colour)
    c.rect(x + 7, y, 1, 5, colour)
    for i in range(4):
        c.rect(x + 3 + i, y + 4 - i, 1, 1, colour)


def link_buttons():
    grey, dark, black, white = rgba("#767676"), rgba("#3a3a3a"), rgba("#000000"), rgba("#ffffff")
    for name, stereo, input_b in (("linkButton", False, False), ("LinkButtonStereo", True, False),
                                  ("input-B_mono", False, True), ("input-B_st", True, True)):
        c = Canvas(70, 52, grey)
        if input_b:
            c.rect(0, 0, 70, 17, white)
        jump_mark(c, 59, 3, black if input_b else white)
        if stereo:
            c.rect(0, 12, 70, 1, black)
            c.rect(34, 12, 2, 40, black)
        else:
            c.rect(4, 16, 62, 1, dark)
        save_at(c, OVERVIEW + name + ".png")
    c = Canvas(13, 3)
    for x in (1, 6, 11):
        c.rect(x - 1, 0, 2, 2, white)
    save_at(c, OVERVIEW + "multi.png")
    c = Canvas(34, 28, rgba("#2a2a2a"))
    c.rect(0, 14, 34, 14, black)
    c.rect(1, 22, 9, 5, rgba("#6a6a6a"))
    save_at(c, OVERVIEW + "backgroundForQL.png")


GREY, BLUE, ORANGE = rgba("#767676"), rgba("#22A1FF"), rgba("#FF8A00")
WHITE, BLACK, DIM = rgba("#ffffff"), rgba("#000000"), rgba("#9a9a9a")


def centred(c, y, text, colour, sy=2):
    label(c, (c.w - text_width(text)) // 2, y, text, colour, sy)


def plate(w, h, fill, lines, colour, top=None, sy=2):
    """A button plate with centred lines of text, from `top` (centred by default)."""
    c = Canvas(w, h, fill)
    frame(c, 0, 0, w, h, rgba("#4a4a4a"))
    step = 5 * sy + 3
    y = top if top is not None else (h - step * len(lines) + 3) // 2
    for line in lines:
        centred(c, y, line, colour, sy)
        y += step
    return c


def phi(c, cx, cy, colour):
    """A 9 x 13 phase sign: a ring crossed by an upright stroke."""
    for yy in range(-4, 5):
        for xx in range(-4, 5):
            d = xx * xx + yy * yy
            if 10 <= d <= 20:
                c.rect(cx + xx, cy + yy, 1, 1, colour)
    c.rect(cx, cy - 6, 1, 13, colour)


def ring_pictures():
    """Phase buttons, phantom and PAD switches of the input and trim columns."""
    for name, side, on in (("L phi_on", "L", True), ("L phi", "L", False), ("R phi_on", "R", True),
                           ("R phi", "R", False), ("phi_on_mono", "", True), ("phi_off_mono", "", False)):
        c = plate(70, 44, BLUE if on else GREY, [], BLACK)
        ink = BLACK if on else WHITE
        phi(c, 24 if side else 35, 15, ink)
        if side:
            label(c, 36, 10, side, ink)
        centred(c, 29, "ON" if on else "OFF", ink)
        save_at(c, OVERVIEW + name + ".png")
    for name, w in (("phi_BG", 82), ("phi_BG_mono", 17)):
        c = Canvas(w, 163)
        c.rect(0, 0, w, 163, rgba("#404040"))
        c.rect(w // 2, 0, 1, 163, rgba("#1265CB"))
        save_at(c, OVERVIEW + name + ".png")
    for side in ("M", "L", "R"):
        for npc in (False, True):
            for on in (False, True):
                fill = (ORANGE if on else GREY) if not npc else (rgba("#6a5a40") if on else rgba("#4a4a4a"))
                ink = BLACK if on and not npc else (DIM if npc else WHITE)
                lines = ["+48V" + ("" if side == "M" else " " + side), "ON" if on else "OFF"]
                if not npc:
                    lines.append("HOLD")
                c = plate(70, 45, fill, lines, ink, top=4, sy=2)
                save_at(c, OVERVIEW + "48V%s_%s_%s.png" % ("npc" if npc else "", side, "on" if on else "off"))
                c = plate(44, 27, fill, ["PAD" + ("" if side == "M" else " " + side), "ON" if on else "OFF"],
                          ink, top=3, sy=1)
                save_at(c, OVERVIEW + "PAD%s_%s_%s.png" % ("npc" if npc else "", side, "on" if on else "off"))


def arrow_right(c, y, colour):
    c.rect(0, y - 1, c.w - 6, 3, colour)
    for i in range(6):
        c.rect(c.w - 6 + i, y - 5 + i, 1, 11 - 2 * i, colour)


def path_pictures():
    """Arrows of the signal path, metering marks, value boxes and the trim triangle."""
    for name, w in (("arrow1", 29), ("arrow2", 127), ("arrow4", 339)):
        c = Canvas(w, 15)
        arrow_right(c, 7, WHITE)
        save_at(c, OVERVIEW + name + ".png")
    c = Canvas(5, 5)
    for i in range(3):
        c.rect(i, i, 1, 5 - 2 * i, WHITE)
    save_at(c, OVERVIEW + "arrow3.png")
    c = Canvas(14, 51)
    c.rect(6, 0, 2, 45, WHITE)
    c.rect(6, 45, 8, 2, WHITE)
    save_at(c, OVERVIEW + "arrow_phi_in.png")
    c = Canvas(13, 47)
    c.rect(0, 45, 6, 2, WHITE)
    c.rect(5, 0, 2, 47, WHITE)
    save_at(c, OVERVIEW + "arrow_phi_out.png")
    for name, lit in (("metering_on", True), ("metering_off", False)):
        c = Canvas(20, 51)
        colour = rgba("#FFD400") if lit else rgba("#5a5a5a")
        c.rect(9, 0, 2, 40, colour)
        c.disc(10, 44, 5, colour)
        save_at(c, OVERVIEW + name + ".png")
    for name in ("dTrimBG", "dTrimBG_st", "directOutBG"):
        c = Canvas(94, 79)
        c.rect(0, 0, 94, 79, rgba("#000000"))
        c.rect(1, 1, 92, 16, rgba("#343434"))
        frame(c, 0, 0, 94, 79, rgba("#707070"))
        if name.startswith("dTrim"):
            label(c, 4, 4, "D-TRIM", WHITE, 2)
        save_at(c, OVERVIEW + name + ".png")
    c = Canvas(13, 12)
    for i in range(6):
        c.rect(i, 11 - 2 * i, 13 - 2 * i, 2, WHITE)
    save_at(c, OVERVIEW + "triangle.png")


def hpf_and_direct_out():
    for name, on in (("HPF_on", True), ("HPF-off", False)):
        c = plate(70, 52, BLUE if on else GREY, ["HPF", "ON" if on else "OFF"], BLACK if on else WHITE)
        save_at(c, OVERVIEW + name + ".png")
    for name, on in (("DIRECT OUT_on", True), ("DIRECT OUT", False)):
        c = plate(70, 52, BLUE if on else GREY, ["DIRECT", "OUT", "ON" if on else "OFF"], BLACK if on else WHITE)
        save_at(c, OVERVIEW + name + ".png")
    for name, colour in (("HPF_spot_on_0160", rgba("#2987CC")), ("HPF_spot_off_0161", rgba("#898989"))):
        c = Canvas(5, 15)
        c.rect(2, 0, 1, 15, colour)
        c.rect(0, 11, 5, 4, WHITE)
        save_at(c, "images/Edit/Input/" + name + ".png")
    c = Canvas(32, 32)
    c.disc(16, 16, 15, rgba("#0E4F90"))
    c.disc(16, 16, 11, rgba("#1f74c8"))
    save_at(c, OVERVIEW + "blue_knob.png")


def meter_scales():
    """Scales of the overview's module meter: one per digital reference level."""
    for name, mark in (("20dB_BG", 23), ("18dB_BG", 36), ("16dB_BG", 40), ("14dB_BG", 43), ("9db_BG", 47)):
        for mono in (False, True):
            w = 8 if mono else 15
            c = Canvas(w, 101, rgba("#111111"))
            for y in range(10, 101, 10):
                c.rect(0, y, w, 1, rgba("#2a2a2a"))
            c.rect(0, 1 + 9 + mark, w, 1, rgba("#9a9a9a"))
            save_at(c, OVERVIEW + name + ("_mono" if mono else "") + ".png")


def main():
    link_buttons()
    ring_pictures()
    path_pictures()
    hpf_and_direct_out()
    meter_scales()
    return 0


if __name__ == "__main__":
    sys.exit(main())
